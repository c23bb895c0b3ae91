#pragma once
// Path helpers for display and for the working folder. Paths use "/" inside the program; a "\"
// in an argument (a path written on Windows) is read as "/".
#include <QString>

#include <functional>

namespace PathUtils {

// "\" turned into "/".
QString normalized(const QString &path);

// `path` made absolute against the current folder (as typed on a command line); empty stays empty.
QString absolute(const QString &path);

// The path by which two names are compared as files: the real path when `path` exists (symbolic
// links followed, "." and ".." gone), else the cleaned absolute path. Two names of one existing
// file, however spelled, give the same text.
QString realPath(const QString &path);

// The last folder (with its trailing "/") and the file name, for example "trees/Smith.ged";
// when that folder's name begins with "KQ" or "kq" the folder above it is included too.
QString shortPath(const QString &path);

// `workingFolder` and `name` joined with exactly one "/"; `name` alone when no working folder is set.
QString inWorkingFolder(const QString &workingFolder, const QString &name);

// `path` shortened to fit `width` (in the unit `textWidth` measures) by replacing leading folders
// with ".../", keeping the first folder ("/home/.../x.ged") where that fits. Returns the file name
// alone when even ".../" + file name is too wide.
QString minimizeName(const QString &path, qreal width, const std::function<qreal(const QString &)> &textWidth);

// Deletes every file of `folder` (hidden ones too), then the folder itself. Sub-folders are not
// entered, so a folder holding any is kept. An empty path or a root folder is refused. True when
// the folder no longer exists afterwards.
bool deleteFolder(const QString &folder);

} // namespace PathUtils
