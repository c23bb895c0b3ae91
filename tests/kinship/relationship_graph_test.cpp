#include "kinship/relationship_graph.h"

#include "kinship/relationship_network.h"

#include "family_records.h"
#include "../checks/check_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void link(TrelationshipNode *parent, TrelationshipNode *child)
{
    parent->offspring.append(child);
    child->parents.append(parent);
}

// A graph of `count` nodes without persons and the given (parent, child) edges.
TrelationshipNodes graphOf(int count, const std::vector<std::pair<int, int>> &edges)
{
    TrelationshipNodes graph;
    for (int i = 0; i < count; ++i)
        graph.add(nullptr);
    for (auto [parent, child] : edges)
        link(graph.getItem(parent), graph.getItem(child));
    return graph;
}

QStringList idsOf(const TrelationshipNodes &graph)
{
    QStringList ids;
    for (const auto &node : graph)
        ids << node->person->ID;
    return ids;
}

// Every visible parent above its visible children, and boxes at nearly the same height apart by the
// separation rule.
void expectLaidOut(const TrelationshipNodes &graph)
{
    for (const auto &node : graph) {
        if (!node->visible)
            continue;
        for (const TrelationshipNode *parent : node->parents)
            if (parent->visible)
                EXPECT_GT(parent->y, node->y);
        for (const auto &other : graph) {
            if (other == node || !other->visible)
                continue;
            const double dy = std::abs(other->y - node->y);
            if (dy <= 0.6)
                EXPECT_GE(std::abs(other->x - node->x), 1.001 - dy * dy - 1e-6);
        }
    }
}

const std::vector<Fam> childOfCousins = {{"GG", "GGF", "GGM", {"G1", "G2"}},
                                         {"A", "G1", "W1", {"F"}},
                                         {"B", "H2", "G2", {"M"}},
                                         {"C", "F", "M", {"P"}}};

} // namespace

TEST(RelationshipGraph, FromTheNetworkMarks)
{
    CheckFixture f;
    f.open(familyRecords(childOfCousins));
    TindividualList &persons = f.p.persons;
    Tindividual *proband = persons.Retrieve(QStringLiteral("P"));
    persons.ResetTags();
    EXPECT_TRUE(BuildRelationshipGraph(proband).isEmpty()); // an unmarked person gives no graph
    IntermarriageBuilder(100, proband);
    TrelationshipNodes graph = BuildRelationshipGraph(proband);
    EXPECT_EQ(idsOf(graph), QStringList({"P", "F", "M", "G1", "G2", "GGF", "GGM"}));
    const TrelationshipNode *p = graph.getItem(0);
    ASSERT_EQ(p->parents.size(), 2);
    EXPECT_EQ(p->parents[0]->person->ID, QStringLiteral("F"));
    EXPECT_EQ(p->parents[0]->offspring, QList<TrelationshipNode *>({graph.getItem(0)}));
    EXPECT_EQ(graph.getItem(5)->offspring.size(), 2); // GGF: G1 and G2
    EXPECT_TRUE(graph.getItem(5)->parents.isEmpty());

    // From a list of persons: they come first, each once, whatever their marks.
    persons.Retrieve(QStringLiteral("W1"))->tag = 0;
    TrelationshipNodes fromList = BuildRelationshipGraph(QList<Tindividual *>{persons.Retrieve(QStringLiteral("W1")), proband, proband});
    EXPECT_EQ(idsOf(fromList), QStringList({"W1", "P", "F", "M", "G1", "G2", "GGF", "GGM"}));
    EXPECT_EQ(fromList.getItem(0)->offspring.size(), 1); // W1 -> F

    EXPECT_EQ(graph.show().section(QLatin1Char('\n'), 0, 0), QStringLiteral("0  P 0 0"));
}

// A child adopted into a family is in the family's child list, but its father and mother are those
// of its birth family: no blood line joins it to the adoptive parents.
TEST(RelationshipGraph, AdoptedChildrenAreNoOffspring)
{
    CheckFixture f;
    f.open(familyRecords({{"B", "Z1", "Z2", {"K"}}, {"Z", "G1", "W1", {"F", "K"}}}));
    TindividualList &persons = f.p.persons;
    // K's parent links name the birth parents, whichever child link the reader took first.
    Tindividual *adopted = persons.Retrieve(QStringLiteral("K"));
    adopted->father = persons.Retrieve(QStringLiteral("Z1"));
    adopted->mother = persons.Retrieve(QStringLiteral("Z2"));
    persons.ResetTags();
    for (const char *id : {"G1", "F", "K"})
        persons.Retrieve(QLatin1String(id))->tag = -1;
    EXPECT_EQ(idsOf(BuildRelationshipGraph(persons.Retrieve(QStringLiteral("G1")))), QStringList({"G1", "F"}));
    EXPECT_EQ(idsOf(BuildRelationshipGraph(persons.Retrieve(QStringLiteral("K")))), QStringList({"K"}));
}

TEST(RelationshipGraph, NodeLimitKeepsTheLowestNodes)
{
    // 0 is the proband with siblings 1-3 under F (4) and M (5); 6 and 7 are F's siblings under
    // FF (8) and FM (9); M's parents 10 and 11; 11's parents 12 and 13, 10's father 14.
    TrelationshipNodes graph = graphOf(15, {{4, 0}, {5, 0}, {4, 1}, {5, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {8, 4}, {9, 4},
                                            {8, 6}, {9, 6}, {8, 7}, {9, 7}, {10, 5}, {11, 5}, {12, 11}, {13, 11}, {14, 10}});
    LimitRelationshipNodes(15, graph);
    for (const auto &node : graph)
        EXPECT_TRUE(node->visible); // no more nodes than the limit: nothing hidden
    LimitRelationshipNodes(10, graph);
    int visible = 0;
    for (const auto &node : graph) {
        visible += node->visible;
        if (node->offspring.isEmpty())
            EXPECT_TRUE(node->visible);
    }
    EXPECT_EQ(visible, 9);
    EXPECT_EQ(graph.getItem(14)->lvl, 4);
    EXPECT_EQ(graph.getItem(11)->lvl, 3);
    EXPECT_EQ(graph.getItem(0)->group, 0);
    for (int hidden : {10, 11, 12, 13, 14, 9})
        EXPECT_FALSE(graph.getItem(hidden)->visible) << hidden;
    // A person the chart is about stays visible, the top one included, and takes a place of the
    // limit; with more of them than the limit, all of them stay.
    graph.getItem(14)->target = true;
    LimitRelationshipNodes(10, graph);
    EXPECT_TRUE(graph.getItem(14)->visible);
    EXPECT_FALSE(graph.getItem(8)->visible);
    for (int i : {12, 13})
        graph.getItem(i)->target = true;
    LimitRelationshipNodes(3, graph);
    visible = 0;
    for (const auto &node : graph)
        visible += node->visible;
    EXPECT_EQ(visible, 3);
    for (int i : {12, 13, 14})
        EXPECT_TRUE(graph.getItem(i)->visible) << i;
}

TEST(RelationshipGraph, LongestPathsWithoutWalkingEveryPath)
{
    // Forty generations of two nodes, each node a parent of both nodes below: 2^40 lines from the
    // bottom to the top, which a walk along every line would never finish.
    const int generations = 40;
    std::vector<std::pair<int, int>> edges;
    for (int g = 1; g < generations; ++g)
        for (int parent : {2 * g, 2 * g + 1})
            for (int child : {2 * g - 2, 2 * g - 1})
                edges.push_back({parent, child});
    TrelationshipNodes graph = graphOf(2 * generations, edges);
    LimitRelationshipNodes(3, graph);
    EXPECT_EQ(graph.getItem(2 * generations - 1)->lvl, generations);
    EXPECT_TRUE(graph.getItem(0)->visible && graph.getItem(1)->visible);
    EXPECT_FALSE(graph.getItem(2)->visible);
    EXPECT_TRUE(LayoutRelationshipGraph(graph));
}

TEST(RelationshipGraph, LayoutKeepsParentsAboveAndBoxesApart)
{
    struct Row {
        const char *name;
        int count;
        std::vector<std::pair<int, int>> edges;
    } rows[] = {
        // Child 0 of first cousins 1 and 2; their fathers 3 and 4 are the sons of 5 and 6.
        {"child of first cousins", 7, {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 3}, {5, 4}, {6, 4}}},
        // 0's parents 1 and 2 descend from 3 in one and two generations.
        {"lines of different lengths", 5, {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {3, 4}}},
        // An ancestor (0) with nine children (1-9), two of whom (1, 2) are the parents of 10.
        {"nine children", 11, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {1, 10}, {2, 10}}},
        {"two families apart", 6, {{0, 1}, {2, 1}, {3, 4}, {5, 4}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TrelationshipNodes graph = graphOf(row.count, row.edges);
        ASSERT_TRUE(LayoutRelationshipGraph(graph));
        expectLaidOut(graph);
    }
    // The two lines of 3 to 0 (two and three edges long) share the difference: 3 stands between
    // two and three generations above 0.
    TrelationshipNodes uneven = graphOf(5, rows[1].edges);
    ASSERT_TRUE(LayoutRelationshipGraph(uneven));
    const double height = uneven.getItem(3)->y - uneven.getItem(0)->y;
    EXPECT_GT(height, 2.05);
    EXPECT_LT(height, 2.95);
}

TEST(RelationshipGraph, LayoutOfHiddenNodesAndLoops)
{
    TrelationshipNodes graph = graphOf(4, {{1, 0}, {2, 0}, {3, 1}});
    graph.getItem(3)->visible = false;
    ASSERT_TRUE(LayoutRelationshipGraph(graph));
    expectLaidOut(graph);
    EXPECT_EQ(graph.getItem(3)->y, 0); // left out

    // Two nodes each the other's parent: no layout, and the passes end.
    TrelationshipNodes loop = graphOf(3, {{0, 1}, {1, 0}, {1, 2}});
    EXPECT_FALSE(LayoutRelationshipGraph(loop));
    LimitRelationshipNodes(2, loop);
    EXPECT_EQ(loop.getItem(0)->lvl, 0);
    EXPECT_TRUE(loop.getItem(2)->visible);
}
