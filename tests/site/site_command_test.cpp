// `tellavine-cli site`: the sample's ancestor site written into a folder and listed.
#include "../cli_runner.h"
#include "../test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Other tests edit this list by position: entry 1 is the site kind, and the entry right after
// "--focus" or "--project" is that option's value, so the pairs must stay in this order.
QStringList sampleArguments(const QString &out)
{
    return {QStringLiteral("site"),    QStringLiteral("ancestors"),
            TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
            QStringLiteral("--focus"), QStringLiteral("I128"),
            QStringLiteral("--project"), TestPaths::binary(QStringLiteral("samples/harrow-family.txt")),
            QStringLiteral("--out"),   out};
}

TEST(SiteCommand, WritesTheSamplesSiteAndListsTheFiles)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("site"));
    QStringList args = sampleArguments(out);
    // The run's JSON output is read through run.json() below, so this flag must be present for the
    // focus and file checks to mean anything.
    args << QStringLiteral("--json");
    const CliRun run = runCli(args);
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    // The sample is clean: no error and no note (each shown label has its link).
    EXPECT_EQ(run.err, QString());
    const QJsonObject o = run.json();
    EXPECT_EQ(o.value(QStringLiteral("focus")).toString(), QStringLiteral("I128"));
    QStringList files;
    for (const QJsonValue &v : o.value(QStringLiteral("files")).toArray())
        files << v.toString();
    // QStringList equality also checks order, so this fixes both which files the run lists and the
    // order it lists them in.
    EXPECT_EQ(files, (QStringList{"KQframesPC.htm", "KQchartPC.htm", "KQoutlinePC.htm", "KQtextPC.htm",
                                   "KQreportPC.htm", "KQnamesPC.htm", "KQgendexPC.txt", "KQ.css"}));
    for (const QString &f : files)
        EXPECT_TRUE(QFile::exists(QDir(out).filePath(f))) << qPrintable(f);
    // QFileInfo::exists is used rather than QFile::exists because the target here is a folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("images")))) << "the sample has no pictures";
    QFile text(QDir(out).filePath(QStringLiteral("KQtextPC.htm")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral("Edwin Ashdown")));
    // The Info label links the address the settings give it, the Home label the site's start page.
    QFile chart(QDir(out).filePath(QStringLiteral("KQchartPC.htm")));
    ASSERT_TRUE(chart.open(QIODevice::ReadOnly));
    const QString chartPage = QString::fromUtf8(chart.readAll());
    EXPECT_TRUE(chartPage.contains(QStringLiteral("href=\"https://tellavine.example.org/\"")));
    EXPECT_TRUE(chartPage.contains(QStringLiteral("<a target=_top href=\"KQframesPC.htm\"")));
}

// The same sample written as a descendant site, reusing the ancestor arguments with the kind and
// the focus replaced.
TEST(SiteCommand, WritesTheSamplesDescendantSite)
{
    QTemporaryDir dir;
    QStringList args = sampleArguments(dir.path());
    args[1] = QStringLiteral("descendants");
    // The value after "--focus" is swapped rather than appended, so the run has only one focus.
    args[args.indexOf(QStringLiteral("--focus")) + 1] = QStringLiteral("I1");
    args << QStringLiteral("--json");
    const CliRun run = runCli(args);
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_EQ(run.err, QString());
    QStringList files;
    for (const QJsonValue &v : run.json().value(QStringLiteral("files")).toArray())
        files << v.toString();
    // The file set matches the ancestor run's, with GC in place of PC in every page name.
    EXPECT_EQ(files, (QStringList{"KQframesGC.htm", "KQchartGC.htm", "KQoutlineGC.htm", "KQtextGC.htm",
                                   "KQreportGC.htm", "KQnamesGC.htm", "KQgendexGC.txt", "KQ.css"}));
    QFile text(QDir(dir.path()).filePath(QStringLiteral("KQtextGC.htm")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral(">1.1</a>")));
}

// A shown label without its link is noted; on the command line the note points at the project
// file, as there is no label to right-click.
TEST(SiteCommand, ALabelWithoutItsLinkIsNotedWithAdviceForTheProjectFile)
{
    QTemporaryDir dir;
    QFile sample(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray project = sample.readAll();
    // Exactly one match is required, so the replace below empties just that one link, and the test
    // fails rather than passing if the sample never had it.
    ASSERT_EQ(project.count("hyperlink=KQframesPC.htm,"), 1);
    project.replace("hyperlink=KQframesPC.htm,", "hyperlink=,");
    QFile copy(dir.filePath(QStringLiteral("project.txt")));
    // The written byte count must equal the project's size, so a short write stops the test
    // instead of running on a cut-off project.
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(project) == project.size());
    copy.close();
    QStringList args = sampleArguments(dir.filePath(QStringLiteral("site")));
    args[args.indexOf(QStringLiteral("--project")) + 1] = copy.fileName();
    const CliRun run = runCli(args);
    // Only EXPECT is used for the status: a note does not make the run fail, and the test still
    // goes on to check the message.
    EXPECT_EQ(run.status, 0) << qPrintable(run.err);
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    // Only one non-empty line is allowed on the error stream, so any second note or error fails
    // the test.
    ASSERT_EQ(lines.size(), 1) << qPrintable(run.err);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("tellavine-cli site: note: The label Home "))) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].contains(QLatin1String("project file"))) << qPrintable(lines[0]);
    EXPECT_FALSE(lines[0].contains(QLatin1String("right click"))) << qPrintable(lines[0]);
}

// Without a project the shipped settings apply: their Home label links the program's site, on the
// chart and on the text page, and the run has nothing to note.
TEST(SiteCommand, OnTheShippedSettingsHomeHasItsLinkAndNothingIsNoted)
{
    QTemporaryDir dir;
    QStringList args = sampleArguments(dir.path());
    // This removes "--project" and the value after it in one call, leaving the rest of the
    // arguments in order.
    args.remove(args.indexOf(QStringLiteral("--project")), 2);
    const CliRun run = runCli(args);
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_EQ(run.err, QString());
    for (const char *page : {"KQchartPC.htm", "KQtextPC.htm"}) {
        QFile file(QDir(dir.path()).filePath(QLatin1String(page)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString html = QString::fromUtf8(file.readAll());
        // The optional <b> groups let the Home label be bold or plain on either page.
        EXPECT_TRUE(html.contains(QRegularExpression(
            QStringLiteral("href=\"https://tellavine.example.org/\"[^>]*>(<b>)?Home(</b>)?</a>"))))
            << page;
    }
}

TEST(SiteCommand, UsageAndInputErrors)
{
    QTemporaryDir dir;
    // Rows with status 2 are usage errors, and rows with status 1 are input errors.
    const struct {
        const char *name;
        QStringList args;
        int status;
    } rows[] = {
        {"no --out", {"site", "ancestors", TestPaths::binary("samples/harrow-family.ged"), "--focus", "I1"}, 2},
        {"unknown kind", {"site", "circles", "x.ged", "--focus", "I1", "--out", dir.path()}, 2},
        {"unknown person",
         {"site", "ancestors", TestPaths::binary("samples/harrow-family.ged"), "--focus", "I999", "--out", dir.path()},
         1},
        {"missing file", {"site", "ancestors", dir.filePath("none.ged"), "--focus", "I1", "--out", dir.path()}, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const CliRun run = runCli(r.args);
        EXPECT_EQ(run.status, r.status);
        EXPECT_FALSE(run.err.isEmpty());
    }
    // Timelines of a person without an estimated birth year cannot be built: the message says
    // whom it concerns, and no page is written.
    QFile undated(dir.filePath(QStringLiteral("undated.ged")));
    ASSERT_TRUE(undated.open(QIODevice::WriteOnly));
    // Nothing in this file gives a birth or death date, so the person has no year to estimate
    // from.
    undated.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Nodate /Person/\n1 SEX M\n1 FAMS @F1@\n"
                  "0 @F1@ FAM\n1 HUSB @I1@\n0 TRLR\n");
    undated.close();
    const CliRun run = runCli({QStringLiteral("site"), QStringLiteral("timelines"), undated.fileName(), QStringLiteral("--focus"),
                               QStringLiteral("I1"), QStringLiteral("--out"), dir.filePath(QStringLiteral("site"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no estimated birth year")) && run.err.contains(QStringLiteral("Nodate")))
        << qPrintable(run.err);
    // The output folder must not exist afterwards: the failure comes before anything, even the
    // folder, is created.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("site"))));
}

TEST(SiteCommand, AFileThatCannotBeWrittenIsNamedAndTheRestIsWritten)
{
    QTemporaryDir dir;
    // A folder holding the chart page's name blocks that file from being written, while every
    // other page can still be written.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("KQchartPC.htm")));
    const CliRun run = runCli(sampleArguments(dir.path()));
    // One file that cannot be written makes the whole run exit with 1, yet the files written so
    // far are still listed on standard output.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("KQchartPC.htm"))) << qPrintable(run.err);
    EXPECT_TRUE(run.out.contains(QStringLiteral("KQtextPC.htm")));
}

} // namespace
