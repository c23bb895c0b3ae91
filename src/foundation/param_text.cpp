/*
 * Edits parameter text held in a StringList in place: it cuts one section's block, drops key=value
 * lines that match another list, and moves lines between lists.
 */
#include "foundation/param_text.h"

namespace ParamText {

void removeSection(const QString &name, StringList &list)
{
    const int start = list.indexOf(u'[' + name + u']');
    if (start < 0)
        return;
    int end = start + 1;
    while (end < list.count() && !list.at(end).startsWith(u'['))
        ++end;
    list.removeRange(start, end - start);
}

void removeUnchanged(StringList &list, const StringList &other)
{
    list.removeIf([&other](const QString &line, void *) {
        const qsizetype eq = line.indexOf(u'=');
        // Lines without "=", such as headers, are always kept.
        if (eq < 0)
            return false;
        // A key that `other` lacks has an empty value there, so "key=" counts as unchanged.
        const int j = other.indexOfName(line.left(eq));
        const QString otherValue = j >= 0 ? other.valueFromIndex(j) : QString();
        return otherValue == QStringView(line).mid(eq + 1);
    });
}

void moveLines(StringList &from, StringList &to)
{
    for (int i = 0; i < from.count(); ++i)
        to.add(from.at(i), from.object(i));
    from.clear();
}

} // namespace ParamText
