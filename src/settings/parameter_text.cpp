/*
 * Reads parameter text straight from its lines, without building a TparameterSource.
 * TsectionValues offers a lookup by key, letter case ignored, over one section's lines.
 */
#include "settings/parameter_text.h"

namespace ParameterText {

bool isHeader(const QString &line) { return line.startsWith(u'['); }

QString headerName(const QString &line)
{
    if (!isHeader(line))
        return QString();
    const qsizetype close = line.indexOf(u']');
    // A header without "]" takes the rest of the line: "[phrases" gives "phrases".
    return close < 0 ? line.mid(1) : line.mid(1, close - 1);
}

QStringList sectionLines(const QStringList &lines, const QString &name)
{
    QStringList out;
    // Lines before any header belong to "general/P", so a scan for that name starts inside.
    bool inside = name.compare(QLatin1String("general/P"), Qt::CaseInsensitive) == 0;
    for (const QString &line : lines) {
        if (isHeader(line)) {
            inside = headerName(line).compare(name, Qt::CaseInsensitive) == 0;
            continue;
        }
        // Every section of that name contributes, since each header switches inside on or off
        // afresh.
        if (inside && !line.startsWith(QLatin1String("//")))
            out.append(line);
    }
    return out;
}

} // namespace ParameterText

TsectionValues::TsectionValues(const QStringList &sectionLines) : m_lines(sectionLines)
{
    for (const QString &line : sectionLines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq).toCaseFolded();
        // Only a key's first occurrence is stored; later lines with the same key are ignored.
        if (!m_values.contains(key))
            m_values.insert(key, line.mid(eq + 1));
    }
}
