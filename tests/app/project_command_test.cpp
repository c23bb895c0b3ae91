#include "app/cli/cli.h"

#include "foundation/qstring_printer.h"
#include "foundation/text_file.h"
#include "test_paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include "cli_runner.h"

TEST(ProjectCommand, DefaultsProjectReadsBackUnchanged)
{
    QTemporaryDir dir;
    const CliRun defaults = runCli({"project", "--defaults"});
    ASSERT_EQ(defaults.status, 0) << defaults.err.toStdString();
    EXPECT_TRUE(defaults.out.contains("[date interpretation]\n"));
    EXPECT_TRUE(defaults.out.contains("dialect=english\n"));
    EXPECT_TRUE(defaults.out.contains("gedcom=\n"));
    const QString path = dir.filePath("defaults.txt");
    ASSERT_TRUE(TextFile::writeText(path, defaults.out));

    const CliRun again = runCli({"project", path});
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, defaults.out);
    EXPECT_EQ(runCli({"project", path, "--missing"}).out, QString());
}

// A project holding every section a project can hold, those of charts, language rules and phrases
// included, in the order the program writes them: it comes back line for line, also with the
// tableau it names, and also when written by a repair that finds nothing to repair.
TEST(ProjectCommand, EverySectionOfAProjectComesBack)
{
    const QString fixture = TestPaths::fixture("params/every-section.txt");
    const Result<QStringList> lines = TextFile::readLines(fixture);
    ASSERT_TRUE(lines);
    ASSERT_TRUE(lines.value().contains("tableauType=TancestorTree"));
    const QString expected = lines.value().join('\n') + '\n';

    // The settings as read hold no comment; the file written explains the conditional phrases.
    const CliRun opened = runCli({"project", fixture});
    ASSERT_EQ(opened.status, 0) << opened.err.toStdString();
    QStringList read = lines.value();
    read.removeIf([](const QString &line) { return line.startsWith("//"); });
    EXPECT_EQ(opened.out.toStdString(), (read.join('\n') + '\n').toStdString());

    QTemporaryDir dir;
    const QString repaired = dir.filePath("repaired.txt");
    const CliRun repair = runCli({"project", fixture, "--repair", repaired});
    ASSERT_EQ(repair.status, 0) << repair.err.toStdString();
    const Result<QStringList> written = TextFile::readLines(repaired);
    ASSERT_TRUE(written);
    EXPECT_EQ((written.value().join('\n') + '\n').toStdString(), expected.toStdString());
}

TEST(ProjectCommand, ListsAndRepairsMissingGroups)
{
    QTemporaryDir dir;
    const QString incomplete = TestPaths::fixture("params/incomplete.txt");
    const CliRun missing = runCli({"project", incomplete, "--missing"});
    ASSERT_EQ(missing.status, 0) << missing.err.toStdString();
    EXPECT_EQ(missing.out, "Options - Report phrases (Personal life events & Children)\nLayout - Privacy rules\n"
                           "Options - Gedcom date translation\nOptions - Gedcom FAM definitions\n"
                           "Options - Report phrases (FAM phrases)\n");
    const CliRun json = runCli({"project", incomplete, "--missing", "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).object().value("missing").toArray().size(), 5);

    const QString repaired = dir.filePath("repaired.txt");
    const CliRun repair = runCli({"project", incomplete, "--repair", repaired});
    ASSERT_EQ(repair.status, 0) << repair.err.toStdString();
    EXPECT_EQ(runCli({"project", repaired, "--missing"}).out, QString());
    const CliRun project = runCli({"project", repaired});
    // The file's own settings stay, its GEDCOM path as written; what it leaves out comes from its
    // report language, as when the program opens it (not the program's built-in texts).
    EXPECT_TRUE(project.out.contains("PERSONphrase=someone\n"));
    EXPECT_TRUE(project.out.contains("checkAI=-1\n"));
    for (const char *english : {"NNhusband=an unknown man\n", "Continuation=and %\n", "RepeatNoDatePlace=there\n",
                                "charset=utf-8\n", "\"PUBL=Published: \""})
        EXPECT_TRUE(project.out.contains(english)) << english;
    EXPECT_FALSE(project.out.contains("aldaar"));
    // The project printed without a repair holds the same texts.
    EXPECT_EQ(runCli({"project", incomplete}).out, project.out);
    EXPECT_TRUE(project.out.contains("gedcom=C:\\trees\\family.ged\n"));
    EXPECT_TRUE(project.out.contains("CHILDphrase=a son/a daughter\n"));
    EXPECT_TRUE(project.out.contains("\nCONVENTION = MARRIAGE\n"));
    EXPECT_TRUE(project.out.contains("\nFAMcondition=Marriage\n"));
}

TEST(ProjectCommand, RejectsBadInputAndUsage)
{
    struct Row {
        QStringList args;
        int status;
    };
    const Row rows[] = {
        {{"project"}, 2},
        {{"project", "--defaults", "x.txt"}, 2},
        {{"project", "x.txt", "--missing", "--repair", "y.txt"}, 2},
        {{"project", "x.txt", "--bogus"}, 2},
        {{"project", TestPaths::fixture("params/absent.txt")}, 1},
        {{"project", TestPaths::fixture("params/incomplete.txt"), "--repair", "/no/such/folder/out.txt"}, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.args.join(' ').toStdString());
        const CliRun r = runCli(row.args);
        EXPECT_EQ(r.status, row.status);
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
}
