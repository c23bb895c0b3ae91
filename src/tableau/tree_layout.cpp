#include "tableau/tree_layout.h"

#include "tableau/tableau_node.h"

#include <QHash>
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

namespace {

// Sums added to ranges of columns, read per column (a Fenwick tree over the differences).
class ColumnShifts {
public:
    void add(int from, int to, float amount)
    {
        addFrom(from, amount);
        addFrom(to + 1, -amount);
    }
    float at(int column) const
    {
        float sum = 0;
        for (int i = column + 1; i > 0; i -= i & -i)
            sum += i < int(m_tree.size()) ? m_tree[size_t(i)] : 0.0f;
        return sum;
    }

private:
    void addFrom(int column, float amount)
    {
        if (int(m_tree.size()) <= column + 1)
            m_tree.resize(size_t(column + 2) * 2, 0.0f);
        for (int i = column + 1; i < int(m_tree.size()); i += i & -i)
            m_tree[size_t(i)] += amount;
    }
    std::vector<float> m_tree;
};

} // namespace

void layoutTree(TtableauNode &root, int maxColumns)
{
    // A branch that must move down is not moved node by node when it is placed (a line of
    // thousands of generations would move its whole length at every generation): the amount is
    // noted on its top node and the nodes below get it in one walk at the end. While the layout
    // runs, only the last node placed in each column is read below its top again, for the bound
    // of the next node of that column; its row is its own plus what the branches holding it moved
    // since it was placed, which the column sums keep.
    struct Frame {
        TtableauNode *node;
        int column;
        int nextLeaf;
        float bound;
        int deepest; // the deepest column placed below the node
    };
    QList<TtableauNode *> lastInColumn; // the node placed last in each column
    std::vector<float> shiftedWhenPlaced; // the column's sum when that node was placed
    ColumnShifts columnShifts;
    std::vector<std::pair<TtableauNode *, float>> moved; // branch tops and the amounts below them
    std::vector<Frame> stack;
    auto enter = [&](TtableauNode *n, int column) {
        n->xx = float(column);
        if (lastInColumn.size() <= column) {
            lastInColumn.resize(column + 1, nullptr);
            shiftedWhenPlaced.resize(size_t(column) + 1, 0.0f);
        }
        const TtableauNode *last = lastInColumn[column];
        const float bound = last ? last->yy + (columnShifts.at(column) - shiftedWhenPlaced[size_t(column)]) + 1
                                 : -100.0f * float(column);
        lastInColumn[column] = n;
        stack.push_back({n, column, 0, bound, column});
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
        if (!stack.empty())
            stack.back().deepest = qMax(stack.back().deepest, done.deepest);
        // The node is the last placed in its column until its parent is done (its later
        // siblings' branches move columns below it only).
        shiftedWhenPlaced[size_t(done.column)] = columnShifts.at(done.column);
        if (!deeper || done.node->Leaves.isEmpty()) {
            done.node->yy = done.bound;
            continue;
        }
        centerOverLeaves(*done.node);
        if (done.bound > done.node->yy) {
            const float amount = done.bound - done.node->yy;
            done.node->yy += amount;
            if (done.deepest > done.column) {
                moved.emplace_back(done.node, amount);
                columnShifts.add(done.column + 1, done.deepest, amount);
            }
        }
    }
    if (moved.empty())
        return;
    // Each node below a moved top gets the amounts of its moved ancestors (the nodes deeper than
    // the limit too, as when branches were moved node by node).
    QHash<const TtableauNode *, float> amounts;
    amounts.reserve(qsizetype(moved.size()));
    for (const auto &[node, amount] : moved)
        amounts.insert(node, amount);
    struct Pending {
        TtableauNode *node;
        int column;
    };
    struct Above {
        int column;
        float sum; // the amounts of this moved ancestor and those above it
    };
    std::vector<Pending> todo{{&root, 0}};
    std::vector<Above> above;
    while (!todo.empty()) {
        const Pending p = todo.back();
        todo.pop_back();
        while (!above.empty() && above.back().column >= p.column)
            above.pop_back();
        if (!above.empty())
            p.node->yy += above.back().sum;
        if (const auto it = amounts.constFind(p.node); it != amounts.cend())
            above.push_back({p.column, *it + (above.empty() ? 0.0f : above.back().sum)});
        for (TtableauNode *leaf : p.node->Leaves)
            todo.push_back({leaf, p.column + 1});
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
