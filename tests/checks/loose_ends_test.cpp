/*
 * Checks detection of islands, groups of persons with no family link between them, as shown in the
 * check report and its summary. The fixture opens record text, which runs the checks. The tests
 * then read the island count, the order of the groups on the full page, the duplicate proposal,
 * and the state of the persons list after the run. Further cases cover a connected file, an empty
 * file, a switched-off check, a very deep chain and more islands than are listed one by one.
 */
#include "checks/check_run.h"

#include "settings/globals.h"

#include "check_fixture.h"

#include <gtest/gtest.h>

namespace {

// Island 1: a couple with two children; island 2: the husband recorded again on his own;
// island 3: a stranger.
const char *threeIslands = "0 @I1@ INDI\n1 NAME John /Miller/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1860\n1 FAMS @F1@\n"
                           "0 @I2@ INDI\n1 NAME Mary /Baker/\n1 SEX F\n1 FAMS @F1@\n"
                           "0 @I3@ INDI\n1 NAME Tom /Miller/\n1 SEX M\n1 FAMC @F1@\n"
                           "0 @I4@ INDI\n1 NAME Sue /Miller/\n1 SEX F\n1 FAMC @F1@\n"
                           "0 @I5@ INDI\n1 NAME Zed /Other/\n1 SEX M\n"
                           "0 @I6@ INDI\n1 NAME John /Miller/\n1 SEX M\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1860\n"
                           "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@";

} // namespace

// The islands have 4 persons (I1 to I4), 1 person (I5) and 1 person (I6).
TEST(LooseEnds, IslandsLargestFirstWithAProposalForTheDouble)
{
    CheckFixture f;
    f.open(QLatin1String(threeIslands));
    const Program &p = f.p;
    EXPECT_EQ(p.lastCheckRun.islands, 3);
    EXPECT_EQ(p.lastCheckRun.inconsistentLinks, 0);
    EXPECT_TRUE(p.lastCheckRun.summary.contains(p.uiText(QStringLiteral("GedcomHasUnconnectedParts")) + QLatin1String(" (3x)")));
    const QString page = f.page(TcheckReport::fullPageName());
    const qsizetype big = page.indexOf(QLatin1String("<A HREF=\"INDI-I1\">"));
    const qsizetype twice = page.indexOf(QLatin1String("<A HREF=\"INDI-I6\">"));
    const qsizetype stranger = page.indexOf(QLatin1String("<A HREF=\"INDI-I5\">"));
    // The four-person island comes before both single-person islands. The order of I5 and I6 is
    // not checked.
    EXPECT_TRUE(big >= 0 && twice > big && stranger > big);
    EXPECT_TRUE(page.contains(TUI::Format1(p.uiText(QStringLiteral("groupSize")), 4)));
    EXPECT_EQ(page.count(QLatin1String("INSTRUCTIONS-")), 1);
    // I6 repeats I1's name, sex and life dates, so the single proposal links I6 with I1.
    EXPECT_TRUE(page.contains(QLatin1String("<A HREF=\"INSTRUCTIONS-I6-I1\">")));
    // The marks are released and the list is back in the order of identifiers.
    EXPECT_TRUE(p.persons.tagHolder().isEmpty());
    // The report run may reorder or tag persons, so these lines check that it leaves the list
    // sorted by identifier and releases the tags.
    EXPECT_FALSE(p.persons.keepOrder);
    EXPECT_EQ(p.persons.sortOrder, soID);
    EXPECT_EQ(p.persons.at(0)->ID, QStringLiteral("I1"));
}

TEST(LooseEnds, ConnectedOrSwitchedOff)
{
    struct Row {
        const char *name;
        const char *records;
        bool on;
        int islands;
    };
    // When switched off, no islands are counted even for the three-island file. A single connected
    // island is not reported in the summary.
    const Row rows[] = {
        {"connected", "0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @I2@ INDI\n1 FAMC @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@", true, 1},
        {"no persons", "", true, 0},
        {"switched off", threeIslands, false, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.p.globals.checkLooseEnds = row.on;
        f.open(QLatin1String(row.records));
        EXPECT_EQ(f.p.lastCheckRun.islands, row.islands);
        EXPECT_FALSE(f.p.lastCheckRun.summary.contains(f.p.uiText(QStringLiteral("GedcomHasUnconnectedParts"))));
    }
}

// A walk that used one stack frame per generation could overflow on a chain this long.
TEST(LooseEnds, DeepChainsAreFloodedWithoutRecursion)
{
    // 20000 generations, father to son: one island.
    QStringList lines;
    const int n = 20000;
    for (int i = 1; i <= n; ++i) {
        lines << QStringLiteral("0 @I%1@ INDI\n1 SEX M").arg(i);
        // I1 has no parent family and I20000 no own family, so the chain has two open ends.
        if (i > 1)
            lines << QStringLiteral("1 FAMC @F%1@").arg(i - 1);
        if (i < n)
            lines << QStringLiteral("1 FAMS @F%1@").arg(i);
    }
    // Family Fi joins Ii as husband to Ii+1 as child. For example, F1 links I1 to I2.
    for (int i = 1; i < n; ++i)
        lines << QStringLiteral("0 @F%1@ FAM\n1 HUSB @I%1@\n1 CHIL @I%2@").arg(i).arg(i + 1);
    CheckFixture f;
    f.open(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(f.p.lastCheckRun.islands, 1);
    EXPECT_EQ(f.p.lastCheckRun.loops, 0);
}

// 105 persons with no links give 105 islands of one person each.
TEST(LooseEnds, BeyondTheFirstHundredAndOneIslandsOneClosingRow)
{
    QStringList lines;
    for (int i = 1; i <= 105; ++i)
        lines << QStringLiteral("0 @I%1@ INDI\n1 NAME Person%1 /Name%1/").arg(i);
    CheckFixture f;
    f.open(lines.join(QLatin1Char('\n')));
    const Program &p = f.p;
    EXPECT_EQ(p.lastCheckRun.islands, 105);
    const QString page = f.page(TcheckReport::fullPageName());
    // Only 101 groups get their own row. The other 4 groups are summed into one closing row that
    // reads "in 4 groups".
    EXPECT_EQ(page.count(QLatin1String("group of 1 person<")), 101); // singular, as the texts read
    EXPECT_EQ(page.count(QLatin1String("group of 1 persons")), 0);
    EXPECT_TRUE(page.contains(p.uiText(QStringLiteral("IslandsMore"))));
    EXPECT_TRUE(page.contains(TUI::Format1(p.uiText(QStringLiteral("IslandsMorePersons")), 4)));
    EXPECT_TRUE(page.contains(QLatin1String(">in 4 groups<"))); // a closing phrase, in lower case
}
