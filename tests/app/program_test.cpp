/*
 * Exercises one Program, built by TestProgram inside a temporary folder. It covers the program's
 * registration as the current one, messages and statuses passed through an attached shell, and the
 * output numbers. It also covers the choice of tableau, saving and reloading application data,
 * recalculating events from stored GEDCOM lines, and the history that follows the person and
 * family lists. Tests that attach a RecordingShell detach it again before the program goes.
 */
#include "app/program.h"
#include "platform/recording_shell.h"

#include "gedcom/gedcom_file_loader.h"
#include "gedcom/gedcom_messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// dir is declared before program, so it is built first and destroyed last, outliving the Program
// whose folders lie inside it; the tmp folder is created before the Program is constructed.
struct TestProgram {
    QTemporaryDir dir;
    std::unique_ptr<Program> program;
    TestProgram()
    {
        ProgramOptions o;
        o.programFolder = dir.path() + QStringLiteral("/prog");
        o.applicationDataFolder = dir.path() + QStringLiteral("/data");
        o.temporaryFolder = dir.path() + QStringLiteral("/tmp");
        QDir().mkpath(o.temporaryFolder);
        program = std::make_unique<Program>(o);
    }
};
} // namespace

// Only the error gets the run number as a prefix, as in R4: Bad, and only it raises errorCount. A
// status shown with true is framed as   *** Busy ***, while one shown with false is just indented.
TEST(Program, IsCurrentWhileAliveAndShellReportsWithRunNumber)
{
    TestProgram t;
    Program &p = *t.program;
    EXPECT_EQ(&Program::current(), &p);
    RecordingShell shell;
    p.setShell(&shell);
    p.runNumber = 4;
    p.shell().ReportMessage(QStringLiteral("Bad"), true);
    p.shell().ReportMessage(QStringLiteral("Note"), false);
    EXPECT_EQ(shell.messages, (QStringList{QStringLiteral("R4: Bad"), QStringLiteral("Note")}));
    EXPECT_EQ(p.messages.lines(), shell.messages) << "the list belongs to the program";
    EXPECT_EQ(shell.errorCount, 1);
    p.shell().ShowStatus(QStringLiteral("Busy"), true);
    p.shell().ShowStatusBriefly(QStringLiteral("Ready"), false);
    EXPECT_EQ(shell.statuses, (QStringList{QStringLiteral("  *** Busy ***"), QStringLiteral("  Ready")}));
    // shell is declared after t and so is destroyed first; detaching it before the program is
    // released leaves the program no pointer to it, and with the program gone currentOrNull is
    // null.
    p.setShell(nullptr);
    t.program.reset();
    EXPECT_EQ(Program::currentOrNull(), nullptr);
}

// With the tableau at 3 and the frames at 5, the next output number comes out as 6.
// ResetRunNumbers brings it back to 1 and brings the sum of the two counts to 0.
TEST(Program, OutputNumbersAndTableauSelection)
{
    TestProgram t;
    Program &p = *t.program;
    p.tableauOutputNumber = 3;
    p.framesOutputNumber = 5;
    p.advanceNextOutputNumber();
    EXPECT_EQ(p.nextOutputNumber, 6);
    p.ResetRunNumbers();
    EXPECT_EQ(p.nextOutputNumber, 1);
    EXPECT_EQ(p.tableauOutputNumber + p.framesOutputNumber, 0);

    // Eleven tableaux are built with the pedigree tableau current. Choosing another records the
    // one left in previousTableauType, and an unknown type name falls back to the pedigree
    // tableau.
    p.createTableaux();
    ASSERT_EQ(p.tableaux.size(), 11u);
    EXPECT_EQ(p.currentTableau->typeName(), QStringLiteral("TpedigreeTableau"));
    p.selectTableau(QStringLiteral("TdescendantTree"));
    EXPECT_EQ(p.currentTableau->typeName(), QStringLiteral("TdescendantTree"));
    EXPECT_EQ(p.previousTableauType, QStringLiteral("TpedigreeTableau"));
    p.selectTableau(QStringLiteral("Tnonsense"));
    EXPECT_EQ(p.currentTableau->typeName(), QStringLiteral("TpedigreeTableau")) << "unknown type: ancestor chart";
}

// The file written starts with a UTF-8 byte order mark and uses CRLF line ends. Loading it into a
// fresh TapplicationData restores the preferences, the globals and the window place.
TEST(Program, ApplicationDataIsSavedOnceAndNeverWhenStartFailed)
{
    TestProgram t;
    Program &p = *t.program;
    p.preferences.parameters = QStringLiteral("/x/p.txt");
    p.preferences.recentFiles = {QStringLiteral("/x/p.txt"), QStringLiteral("/y/q.txt")};
    p.preferences.confirmExit = false;
    p.applicationData.setWindowRect(QStringLiteral("MainForm"), QRect(1, 2, 300, 400));
    ASSERT_TRUE(p.SaveApplicationData());

    QFile file(p.applicationDataFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("[general]\r\n"));

    TapplicationData back;
    ASSERT_TRUE(back.load(p.applicationDataFile()));
    Tpreferences prefs;
    Tglobals globals;
    back.LdKeyParameters(prefs, globals);
    EXPECT_EQ(prefs.parameters, p.preferences.parameters);
    EXPECT_EQ(prefs.recentFiles, p.preferences.recentFiles);
    EXPECT_FALSE(prefs.confirmExit);
    EXPECT_EQ(globals.oldVersion, QStringLiteral("V1.26.2"));
    EXPECT_EQ(back.windowRect(QStringLiteral("MainForm")), QRect(1, 2, 300, 400));

    TestProgram failed;
    Program &f = *failed.program;
    {
        QFile keep(f.applicationDataFile());
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("keep me");
    }
    // With the application data marked not writable, as after a failed start, saving returns false
    // and the earlier file keeps its bytes.
    f.applicationDataWritable = false;
    EXPECT_FALSE(f.SaveApplicationData());
    QFile kept(f.applicationDataFile());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
}

// Without a still-born tag the death year stays 0. Once the tag and value are set, the value Born
// Dead matches born dead in the file despite the difference in case, and the death year takes the
// birth year 1870.
TEST(Program, EventRecalculationReadsTheStillBornRuleFromTheSettings)
{
    TestProgram t;
    Program &p = *t.program;
    const QString path = t.dir.filePath(QStringLiteral("t.ged"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 BIRT\n2 DATE 1870\n1 _STAT born dead\n0 TRLR\n");
    file.close();
    RecordingGedcomMessages messages;
    ASSERT_TRUE(GedcomFileLoader::readIntoStore(path, p.gedcom, messages).ok());
    int record = 1;
    while (record < p.gedcom.count() && !p.gedcom.line(record).startsWith(QLatin1String("0 INDI")))
        ++record;
    auto *person = new Tindividual(QStringLiteral("I1"), record);
    person->BirthEvent = p.gedcom.locateTag(record, u"BIRT");
    p.persons.add(person);

    p.RecalculateEventData();
    EXPECT_EQ(person->deathYr(), 0);
    p.globals.STILLBORNtag = QStringLiteral("_STAT");
    p.globals.STILLBORNvalue = QStringLiteral("Born Dead");
    p.RecalculateEventData();
    EXPECT_EQ(person->birthYr(), 1870);
    EXPECT_EQ(person->deathYr(), 1870);
}

// The program's history follows its lists: a family or person the lists free (as a check run's
// repairs do) leaves the history, so stepping back never reaches freed memory.
TEST(Program, HistoryForgetsWhatTheListsFree)
{
    TestProgram t;
    Program &p = *t.program;
    auto *family = new Tfamily(QStringLiteral("F1"));
    auto *person = new Tindividual(QStringLiteral("I1"));
    p.families.add(family);
    p.persons.add(person);
    p.history.remember(QStringLiteral("FAM F1"), family);
    p.history.remember(QStringLiteral("I1"), person);
    ASSERT_EQ(p.history.count(), 2);
    p.families.removeAt(0);
    EXPECT_EQ(p.history.count(), 1);
    p.persons.removeAt(0);
    EXPECT_EQ(p.history.count(), 0);
    // Stepping back with an empty history must simply return.
    p.history.stepBack(); // nothing left to step back to
}
