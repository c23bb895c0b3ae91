#pragma once
// HTML character references in lines of files declared as an ISO 8859 set.
#include <QString>

namespace HtmlReferences {

// Replaces the references "&name;" and "&#digits;" that stand for a Latin-1 or Windows-1252
// character by that character. "&#160;" becomes "&nbsp;"; unknown references stay as written.
void decodeInPlace(QString &line);

// The character of a named reference ("eacute", "THORN", "copy", ...), 0 when unknown.
char16_t namedCharacter(QStringView name);

} // namespace HtmlReferences
