#pragma once
// The qualifier texts of dates ("ABT", "BEF ABT", "?", ...) held once per process and named by a
// small code, so that each of the millions of date records a large file gives keeps two bytes in
// place of a string of its own. The date grammar allows a few hundred different texts at most (a
// qualifier word, "ABT" or "?" after it, up to four "<" or ">" signs before it).
#include <QString>
#include <QtGlobal>

namespace DateQualifierCodes {

// Codes fit in 14 bits; code 0 is the empty text.
constexpr quint16 capacity = 1u << 14;

// The code of `text`, adding the text when it is new. Safe to call from any thread.
quint16 codeOf(const QString &text);
// The text of a code handed out before.
const QString &textOf(quint16 code);

} // namespace DateQualifierCodes
