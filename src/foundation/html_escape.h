#pragma once
// The two ways data text enters a web page. Text from a GEDCOM file, a settings file or the user
// goes through one of these, never straight into markup.
#include <QString>
#include <QStringView>

namespace HtmlEscape {

// For HTML text and double-quoted attribute values: "<", ">" and '"' become entities; "&" stays
// when it already starts a character entity ("&amp;", "&eacute;", "&#233;", "&#xE9;"), otherwise
// it becomes "&amp;". Escaping twice therefore changes nothing.
QString text(QStringView s);

// For a name that holds no mark-up or entity of its own, such as a file name in a message: every
// "&" becomes "&amp;" too, so the name shows exactly as it is.
QString name(QStringView s);

// For the inside of a JavaScript string literal in either quote style: backslash, both quotes,
// line breaks and other control characters, U+2028/U+2029, and "</" and "<!--", so the string can
// never end or disturb the <script> element that holds it.
QString javaScript(QStringView s);

} // namespace HtmlEscape
