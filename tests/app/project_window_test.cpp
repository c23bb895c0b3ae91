// Projects opened and saved through the main window, offscreen: what comes back, what a failed save
// tells, and the report language a repair takes its defaults from.
#include "main_window_world.h"

#include "foundation/ui_text.h"
#include "settings/parameter_repair.h"

#include <QAction>
#include <QMenu>

#include <unistd.h>

using namespace MainWindowTesting;

namespace {

// An error opens the messages window, whose browser engine refuses to run as root in its sandbox.
void letTheBrowserRunAsRoot()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
}

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QChar(0xFEFF));
    text.remove(QLatin1Char('\r'));
    return text.split(QLatin1Char('\n'));
}

// The couple the every-section project names: John (I12) and Ann (I7) Harrow.
QString writeHarrowCouple(const MainWindowWorld &w)
{
    const QString gedcom = w.root() + QStringLiteral("trees/harrow.ged");
    writeFile(gedcom, "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I12@ INDI\r\n1 NAME John /Harrow/\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
                      "0 @I7@ INDI\r\n1 NAME Ann /Harrow/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
                      "0 @F1@ FAM\r\n1 HUSB @I12@\r\n1 WIFE @I7@\r\n0 TRLR\r\n");
    return gedcom;
}

} // namespace

TEST(ProjectWindow, SaveSettingsWritesBackEverySectionOfTheProject)
{
    letTheBrowserRunAsRoot();
    MainWindowWorld w;
    // The focus person and the GEDCOM the project names exist, so the program writes them back.
    const QString gedcom = writeHarrowCouple(w);
    QStringList expected = fileLines(TestPaths::fixture(QStringLiteral("params/every-section.txt")));
    ASSERT_FALSE(expected.isEmpty());
    for (QString &line : expected)
        if (line.startsWith(QLatin1String("gedcom=")))
            line = QLatin1String("gedcom=") + gedcom;
    const QString project = w.root() + QStringLiteral("trees/every.txt");
    writeFile(project, expected.join(QLatin1String("\r\n")).toUtf8());

    w.form->StartUp({}, false);
    w.form->OpenParameterFile(project);
    Program &p = *w.program;
    ASSERT_EQ(p.preferences.parameters, project);
    EXPECT_EQ(p.currentTableau->typeName(), QStringLiteral("TancestorTree"));
    const QString saved = w.root() + QStringLiteral("trees/saved.txt");
    ASSERT_TRUE(w.form->SaveSettingsTo(saved));
    EXPECT_EQ(fileLines(saved).join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(p.preferences.parameters, saved);
    // The saved file and the one it came from both stay in the recent files, newest first; the
    // menu offers the one not open.
    EXPECT_EQ(p.preferences.recentFiles.mid(0, 2), (QStringList{saved, project}));
    w.form->File1Click();
    QStringList offered;
    for (const QAction *action : w.form->recentFilesMenu()->actions())
        offered << action->text();
    EXPECT_TRUE(offered.contains(QStringLiteral("trees/every.txt"))) << offered.join(u',').toStdString();
    EXPECT_FALSE(offered.contains(QStringLiteral("trees/saved.txt"))) << offered.join(u',').toStdString();
}

// A style chosen from a box's name menu is set on the person; the saved project carries it, and the
// styles of IDs the open file does not have stay as they were read.
TEST(ProjectWindow, SaveCarriesTheNameStylesChosenOnTheChart)
{
    letTheBrowserRunAsRoot();
    MainWindowWorld w;
    const QString gedcom = writeHarrowCouple(w);
    QStringList lines = fileLines(TestPaths::fixture(QStringLiteral("params/every-section.txt")));
    ASSERT_FALSE(lines.isEmpty());
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("gedcom=")))
            line = QLatin1String("gedcom=") + gedcom;
        if (line.startsWith(QLatin1String("explicitNameStyles=")))
            line = QStringLiteral("explicitNameStyles=I12=2,X9=4,I7=1");
        if (line == QLatin1String("userNameStyles=I12=2,I7=1")) // the chart's own list replaces the one above
            line = QStringLiteral("userNameStyles=I12=2,X9=4,I7=1");
    }
    const QString project = w.root() + QStringLiteral("trees/styles.txt");
    writeFile(project, lines.join(QLatin1String("\r\n")).toUtf8());

    w.form->StartUp({}, false);
    w.form->OpenParameterFile(project);
    Program &p = *w.program;
    ASSERT_NE(p.persons.Retrieve(QStringLiteral("I7")), nullptr);
    p.persons.Retrieve(QStringLiteral("I7"))->nameStyle = 5; // what the box menu does
    p.persons.Retrieve(QStringLiteral("I12"))->nameStyle = -1;
    const QString saved = w.root() + QStringLiteral("trees/saved.txt");
    ASSERT_TRUE(w.form->SaveSettingsTo(saved));
    EXPECT_TRUE(fileLines(saved).contains(QStringLiteral("explicitNameStyles=X9=4,I7=5")))
        << fileLines(saved).filter(QStringLiteral("explicitNameStyles")).join(QLatin1Char(' ')).toStdString();
}

TEST(ProjectWindow, AFailedSaveIsAnErrorAndMakesTheExitStatusNonZero)
{
    letTheBrowserRunAsRoot();
    MainWindowWorld w;
    w.form->StartUp({}, false);
    Program &p = *w.program;
    const QString target = w.root() + QStringLiteral("no-such-folder/project.txt");
    EXPECT_FALSE(w.form->SaveSettingsTo(target));
    EXPECT_EQ(p.preferences.parameters, w.project()) << "the project in use stays";
    EXPECT_TRUE(p.messages.lines().join(QLatin1Char('\n')).contains(TUI::Format1(p.uiText(QStringLiteral("FileWriteError")), target)));
    EXPECT_EQ(w.form->exitStatus(), 1) << "offscreen nobody sees a message box";
}

// A project that names none of the report texts: the groups it lacks are listed with the repair link,
// and it opens with the texts of the report language (in memory); the link still works.
TEST(ProjectWindow, WithoutAUiLanguageFileTheOnlyDialectFillsAProject)
{
    letTheBrowserRunAsRoot();
    MainWindowWorld w;
    const QString bare = w.root() + QStringLiteral("trees/bare.txt");
    writeFile(bare, "[general/P]\r\nparamVersion=2\r\ngedcom=" + (w.root() + QStringLiteral("trees/family.ged")).toUtf8() + "\r\n");
    w.form->StartUp({}, false);
    Program &p = *w.program;
    EXPECT_EQ(p.preferences.defaultDialect, QStringLiteral("english"));
    w.form->OpenParameterFile(bare);
    const QString messages = p.messages.lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(messages.contains(QLatin1String("gotoRepairParameters"))) << messages.toStdString();
    EXPECT_TRUE(messages.contains(p.uiText(QStringLiteral("MissingFamPhrases")))) << messages.toStdString();
    EXPECT_EQ(ListMissingParameters(p), QString());
    EXPECT_EQ(p.globals.DEATphrase, QStringLiteral("{he }died @/{she }died @"));
    EXPECT_GT(p.famSituations.count(), 0);
    QStringList questions;
    w.form->dialogStandIns.yesNoCancel = [&](const QString &key) {
        questions << key;
        return QMessageBox::Cancel;
    };
    w.form->RepairParametersClick();
    EXPECT_TRUE(p.messages.lines().join(QLatin1Char('\n')).contains(p.uiText(QStringLiteral("AutomaticRepairDone"))));
    EXPECT_EQ(ListMissingParameters(p), QString());
    // The file still lacks what the repair filled: closing offers to save it.
    EXPECT_FALSE(w.form->CloseProject());
    EXPECT_EQ(questions, QStringList{QStringLiteral("ConfirmSave")});
}

// A project whose report language cannot be read says so in the message window.
TEST(ProjectWindow, AReportLanguageThatCannotBeReadIsReported)
{
    letTheBrowserRunAsRoot();
    MainWindowWorld w;
    const QString project = w.root() + QStringLiteral("trees/other.txt");
    writeFile(project, "[general/P]\r\nparamVersion=2\r\n[general/D]\r\ndialect=klingon\r\n");
    w.form->StartUp({}, false);
    Program &p = *w.program;
    w.form->OpenParameterFile(project);
    const QString messages = p.messages.lines().join(QLatin1Char('\n'));
    const QString refused = TUI::Format1(p.uiText(QStringLiteral("NotAReportLanguage")), QStringLiteral("klingon"));
    EXPECT_TRUE(messages.contains(refused)) << messages.toStdString();
    EXPECT_TRUE(messages.contains(QLatin1String("gotoRepairParameters")));
}
