/*
 * Tests the date command by calling Cli::run with "date" prepended and collecting both streams
 * into strings. The tests check the JSON record for each text, the text form with custom month,
 * qualifier and translation lists, and the usage errors. Both streams are flushed before the
 * strings are read.
 */
#include "app/cli/cli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Holds the exit status and the captured stdout and stderr of one run.
struct CliRun {
    int status;
    QString out;
    QString err;
};

CliRun runDate(const QStringList &args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    // Flushing is needed because QTextStream buffers its writes, and the strings could otherwise
    // still be empty when returned.
    const int status = Cli::run(QStringList{QStringLiteral("date")} + args, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}

} // namespace

// Expects one record per text, in the order given, each with exactly ten fields.
TEST(DateCommand, JsonGivesOneRecordPerText)
{
    const CliRun run = runDate({QStringLiteral("--json"), QStringLiteral("ABT 12 JAN 1850"),
                                QStringLiteral("BET 1850 AND 1860"), QStringLiteral("500 BC"),
                                QStringLiteral("31 APR 1850")});
    ASSERT_EQ(run.status, Cli::exitOk) << run.err.toStdString();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &parseError);
    ASSERT_EQ(parseError.error, QJsonParseError::NoError);
    const QJsonArray records = doc.array();
    ASSERT_EQ(records.size(), 4);

    // The field names give the column order of the expected rows below.
    const char *fields[] = {"text", "error", "original", "qualifier", "day", "month", "year", "toDay", "toMonth", "toYear"};
    // Examples: JAN is month 1; "500 BC" becomes year -500; BET yields toYear 1860; "31 APR 1850"
    // is dateERROR with every number at 0.
    const QJsonArray expected = QJsonDocument::fromJson(R"([
        ["ABT 12 JAN 1850", "dateCORRECT", "ABT 12 JAN 1850", "ABT", 12, 1, 1850, 0, 0, 0],
        ["BET 1850 AND 1860", "dateCORRECT", "BET 1850 AND 1860", "BET", 0, 0, 1850, 0, 0, 1860],
        ["500 BC", "dateCORRECT", "500 BC", "", 0, 0, -500, 0, 0, 0],
        ["31 APR 1850", "dateERROR", "31 APR 1850", "", 0, 0, 0, 0, 0, 0]
    ])").array();
    // Each record is compared field by field with the expected row at the same index.
    for (int i = 0; i < records.size(); ++i) {
        const QJsonObject record = records[i].toObject();
        SCOPED_TRACE(record.value(QStringLiteral("text")).toString().toStdString());
        EXPECT_EQ(record.size(), 10);
        for (int f = 0; f < 10; ++f) {
            SCOPED_TRACE(fields[f]);
            EXPECT_EQ(record.value(QLatin1String(fields[f])), expected[i].toArray()[f]);
        }
    }
}

// The options use both "--name value" and "--name=value" forms, and the quoted xlate item keeps
// its space. With --month-first, "3-9-1900" gives 9 MAR 1900, and "60" after 1850 becomes 1860.
// After "--", "--json" is read as a text and fails as a date.
TEST(DateCommand, TextFormAndCustomLists)
{
    const CliRun run = runDate({QStringLiteral("--months"), QStringLiteral("MÄRZ=MAR"),
                                QStringLiteral("--qualifiers=UM=ABT,TUSSEN=BET"), QStringLiteral("--xlate"),
                                QStringLiteral("\"ca. =ABT\",unknown=?"), QStringLiteral("--month-first"),
                                QStringLiteral("3 MÄRZ 1850"), QStringLiteral("UM 1850"), QStringLiteral("ca. 1850"),
                                QStringLiteral("TUSSEN 1850 AND 60"), QStringLiteral("3-9-1900"), QStringLiteral("--"),
                                QStringLiteral("--json")});
    ASSERT_EQ(run.status, Cli::exitOk) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("3 MÄRZ 1850 => dateCORRECT 3 MAR 1850\n"
                                      "UM 1850 => dateCORRECT ABT 1850\n"
                                      "ca. 1850 => dateCORRECT ABT 1850\n"
                                      "TUSSEN 1850 AND 60 => dateCORRECT BET 1850 to 1860\n"
                                      "3-9-1900 => dateCORRECT 9 MAR 1900\n"
                                      "--json => dateERROR\n"));
}

// The cases are: no text at all, an option without text, an unknown option, and --months lacking
// its value at the end. Each must exit with exitUsage, print nothing to stdout, and begin stderr
// with the command's prefix.
TEST(DateCommand, UsageErrors)
{
    const QStringList cases[] = {{}, {QStringLiteral("--json")}, {QStringLiteral("--frob"), QStringLiteral("1850")},
                                 {QStringLiteral("1850"), QStringLiteral("--months")}};
    for (const QStringList &args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = runDate(args);
        EXPECT_EQ(run.status, Cli::exitUsage);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QLatin1String("tellavine-cli date: ")));
    }
}
