#include "charts/branch_connections.h"

#include "tableau/tableau_node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace BranchConnections {

namespace {
constexpr float sameDepth = 0.01f;  // depths this close count as equal
constexpr float extendAbove = 0.1f; // a bracket's end is extended only beyond this

bool sameRow(float a, float b) { return std::abs(a - b) < sameDepth; }

// The lines of `n` once the lines below each of its leaves are made and `branches` holds, in leaf
// order, the column each leaf's line must reach; returns the column the line from n's parent must.
float joinLeaves(const TtableauNode &n, std::vector<Tbranch> &branches, const LineMaker &line, Colors::Color prime,
                 Colors::Color other)
{
    const int count = n.Leaves.count();
    bool anyPrime = false, anyOther = false;
    int onRow = -1; // the leaf on the node's own row
    for (int i = 0; i < count; ++i) {
        const TtableauNode *leaf = n.Leaves.at(i);
        anyPrime = anyPrime || leaf->primeBranch;
        anyOther = anyOther || !leaf->primeBranch;
        if (onRow < 0 && sameRow(leaf->yy, n.yy))
            onRow = i;
    }
    const auto leafRow = [&](int index) { return n.Leaves.at(index)->yy; };
    const auto takeOut = [&](int index) {
        branches.erase(std::find_if(branches.begin(), branches.end(), [&](const Tbranch &b) { return b.index == index; }));
    };

    float b = (n.xx + n.Leaves.at(0)->xx) / 2;
    float result;
    if (onRow < 0) {
        if (!n.primeBranch || anyPrime) {
            result = b;
        } else {
            // The name line ends at this node: its children's lines start in grey.
            line(n.xx, n.yy, b, n.yy, other);
            result = n.xx;
        }
    } else {
        const TtableauNode &l = *n.Leaves.at(onRow);
        const float depth = branches[size_t(onRow)].depth;
        b = (n.xx + l.xx) / 2;
        if (l.primeBranch == n.primeBranch) {
            // The parent's line runs straight through this node to where the leaf's line ends.
            result = depth;
            takeOut(onRow);
        } else if (count == 1 || !anyPrime) {
            line(n.xx, n.yy, depth, n.yy, other);
            takeOut(onRow);
            result = n.xx;
        } else {
            result = b;
        }
    }
    if (branches.empty())
        return result;

    if (anyPrime && anyOther) {
        for (const Tbranch &br : branches)
            line(b, leafRow(br.index), br.depth, leafRow(br.index), br.color);
        // The vertical joins every child, the one on the node's own row too when its line was
        // taken over by the parent's.
        const float top = leafRow(0), bottom = leafRow(count - 1);
        if (!sameRow(top, bottom))
            line(b, top, b, bottom, prime);
        return result;
    }

    const Colors::Color color = anyPrime ? prime : other;
    // covered[i]: the gap between leaf i and leaf i + 1 is drawn by a bracket.
    std::vector<bool> covered(size_t(count), false);
    const auto cover = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            covered[size_t(i)] = true;
    };
    // Deepest first; equal depths in leaf order.
    std::vector<Tbranch> byDepth = branches;
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const Tbranch &x, const Tbranch &y) {
        if (std::abs(x.depth - y.depth) < sameDepth)
            return x.index < y.index;
        return x.depth > y.depth;
    });
    std::vector<int> removed;
    for (size_t i = 0; i + 1 < byDepth.size();) {
        size_t j = i + 1;
        while (j < byDepth.size() && byDepth[j].depth == byDepth[i].depth)
            ++j;
        if (j - i >= 2) {
            const Tbranch &first = byDepth[i], &last = byDepth[j - 1];
            line(b, leafRow(first.index), first.depth, leafRow(last.index), color);
            cover(first.index, last.index);
            removed.push_back(first.index);
            removed.push_back(last.index);
        }
        i = j;
    }
    for (int index : removed)
        takeOut(index);
    std::sort(branches.begin(), branches.end(), [](const Tbranch &x, const Tbranch &y) { return x.index < y.index; });
    size_t lo = 0, hi = branches.size();
    while (hi - lo >= 2) {
        const Tbranch &first = branches[lo], &last = branches[hi - 1];
        const float smaller = std::min(first.depth, last.depth), larger = std::max(first.depth, last.depth);
        line(b, leafRow(first.index), smaller, leafRow(last.index), color);
        if (larger - smaller > extendAbove) {
            const float row = leafRow(first.depth > last.depth ? first.index : last.index);
            line(smaller, row, larger, row, color);
        }
        cover(first.index, last.index);
        ++lo;
        --hi;
    }
    if (hi - lo == 1)
        line(b, leafRow(branches[lo].index), branches[lo].depth, leafRow(branches[lo].index), color);
    int firstOpen = -1, lastOpen = -1;
    for (int i = 0; i + 1 < count; ++i)
        if (!covered[size_t(i)]) {
            if (firstOpen < 0)
                firstOpen = i;
            lastOpen = i;
        }
    if (firstOpen >= 0)
        line(b, leafRow(firstOpen), b, leafRow(lastOpen + 1), color);
    return result;
}

} // namespace

float connect(const TtableauNode &node, const LineMaker &line, Colors::Color prime, Colors::Color other)
{
    // Depth first with a stack of its own: a line of thousands of generations must not exhaust the
    // call stack. Each node's leaves are done in order before the node's own lines, as before.
    struct Frame {
        const TtableauNode *node;
        std::vector<Tbranch> branches; // of the leaves done so far
    };
    std::vector<Frame> stack;
    stack.push_back({&node, {}});
    float depth = node.xx;
    while (!stack.empty()) {
        Frame &f = stack.back();
        const int done = int(f.branches.size());
        if (done < f.node->Leaves.count()) {
            const TtableauNode *leaf = f.node->Leaves.at(done);
            if (leaf->Leaves.isEmpty()) {
                f.branches.push_back({leaf->xx, done, leaf->primeBranch ? prime : other});
            } else {
                f.branches.reserve(size_t(f.node->Leaves.count()));
                stack.push_back({leaf, {}});
            }
            continue;
        }
        depth = f.branches.empty() ? f.node->xx : joinLeaves(*f.node, f.branches, line, prime, other);
        const TtableauNode *finished = f.node;
        stack.pop_back();
        if (!stack.empty()) {
            Frame &parent = stack.back();
            parent.branches.push_back({depth, int(parent.branches.size()), finished->primeBranch ? prime : other});
        }
    }
    return depth;
}

} // namespace BranchConnections
