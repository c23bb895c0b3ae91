/*
 * Exercises TapplicationData, the status file that keeps window placements, key preferences and
 * the recent-file list, and two Tpreferences helpers. The first test builds preferences and form
 * settings, saves them, and checks the exact lines and bytes on disk before opening the file again
 * and reading everything back through LdKeyParameters, windowRect and LdFormSettings. Later tests
 * cover a missing file, odd switch values, and how recent files and the default dialect are
 * chosen.
 */
#include "settings/application_data.h"

#include "settings/globals.h"
#include "settings/preferences.h"

#include "foundation/qstring_printer.h"
#include "foundation/text_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ApplicationData, RoundTripWithWindowsPreferencesAndRecentFiles)
{
    // A fresh temporary folder per test keeps status.txt from any earlier run out of the reading.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("status.txt"));

    Tpreferences prefs;
    prefs.dialectsFolder = QStringLiteral("/opt/tellavine/languages/");
    prefs.parameters = QStringLiteral("/home/ann/Smith/smith.kqp");
    prefs.defaultDialect = QStringLiteral("english");
    prefs.homeURL = QStringLiteral("https://example.org/");
    prefs.UISfile = QStringLiteral("/opt/tellavine/languages/english/UIS.EN");
    prefs.UIDfile = QStringLiteral("/opt/tellavine/languages/english/UID.EN");
    prefs.confirmSave = false;
    prefs.confirmBlankFiles = true;
    // The third entry lies under dialectsFolder, with its case changed, so reading back can show
    // that shipped defaults files are dropped.
    prefs.recentFiles = {QStringLiteral("/home/ann/zz.kqp"), QStringLiteral("/home/ann/KQsite/b.kqp"),
                         QStringLiteral("/OPT/Tellavine/Languages/dutch/KQdefaults.txt"), QStringLiteral("/home/ann/Ab.kqp")};

    TapplicationData written;
    // The last argument decides whether the size is stored: AboutForm, saved with false, gets only
    // top and left in the file.
    written.setFormSettings(QStringLiteral("MainForm"), QRect(10, 20, 800, 600), true);
    written.setFormSettings(QStringLiteral("AboutForm"), QRect(30, 40, 200, 100), false);
    // Switches are written as -1 for true and 0 for false. Those Tpreferences leaves at their
    // defaults come out as -1.
    written.StoreKeyParameters(prefs, QStringLiteral("V1.26.2"));
    ASSERT_TRUE(written.save(path).ok());

    const Result<QStringList> lines = TextFile::readLines(path);
    ASSERT_TRUE(lines.ok());
    // Each form gets its own [form_<name>] section, and every section ends with a blank line,
    // which gives the last empty entry.
    EXPECT_EQ(lines.value(),
              (QStringList{"[form_MainForm]", "top=20", "left=10", "width=800", "heigth=600", "",
                           "[form_AboutForm]", "top=40", "left=30", "",
                           "[general]", "version=V1.26.2", "parameters=/home/ann/Smith/smith.kqp",
                           "defaultDialect=english", "homeURL=https://example.org/", "confirmExit=-1",
                           "confirmSave=0", "autoVersionCheck=-1", "confirmWindowsError=-1", "confirmBlankFiles=-1",
                           "UIS=/opt/tellavine/languages/english/UIS.EN", "UID=/opt/tellavine/languages/english/UID.EN",
                           "", "[recent files]", "recentFile0=/home/ann/zz.kqp", "recentFile1=/home/ann/KQsite/b.kqp",
                           "recentFile2=/OPT/Tellavine/Languages/dutch/KQdefaults.txt",
                           "recentFile3=/home/ann/Ab.kqp", ""}));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The file starts with a UTF-8 byte-order mark and uses CRLF line ends.
    EXPECT_TRUE(raw.readAll().startsWith("\xEF\xBB\xBF[form_MainForm]\r\n"));

    TapplicationData read;
    ASSERT_TRUE(read.open(path));
    EXPECT_TRUE(read.present);
    Tpreferences back;
    // The dialects folder has to be set before reading, because LdKeyParameters compares recent
    // files against it to leave out the shipped defaults.
    back.dialectsFolder = prefs.dialectsFolder;
    Tglobals globals;
    // The stored version goes to globals.oldVersion, not into the preferences.
    read.LdKeyParameters(back, globals);
    EXPECT_EQ(globals.oldVersion, QStringLiteral("V1.26.2"));
    EXPECT_EQ(back.parameters, prefs.parameters);
    EXPECT_EQ(back.defaultDialect, prefs.defaultDialect);
    EXPECT_EQ(back.homeURL, prefs.homeURL);
    EXPECT_EQ(back.UISfile, prefs.UISfile);
    EXPECT_EQ(back.UIDfile, prefs.UIDfile);
    EXPECT_FALSE(back.confirmSave);
    EXPECT_TRUE(back.confirmExit && back.autoVersionCheck && back.confirmWindowsError && back.confirmBlankFiles);
    // In the order written, newest first; the shipped dialect defaults are left out.
    EXPECT_EQ(back.recentFiles,
              (QStringList{"/home/ann/zz.kqp", "/home/ann/KQsite/b.kqp", "/home/ann/Ab.kqp"}));
    EXPECT_EQ(read.windowRect(QStringLiteral("MainForm")), QRect(10, 20, 800, 600));
    // A form saved without its size reads back with width left at TformPlacement::missing, and a
    // form never saved has no position at all.
    const TformPlacement about = read.LdFormSettings(QStringLiteral("AboutForm"));
    EXPECT_EQ(about.top, 40);
    EXPECT_EQ(about.width, TformPlacement::missing);
    EXPECT_FALSE(read.LdFormSettings(QStringLiteral("Nowhere")).hasPosition());
}

TEST(ApplicationData, MissingFileOrSwitchesGiveTheirDefaults)
{
    QTemporaryDir dir;
    TapplicationData data;
    // Opening a file that does not exist fails and leaves present false, so callers keep their
    // defaults.
    EXPECT_FALSE(data.open(dir.filePath(QStringLiteral("status.txt"))));
    EXPECT_FALSE(data.present);

    const QString path = dir.filePath(QStringLiteral("old.txt"));
    // The section names differ in case from what save writes, yet they are still found. The empty
    // recentFile0 is skipped, and backslashes come back as forward slashes.
    ASSERT_TRUE(TextFile::writeLines(path, {"[General]", "confirmExit=0", "confirmSave=abc", "[Recent Files]",
                                            "recentFile0=", "recentFile1=C:\\trees\\a.kqp"})
                    .ok());
    ASSERT_TRUE(data.open(path));
    EXPECT_TRUE(data.present);
    Tpreferences prefs;
    Tglobals globals;
    data.LdKeyParameters(prefs, globals);
    EXPECT_FALSE(prefs.confirmExit);
    // "abc" is not a readable switch, so confirmSave keeps its default of true.
    EXPECT_TRUE(prefs.confirmSave);
    EXPECT_TRUE(prefs.confirmBlankFiles); // absent: asked again
    EXPECT_EQ(prefs.recentFiles, QStringList{"C:/trees/a.kqp"});
}

TEST(Preferences, AddRecentFile)
{
    Tpreferences p;
    p.dialectsFolder = QStringLiteral("/opt/tv/languages");
    // AddRecentFile puts the name first and removes only entries equal to it. Adding /b leaves
    // both /a entries; adding /a then removes them both.
    p.recentFiles = {QStringLiteral("/a.kqp"), QStringLiteral("/b.kqp"), QStringLiteral("/a.kqp")};
    p.AddRecentFile(QStringLiteral("/b.kqp"));
    EXPECT_EQ(p.recentFiles, (QStringList{"/b.kqp", "/a.kqp", "/a.kqp"}));
    p.AddRecentFile(QStringLiteral("/a.kqp"));
    EXPECT_EQ(p.recentFiles, (QStringList{"/a.kqp", "/b.kqp"}));
    // An empty name and a defaults file under dialectsFolder, matched without regard to case,
    // leave the list unchanged; AddCurrentFile adds the parameters file.
    p.AddRecentFile(QString());
    p.AddRecentFile(QStringLiteral("/OPT/TV/Languages/english/KQdefaults.txt"));
    p.parameters = QStringLiteral("/c.kqp");
    p.AddCurrentFile();
    EXPECT_EQ(p.recentFiles, (QStringList{"/c.kqp", "/a.kqp", "/b.kqp"}));

}

TEST(Preferences, DefaultDialectIsTheOnlyOneOrThatOfTheUiLanguage)
{
    const QString englishUI = QStringLiteral("/opt/tv/languages/english/");
    struct Row {
        const char *name;
        QStringList dialects;
        QString UISfile;
        QString UIDfile;
        QString before;
        QString expected;
    };
    // A single dialect wins outright. Otherwise the folder holding UISfile (or UIDfile when
    // UISfile is empty, or the English UI folder when both are) names the dialect, compared
    // without regard to case. A "?" counts as unset, while any other chosen dialect is kept.
    const Row rows[] = {
        {"the only dialect, whatever the UI language", {"english"}, "/opt/tv/languages/dutch/UIS.NL", "", "", "english"},
        {"no UI language file: the English UI folder", {"dutch", "English"}, "", "", "", "English"},
        {"the window-text file's folder", {"dutch", "english"}, "/opt/tv/languages/Dutch/UIS.NL", "", "", "dutch"},
        {"the UI-text file's folder", {"dutch", "english"}, "", "/opt/tv/languages/dutch/UID.NL", "", "dutch"},
        {"no dialect matches", {"dutch", "frisian"}, "", "", "", ""},
        {"no dialect at all", {}, "", "", "", ""},
        {"unknown is guessed again", {"english"}, "", "", "?", "english"},
        {"a chosen one stays", {"english"}, "", "", "dutch", "dutch"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Tpreferences p;
        p.UISfile = row.UISfile;
        p.UIDfile = row.UIDfile;
        p.defaultDialect = row.before;
        p.GuessDefaultDialect(row.dialects, englishUI);
        EXPECT_EQ(p.defaultDialect, row.expected);
    }
}
