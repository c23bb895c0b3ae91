#include "pedigree_world.h"

#include "charts/intermarriage_tableau.h"
#include "charts/relationship_tableau.h"
#include "charts/tableau_set.h"
#include "settings/parameter_source.h"

#include <QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using IntermarriageWorld = ChartWorld<TintermarriageTableau>;
using PedigreelossWorld = ChartWorld<TpedigreelossTableau>;
using RelationshipWorld = ChartWorld<TrelationshipTableau>;

// P's parents F and M are first cousins: F's father C and M's mother D are children of A and B.
QList<PedigreeRow> childOfFirstCousins()
{
    return {{"P", "M", "F", "M"}, {"F", "M", "C", "X"}, {"M", "F", "Y", "D"}, {"C", "M", "A", "B"},
            {"D", "F", "A", "B"}, {"X", "F", "", ""},   {"Y", "M", "", ""},   {"A", "M", "", ""},
            {"B", "F", "", ""}};
}

// A small family for the relationship chart: S1, S2, U children of A and B; H of A and a second
// wife W; N child of S1 and Z; K child of U and V. Brothers E1, E2 (of G and O) marry sisters T1,
// T2 (of R and Q): their children DC1, DC2 are double first cousins.
QList<PedigreeRow> family()
{
    return {{"A", "M", "", ""},       {"B", "F", "", ""},       {"W", "F", "", ""},     {"Z", "F", "", ""},
            {"V", "F", "", ""},       {"S1", "M", "A", "B"},    {"S2", "F", "A", "B"},  {"U", "M", "A", "B"},
            {"H", "M", "A", "W"},     {"N", "M", "S1", "Z"},    {"K", "F", "U", "V"},   {"G", "M", "", ""},
            {"O", "F", "", ""},       {"R", "M", "", ""},       {"Q", "F", "", ""},     {"E1", "M", "G", "O"},
            {"E2", "M", "G", "O"},    {"T1", "F", "R", "Q"},    {"T2", "F", "R", "Q"},  {"DC1", "M", "E1", "T1"},
            {"DC2", "F", "E2", "T2"}};
}

QString statementOf(const TintermarriageTableau &chart) { return chart.kinshipText(chart.bottomNodes()); }

QString matchOf(const QString &text, const char *pattern)
{
    return QRegularExpression(QLatin1String(pattern)).match(text).captured(0);
}

} // namespace

TEST(IntermarriageTableau, ChildOfFirstCousinsShowsTheSharedGrandparentsAndTheirRelation)
{
    IntermarriageWorld w;
    w.open(pedigreeRecords(childOfFirstCousins()));
    w.build("P");
    ASSERT_FALSE(w.chart->buildError) << qPrintable(w.chart->buildMessage);
    // The parents' network and the proband; the parents' other parents are not in it.
    QStringList ids;
    for (const TtableauNode *n : w.chart->Nodes)
        ids << n->reference->ID;
    ids.sort();
    EXPECT_EQ(ids, QStringList({"A", "B", "C", "D", "F", "M", "P"}));
    EXPECT_EQ(w.chart->title->txt, "Related parents of P Test");

    // The shared couple is where the two parents' lines meet; the parents are not.
    for (const char *id : {"A", "B"}) {
        EXPECT_TRUE(w.node(id)->dualTrace) << id;
        EXPECT_EQ(w.node(id)->border, Colors::rgb(255, 0, 0)) << id;
    }
    for (const char *id : {"F", "M", "C", "D", "P"})
        EXPECT_FALSE(w.node(id)->dualTrace) << id;
    EXPECT_TRUE(w.node("P")->target);

    // Numbered from the proband up along the shortest path: F 2, M 3, C 4, D 7, A 8.
    EXPECT_EQ(w.node("P")->Pnr, 1);
    EXPECT_EQ(w.node("M")->Pnr, 3);
    EXPECT_EQ(w.node("D")->Pnr, 7);
    EXPECT_EQ(w.node("A")->GenNr, 4);
    EXPECT_EQ(w.node("A")->Pnr, 8);

    // Parents above their children, and one line from every box to each parent's box.
    for (const TtableauNode *n : w.chart->Nodes)
        for (const TtableauNode *parent : n->Leaves)
            EXPECT_LT(parent->yP, n->yP) << qPrintable(parent->reference->ID + " above " + n->reference->ID);
    EXPECT_EQ(w.chart->connections.count(), 8);

    EXPECT_TRUE(statementOf(*w.chart).contains("Related parents of P Test = 12.50%")) << qPrintable(statementOf(*w.chart));
}

TEST(IntermarriageTableau, UnrelatedParentsLeaveTheProbandAloneWithoutStatement)
{
    IntermarriageWorld w;
    w.open(pedigreeRecords({{"P", "M", "F", "M"}, {"F", "M", "", ""}, {"M", "F", "", ""}}));
    w.build("P");
    ASSERT_EQ(w.chart->Nodes.count(), 1);
    EXPECT_TRUE(w.chart->connections.isEmpty());
    EXPECT_EQ(statementOf(*w.chart), QString());
}

TEST(IntermarriageTableau, FatherWhoIsAnAncestorOfTheMotherKeepsHisMeetingPointMark)
{
    // M is F's daughter by another woman: F's line and M's line meet in F.
    IntermarriageWorld w;
    w.open(pedigreeRecords({{"P", "M", "F", "M"}, {"F", "M", "", ""}, {"M", "F", "F", "X"}, {"X", "F", "", ""}}));
    w.build("P");
    ASSERT_NE(w.node("F"), nullptr);
    EXPECT_TRUE(w.node("F")->dualTrace);
    EXPECT_FALSE(w.node("M")->dualTrace);
}

TEST(PedigreelossTableau, RepeatedAncestorsGiveThePedigreeLoss)
{
    const struct {
        const char *name;
        QList<PedigreeRow> rows;
        const char *loss;
    } cases[] = {
        {"child of first cousins", childOfFirstCousins(), "= 25.00%"},
        // The parents are half-siblings: their father G is reached twice, through children at depth 1.
        {"half-siblings' child",
         {{"P", "M", "F", "M"}, {"F", "M", "G", "X"}, {"M", "F", "G", "Y"}, {"G", "M", "", ""}, {"X", "F", "", ""},
          {"Y", "F", "", ""}},
         "= 25.00%"},
        // G is the father's father and the mother's father's father: children at depths 1 and 2 add 2^-3.
        {"ancestor at two depths",
         {{"P", "M", "F", "M"}, {"F", "M", "G", ""}, {"M", "F", "H", ""}, {"H", "M", "G", ""}, {"G", "M", "", ""}},
         "= 12.50%"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PedigreelossWorld w;
        w.open(pedigreeRecords(c.rows));
        w.build("P");
        ASSERT_FALSE(w.chart->buildError) << qPrintable(w.chart->buildMessage);
        EXPECT_EQ(w.chart->title->txt, "Pedigree loss of P Test");
        const QString statement = statementOf(*w.chart);
        EXPECT_TRUE(statement.contains(QStringLiteral("Pedigree loss of P Test ") + c.loss)) << qPrintable(statement);
    }
}

TEST(RelationshipTableau, TwoTargetsGiveTheirCoefficientOfRelationship)
{
    const struct {
        const char *a, *b, *percent;
    } cases[] = {
        {"S1", "S2", "50.00%"}, {"S1", "H", "25.00%"}, {"U", "N", "25.00%"},
        {"N", "K", "12.50%"},   {"DC1", "DC2", "25.00%"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " and " + c.b);
        RelationshipWorld w;
        w.open(pedigreeRecords(family()));
        w.chart->setTargets({w.person(c.a), w.person(c.b)});
        w.build(c.a);
        ASSERT_FALSE(w.chart->buildError) << qPrintable(w.chart->buildMessage);
        EXPECT_TRUE(w.node(c.a)->target && w.node(c.b)->target);
        EXPECT_FALSE(w.node(c.a)->dualTrace);
        const QString statement = statementOf(*w.chart);
        EXPECT_TRUE(statement.contains(QStringLiteral("Coefficient of relationship of %1 Test and %2 Test = %3")
                                           .arg(QLatin1String(c.a), QLatin1String(c.b), QLatin1String(c.percent))))
            << qPrintable(statement);
    }
}

TEST(RelationshipTableau, SiblingsMeetInBothParents)
{
    RelationshipWorld w;
    w.open(pedigreeRecords(family()));
    w.chart->setTargets({w.person("S1"), w.person("S2")});
    w.build("S1");
    ASSERT_EQ(w.chart->Nodes.count(), 4);
    EXPECT_TRUE(w.node("A")->dualTrace);
    EXPECT_TRUE(w.node("B")->dualTrace);
    // No title of its own, and nothing at all with fewer than two targets.
    EXPECT_EQ(w.chart->title->txt, QString());
    w.chart->setTargets({w.person("S1")});
    w.build("S1");
    EXPECT_TRUE(w.chart->Nodes.isEmpty());
}

TEST(RelationshipTableau, ThreeTargetsGiveAMatrixInTheirOrder)
{
    RelationshipWorld w;
    w.open(pedigreeRecords(family()));
    // The order given is kept, not the alphabetical one.
    w.chart->setTargets({w.person("S2"), w.person("N"), w.person("K")});
    w.build("S2");
    const QString matrix = statementOf(*w.chart);
    EXPECT_TRUE(matrix.startsWith("Coefficients of relationship&nbsp;<br>\r\n<table>\r\n")) << qPrintable(matrix);
    const QString id = QStringLiteral("<td><font color=maroon><b>%1</b></font></td>");
    const QStringList rows = matrix.split("\r\n");
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(rows[2], "<tr>" + id.arg("S2") + "<td align     =center>-</td></tr>");
    EXPECT_EQ(rows[3], "<tr>" + id.arg("N") + "<td align     =right>25.00%</td><td align     =center>-</td></tr>");
    EXPECT_EQ(rows[4], "<tr>" + id.arg("K") +
                           "<td align     =right>25.00%</td><td align     =right>12.50%</td><td align     =center>-</td></tr>");
    EXPECT_EQ(rows[5], "<tr><td style=\"border-right:1pt maroon\">&nbsp;</td>" + id.arg("S2") + id.arg("N") + id.arg("K") +
                           "</tr></table>");
}

TEST(RelationshipTableau, ATargetWhoIsAnAncestorOfAnotherIsKept)
{
    RelationshipWorld w;
    w.open(pedigreeRecords(family()));
    w.chart->setTargets({w.person("N"), w.person("A"), w.person("K")});
    w.build("N");
    ASSERT_FALSE(w.chart->buildError);
    for (const char *id : {"N", "A", "K"}) {
        ASSERT_NE(w.node(id), nullptr) << id;
        EXPECT_TRUE(w.node(id)->target) << id;
    }
    // Every target is in the statement, in the targets' order: a matrix of three.
    const QString matrix = statementOf(*w.chart);
    const QString id = QStringLiteral("<td><font color=maroon><b>%1</b></font></td>");
    EXPECT_TRUE(matrix.contains("<tr>" + id.arg("A") + "<td align     =right>25.00%</td><td align     =center>-</td></tr>"))
        << qPrintable(matrix);
    EXPECT_TRUE(matrix.contains("<tr>" + id.arg("K") +
                                "<td align     =right>12.50%</td><td align     =right>25.00%</td><td align     =center>-</td></tr>"))
        << qPrintable(matrix);

    // Two targets, the first a grandchild of the second: their coefficient.
    w.chart->setTargets({w.person("N"), w.person("A")});
    w.build("N");
    EXPECT_TRUE(statementOf(*w.chart).contains("of N Test and A Test = 25.00%")) << qPrintable(statementOf(*w.chart));
}

TEST(RelationshipTableau, StoredTargetsOfAnotherFileAreDroppedAndTheRestKeepTheirOrder)
{
    RelationshipWorld w;
    w.open(pedigreeRecords(family()));
    TparameterSource source;
    source.loadFromList({"[relationship:TrelationshipTableau]", "relationships=K,I999,S1", ""});
    w.chart->loadSettings(source);
    ASSERT_EQ(w.chart->targets().size(), 2);
    EXPECT_EQ(w.chart->targets()[0]->ID, "K");
    EXPECT_EQ(w.chart->targets()[1]->ID, "S1");

    TparameterSource saved;
    w.chart->saveSettings(saved);
    EXPECT_EQ(saved.sectionLines("relationship:TrelationshipTableau"), QStringList({"relationships=K,S1", ""}));
    w.chart->clearReferences();
    TparameterSource empty;
    w.chart->saveSettings(empty);
    EXPECT_FALSE(empty.hasSection("relationship:TrelationshipTableau"));
}

TEST(RelationshipTableau, WindowInsertKeepsOnePersonOnceInAlphabeticalPlace)
{
    RelationshipWorld w;
    w.open(pedigreeRecords(family()));
    EXPECT_TRUE(w.chart->insertTargetSorted(w.person("S2")));
    EXPECT_TRUE(w.chart->insertTargetSorted(w.person("A")));
    EXPECT_FALSE(w.chart->insertTargetSorted(w.person("S2")));
    ASSERT_EQ(w.chart->targets().size(), 2);
    EXPECT_EQ(w.chart->targets()[0]->ID, "A");
    w.chart->removeTarget(5); // outside the list: nothing happens
    w.chart->removeTarget(0);
    ASSERT_EQ(w.chart->targets().size(), 1);
    EXPECT_EQ(w.chart->targets()[0]->ID, "S2");
}

TEST(IntermarriageTableau, NodeLimitHidesTheTopAndDrawsDottedStubs)
{
    IntermarriageWorld w;
    w.open(pedigreeRecords(childOfFirstCousins()));
    w.chart->maxConnectingNodes = 5; // of 7
    w.build("P");
    ASSERT_FALSE(w.chart->buildError) << qPrintable(w.chart->buildMessage);
    EXPECT_TRUE(w.chart->buildMessage.contains("7 persons")) << qPrintable(w.chart->buildMessage);
    int shown = 0;
    for (const TtableauNode *n : w.chart->Nodes)
        shown += n->visible;
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(w.node("P")->visible);
    int dotted = 0;
    for (const TdrawConnection *c : w.chart->connections) {
        dotted += c->style == psDot;
        EXPECT_EQ(c->connectType, ctFreeLine);
    }
    EXPECT_GT(dotted, 0);
    // The persons the limit hides still count in the statement: the parents are first cousins.
    EXPECT_TRUE(statementOf(*w.chart).contains("= 12.50%")) << qPrintable(statementOf(*w.chart));
}

TEST(IntermarriageTableau, LongLaddersOfCousinMarriagesAreSummedOnce)
{
    // Generation k holds a_k and b_k, both children of a_(k-1) and b_(k-1). Every pair is reached
    // along 4^k paths; r(a_k, b_k) = 1 - 2^-k and the pedigree loss of their child is the same.
    TpedigreelossTableau chart(screenTextMetrics());
    const int generations = 60;
    TtableauNode *a = chart.newNode(0, 0, 0, QString(), nullptr, nullptr);
    TtableauNode *b = chart.newNode(1, 0, 0, QString(), nullptr, nullptr);
    for (int k = 1; k <= generations; ++k) {
        TtableauNode *na = chart.newNode(0, float(k), 0, QString(), nullptr, nullptr);
        TtableauNode *nb = chart.newNode(1, float(k), 0, QString(), nullptr, nullptr);
        for (TtableauNode *child : {na, nb}) {
            child->Leaves.add(a);
            child->Leaves.add(b);
        }
        a = na;
        b = nb;
    }
    EXPECT_NEAR(TintermarriageTableau::relationship(a, b), 1 - std::ldexp(1.0, -generations), 1e-12);
    TtableauNode *child = chart.newNode(0, float(generations + 1), 0, QString(), nullptr, nullptr);
    child->Leaves.add(a);
    child->Leaves.add(b);
    // The child is the proband: the loss is read from the statement.
    const QString statement = chart.kinshipText({child});
    EXPECT_TRUE(statement.contains("= 100.00%")) << qPrintable(statement);
}
