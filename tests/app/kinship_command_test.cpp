/*
 * Runs the kinship command through runCli on small GEDCOM files built with familyRecords and
 * checks its text and JSON output. Given several persons, it gives the fraction r for each pair,
 * in the order the IDs were named; an ID written as @F@ comes back as F. Given one person, it
 * reports parentsRelated, inbreeding and pedigreeLoss. The tests also cover the exit codes for
 * unknown persons, absent files and wrong options. They check that fractions are printed with
 * every digit and that files in which a person is their own ancestor are refused.
 */
#include "cli_runner.h"

#include "../kinship/family_records.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// P is the child of the first cousins F and M; S is F's sister.
QString writeCousinFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("cousins.ged"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // Each entry is family ID, husband, wife and children. G1 and G2 are siblings, F is G1's child
    // and M is G2's child, so F and M are first cousins and P is their child.
    file.write(("0 HEAD\n1 CHAR UTF-8\n" +
                familyRecords({{"GG", "GGF", "GGM", {"G1", "G2"}}, {"A", "G1", "W1", {"F", "S"}}, {"B", "H2", "G2", {"M"}}, {"C", "F", "M", {"P"}}}) +
                "\n0 TRLR\n")
                   .toUtf8());
    return path;
}

} // namespace

TEST(KinshipCommand, PairsAndOnePerson)
{
    QTemporaryDir dir;
    const QString file = writeCousinFile(dir);

    const CliRun pairs = runCli({QStringLiteral("kinship"), file, QStringLiteral("@F@"), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("--json")});
    ASSERT_EQ(pairs.status, 0) << pairs.err.toStdString();
    const QJsonArray list = pairs.json().value(QStringLiteral("pairs")).toArray();
    // Three persons named give three pairs: F-M, F-S and M-S.
    ASSERT_EQ(list.size(), 3);
    const struct {
        const char *a, *b;
        double r;
    } expected[] = {{"F", "M", 0.125}, {"F", "S", 0.5}, {"M", "S", 0.125}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject pair = list.at(i).toObject();
        EXPECT_EQ(pair.value(QStringLiteral("a")).toString(), QLatin1String(expected[i].a));
        EXPECT_EQ(pair.value(QStringLiteral("b")).toString(), QLatin1String(expected[i].b));
        EXPECT_DOUBLE_EQ(pair.value(QStringLiteral("r")).toDouble(), expected[i].r);
    }

    const CliRun one = runCli({QStringLiteral("kinship"), file, QStringLiteral("P"), QStringLiteral("--json")});
    ASSERT_EQ(one.status, 0) << one.err.toStdString();
    const QJsonObject o = one.json();
    EXPECT_EQ(o.value(QStringLiteral("person")).toString(), QStringLiteral("P"));
    // parentsRelated is r(F, M) = 0.125, and P's inbreeding is half of that, 0.0625.
    EXPECT_DOUBLE_EQ(o.value(QStringLiteral("parentsRelated")).toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(o.value(QStringLiteral("inbreeding")).toDouble(), 0.0625);
    EXPECT_DOUBLE_EQ(o.value(QStringLiteral("pedigreeLoss")).toDouble(), 0.25);

    const CliRun text = runCli({QStringLiteral("kinship"), file, QStringLiteral("F"), QStringLiteral("M")});
    ASSERT_EQ(text.status, 0);
    // Without --json the output is one line: the two IDs, r, and r as a percentage with two
    // decimals.
    EXPECT_EQ(text.out, QStringLiteral("F M 0.125 (12.50%)\n"));
}

// A fraction with many decimal digits is printed with all of them, so that it reads back as the
// same number: K is the child of D0 and of D0's descendant twenty generations down, so
// r(K, D0) = 1/2 + 1/2 * 2^-20.
TEST(KinshipCommand, FullPrecision)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("line.ged"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    std::vector<std::string> ids;
    // The 80 strings pushed stay within the 128 reserved, so the vector never reallocates. The
    // c_str pointers stored in fams therefore stay valid until familyRecords reads them.
    ids.reserve(128);
    std::vector<Fam> fams;
    for (int i = 1; i <= 20; ++i) {
        // Family Li has D(i-1) as father, Wi as wife and Di as child, so D0 … D20 form one male
        // line.
        const char *family = ids.emplace_back("L" + std::to_string(i)).c_str();
        const char *father = ids.emplace_back("D" + std::to_string(i - 1)).c_str();
        const char *wife = ids.emplace_back("W" + std::to_string(i)).c_str();
        const char *child = ids.emplace_back("D" + std::to_string(i)).c_str();
        fams.push_back({family, father, wife, {child}});
    }
    // LK makes D0 and D20, his descendant twenty generations down, the parents of K.
    fams.push_back({"LK", "D0", "D20", {"K"}});
    file.write(("0 HEAD\n1 CHAR UTF-8\n" + familyRecords(fams) + "\n0 TRLR\n").toUtf8());
    file.close();
    // r(K, D0) = 1/2 as parent plus 1/2 × r(D20, D0) = 1/2 × 2^-20. ldexp(0.5, -20) is 2^-21,
    // about 4.77e-7, giving 0.500000476837158….
    const double exact = 0.5 + std::ldexp(0.5, -20);
    const CliRun run = runCli({QStringLiteral("kinship"), path, QStringLiteral("K"), QStringLiteral("D0")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Field 2 of "K D0 r (pct)" is r. Comparing it with == passes only if every digit needed to
    // read it back was printed.
    EXPECT_EQ(run.out.section(QLatin1Char(' '), 2, 2).toDouble(), exact) << run.out.toStdString();
    const CliRun json = runCli({QStringLiteral("kinship"), path, QStringLiteral("K"), QStringLiteral("D0"), QStringLiteral("--json")});
    EXPECT_EQ(json.json().value(QStringLiteral("pairs")).toArray().at(0).toObject().value(QStringLiteral("r")).toDouble(), exact);
    EXPECT_TRUE(json.out.contains(QStringLiteral("0.500000476837158"))) << json.out.toStdString();
}

TEST(KinshipCommand, UnknownPersonsAndUsage)
{
    QTemporaryDir dir;
    const QString file = writeCousinFile(dir);
    const CliRun unknown = runCli({QStringLiteral("kinship"), file, QStringLiteral("F"), QStringLiteral("I404")});
    // An unknown ID is bad input, named on stderr, with nothing on stdout.
    EXPECT_EQ(unknown.status, Cli::exitBadInput);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("I404"))) << unknown.err.toStdString();
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_EQ(runCli({QStringLiteral("kinship"), file}).status, Cli::exitUsage);
    // --html is not a kinship option, so it is a usage error, like a call with no person.
    EXPECT_EQ(runCli({QStringLiteral("kinship"), file, QStringLiteral("F"), QStringLiteral("--html")}).status, Cli::exitUsage);
    EXPECT_EQ(runCli({QStringLiteral("kinship"), dir.filePath(QStringLiteral("absent.ged")), QStringLiteral("F")}).status,
              Cli::exitBadInput);
}

// A file whose persons are their own ancestors gives no figures, as it gives no charts.
TEST(KinshipCommand, AFileWithLoopsIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loop.ged"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // F1 makes L1 the father of L2 and F2 makes L2 the father of L1, so each is his own
    // grandfather.
    file.write(("0 HEAD\n1 CHAR UTF-8\n" + familyRecords({{"F1", "L1", "L3", {"L2"}}, {"F2", "L2", "L3", {"L1"}}}) +
                "\n0 TRLR\n")
                   .toUtf8());
    file.close();
    // Both the pair form and the one-person form must be refused, with "loops" in the message and
    // nothing on stdout.
    for (const QStringList &ids : {QStringList{QStringLiteral("L1"), QStringLiteral("L2")}, QStringList{QStringLiteral("L1")}}) {
        const CliRun run = runCli(QStringList{QStringLiteral("kinship"), path} + ids);
        EXPECT_EQ(run.status, Cli::exitBadInput);
        EXPECT_TRUE(run.err.contains(QStringLiteral("loops"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}
