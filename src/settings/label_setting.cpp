/*
 * Stores a label's items under letter-case-folded names, keeping each name's first spelling and
 * position, and turns them to and from comma text of name=value pairs.
 */
#include "settings/label_setting.h"

#include "foundation/string_list.h"

TlabelSetting::TlabelSetting(const QString &text, int x, int y)
{
    // The items a label writes, in the order it writes them; "position" 1 is centred.
    const std::pair<const char *, QString> items[] = {
        {"x", QString::number(x)},   {"y", QString::number(y)},       {"text", text},
        {"position", QStringLiteral("1")}, {"fontname", QStringLiteral("Arial")}, {"fontsize", QStringLiteral("10")},
        {"fontstyle", QString()},    {"fontcolor", QStringLiteral("clBlack")}, {"reveal", QStringLiteral("-1")},
        {"hyperlink", QString()},    {"tooltip", QString()},          {"linkWindow", QStringLiteral("1")},
        {"nodeSize", QStringLiteral("-1")}};
    // Setting the items in this order fixes the write order; a later load changes values but not
    // positions.
    for (const auto &[name, value] : items)
        setItem(QLatin1String(name), value);
}

void TlabelSetting::setItem(const QString &name, const QString &value)
{
    const QString key = name.toCaseFolded();
    // A name seen before keeps its first spelling and its place, and only its value changes; a
    // name new to the label, such as one from a loaded text, joins the end of the order.
    if (!m_items.contains(key)) {
        m_order.append(key);
        m_names.insert(key, name);
    }
    m_items.insert(key, value);
}

QString TlabelSetting::SaveToString() const
{
    StringList list;
    for (const QString &key : m_order)
        list.add(m_names.value(key) + u'=' + m_items.value(key));
    return list.commaText();
}

void TlabelSetting::LoadFromString(const QString &s)
{
    StringList list;
    list.setCommaText(s);
    for (int i = 0; i < list.count(); ++i) {
        const QString name = list.name(i);
        // Entries that yield no name are skipped.
        if (name.isEmpty())
            continue;
        const QString value = list.valueFromIndex(i);
        // An empty text keeps the current one, as the drawing elements do.
        if (value.isEmpty() && name.compare(QLatin1String("text"), Qt::CaseInsensitive) == 0)
            continue;
        setItem(name, value);
    }
}
