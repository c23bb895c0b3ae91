#pragma once
// Escaping of store text for the HTML the line store renders.
#include <QString>

namespace GedcomHtml {

// Escapes "<", ">", double quotes and an "&" that does not start a character entity ("&name;",
// "&#digits;", "&#xhex;"); entities the store holds (from ANSEL, for example) stay as they are.
QString escape(QStringView text);

} // namespace GedcomHtml
