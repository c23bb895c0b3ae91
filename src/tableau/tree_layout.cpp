#include "tableau/tree_layout.h"

#include "tableau/tableau_node.h"

#include <QList>

#include <limits>
#include <vector>

namespace TreeLayout {

namespace {
bool hasLeaves(const TtableauNode *n) { return !n->Leaves.isEmpty(); }
} // namespace

void shiftBranch(TtableauNode &node, float amount)
{
    // An explicit stack: a long chain of single ancestors must not exhaust the call stack.
    std::vector<TtableauNode *> todo{&node};
    while (!todo.empty()) {
        TtableauNode *n = todo.back();
        todo.pop_back();
        n->yy += amount;
        for (TtableauNode *leaf : n->Leaves)
            todo.push_back(leaf);
    }
}

void centerOverLeaves(TtableauNode &node)
{
    const TleafList &leaves = node.Leaves;
    const int k = leaves.count();
    if (k == 0)
        return;
    node.yy = (leaves.at(0)->yy + leaves.at(k - 1)->yy) / 2;
    int first = 0;
    while (first < k && !hasLeaves(leaves.at(first)))
        ++first;
    if (first < k) {
        // Leafless leaves before the first leaf with leaves close up on the rows just above it.
        for (int j = 0; j < first; ++j)
            leaves.at(j)->yy = leaves.at(first)->yy - float(first - j);
        // Between two leaves with leaves the leafless ones are spread evenly.
        int previous = first;
        for (int q = first + 1; q < k; ++q) {
            if (!hasLeaves(leaves.at(q)))
                continue;
            const int between = q - previous - 1;
            if (between > 0) {
                const float gap = (leaves.at(q)->yy - leaves.at(previous)->yy) / float(between + 1);
                for (int j = previous + 1; j < q; ++j)
                    leaves.at(j)->yy = leaves.at(previous)->yy + gap * float(j - previous);
            }
            previous = q;
        }
        node.yy = (leaves.at(0)->yy + leaves.at(k - 1)->yy) / 2;
    }
    for (const TtableauNode *leaf : leaves) {
        if (qAbs(leaf->yy - node.yy) < 0.2f) {
            node.yy = leaf->yy;
            break;
        }
    }
}

void layoutTree(TtableauNode &root, int maxColumns)
{
    struct Frame {
        TtableauNode *node;
        int column;
        int nextLeaf;
        float bound;
    };
    QList<TtableauNode *> lastInColumn; // the node placed last in each column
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
        centerOverLeaves(*done.node);
        if (done.bound > done.node->yy)
            shiftBranch(*done.node, done.bound - done.node->yy);
    }
}

Extent normalizeTree(TtableauNode &root)
{
    float maxColumn = 0;
    float minRow = std::numeric_limits<float>::max();
    float maxRow = std::numeric_limits<float>::lowest();
    bool any = false;
    // The nodes met are kept, so that the shift below needs no second walk through the tree.
    std::vector<TtableauNode *> met;
    std::vector<TtableauNode *> todo{&root};
    while (!todo.empty()) {
        TtableauNode *n = todo.back();
        todo.pop_back();
        met.push_back(n);
        if (n->visible) {
            any = true;
            maxColumn = qMax(maxColumn, n->xx);
            minRow = qMin(minRow, n->yy);
            maxRow = qMax(maxRow, n->yy);
        }
        for (TtableauNode *leaf : n->Leaves)
            todo.push_back(leaf);
    }
    if (!any)
        return {};
    const float amount = -minRow;
    for (TtableauNode *n : met)
        n->yy += amount;
    return {maxColumn, maxRow - minRow};
}

} // namespace TreeLayout
