// `tellavine-cli check` on fixtures and on the whole corpus.
#include "app/cli/cli.h"

#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Runs the command line in this process and collects its standard output in `out`. The error
// stream goes into a local string that is dropped. The result is the command's exit status.
int runCli(const QStringList &args, QString &out)
{
    QString err;
    QTextStream o(&out), e(&err);
    const int status = Cli::run(args, o, e);
    // Text still buffered in the stream would otherwise be missing from `out` when the caller
    // reads it.
    o.flush();
    return status;
}

} // namespace

TEST(CheckCommand, JsonListsFindingsAndPagesAndNeverWritesTheErrFile)
{
    QTemporaryDir dir;
    const QString ged = dir.filePath(QStringLiteral("t.ged"));
    QFile file(ged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Born 1850 and died 1840: a life-span conflict in the only person.
    file.write("0 HEAD\n0 @I1@ INDI\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1840\n0 TRLR\n");
    file.close();
    const QString known = dir.filePath(QStringLiteral("other.txt"));
    QFile k(known);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    // A known-errors file with one row name, kept apart from the GEDCOM's own .ERR file.
    k.write("I1#20\n");
    k.close();
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    const QString out = dir.filePath(QStringLiteral("out"));

    QString text;
    // The run ends with status 0 even when it has findings.
    ASSERT_EQ(runCli({"check", ged, "--out", out, "--json"}, text), 0);
    QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    EXPECT_EQ(o["persons"].toInt(), 1);
    // The life-span conflict is reported only with the AI switch, which is off by default.
    EXPECT_TRUE(o["checks"].isArray());
    // The pages come both or not at all, depending on whether any check reported something.
    EXPECT_EQ(o["pages"].toArray().size(), o["checks"].toArray().isEmpty() ? 0 : 2);
    text.clear();
    ASSERT_EQ(runCli({"check", ged, "--out", out, "--known", known}, text), 0);
    EXPECT_TRUE(text.contains("Persons:  1"));
    // Passing a known-errors file with --known must not create the .ERR file beside the GEDCOM.
    EXPECT_FALSE(QFile::exists(ged + ".ERR"));

    text.clear();
    // A missing input file gives status 1, and a command without a file gives status 2.
    EXPECT_EQ(runCli({"check", dir.filePath("missing.ged")}, text), 1);
    EXPECT_EQ(runCli({"check"}, text), 2);
}

TEST(CheckCommand, KnownErrorsFileHidesOnlyWhatItLists)
{
    // A link finding and a date finding; the known-errors file names only the date finding.
    QTemporaryDir dir;
    const QString ged = dir.filePath(QStringLiteral("t.ged"));
    QFile file(ged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // I1 points to a family F9 that is not in the file, and I2 dies before being born: two
    // unrelated findings.
    file.write("0 HEAD\n0 @I1@ INDI\n1 FAMC @F9@\n0 @I2@ INDI\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1840\n0 TRLR\n");
    file.close();
    const QString known = dir.filePath(QStringLiteral("known.txt"));
    QFile k(known);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("I2#14\n");
    k.close();
    // Runs the check as JSON and maps each row name to the count of the check that lists it. A row
    // listed by several checks keeps the count of the last one.
    const auto counts = [&](const QStringList &extra) {
        QString text;
        EXPECT_EQ(runCli(QStringList{"check", ged, "--out", dir.path(), "--json"} + extra, text), 0);
        QMap<QString, int> byRow;
        for (const QJsonValue &c : QJsonDocument::fromJson(text.toUtf8()).object()["checks"].toArray())
            for (const QJsonValue &row : c.toObject()["rows"].toArray())
                byRow[row.toString()] = c.toObject()["count"].toInt();
        return byRow;
    };
    const QMap<QString, int> plain = counts({});
    // The default -1 tells a row missing from the output apart from one counted as zero.
    EXPECT_EQ(plain.value("I1#1", -1), 1);
    EXPECT_EQ(plain.value("I2#14", -1), 1);
    const QMap<QString, int> withKnown = counts({"--known", known});
    EXPECT_EQ(withKnown.value("I1#1", -1), 1); // the link finding is still there
    // The known row is still listed, but its check no longer counts it.
    EXPECT_EQ(withKnown.value("I2#14", -1), 0); // listed, but no longer counted
}

// Status 1 is accepted as well as 0, so only a crash or some other status fails the test for a
// corpus file.
TEST(CheckCommand, EveryCorpusFileFinishes)
{
    if (!TestPaths::haveCorpus())
        GTEST_SKIP() << "no corpus";
    QTemporaryDir out;
    const QDir corpus(TestPaths::corpus(QString()));
    // Both spellings of the extension are collected, because the filter is applied as written.
    for (const QString &name : corpus.entryList({"*.ged", "*.GED"}, QDir::Files)) {
        SCOPED_TRACE(qPrintable(name));
        QString text;
        const int status = runCli({"check", corpus.filePath(name), "--out", out.path()}, text);
        EXPECT_TRUE(status == 0 || status == 1);
    }
}

TEST(CheckCommand, ShowsTheStructuralFindings)
{
    QTemporaryDir dir;
    struct Row {
        const char *fixture;
        const char *expected; // a line of the text output
    };
    // Each fixture must yield the given line in the text output: a row name of a broken link, or
    // the loop count.
    const Row rows[] = {
        {"checks/broken-links.ged", "I3#2"},
        {"checks/broken-links.ged", "F1#8"},
        {"checks/loop-three.ged", "3 loop(s)"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expected);
        QString text;
        ASSERT_EQ(runCli({"check", TestPaths::fixture(QLatin1String(row.fixture)), "--out", dir.path()}, text), 0);
        EXPECT_TRUE(text.contains(QLatin1String(row.expected))) << text.toStdString();
    }
}

TEST(CheckCommand, APageThatCannotBeWrittenIsSaidAndFailsTheRun)
{
    QTemporaryDir dir;
    const QString ged = dir.filePath(QStringLiteral("t.ged"));
    QFile file(ged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 FAMC @F9@\n0 TRLR\n"); // a link to no family
    file.close();
    // A folder where the full page should go: that page cannot be written, the other one can.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("out/GedcomErrors.htm")));
    const QString out = dir.filePath(QStringLiteral("out"));

    // Text and JSON output must fail the same way: status 1, an error naming only the full page,
    // and the abbreviated page written anyway.
    for (const bool json : {false, true}) {
        QString text, err;
        QTextStream o(&text), e(&err);
        QStringList args{"check", ged, "--out", out};
        if (json)
            args << "--json";
        EXPECT_EQ(Cli::run(args, o, e), 1) << json;
        o.flush();
        e.flush();
        EXPECT_TRUE(err.contains(out + "/GedcomErrors.htm: could not be written")) << err.toStdString();
        EXPECT_FALSE(err.contains("GedcomErrorsAbbr.htm")) << err.toStdString();
        EXPECT_TRUE(QFileInfo(out + "/GedcomErrors.htm").isDir());
        EXPECT_TRUE(QFileInfo(out + "/GedcomErrorsAbbr.htm").isFile());
    }
}
