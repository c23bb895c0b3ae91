/*
 * Computes the program's folder set from optional overrides and holds the path rules that depend
 * on it. compute resolves the program folder first, because the dialect, English UI, script and
 * help paths all derive from it. The temporary folder is a per-user folder checked with POSIX
 * calls, and the application data folder is created when missing. Each helper turns backslashes
 * into slashes before it looks at separators.
 */
#include "app/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace FolderRules {

QString withSeparator(const QString &folder)
{
    // Empty stays empty so that an unset folder never becomes "/".
    if (folder.isEmpty())
        return folder;
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

QString workingFolderFor(const QString &filePath)
{
    QString path = filePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString folder = slash < 0 ? QStringLiteral("./") : path.left(slash + 1);
    // For example, "C:\data\kq1\tree.ged" gives folder "C:/data/kq1/", trimmed "C:/data/kq1" and
    // name "kq1", so the result is "C:/data/"; "kq1/tree.ged" gives "./", and a bare file name
    // gives "./".
    const QString trimmed = folder.left(folder.size() - 1);
    const QString name = trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.size() >= 2 && (name.startsWith(QLatin1String("KQ")) || name.startsWith(QLatin1String("kq")))) {
        const qsizetype up = trimmed.lastIndexOf(QLatin1Char('/'));
        folder = up < 0 ? QStringLiteral("./") : trimmed.left(up + 1);
    }
    return folder;
}

QString relocateUiPath(const QString &path, const QString &programFolder)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The match ignores case, but the tail comes from the normalised path, so
    // "D:/old/Languages/english/x.uis" becomes the program folder plus "Languages/english/x.uis";
    // a path with no match is returned unnormalised.
    const qsizetype at = p.toUpper().indexOf(QLatin1String("/LANGUAGES/"));
    if (at < 0)
        return path;
    return withSeparator(programFolder) + p.mid(at + 1);
}

QString programFolderFor(const QString &executableFolder)
{
    const QDir executable(executableFolder);
    if (executable.exists(QStringLiteral("languages")))
        return withSeparator(executable.absolutePath());
    // Installed as <prefix>/bin/tellavine with the data in <prefix>/share/tellavine.
    const QString installed = executable.absoluteFilePath(QStringLiteral("../share/tellavine"));
    if (QDir(installed).exists(QStringLiteral("languages")))
        return withSeparator(QDir::cleanPath(installed));
    return withSeparator(executable.absolutePath());
}

QString defaultProgramFolder()
{
    const QString home = qEnvironmentVariable("TELLAVINE_HOME");
    if (!home.isEmpty())
        return withSeparator(QDir(home).absolutePath());
    return programFolderFor(QCoreApplication::applicationDirPath());
}

QString privateTemporaryFolder(const QString &systemTemp)
{
    if (systemTemp.isEmpty())
        return QString();
    // The folder name carries the user ID, so users sharing one system temporary folder get
    // separate folders.
    const QString folder = withSeparator(systemTemp) + QStringLiteral("tellavine-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(folder);
    // An existing folder (EEXIST) is accepted here and checked below; any other mkdir failure
    // gives an empty result.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // The folder passes only when it is a directory owned by this user with no group or other
    // permission bits, so one left at mode 0755 is refused and the result is empty.
    struct stat st {};
    // lstat: a link planted in our place is refused, not followed.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & 0077) != 0)
        return QString();
    return folder + QLatin1Char('/');
}

} // namespace FolderRules

ProgramFolders ProgramFolders::compute(const QString &programFolder, const QString &applicationDataFolder,
                                       const QString &temporaryFolder)
{
    using namespace FolderRules;
    ProgramFolders f;
    f.program = withSeparator(programFolder.isEmpty() ? defaultProgramFolder() : programFolder);
    f.dialects = f.program + QLatin1String("languages/");
    f.englishUI = f.dialects + QLatin1String("english/");
    f.script = f.program + QLatin1String("JavaScript/");
    // A temporary folder given explicitly is used as given, without the ownership and mode checks.
    f.temporary = temporaryFolder.isEmpty() ? privateTemporaryFolder(QDir::tempPath()) : withSeparator(temporaryFolder);
    f.applicationData = withSeparator(applicationDataFolder.isEmpty()
                                          ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                          : applicationDataFolder);
    // mkpath is skipped when the platform knows no writable location, and its result is not
    // checked.
    if (!f.applicationData.isEmpty())
        QDir().mkpath(f.applicationData);
    f.helpFile = f.program + QLatin1String("help/KQhelp.chm");
    return f;
}
