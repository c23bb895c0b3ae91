// The lines of a descendant chart for a line far deeper than the call stack would allow.
#include "charts/branch_connections.h"

#include "tableau/element_lists.h"

#include "../tableau/fake_owner.h"

#include <gtest/gtest.h>

TEST(BranchConnections, ALineOfAHundredThousandGenerationsIsOneStraightLine)
{
    FakeOwner owner;
    TtableauNodes nodes;
    constexpr int generations = 100000;
    for (int i = 0; i < generations; ++i) {
        auto *node = new TtableauNode(0, 0, 0, QString(), nullptr, nullptr, &owner);
        node->xx = float(i);
        node->yy = 0;
        node->primeBranch = true;
        if (i > 0) {
            nodes.at(i - 1)->Leaves.add(node);
            node->Stem = nodes.at(i - 1);
        }
        nodes.add(node);
    }
    int lines = 0;
    const float reach = BranchConnections::connect(*nodes.at(0), [&lines](float, float, float, float, Colors::Color) { ++lines; },
                                                   1, 2);
    // Every child on its parent's row and of its branch: the parent's line runs through to the last.
    EXPECT_EQ(reach, float(generations - 1));
    EXPECT_EQ(lines, 0);
    // A second child below the last but one: the line reaches the last generation, and a bracket
    // joins the two children.
    auto *other = new TtableauNode(0, 0, 0, QString(), nullptr, nullptr, &owner);
    other->xx = float(generations - 1);
    other->yy = 1;
    other->primeBranch = true;
    nodes.at(generations - 2)->Leaves.add(other);
    nodes.add(other);
    lines = 0;
    EXPECT_EQ(BranchConnections::connect(*nodes.at(0), [&lines](float, float, float, float, Colors::Color) { ++lines; }, 1, 2),
              float(generations - 1));
    EXPECT_GT(lines, 0);
    nodes.clearAll();
}
