#include "tableau/tree_layout.h"

#include "tableau/element_lists.h"

#include "fake_owner.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// Nodes made by hand: `leaves` of each node by index, the root first.
struct Tree {
    FakeOwner owner;
    TtableauNodes nodes;
    explicit Tree(const QList<QList<int>> &leaves)
    {
        for (int i = 0; i < leaves.size(); ++i)
            nodes.add(new TtableauNode(0, 0, 0, QString(), nullptr, nullptr, &owner));
        for (int i = 0; i < leaves.size(); ++i)
            for (int leaf : leaves[i]) {
                nodes.at(i)->Leaves.add(nodes.at(leaf));
                nodes.at(leaf)->Stem = nodes.at(i);
            }
    }
    ~Tree() { nodes.clearAll(); }
    TtableauNode &operator[](int i) { return *nodes.at(i); }
};

} // namespace

TEST(TreeLayout, LeaflessLeavesCloseUpAboveTheFirstLeafWithLeaves)
{
    // Root 0 with leaves 1, 2, 3 (leafless) and 4, which has the leaves 5 and 6.
    Tree t({{1, 2, 3, 4}, {}, {}, {}, {5, 6}, {}, {}});
    TreeLayout::layoutTree(t[0]);
    TreeLayout::normalizeTree(t[0]);
    EXPECT_EQ(t[4].yy - t[3].yy, 1);
    EXPECT_EQ(t[3].yy - t[2].yy, 1);
    EXPECT_EQ(t[2].yy - t[1].yy, 1);
    EXPECT_EQ(t[4].yy, (t[5].yy + t[6].yy) / 2);
    EXPECT_EQ(t[0].xx, 0);
    EXPECT_EQ(t[5].xx, 2);
}

TEST(TreeLayout, ANodeNearOneOfItsLeavesTakesItsRow)
{
    // A single chain keeps one row throughout.
    Tree chain({{1}, {2}, {3}, {}});
    TreeLayout::layoutTree(chain[0]);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(chain[i].yy, chain[0].yy);

    // Direct check of the snap: leaves at rows 0 and 0.3, centre 0.15 is within 0.2 of row 0.
    Tree snap({{1, 2}, {}, {}});
    snap[1].yy = 0;
    snap[2].yy = 0.3f;
    TreeLayout::centerOverLeaves(snap[0]);
    EXPECT_EQ(snap[0].yy, 0);
}

TEST(TreeLayout, NormalisingWithoutVisibleNodesMovesNothing)
{
    Tree t({{1, 2}, {}, {}});
    TreeLayout::layoutTree(t[0]);
    const float before = t[1].yy;
    for (TtableauNode *n : t.nodes)
        n->visible = false;
    const TreeLayout::Extent e = TreeLayout::normalizeTree(t[0]);
    EXPECT_EQ(e.maxColumn, 0);
    EXPECT_EQ(e.maxRow, 0);
    EXPECT_EQ(t[1].yy, before);

    for (TtableauNode *n : t.nodes)
        n->visible = true;
    const TreeLayout::Extent shown = TreeLayout::normalizeTree(t[0]);
    EXPECT_EQ(t[1].yy, 0);
    EXPECT_EQ(shown.maxColumn, 1);
    EXPECT_EQ(shown.maxRow, 1);
}

TEST(TreeLayout, AColumnLimitLeavesDeeperNodesOut)
{
    Tree t({{1}, {2}, {}});
    t[2].xx = 7;
    TreeLayout::layoutTree(t[0], 1);
    EXPECT_EQ(t[1].xx, 1);
    EXPECT_EQ(t[2].xx, 7); // not visited
}
