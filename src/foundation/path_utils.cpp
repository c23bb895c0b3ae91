/*
 * Turns paths into forms for comparing, joining and display, and deletes a folder's files and then
 * the folder. Most helpers start from normalized, so a backslash in the input acts as a folder
 * separator.
 */
#include "foundation/path_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace PathUtils {

QString normalized(const QString &path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    return p;
}

QString absolute(const QString &path) { return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath(); }

QString realPath(const QString &path)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path is
    // used instead.
    return real.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : real;
}

QString shortPath(const QString &path)
{
    const QString p = normalized(path);
    const qsizetype fileStart = p.lastIndexOf(u'/');
    // With no slash, or only a leading one, the whole path is returned, as for "x.ged" or
    // "/x.ged".
    if (fileStart <= 0)
        return p;
    const qsizetype folderStart = p.lastIndexOf(u'/', fileStart - 1) + 1;
    qsizetype start = folderStart;
    const QStringView folder = QStringView(p).mid(folderStart, fileStart - folderStart);
    if (folder.startsWith(QLatin1String("KQ")) || folder.startsWith(QLatin1String("kq")))
        start = folderStart >= 2 ? p.lastIndexOf(u'/', folderStart - 2) + 1 : 0;
    return p.mid(start);
}

QString inWorkingFolder(const QString &workingFolder, const QString &name)
{
    if (workingFolder.isEmpty())
        return normalized(name);
    QString folder = normalized(workingFolder);
    QString file = normalized(name);
    // Stripping trailing slashes from the folder and leading ones from the name leaves exactly one
    // separator, while a folder of just "/" stays the root and gives "/file".
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    while (file.startsWith(u'/'))
        file.remove(0, 1);
    if (folder == QLatin1String("/"))
        return folder + file;
    return folder + u'/' + file;
}

QString minimizeName(const QString &path, qreal width, const std::function<qreal(const QString &)> &textWidth)
{
    const QString p = normalized(path);
    if (textWidth(p) <= width)
        return p;
    const qsizetype fileStart = p.lastIndexOf(u'/') + 1;
    // A name with no slash is returned whole even when it is too wide.
    if (fileStart == 0)
        return p;
    const QString file = p.mid(fileStart);

    // The first folder with whatever leads it: "/home", "C:" or "data".
    const qsizetype headEnd = p.indexOf(u'/', p.startsWith(u'/') ? 1 : 0);
    // There is no head when the first folder is the file's own, as in "/home/x.ged", so that
    // folder is left in `folders`.
    const bool hasHead = headEnd > 0 && headEnd < fileStart - 1;
    const QString head = hasHead ? p.left(headEnd) : QString();
    const QStringList folders =
        p.mid(hasHead ? headEnd + 1 : 0, fileStart - 1 - (hasHead ? headEnd + 1 : 0))
            .split(u'/', Qt::SkipEmptyParts);

    // Drop folders from the front, first keeping the first folder, then without it.
    auto tail = [&](qsizetype from) {
        QString t = QStringLiteral(".../");
        for (qsizetype i = from; i < folders.size(); ++i)
            t += folders[i] + u'/';
        return t + file;
    };
    // For "/home/a/b/x.ged" the tries run "/home/.../b/x.ged", "/home/.../x.ged", ".../a/b/x.ged",
    // ".../b/x.ged", ".../x.ged", and finally "x.ged".
    if (hasHead) {
        for (qsizetype from = 1; from <= folders.size(); ++from) {
            const QString candidate = head + u'/' + tail(from);
            if (textWidth(candidate) <= width)
                return candidate;
        }
    }
    for (qsizetype from = hasHead ? 0 : 1; from <= folders.size(); ++from) {
        const QString candidate = tail(from);
        if (textWidth(candidate) <= width)
            return candidate;
    }
    return file;
}

bool deleteFolder(const QString &folder)
{
    const QString p = normalized(folder);
    if (p.trimmed().isEmpty())
        return false;
    QDir dir(p);
    // An empty path or a root folder returns false before anything is deleted.
    if (dir.isRoot())
        return false;
    // A folder that is already missing counts as success.
    if (!dir.exists())
        return true;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    // A file that cannot be removed is skipped, and the result rests on whether the folder itself
    // goes.
    for (const QFileInfo &info : files)
        QFile::remove(info.filePath());
    // rmdir only removes an empty folder, so nothing that could not be deleted is lost here.
    return dir.rmdir(dir.absolutePath()) || !dir.exists();
}

} // namespace PathUtils
