#include "tableau/tree_layout.h"

#include "tableau/element_lists.h"

#include "fake_owner.h"

#include <QList>

#include <vector>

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

namespace {

// The layout as it was first written: each branch moved node by node as soon as it is placed.
void layoutMovingEveryNode(TtableauNode &root, int maxColumns)
{
    QList<TtableauNode *> lastInColumn;
    struct Frame {
        TtableauNode *node;
        int column, nextLeaf;
        float bound;
    };
    std::vector<Frame> stack;
    auto enter = [&](TtableauNode *n, int column) {
        n->xx = float(column);
        if (lastInColumn.size() <= column)
            lastInColumn.resize(column + 1, nullptr);
        const float bound = lastInColumn[column] ? lastInColumn[column]->yy + 1 : -100.0f * float(column);
        lastInColumn[column] = n;
        stack.push_back({n, column, 0, bound});
    };
    enter(&root, 0);
    while (!stack.empty()) {
        Frame &f = stack.back();
        const bool deeper = maxColumns < 0 || f.column < maxColumns;
        if (deeper && f.nextLeaf < f.node->Leaves.count()) {
            TtableauNode *leaf = f.node->Leaves.at(f.nextLeaf++);
            enter(leaf, f.column + 1);
            continue;
        }
        const Frame done = f;
        stack.pop_back();
        if (!deeper || done.node->Leaves.isEmpty()) {
            done.node->yy = done.bound;
            continue;
        }
        TreeLayout::centerOverLeaves(*done.node);
        if (done.bound > done.node->yy)
            TreeLayout::shiftBranch(*done.node, done.bound - done.node->yy);
    }
}

// A random tree of `n` nodes: mostly chains and small families, some wide ones.
QList<QList<int>> randomTree(quint32 seed, int n)
{
    QList<QList<int>> leaves(n);
    quint32 state = seed;
    for (int i = 1; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        const int r = int((state >> 8) % 10);
        // Below the node before (a chain), or below one a little further up.
        const int parent = r < 5 ? i - 1 : qMax(0, i - 1 - int((state >> 12) % 6));
        leaves[parent] << i;
    }
    return leaves;
}

} // namespace

// Branches that must move down are moved once at the end, not node by node as they are placed:
// every row must come out as when each branch was moved at once.
TEST(TreeLayout, TheSameRowsAsMovingEveryBranchAtOnce)
{
    for (const quint32 seed : {1u, 2u, 3u, 4u}) {
        for (const int maxColumns : {-1, 4, 12}) {
            SCOPED_TRACE(QStringLiteral("seed %1, columns %2").arg(seed).arg(maxColumns).toStdString());
            const QList<QList<int>> leaves = randomTree(seed, 400);
            Tree moved(leaves), reference(leaves);
            TreeLayout::layoutTree(moved[0], maxColumns);
            layoutMovingEveryNode(reference[0], maxColumns);
            for (int i = 0; i < leaves.size(); ++i) {
                ASSERT_EQ(moved[i].xx, reference[i].xx) << i;
                ASSERT_EQ(moved[i].yy, reference[i].yy) << i;
            }
        }
    }
}
