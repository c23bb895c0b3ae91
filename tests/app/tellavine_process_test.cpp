// End-to-end runs of the built `tellavine` binary, offscreen, with its own data and temporary folders.
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Each run gets its own temporary folder, removed with the object, so runs cannot see each other's
// status file or site.
struct Sandbox {
    QTemporaryDir dir;
    QString data() const { return dir.path() + QStringLiteral("/data"); }
    // The path under the redirected data folder where the tests look for the saved application
    // status; a close that saved nothing leaves it missing or unchanged.
    QString statusFile() const { return data() + QStringLiteral("/Tellavine/status.txt"); }

    // Starts from the real environment and overrides only what would reach outside the sandbox; an
    // empty home removes TELLAVINE_HOME so an inherited value cannot take effect.
    void prepare(QProcess &process, const QString &home = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the GUI binary run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), data());
        // Data and temporary files both land inside the sandbox folder.
        env.insert(QStringLiteral("TMPDIR"), dir.path());
        if (home.isEmpty())
            env.remove(QStringLiteral("TELLAVINE_HOME"));
        else
            env.insert(QStringLiteral("TELLAVINE_HOME"), home);
        process.setProcessEnvironment(env);
        process.setProgram(TestPaths::binary(QStringLiteral("tellavine")));
    }
};

// A missing or unreadable file yields an empty array, so a check on its contents fails instead of
// crashing.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, so fixtures can be written at any depth.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // ASSERT in a void helper ends only this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Sends each signal to a freshly started program with no arguments and expects an orderly exit
// with code 0 and a status file holding a [general] group.
TEST(TellavineProcess, TerminationSignalsCloseInOrderAndSaveApplicationData)
{
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Sandbox run;
        QDir().mkpath(run.data());
        QProcess process;
        run.prepare(process);
        process.start();
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(1500); // let start-up install its signal handling
        ::kill(pid_t(process.processId()), signal);
        // A hang after the signal fails the row within 10 s instead of blocking the suite.
        ASSERT_TRUE(process.waitForFinished(10000)) << "still running 10 s after the signal";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        const QByteArray status = fileBytes(run.statusFile());
        EXPECT_TRUE(status.contains("[general]")) << "status.txt written at close";
    }
}

// An empty languages/english folder under TELLAVINE_HOME lacks the English text file, so start-up
// must stop with a non-zero code, name the missing file and its folder, and leave an existing
// status file untouched.
TEST(TellavineProcess, MissingEnglishTextsStopStartWithoutWritingAnything)
{
    Sandbox run;
    const QString home = run.dir.path() + QStringLiteral("/home");
    QDir().mkpath(home + QStringLiteral("/languages/english"));
    // A status file written beforehand, compared afterwards byte for byte.
    const QByteArray before("[general]\r\nparameters=/somewhere/p.txt\r\n");
    writeFile(run.statusFile(), before);
    QProcess process;
    run.prepare(process, home);
    process.start();
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_NE(process.exitCode(), 0);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("Need file \"UID.EN\" in directory \"") + home
                             + QStringLiteral("/languages/english/\"")))
        << err.toStdString();
    EXPECT_EQ(fileBytes(run.statusFile()), before);
}

// A single argument naming a project file starts an auto-run; its GEDCOM does not exist, so no
// page can be written, yet the run must end by itself, fail, say why and still record the project
// in the status file.
TEST(TellavineProcess, AutoRunNeverWaitsForAnswersAndFailsWithoutPages)
{
    Sandbox run;
    const QString params = run.dir.path() + QStringLiteral("/KQproject/project.txt");
    writeFile(params, "[general/P]\r\ngedcom=" + run.dir.path().toUtf8() + "/none.ged\r\ntableauType=TgenealogyTableau\r\n");
    QProcess process;
    run.prepare(process);
    process.setArguments({params});
    process.start();
    ASSERT_TRUE(process.waitForFinished(30000)) << "an auto-run closes by itself";
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("=== A U T O R U N ==="))) << err.toStdString();
    EXPECT_NE(process.exitCode(), 0) << "no pages were written";
    EXPECT_TRUE(err.contains(QStringLiteral("No page of the web site could be written"))) << "and says why: " << err.toStdString();
    EXPECT_TRUE(fileBytes(run.statusFile()).contains("project.txt")) << "the project is remembered";
}

// A missing project file as argument does not end the program: the failure goes to stderr and the
// program stays up until SIGTERM, after which it exits like any interactive run.
TEST(TellavineProcess, UnreadableAutoRunFileIsReportedAndTheProgramStaysOpen)
{
    Sandbox run;
    const QString missing = run.dir.path() + QStringLiteral("/absent.txt");
    QProcess process;
    run.prepare(process);
    process.setArguments({missing});
    process.start();
    ASSERT_TRUE(process.waitForStarted());
    // False here means the process was still running after 1.5 s.
    EXPECT_FALSE(process.waitForFinished(1500)) << "stays open for the user";
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("Failed autoRun. Could not process ") + missing)) << err.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << "after the failure the run went on as an interactive one";
}

// A clean run of the command-line tool prints nothing on stderr, also where the environment names
// no runtime folder (containers, root, CI).
TEST(TellavineProcess, CommandLineToolKeepsStderrCleanWithoutARuntimeFolder)
{
    // Reuses the sandbox environment, then removes the runtime folder and the platform override
    // and swaps the program for the command-line tool.
    Sandbox run;
    QProcess process;
    run.prepare(process);
    QProcessEnvironment env = process.processEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.setProgram(TestPaths::binary(QStringLiteral("tellavine-cli")));
    process.setArguments({QStringLiteral("info"), TestPaths::fixture(QStringLiteral("gedcom/small-family.ged"))});
    process.start();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // The loop report of the info command for the small family fixture.
    EXPECT_TRUE(out.contains(QLatin1String("Loops:          none found"))) << out.toStdString();
}

// For each descendant kind, the sample project is switched to that tableau type and to focus I1,
// then run. Each kind writes its frames, chart, text and names pages plus KQ.css into its own
// folder, under its own two-letter suffix.
TEST(TellavineProcess, AutoRunOfADescendantChartTimelinesCircleOrTreeProjectWritesItsSite)
{
    const struct {
        const char *type, *folder, *frames, *chart, *text, *names;
    } kinds[] = {{"TgenealogyTableau", "/KQdescendantChart/", "KQframesGC.htm", "KQchartGC.htm", "KQtextGC.htm", "KQnamesGC.htm"},
                 {"TgenealogyTimelines", "/KQdescendantLines/", "KQframesGL.htm", "KQchartGL.htm", "KQtextGL.htm",
                  "KQnamesGL.htm"},
                 {"TgenealogyCircle", "/KQdescendantCircle/", "KQframesGR.htm", "KQchartGR.htm", "KQtextGR.htm",
                  "KQnamesGR.htm"},
                 {"TdescendantTree", "/KQdescendantTree/", "KQframesGT.htm", "KQchartGT.htm", "KQtextGT.htm", "KQnamesGT.htm"}};
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.type);
        Sandbox run;
        const QString project = run.dir.path() + QStringLiteral("/harrow-family.txt");
        // The samples are looked up beside the built binary; project and GEDCOM are both copied
        // into the sandbox so the site lands there.
        QByteArray settings = fileBytes(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")));
        // Guards the replace below: with either line ending the key is present, and replace leaves
        // the ending alone.
        ASSERT_TRUE(settings.contains("tableauType=TpedigreeTableau\r\n") || settings.contains("tableauType=TpedigreeTableau\n"));
        settings.replace("tableauType=TpedigreeTableau", QByteArray("tableauType=") + kind.type);
        settings.replace("focusID=I128", "focusID=I1");
        writeFile(project, settings);
        writeFile(run.dir.path() + QStringLiteral("/harrow-family.ged"),
                  fileBytes(TestPaths::binary(QStringLiteral("samples/harrow-family.ged"))));
        QProcess process;
        run.prepare(process);
        process.setArguments({project});
        process.start();
        ASSERT_TRUE(process.waitForFinished(60000)) << "an auto-run closes by itself";
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const QString site = run.dir.path() + QLatin1String(kind.folder);
        for (const char *page : {kind.frames, kind.chart, kind.text, kind.names, "KQ.css"})
            EXPECT_TRUE(QFile::exists(site + QLatin1String(page))) << page;
        EXPECT_TRUE(fileBytes(site + QLatin1String(kind.text)).contains(">1.1</a>"));
        // No ancestor chart folder may appear, so only the chosen kind was written.
        EXPECT_FALSE(QFile::exists(run.dir.path() + QStringLiteral("/KQancestorChart")));
    }
}

// A project whose tableau is the all-persons one writes the data sharing page and its data file.
TEST(TellavineProcess, AutoRunOfAnAllPersonsProjectWritesTheDataSharingPage)
{
    Sandbox run;
    const QString project = run.dir.path() + QStringLiteral("/harrow-family.txt");
    QByteArray settings = fileBytes(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")));
    settings.replace("tableauType=TpedigreeTableau", "tableauType=TshowAllTableau");
    writeFile(project, settings);
    writeFile(run.dir.path() + QStringLiteral("/harrow-family.ged"),
              fileBytes(TestPaths::binary(QStringLiteral("samples/harrow-family.ged"))));
    QProcess process;
    run.prepare(process);
    process.setArguments({project});
    process.start();
    ASSERT_TRUE(process.waitForFinished(60000)) << "an auto-run closes by itself";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString site = run.dir.path() + QStringLiteral("/KQshareData/");
    // The page calls ShowNearbyFamily, and the data file begins with the places array and later
    // defines that function.
    EXPECT_TRUE(fileBytes(site + QStringLiteral("KQshowAll.htm")).contains("ShowNearbyFamily("));
    const QByteArray data = fileBytes(site + QStringLiteral("KQshowAll.js"));
    EXPECT_TRUE(data.startsWith("var places = new Array(")) << data.left(200).toStdString();
    EXPECT_TRUE(data.contains("function ShowNearbyFamily(n) {")) << "the viewer follows the data";
    EXPECT_FALSE(QFile::exists(run.dir.path() + QStringLiteral("/KQancestorChart")));
}

// The unchanged sample runs clean first. The same project then runs three more times in the same
// sandbox: without its conditional phrases, with an unknown focus, and with its site folder
// blocked.
TEST(TellavineProcess, AutoRunWritesTheSamplesAncestorSiteBesideTheProject)
{
    Sandbox run;
    const QString project = run.dir.path() + QStringLiteral("/harrow-family.txt");
    writeFile(project, fileBytes(TestPaths::binary(QStringLiteral("samples/harrow-family.txt"))));
    writeFile(run.dir.path() + QStringLiteral("/harrow-family.ged"),
              fileBytes(TestPaths::binary(QStringLiteral("samples/harrow-family.ged"))));
    QProcess process;
    run.prepare(process);
    process.setArguments({project});
    process.start();
    ASSERT_TRUE(process.waitForFinished(60000)) << "an auto-run closes by itself";
    const QByteArray messages = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << messages.toStdString();
    EXPECT_FALSE(messages.contains("groups of settings are missing")) << messages.toStdString();
    // The sample is clean: no note on a shown label without its link (the only notes a site gives).
    EXPECT_FALSE(messages.contains("has no hyperlink")) << messages.toStdString();
    const QString site = run.dir.path() + QStringLiteral("/KQancestorChart/");
    for (const char *page : {"KQframesPC.htm", "KQchartPC.htm", "KQtextPC.htm", "KQnamesPC.htm", "KQ.css"})
        EXPECT_TRUE(QFile::exists(site + QLatin1String(page))) << page;
    EXPECT_TRUE(fileBytes(site + QStringLiteral("KQtextPC.htm")).contains("Edwin Ashdown"));
    // The chart page links to an outside address and back to its own frames page.
    EXPECT_TRUE(fileBytes(site + QStringLiteral("KQchartPC.htm")).contains("href=\"https://tellavine.example.org/\""));
    EXPECT_TRUE(fileBytes(site + QStringLiteral("KQchartPC.htm")).contains("href=\"KQframesPC.htm\""));
    // "???" stands where a phrase of the report language is missing, such as a marriage text.
    EXPECT_FALSE(fileBytes(site + QStringLiteral("KQtextPC.htm")).contains("???"));

    // A project without the conditional phrases: the run says they are missing and takes them from
    // the report language, in memory only: the text is whole and the project file is left as it was.
    QByteArray withoutPhrases = fileBytes(project);
    const qsizetype from = withoutPhrases.indexOf("[conditional phrases]");
    ASSERT_GE(from, 0);
    // Removes from the section header up to and including the newline before the next header: with
    // the header at 100 and the next "\n[" at 180, 81 bytes go and the next header moves to 100.
    withoutPhrases.remove(from, withoutPhrases.indexOf("\n[", from) + 1 - from);
    writeFile(project, withoutPhrases);
    // Clearing the site keeps pages from the first run from passing the checks below.
    QDir(site).removeRecursively();
    QProcess filled;
    run.prepare(filled);
    filled.setArguments({project});
    filled.start();
    ASSERT_TRUE(filled.waitForFinished(60000));
    const QByteArray filledMessages = filled.readAllStandardError();
    EXPECT_EQ(filled.exitCode(), 0) << filledMessages.toStdString();
    EXPECT_TRUE(filledMessages.contains("groups of settings are missing")) << filledMessages.toStdString();
    EXPECT_FALSE(fileBytes(site + QStringLiteral("KQtextPC.htm")).contains("???"));
    EXPECT_TRUE(fileBytes(site + QStringLiteral("KQtextPC.htm")).contains("married"));
    // The phrases taken from the report language were used in memory only: the project file still
    // lacks them.
    EXPECT_EQ(fileBytes(project), withoutPhrases);

    // A proband the file does not hold: the run names it.
    QByteArray unknownProband = fileBytes(project);
    const qsizetype focus = unknownProband.indexOf("focusID=");
    ASSERT_GE(focus, 0);
    // The span runs from focusID= to just before the newline, so a carriage return goes with it
    // and the line ends in a plain newline.
    unknownProband.replace(focus, unknownProband.indexOf('\n', focus) - focus, "focusID=I99999");
    writeFile(project, unknownProband);
    QProcess unknown;
    run.prepare(unknown);
    unknown.setArguments({project});
    unknown.start();
    ASSERT_TRUE(unknown.waitForFinished(60000));
    EXPECT_NE(unknown.exitCode(), 0);
    EXPECT_TRUE(unknown.readAllStandardError().contains("I99999"));
    // Restores the project with a known focus for the blocked-folder run.
    writeFile(project, withoutPhrases);

    // A folder where nothing can be written: the run says so and fails.
    QDir(site).removeRecursively();
    // A plain file under the site folder's name makes the folder impossible to create.
    writeFile(run.dir.path() + QStringLiteral("/KQancestorChart"), "a file, not a folder");
    QProcess blocked;
    run.prepare(blocked);
    blocked.setArguments({project});
    blocked.start();
    ASSERT_TRUE(blocked.waitForFinished(60000));
    EXPECT_NE(blocked.exitCode(), 0);
    EXPECT_TRUE(blocked.readAllStandardError().contains("No page of the web site could be written."));
}
