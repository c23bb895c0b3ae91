#include "settings/project_paths.h"

#include "foundation/path_utils.h"

#include <QFileInfo>

namespace ProjectPaths {

QString resolve(const QString &stored, const QString &workingFolder)
{
    if (stored.isEmpty())
        return stored;
    const QString path = PathUtils::normalized(stored);
    if (QFileInfo::exists(path) || workingFolder.isEmpty())
        return path;
    // A drive letter ("C:/...") means nothing here; only the file name is taken over.
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString name = slash < 0 ? path.mid(path.indexOf(u':') + 1) : path.mid(slash + 1);
    const QString local = PathUtils::inWorkingFolder(workingFolder, name);
    return !name.isEmpty() && QFileInfo::exists(local) ? local : path;
}

} // namespace ProjectPaths
