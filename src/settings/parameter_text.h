#pragma once
// Parameter text: "[section]" header lines and key=value lines. Lines before the first header
// belong to "general/P"; lines beginning with "//" are comments; section names and keys are
// compared without regard to letter case; of a key that occurs twice the first occurrence counts.
#include <QHash>
#include <QString>
#include <QStringList>

namespace ParameterText {

// The section name of a header line (text after "[" up to the first "]", or to the end); empty
// when `line` is no header.
QString headerName(const QString &line);
bool isHeader(const QString &line);
// The lines of every section called `name`, in order (empty lines included, comments dropped).
QStringList sectionLines(const QStringList &lines, const QString &name);

} // namespace ParameterText

// The key=value lines of one section, looked up by key. An absent key reads as empty text.
class TsectionValues {
public:
    TsectionValues() = default;
    explicit TsectionValues(const QStringList &sectionLines);
    QString value(const QString &key) const { return m_values.value(key.toCaseFolded()); }
    bool contains(const QString &key) const { return m_values.contains(key.toCaseFolded()); }
    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
    QHash<QString, QString> m_values; // folded key -> value of its first line
};
