// The commands that show names, dates and privacy as reports do: name, date --present, privacy.
#include "cli_runner.h"
#include "test_paths.h"

#include "model/clock.h"

#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes the given bytes to project.txt inside dir and returns its path. The QFile closes when it
// leaves scope at the return, so the text is on disk before a CLI run reads it. The file lasts
// only as long as dir does.
QString writeProject(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("project.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// The living set comes from the `persons` listing, not from the privacy command. The test then
// checks that privacy hides at least those persons.
TEST(ReportCommands, PrivacyHidesTheLivingPersonsOfTheSample)
{
    const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));
    const CliRun persons = runCli({QStringLiteral("persons"), sample, QStringLiteral("--json")});
    ASSERT_EQ(persons.status, 0) << persons.err.toStdString();
    const QJsonDocument doc = QJsonDocument::fromJson(persons.out.toUtf8());
    // Accepts either a bare JSON array or an object whose "persons" member holds the array.
    const QJsonArray all = doc.isArray() ? doc.array() : doc.object().value(QStringLiteral("persons")).toArray();
    QSet<QString> living;
    for (const QJsonValue &v : all) {
        const QJsonObject p = v.toObject();
        // Counts as living anyone with no positive death year and a birth year within the last 111
        // years. With current year Y, a person born in Y-111 with no death counts; one born in
        // Y-112 does not. A missing birthYear reads as 0 and is left out.
        if (p.value(QStringLiteral("deathYear")).toInt() <= 0
            && p.value(QStringLiteral("birthYear")).toInt() > ModelClock::currentYear() - 112)
            living.insert(p.value(QStringLiteral("id")).toString());
    }
    // Without this guard the containment check below would pass trivially on an empty set.
    ASSERT_FALSE(living.isEmpty());

    const CliRun run = runCli({QStringLiteral("privacy"), sample, QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    QSet<QString> hidden;
    for (const QJsonValue &v : run.json().value(QStringLiteral("persons")).toArray()) {
        const QJsonObject p = v.toObject();
        if (p.value(QStringLiteral("hidden")).toBool()) {
            hidden.insert(p.value(QStringLiteral("id")).toString());
            // A hidden person is expected at reveal level 0 and a shown one at level 3.
            EXPECT_EQ(p.value(QStringLiteral("revealLevel")).toInt(), 0); // the name is not revealed by default
        } else {
            EXPECT_EQ(p.value(QStringLiteral("revealLevel")).toInt(), 3);
        }
    }
    // QSet::contains with a set is true when every living ID is among the hidden ones. More
    // persons may be hidden than the age rule finds.
    EXPECT_TRUE(hidden.contains(living)) << "a living person is shown";
    // The top-level "hidden" count must equal the number of persons flagged hidden in the list.
    EXPECT_EQ(run.json().value(QStringLiteral("hidden")).toInt(), hidden.size());

    // The sample's own project, which the README's main job publishes with, hides them too.
    const CliRun own = runCli({QStringLiteral("privacy"), sample, QStringLiteral("--project"),
                               TestPaths::binary(QStringLiteral("samples/harrow-family.txt")), QStringLiteral("--json")});
    ASSERT_EQ(own.status, 0) << own.err.toStdString();
    QSet<QString> hiddenByProject;
    for (const QJsonValue &v : own.json().value(QStringLiteral("persons")).toArray())
        if (v.toObject().value(QStringLiteral("hidden")).toBool())
            hiddenByProject.insert(v.toObject().value(QStringLiteral("id")).toString());
    EXPECT_TRUE(hiddenByProject.contains(living)) << "the sample's project shows a living person";

    // A project that hides nobody.
    QTemporaryDir dir;
    // A project whose SuppressRules is 0 is expected to leave the hidden count at 0.
    const QString project = writeProject(dir, "[suppress rules/P]\r\nSuppressRules=0\r\n");
    const CliRun open = runCli({QStringLiteral("privacy"), sample, QStringLiteral("--project"), project, QStringLiteral("--json")});
    ASSERT_EQ(open.status, 0) << open.err.toStdString();
    EXPECT_EQ(open.json().value(QStringLiteral("hidden")).toInt(), 0);
}

TEST(ReportCommands, NamePrintsEveryFormatAndStyle)
{
    const QString file = TestPaths::fixture(QStringLiteral("report/privacy.ged"));
    // The ID is given with its @ delimiters; box name 5 shows it without them.
    const CliRun run = runCli({QStringLiteral("name"), file, QStringLiteral("@I6@"), QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject o = run.json();
    const QJsonArray formats = o.value(QStringLiteral("principalNames")).toArray();
    // Eight principal formats. Index 0 is given name then surname, 3 is the surname upper-cased
    // first with a comma, and 7 keeps the GEDCOM slashes.
    ASSERT_EQ(formats.size(), 8);
    EXPECT_EQ(formats[0].toString(), QStringLiteral("Young Parent"));
    EXPECT_EQ(formats[3].toString(), QStringLiteral("PARENT, Young"));
    EXPECT_EQ(formats[7].toString(), QStringLiteral("Young /Parent/"));
    const QJsonArray boxes = o.value(QStringLiteral("boxNames")).toArray();
    ASSERT_EQ(boxes.size(), 7);
    EXPECT_EQ(boxes[4].toString(), QStringLiteral("(no name)"));
    EXPECT_EQ(boxes[5].toString(), QStringLiteral("I6"));

    // Exit status 1 is for an unknown person or an unreadable project, and 2 for a usage error
    // such as a missing ID or --project without a value.
    EXPECT_EQ(runCli({QStringLiteral("name"), file, QStringLiteral("I99")}).status, 1);
    EXPECT_EQ(runCli({QStringLiteral("name"), file}).status, 2);
    EXPECT_EQ(runCli({QStringLiteral("name"), file, QStringLiteral("I1"), QStringLiteral("--project")}).status, 2);
    EXPECT_EQ(runCli({QStringLiteral("name"), file, QStringLiteral("I1"), QStringLiteral("--project"), QStringLiteral("/nonexistent/p.txt")}).status, 1);
}

TEST(ReportCommands, DatePresentUsesTheReportLanguageAndTheProject)
{
    // Each date argument yields one JSON record, in the order given.
    const CliRun run = runCli({QStringLiteral("date"), QStringLiteral("--present"), QStringLiteral("--json"),
                               QStringLiteral("ABT 1820"), QStringLiteral("BET 3 AND 5 MAR 1820")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray records = QJsonDocument::fromJson(run.out.toUtf8()).array();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].toObject().value(QStringLiteral("present")).toString(), QStringLiteral("about 1820"));
    EXPECT_EQ(records[1].toObject().value(QStringLiteral("present")).toString(), QStringLiteral("between 3 and 5 March 1820"));

    QTemporaryDir dir;
    // The project's abtDateFormat replaces the about-date phrase; its @ takes the date.
    const QString project = writeProject(dir, "[date presentation]\r\nabtDateFormat=circa @\r\n");
    const CliRun own = runCli({QStringLiteral("date"), QStringLiteral("--present"), QStringLiteral("--project"), project,
                               QStringLiteral("ABT 1820")});
    ASSERT_EQ(own.status, 0) << own.err.toStdString();
    // Without --json each date prints as one line: the input, the parsed date's state with its
    // form, and the presented text, joined by " => ".
    EXPECT_EQ(own.out.trimmed(), QStringLiteral("ABT 1820 => dateCORRECT ABT 1820 => circa 1820"));
}

} // namespace
