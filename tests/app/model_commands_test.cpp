// The commands that read a GEDCOM file into the model: info, person and family.
#include "app/cli/cli.h"

#include "test_paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace {


const QString smallFamily = TestPaths::fixture(QStringLiteral("gedcom/small-family.ged"));

TEST(ModelCommands, InfoSummarisesTheFile)
{
    // The status is asserted first, with standard error printed on failure, so a broken run shows
    // its own message instead of a row of failures on empty JSON fields.
    const CliRun run = runCli({QStringLiteral("info"), smallFamily, QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.json()["file"].toString(), smallFamily);
    EXPECT_EQ(run.json()["characterSet"].toString(), "UTF-8");
    EXPECT_EQ(run.json()["sourceProgram"].toString(), "TESTER");
    EXPECT_EQ(run.json()["persons"].toInt(), 3);
    // The checks remove the foster family: only the dropped link made it a family of the file.
    EXPECT_EQ(run.json()["families"].toInt(), 1);
    EXPECT_EQ(run.json()["notes"].toInt(), 1);
    EXPECT_EQ(run.json()["sources"].toInt(), 0);
    // The loop state comes back as a text and is compared by its exact spelling, so renaming that
    // value changes this output.
    EXPECT_EQ(run.json()["loops"].toString(), "ldNOloops");
    EXPECT_EQ(run.json()["errors"].toInt(), 1); // the findings of the checks
    EXPECT_TRUE(run.json()["messages"].isArray());

    // Without --json the same command prints text. Only the persons line is checked, with its
    // label padded by blanks so the count starts in a fixed column.
    const CliRun text = runCli({QStringLiteral("info"), smallFamily});
    ASSERT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.contains(QLatin1String("Persons:        3")));
}

TEST(ModelCommands, PersonAsTheModelHoldsIt)
{
    // The ID may be given with the @ signs, as here, or bare, as for I1 below. Both forms are
    // accepted, and the output gives bare IDs.
    const CliRun run = runCli({QStringLiteral("person"), smallFamily, QStringLiteral("@I3@"), QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.json()["id"].toString(), "I3");
    EXPECT_EQ(run.json()["sex"].toString(), "M");
    EXPECT_EQ(run.json()["surname"].toString(), "Ash");
    EXPECT_EQ(run.json()["givenNames"].toString(), "Tom");
    EXPECT_EQ(run.json()["father"].toString(), "I1");
    EXPECT_EQ(run.json()["mother"].toString(), "I2");
    // Tom's birthYear reads 0, unlike his father's 1900 below, so tests on this field must expect
    // 0 as well as real years.
    EXPECT_EQ(run.json()["birthYear"].toInt(), 0);
    const QJsonArray childOf = run.json()["childOf"].toArray();
    // The foster link is dropped by the checks.
    ASSERT_EQ(childOf.size(), 1);
    EXPECT_EQ(childOf[0].toObject()["family"].toString(), "F1");
    EXPECT_EQ(childOf[0].toObject()["type"].toString(), "BIRT");
    EXPECT_TRUE(run.json()["families"].toArray().isEmpty());

    const CliRun father = runCli({QStringLiteral("person"), smallFamily, QStringLiteral("I1"), QStringLiteral("--json")});
    ASSERT_EQ(father.status, 0) << father.err.toStdString();
    EXPECT_EQ(father.json()["birthYear"].toInt(), 1900);
    EXPECT_EQ(father.json()["deathYear"].toInt(), 1970);
    EXPECT_EQ(father.json()["suffix"].toString(), "Jr");
    EXPECT_EQ(father.json()["families"].toArray(), QJsonArray{QStringLiteral("F1")});
    // QJsonValue::toString() gives an empty string for a missing field too, so this only checks
    // that no father ID is present.
    EXPECT_EQ(father.json()["father"].toString(), "");
}

TEST(ModelCommands, FamilyAsTheModelHoldsIt)
{
    const CliRun run = runCli({QStringLiteral("family"), smallFamily, QStringLiteral("F1"), QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.json()["husband"].toString(), "I1");
    EXPECT_EQ(run.json()["wife"].toString(), "I2");
    EXPECT_EQ(run.json()["children"].toArray(), QJsonArray{QStringLiteral("I3")});
    EXPECT_EQ(run.json()["startYear"].toInt(), 1925);
    EXPECT_TRUE(run.json()["ended"].toBool());
    // isBool is asserted first because toBool() on a missing field also returns false, which would
    // let the next check pass without the field existing.
    ASSERT_TRUE(run.json()["related"].isBool());
    EXPECT_FALSE(run.json()["related"].toBool());

    // The foster family, with a HUSB pointer to nobody and no child left, is removed by the checks.
    const CliRun f2 = runCli({QStringLiteral("family"), smallFamily, QStringLiteral("F2"), QStringLiteral("--json")});
    // A lookup that finds nothing exits with status 1 and names the asked ID on standard error,
    // unlike the usage errors below, which exit with 2.
    EXPECT_EQ(f2.status, 1);
    EXPECT_TRUE(f2.err.contains(QLatin1String("F2")));
}

TEST(ModelCommands, BadInputAndUsage)
{
    // Each row holds the arguments, the expected exit status and a text that must appear on
    // standard error. Status 1 is for an unknown ID or file, 2 for a missing argument or an
    // unknown option.
    const struct {
        QStringList args;
        int status;
        const char *inMessage;
    } rows[] = {
        {{"person", smallFamily, "I99"}, 1, "I99"},
        {{"family", smallFamily, "F99"}, 1, "F99"},
        {{"info", "/no/such/file.ged"}, 1, "/no/such/file.ged"},
        {{"person", smallFamily}, 2, "missing"},
        {{"info", smallFamily, "--bogus"}, 2, "--bogus"},
    };
    for (const auto &row : rows) {
        // Each failure is labelled with the row's command line, so failing rows can be told apart
        // inside the one loop.
        SCOPED_TRACE(row.args.join(' ').toStdString());
        const CliRun run = runCli(row.args);
        EXPECT_EQ(run.status, row.status);
        EXPECT_TRUE(run.err.contains(QLatin1String(row.inMessage))) << run.err.toStdString();
    }
}

// The bundled sample opens cleanly and has its promised size.
TEST(ModelCommands, BundledSampleOpens)
{
    const CliRun run = runCli({QStringLiteral("info"), TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
                            QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Bounds rather than an exact count let the sample's number of persons change within 150 to
    // 300 without failing here, while its four sources are checked exactly.
    EXPECT_GE(run.json()["persons"].toInt(), 150);
    EXPECT_LE(run.json()["persons"].toInt(), 300);
    EXPECT_EQ(run.json()["characterSet"].toString(), "UTF-8");
    EXPECT_EQ(run.json()["sources"].toInt(), 4);
}

} // namespace
