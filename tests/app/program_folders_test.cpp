/*
 * Checks the static FolderRules helpers and ProgramFolders::compute by passing paths in and
 * comparing the strings that come back. The pure string rules run over table rows, each traced
 * with SCOPED_TRACE so a failure names its input. The rules that look at the disk get real
 * folders, links and permissions built under a QTemporaryDir first. Every folder returned is
 * expected to end in a slash.
 */
#include "app/program_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// A folder whose name starts with KQ or kq is passed over for its parent, while mixed case such as
// Kq, or another first letter, keeps the folder itself. Backslashes come back as slashes, so
// C:\Data\KQout\p.txt gives C:/Data/, and at the root /KQ/p.txt stops at /.
TEST(FolderRules, WorkingFolderSkipsAFolderNamedKQ)
{
    struct Row {
        const char *file;
        const char *working;
    };
    const Row rows[] = {
        {"/home/ann/trees/KQfiles/project.txt", "/home/ann/trees/"},
        {"/home/ann/trees/kqfiles/project.txt", "/home/ann/trees/"},
        {"/home/ann/trees/KQ/project.txt", "/home/ann/trees/"},
        {"/home/ann/trees/Kqfiles/project.txt", "/home/ann/trees/Kqfiles/"},
        {"/home/ann/trees/XQfiles/project.txt", "/home/ann/trees/XQfiles/"},
        {"/home/ann/trees/K/project.txt", "/home/ann/trees/K/"},
        {"C:\\Data\\KQout\\p.txt", "C:/Data/"},
        {"/KQ/p.txt", "/"},
        {"/p.txt", "/"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.file);
        EXPECT_EQ(FolderRules::workingFolderFor(QString::fromLatin1(r.file)), QString::fromLatin1(r.working));
    }
}

// The part of a stored path up to a whole folder named languages, in any case, is replaced by the
// program folder and the rest is kept, so C:\Program Files\Old\languages\dutch\UID.NL becomes
// /opt/tv/languages/dutch/UID.NL. The name mylanguages is not a whole match and stays as it is,
// and an empty path stays empty.
TEST(FolderRules, UiPathsMoveWithTheProgramFolder)
{
    struct Row {
        const char *stored;
        const char *relocated;
    };
    const Row rows[] = {
        {"C:\\Program Files\\Old\\languages\\dutch\\UID.NL", "/opt/tv/languages/dutch/UID.NL"},
        {"/usr/share/old/Languages/german/UIS.DE", "/opt/tv/Languages/german/UIS.DE"},
        {"/home/ann/LANGUAGES/x/UID.X", "/opt/tv/LANGUAGES/x/UID.X"},
        {"/home/ann/mylanguages/UID.X", "/home/ann/mylanguages/UID.X"},
        {"", ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.stored);
        EXPECT_EQ(FolderRules::relocateUiPath(QString::fromLatin1(r.stored), QStringLiteral("/opt/tv")),
                  QString::fromLatin1(r.relocated));
    }
}

// The executable's folder is used when it holds languages. Otherwise ../share/tellavine beside it
// is used when that holds languages, and failing both the executable's folder is used anyway. The
// path /usr/bin/../bin must resolve like /usr/bin.
TEST(FolderRules, ProgramFolderIsBesideTheExecutableOrInstalledUnderShare)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString r = root.path();
    for (const char *folder : {"build/bin/languages", "usr/bin", "usr/share/tellavine/languages", "bare/bin"})
        ASSERT_TRUE(QDir().mkpath(r + QLatin1Char('/') + QLatin1String(folder)));
    struct Row {
        const char *executable;
        const char *program;
    };
    const Row rows[] = {
        {"/build/bin", "/build/bin/"},                    // a build tree: data copied beside the binaries
        {"/usr/bin", "/usr/share/tellavine/"},            // installed
        {"/usr/bin/../bin", "/usr/share/tellavine/"},
        {"/bare/bin", "/bare/bin/"},                      // no data anywhere: the executable's folder
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.executable);
        EXPECT_EQ(FolderRules::programFolderFor(r + QLatin1String(row.executable)), r + QLatin1String(row.program));
    }
}

// A private folder is made under the base with mode 0700 and found again by the next call. It is
// refused, as an empty string, once others may enter it, or when its name under a base is a
// symbolic link.
TEST(FolderRules, PrivateTemporaryFolderIsRefusedWhenNotSafe)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString folder = FolderRules::privateTemporaryFolder(base.path());
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(FolderRules::privateTemporaryFolder(base.path()), folder) << "a second start reuses it";

    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_TRUE(FolderRules::privateTemporaryFolder(base.path()).isEmpty()) << "open to others";

    QTemporaryDir other, elsewhere;
    // chopped(1) drops the trailing slash, so fileName yields the folder's own name for the
    // planted link.
    const QString name = QFileInfo(folder.chopped(1)).fileName();
    ASSERT_TRUE(QFile::link(elsewhere.path(), other.path() + QLatin1Char('/') + name));
    EXPECT_TRUE(FolderRules::privateTemporaryFolder(other.path()).isEmpty()) << "a planted link";
}

TEST(ProgramFolders, ComputedFromTheProgramFolder)
{
    QTemporaryDir data, temp;
    const ProgramFolders f = ProgramFolders::compute(QStringLiteral("/opt/tv"), data.path() + QStringLiteral("/app"), temp.path());
    EXPECT_EQ(f.program, QStringLiteral("/opt/tv/"));
    EXPECT_EQ(f.dialects, QStringLiteral("/opt/tv/languages/"));
    EXPECT_EQ(f.englishUI, QStringLiteral("/opt/tv/languages/english/"));
    EXPECT_EQ(f.script, QStringLiteral("/opt/tv/JavaScript/"));
    EXPECT_EQ(f.helpFile, QStringLiteral("/opt/tv/help/KQhelp.chm"));
    EXPECT_EQ(f.temporary, temp.path() + QLatin1Char('/'));
    EXPECT_TRUE(QDir(f.applicationData).exists()) << "created when missing";
    EXPECT_TRUE(f.working.isEmpty());
}
