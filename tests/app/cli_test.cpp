/*
 * Tests the tellavine-cli front end: version and help output, the exit codes exitOk, exitUsage and
 * exitBadInput, the layout of each command's help, the settings command printing a parameter file
 * as text and as JSON, and Cli::needsGui's choice of whether a command line needs the windowing
 * system. Commands run through runCli, which returns the status and the captured stdout and
 * stderr. needsGui is called directly, without running anything.
 */
#include "app/cli/cli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include "cli_runner.h"

// An empty command line is a usage error, and an unknown command name is echoed in stderr.
TEST(Cli, VersionHelpAndUsageErrors)
{
    const CliRun version = runCli({QStringLiteral("--version")});
    EXPECT_EQ(version.status, Cli::exitOk);
    EXPECT_TRUE(version.out.startsWith(QLatin1String("Tellavine ")));

    const CliRun help = runCli({QStringLiteral("--help")});
    EXPECT_EQ(help.status, Cli::exitOk);
    EXPECT_TRUE(help.out.contains(QLatin1String("Usage: tellavine-cli")));

    EXPECT_EQ(runCli({}).status, Cli::exitUsage);
    const CliRun unknown = runCli({QStringLiteral("frobnicate")});
    EXPECT_EQ(unknown.status, Cli::exitUsage);
    EXPECT_TRUE(unknown.err.contains(QLatin1String("frobnicate")));
}

// Help is read in a terminal: each command's help starts with its usage line, fits 80 columns and
// ends with one line break.
TEST(Cli, EveryCommandHasHelpThatFitsATerminal)
{
    // The names come from Cli::commands(), so a command added there is checked here without any
    // change to this test.
    QStringList names;
    for (const Cli::Command &c : Cli::commands())
        names << c.name;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const CliRun help = runCli({name, QStringLiteral("--help")});
        EXPECT_EQ(help.status, Cli::exitOk);
        // The trailing space requires the usage line to go on past the name, for example with the
        // command's arguments.
        EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: tellavine-cli ") + name + QLatin1Char(' ')));
        // Exactly one final break: the text ends in "\n" but not in "\n\n".
        EXPECT_TRUE(help.out.endsWith(QLatin1Char('\n')) && !help.out.endsWith(QLatin1String("\n\n")));
        // Splitting after the final break yields an empty last element, whose size of 0 passes.
        for (const QString &line : help.out.split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }
    // The tool's own help lists each command on a line indented by two spaces and followed by a
    // space.
    const CliRun tool = runCli({QStringLiteral("--help")});
    for (const QString &name : names)
        EXPECT_TRUE(tool.out.contains(QLatin1String("\n  ") + name + QLatin1Char(' '))) << name.toStdString();
    for (const QString &line : tool.out.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

// The file is written with CRLF and older value forms. Output has LF lines, paramVersion=2 after
// the first header, True printed as -1, "-1600:6;16" printed as "<1600:6;16;", and defaults for
// keys the file lacks.
TEST(Cli, SettingsPrintsTheParameterFileAsSaved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[general/P]\r\nfocusID=I3\r\n[gedcom checks]\r\ncheckAI=True\r\nminMarrAge=-1600:6;16\r\n");
    file.close();

    const CliRun text = runCli({QStringLiteral("settings"), path});
    EXPECT_EQ(text.status, Cli::exitOk) << text.err.toStdString();
    EXPECT_TRUE(text.out.startsWith(QLatin1String("[general/P]\nparamVersion=2\n")));
    EXPECT_TRUE(text.out.contains(QLatin1String("\nfocusID=I3\n")));
    EXPECT_TRUE(text.out.contains(QLatin1String("\ncheckAI=-1\n")));
    EXPECT_TRUE(text.out.contains(QLatin1String("\nminMarrAge=<1600:6;16;\n")));
    EXPECT_TRUE(text.out.contains(QLatin1String("\nNOTEphrase=[note: %]\n"))) << "defaults from the UI texts";

    const CliRun json = runCli({QStringLiteral("settings"), QStringLiteral("--json"), path});
    EXPECT_EQ(json.status, Cli::exitOk);
    // The JSON form is an object with the file path and an array of sections, each holding a name
    // and its lines.
    const QJsonObject doc = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(doc.value(QStringLiteral("file")).toString(), path);
    const QJsonArray sections = doc.value(QStringLiteral("sections")).toArray();
    ASSERT_FALSE(sections.isEmpty());
    // The third section's first line is checkFAMC=-1, a key the file does not contain, so lines
    // follow an order other than the file's own.
    EXPECT_EQ(sections.at(2).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("gedcom checks"));
    EXPECT_EQ(sections.at(2).toObject().value(QStringLiteral("lines")).toArray().at(0).toString(),
              QStringLiteral("checkFAMC=-1"));

    // A missing file is bad input. A missing file argument is a usage error.
    EXPECT_EQ(runCli({QStringLiteral("settings"), dir.filePath(QStringLiteral("absent.txt"))}).status, Cli::exitBadInput);
    EXPECT_EQ(runCli({QStringLiteral("settings")}).status, Cli::exitUsage);
}

// Text-only commands start without the windowing system, unless the command line holds one of its
// options: that system takes them out before the command reads its arguments, wherever they stand.
TEST(Cli, OnlyDrawingCommandsAndWindowingOptionsNeedTheWindowingSystem)
{
    // gui is true for the drawing commands chart and site, and for windowing options wherever they
    // stand: -reverse, --platform=, -platform before the command, and even -session after "--".
    const struct {
        QStringList args;
        bool gui;
    } cases[] = {
        {{}, false},
        {{"--help"}, false},
        {{"info", "x.ged", "--json"}, false},
        {{"check", "x.ged", "--out", "pages"}, false},
        {{"date", "ABT 1850"}, false},
        {{"chart", "ancestors", "x.ged"}, true},
        {{"site", "x.ged", "out"}, true},
        {{"info", "x.ged", "-reverse"}, true},
        {{"info", "x.ged", "--platform=offscreen"}, true},
        {{"-platform", "offscreen", "info", "x.ged"}, true},
        {{"date", "--", "-session", "1900"}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Cli::needsGui(c.args), c.gui) << c.args.join(u' ').toStdString();
}
