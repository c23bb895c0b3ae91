#pragma once
// Operations on parameter text held in a StringList: "[section]" header lines followed by
// key=value lines.
#include "foundation/string_list.h"

namespace ParamText {

// Deletes the line "[" + name + "]" (compared by the list's case rule) and every line after it up
// to, not including, the next line that begins with "["; nothing when the header is absent.
void removeSection(const QString &name, StringList &list);

// Deletes every key=value line of `list` whose value equals `other`'s value for the same key (empty
// when `other` lacks the key), so only lines that differ from `other` remain.
void removeUnchanged(StringList &list, const StringList &other);

// Appends every line of `from` (with its object) to `to`, then empties `from`.
void moveLines(StringList &from, StringList &to);

} // namespace ParamText
