#pragma once
// Paths stored in a project are kept as the file has them, so a project saved again writes them
// unchanged. Where a path is used it is resolved here: "\" read as "/", and a path that does not
// exist (one written on another system, "C:\trees\x.ged") is looked for by its file name in the
// working folder.
#include <QString>

namespace ProjectPaths {

// The path to use for `stored`: the stored path when it exists, otherwise the file of that name in
// `workingFolder` when that exists, otherwise the stored path with "/" separators.
QString resolve(const QString &stored, const QString &workingFolder);

} // namespace ProjectPaths
