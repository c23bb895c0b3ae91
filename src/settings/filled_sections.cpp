/*
 * Records how filling a project's settings from its report language changed each section, and on
 * save turns filled text that is still unchanged back into the project's own. remember compares
 * the settings after the fill with those before it, section by section. A section made of distinct
 * "key=value" lines is tracked line by line by key; any other section is tracked as a whole.
 * restore then keeps lines edited since, puts back the project's own lines, or drops lines the
 * project never had. remember must run after the fill and before any restore.
 */
#include "settings/filled_sections.h"

#include "settings/parameter_source.h"

#include <QSet>

namespace {

QString keyOf(const QString &line)
{
    const qsizetype at = line.indexOf(u'=');
    // A line without "=" has no key; keys are lower case, so matching ignores letter case.
    return at < 0 ? QString() : line.left(at).trimmed().toLower();
}

// Lines of one "key=value" each, every key once (blank lines aside).
bool keyedLines(const QStringList &lines)
{
    QSet<QString> keys;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QString key = keyOf(line);
        if (key.isEmpty() || line.trimmed().startsWith(QLatin1String("//")) || keys.contains(key))
            return false;
        keys.insert(key);
    }
    return true;
}

QHash<QString, QString> byKey(const QStringList &lines)
{
    QHash<QString, QString> map;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            map.insert(keyOf(line), line);
    return map;
}

} // namespace

void TfilledSections::remember(const TparameterSource &project, const TparameterSource &before,
                               const TparameterSource &after)
{
    // A new remember drops whatever an earlier one recorded.
    m_sections.clear();
    for (int i = 0; i < after.sectionCount(); ++i) {
        const QString name = after.sectionName(i);
        const QStringList filled = after.sectionAt(i).toStringList();
        const QStringList own = before.sectionLines(name);
        // A section the fill left as it was is not recorded, so restore writes it as it is.
        if (filled == own)
            continue;
        Filled f;
        f.inProject = project.findSection(name) != nullptr;
        // Both versions must be keyed; otherwise the section is compared and restored only as a
        // whole.
        f.keyed = keyedLines(filled) && keyedLines(own);
        if (!f.keyed) {
            f.filledLines = filled;
            f.ownLines = own;
        } else {
            const QHash<QString, QString> ownLines = byKey(own);
            const QSet<QString> projectKeys = [&] {
                QSet<QString> keys;
                for (const QString &line : project.sectionLines(name))
                    keys.insert(keyOf(line));
                return keys;
            }();
            for (const QString &line : filled) {
                const QString key = keyOf(line);
                // Lines the fill did not change need no restoring.
                if (line.trimmed().isEmpty() || ownLines.value(key) == line)
                    continue;
                f.filledByKey.insert(key, line);
                // The own line is kept only for keys both in the project and before the fill; any
                // other filled line is dropped at restore.
                if (projectKeys.contains(key) && ownLines.contains(key))
                    f.ownByKey.insert(key, ownLines.value(key));
            }
        }
        m_sections.insert(name.toLower(), f);
    }
}

bool TfilledSections::restore(const QString &section, QStringList &lines) const
{
    const auto found = m_sections.constFind(section.toLower());
    if (found == m_sections.constEnd())
        return true;
    const Filled &f = *found;
    if (!f.keyed) {
        if (lines != f.filledLines)
            return true; // changed since: written as it is now
        lines = f.ownLines;
        // When unchanged, the section is written only if the project had it.
        return f.inProject;
    }
    QStringList kept;
    for (const QString &line : lines) {
        const QString key = keyOf(line);
        const auto filled = f.filledByKey.constFind(key);
        // For example, with filled "a=1" and own "a=0" for a key the project had, an unchanged
        // "a=1" is written as "a=0". Without the project key it is dropped, and an edited "a=2" is
        // kept.
        if (filled == f.filledByKey.constEnd() || *filled != line)
            kept << line;
        else if (f.ownByKey.contains(key))
            kept << f.ownByKey.value(key);
    }
    lines = kept;
    // A section the project lacked is still written when any line is left after restoring.
    return f.inProject || !lines.isEmpty();
}
