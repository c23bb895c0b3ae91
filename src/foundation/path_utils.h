#pragma once
// Path helpers shared by every subsystem.
// Minimal until the real shared utilities are built: only what the main window needs.
#include <QString>

namespace PathUtils {
// The last folder of `path` (with its separator) and the file name; when that folder's name begins
// with "KQ" or "kq", the folder above it is included too.
QString shortPath(const QString &path);
} // namespace PathUtils
