// `tellavine-cli duplicates`: the suggested pairs of a file, and the steps for one pair as text or
// as a web page, with the tool's exit codes.
#include "app/cli/cli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Runs the tool in this process, with what it prints caught in the two strings, and returns its
// exit code.
int runCli(const QStringList &args, QString &out, QString &err)
{
    QTextStream o(&out), e(&err);
    const int status = Cli::run(args, o, e);
    // The streams may hold text back until flushed; without these two calls the strings could
    // still be short or empty when the caller reads them.
    o.flush();
    e.flush();
    return status;
}

struct DuplicatesFile {
    QTemporaryDir dir;
    // Members are set in declaration order, so dir already exists here; putting ged above dir
    // would ask an unmade folder for a path.
    QString ged = dir.filePath(QStringLiteral("t.ged"));
    DuplicatesFile()
    {
        QFile file(ged);
        // Jan Smit I1 with wife and children and Jan Smit I11 with his parents are the one likely
        // pair; Zeno I20 links to no one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Jan Smit with wife and children; Jan Smit again with his parents; a stranger.
        file.write("0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1 MAY 1800\n1 DEAT\n2 DATE 3 JUN 1870\n1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME Anna /Kok/\n1 SEX F\n1 FAMS @F1@\n"
                   "0 @I3@ INDI\n1 NAME Piet /Smit/\n1 SEX M\n1 FAMC @F1@\n"
                   "0 @I4@ INDI\n1 NAME Geertje /Smit/\n1 SEX F\n1 FAMC @F1@\n"
                   "0 @I11@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 BIRT\n2 DATE 1 MAY 1800\n1 DEAT\n2 DATE 3 JUN 1870\n1 FAMC @F11@\n"
                   "0 @I12@ INDI\n1 NAME Klaas /Smit/\n1 SEX M\n1 FAMS @F11@\n"
                   "0 @I13@ INDI\n1 NAME Trijn /Bos/\n1 SEX F\n1 FAMS @F11@\n"
                   "0 @I20@ INDI\n1 NAME Zeno /Other/\n1 SEX M\n"
                   "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
                   "0 @F11@ FAM\n1 HUSB @I12@\n1 WIFE @I13@\n1 CHIL @I11@\n0 TRLR\n");
    }
};

} // namespace

TEST(DuplicatesCommand, ListsTheSuggestedPairs)
{
    DuplicatesFile f;
    QString out, err;
    ASSERT_EQ(runCli({"duplicates", f.ged, "--json"}, out, err), 0) << err.toStdString();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(out.toUtf8()).object();
    // Three groups of linked records: I1's family, I11 with his parents, and Zeno alone.
    EXPECT_EQ(o["islands"].toInt(), 3);
    const QJsonArray pairs = o["pairs"].toArray();
    ASSERT_EQ(pairs.size(), 1);
    // The island's person comes first and the person to keep second, as in the page's instructions
    // link.
    EXPECT_EQ(pairs[0]["first"].toString(), QStringLiteral("I11"));
    EXPECT_EQ(pairs[0]["second"].toString(), QStringLiteral("I1"));
    EXPECT_EQ(pairs[0]["secondName"].toString(), QStringLiteral("Jan Smit"));
    // Only a lower bound is checked, since the score's exact value is not fixed here.
    EXPECT_GT(pairs[0]["similarity"].toInt(), 60);

    out.clear();
    ASSERT_EQ(runCli({"duplicates", f.ged}, out, err), 0);
    // The text line reuses the score from the JSON run, so both forms must report the same number.
    EXPECT_EQ(out, QStringLiteral("I11 Jan Smit  ->  I1 Jan Smit  (similarity %1)\n").arg(pairs[0]["similarity"].toInt()));
}

TEST(DuplicatesCommand, PrintsOrWritesTheStepsForOnePair)
{
    DuplicatesFile f;
    QString out, err;
    // The second ID is written with the file's @ signs and is still found as I1.
    ASSERT_EQ(runCli({"duplicates", f.ged, "I11", "@I1@"}, out, err), 0) << err.toStdString();
    EXPECT_TRUE(out.startsWith(QLatin1String("Are Jan Smit [1800-1870] (gedcom ID = I11) and Jan Smit [1800-1870] (gedcom ID = I1)")))
        << out.toStdString();
    // Three numbered steps in this order, as the page gives them: remove the double, then make the
    // island's parents his. Klaas and Trijn have no BIRT or DEAT lines, hence "[no dates]".
    const qsizetype one = out.indexOf(QLatin1String("\n1. Remove Jan Smit [1800-1870] (gedcom ID = I11)"));
    const qsizetype two = out.indexOf(QLatin1String("\n2. Make Klaas Smit [no dates] (gedcom ID = I12) the father of Jan Smit"));
    const qsizetype three = out.indexOf(QLatin1String("\n3. Make Trijn Bos [no dates] (gedcom ID = I13) the mother of Jan Smit"));
    EXPECT_TRUE(one > 0 && two > one && three > two) << out.toStdString();
    // The text form carries no HTML at all.
    EXPECT_FALSE(out.contains(QLatin1Char('<')));

    const QString page = f.dir.filePath(QStringLiteral("steps.htm"));
    out.clear();
    ASSERT_EQ(runCli({"duplicates", f.ged, "I11", "I1", "--html", page}, out, err), 0) << err.toStdString();
    // With --html the steps go only to the file, so nothing is printed.
    EXPECT_TRUE(out.isEmpty());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.startsWith(QLatin1String("<!DOCTYPE html>")));
    EXPECT_TRUE(html.contains(QLatin1String("charset=\"utf-8\"")));
    EXPECT_TRUE(html.contains(QLatin1String("<A HREF=\"INDI-I12\">I12</A>")));
}

// Exit code 1 is for a person, file or folder that cannot be used; 2 is for arguments given
// wrongly.
TEST(DuplicatesCommand, ExitCodes)
{
    DuplicatesFile f;
    struct Row {
        const char *name;
        QStringList args;
        int status;
        const char *message;
    };
    const Row rows[] = {
        {"unknown person", {"duplicates", f.ged, "I11", "I99"}, 1, "no person with ID I99"},
        {"one person twice", {"duplicates", f.ged, "I1", "I1"}, 1, "one person"},
        {"missing file", {"duplicates", f.dir.filePath("none.ged")}, 1, "none.ged"},
        {"page into a missing folder", {"duplicates", f.ged, "I11", "I1", "--html", f.dir.filePath("no/x.htm")}, 1, "no such folder"},
        {"one ID", {"duplicates", f.ged, "I11"}, 2, "two person IDs"},
        {"no file", {"duplicates"}, 2, "give a GEDCOM file"},
        {"--json with a pair", {"duplicates", f.ged, "I11", "I1", "--json"}, 2, "--json"},
        {"--html without a pair", {"duplicates", f.ged, "--html", "x.htm"}, 2, "--html"},
        {"--html without its value", {"duplicates", f.ged, "I11", "I1", "--html"}, 2, "--html needs a value"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QString out, err;
        EXPECT_EQ(runCli(row.args, out, err), row.status);
        // Only part of each message is checked, so its wording around the key words may change.
        EXPECT_TRUE(err.contains(QLatin1String(row.message))) << err.toStdString();
    }
}
