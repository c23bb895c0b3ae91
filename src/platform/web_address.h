#pragma once
// Addresses the program may hand to the system to open: web pages only.
#include <QUrl>

namespace WebAddress {
// The address as a URL when it is a complete http or https address; an empty URL otherwise, so
// that a text from a file cannot make the system open local files or start programs.
QUrl openable(const QString &address);
} // namespace WebAddress
