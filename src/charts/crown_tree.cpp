#include "charts/crown_tree.h"

#include "model/individual.h"
#include "settings/globals.h"
#include "tableau/tableau_area.h"
#include "tableau/tableau_node.h"
#include "tableau/tree_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace CrownTree {

namespace {

constexpr float maxSpread = 120; // rows the automatically chosen generations may span
constexpr float step = 0.1f;     // the smoothing's step in rows

float radius(int generation, int generations)
{
    const double q = double(generation - 1) / double(std::max(1, generations));
    return float(std::sqrt(7 * q) + 3 * q);
}

// The index past the last node of each generation (Nodes lists the generations in order); entry g
// for generation g, entry 0 is 0.
std::vector<int> generationEnds(const TtableauArea &tableau)
{
    std::vector<int> ends{0};
    for (int i = 0; i < tableau.Nodes.count(); ++i) {
        const int g = tableau.Nodes.at(i)->GenNr;
        while (int(ends.size()) <= g)
            ends.push_back(i);
        ends[g] = i + 1;
    }
    return ends;
}

// Largest minus smallest rounded row of the nodes of generations up to `generation`.
float rowSpread(const TtableauArea &tableau, const std::vector<int> &ends, int generation)
{
    const int end = ends[std::min<size_t>(generation, ends.size() - 1)];
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (int i = 0; i < end; ++i) {
        const float row = std::round(tableau.Nodes.at(i)->yy);
        low = std::min(low, row);
        high = std::max(high, row);
    }
    return end > 0 ? high - low : 0;
}

// The generations shown, the tree laid out for them. Automatically: the largest count whose trial
// layout keeps the rows of its generations within maxSpread. Each trial costs a walk over the nodes
// it lays out; the count is searched by doubling and halving, so a long chain of generations costs
// a few walks rather than one per generation. (Adding a generation never narrows the rows above.)
int layOutGenerations(TtableauArea &tableau, TtableauNode &root)
{
    const int last = tableau.Nodes.at(tableau.Nodes.count() - 1)->GenNr;
    if (tableau.NrOfGenerations > 0) {
        const int g = std::min(tableau.NrOfGenerations, last);
        TreeLayout::layoutTree(root, g - 1);
        return g;
    }
    const std::vector<int> ends = generationEnds(tableau);
    const auto fits = [&](int i) {
        TreeLayout::layoutTree(root, i);
        return rowSpread(tableau, ends, i) <= maxSpread;
    };
    int good = 1, bad = last + 1; // generation 1 alone always fits
    for (int i = 2; i <= last; i *= 2) {
        if (!fits(i)) {
            bad = i;
            break;
        }
        good = i;
    }
    if (bad > last && good < last) {
        if (fits(last))
            good = last;
        else
            bad = last;
    }
    while (bad - good > 1) {
        const int middle = (good + bad) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    TreeLayout::layoutTree(root, good - 1);
    return good;
}

// Removes the generations below G; each node of generation G keeps the number of its leaves.
void cut(TtableauArea &tableau, int generations)
{
    std::vector<TtableauNode *> hidden;
    for (TtableauNode *node : tableau.Nodes) {
        node->hiddenChildren = 0;
        if (node->GenNr == generations) {
            node->hiddenChildren = node->Leaves.count();
            for (TtableauNode *leaf : node->Leaves)
                hidden.push_back(leaf);
        }
    }
    if (!hidden.empty())
        tableau.Nodes.removeBranches(hidden);
}

void place(TtableauNode &node, float rows, int generations)
{
    const QPointF p = crownPoint(node.originalY, rows, node.GenNr, generations);
    node.xx = float(p.x());
    node.yy = float(p.y());
}

void placeAll(TtableauArea &tableau, float rows, int generations)
{
    for (TtableauNode *node : tableau.Nodes)
        place(*node, rows, generations);
}

// Squared distances from the node's crown point at row `row` to its leaves and its stem.
double cost(const TtableauNode &node, float row, float rows, int generations)
{
    const QPointF p = crownPoint(row, rows, node.GenNr, generations);
    double sum = 0;
    const auto add = [&](const TtableauNode *other) {
        const double dx = p.x() - other->xx, dy = p.y() - other->yy;
        sum += dx * dx + dy * dy;
    };
    for (const TtableauNode *leaf : node.Leaves)
        add(leaf);
    if (node.Stem)
        add(node.Stem);
    return sum;
}

// Moves a node with leaves toward its leaves and stem within [low, high]: up while the cost does not
// grow; when that gains nothing, down instead.
void smoothNode(TtableauNode &node, float low, float high, float rows, int generations)
{
    if (high - low < 0.2f)
        return;
    const float start = node.originalY;
    const double startCost = cost(node, start, rows, generations);
    float row = start;
    double current = startCost;
    while (row < high) {
        const float next = std::min(high, row + step);
        const double c = cost(node, next, rows, generations);
        if (c > current)
            break;
        row = next;
        current = c;
    }
    if (current == startCost) {
        row = start;
        while (row > low) {
            const float next = std::max(low, row - step);
            const double c = cost(node, next, rows, generations);
            if (c > current)
                break;
            row = next;
            current = c;
        }
    }
    node.originalY = row;
    place(node, rows, generations);
}

// The leafless leaves between a node's first leaf (or a leaf with leaves) and its next leaf with
// leaves, spread evenly between the two.
void spreadLeafless(TtableauArea &tableau)
{
    for (TtableauNode *node : tableau.Nodes) {
        const TleafList &leaves = node->Leaves;
        int anchor = 0;
        for (int q = 1; q < leaves.count(); ++q) {
            if (leaves.at(q)->Leaves.isEmpty())
                continue;
            const int between = q - anchor - 1;
            const float a = leaves.at(anchor)->originalY, b = leaves.at(q)->originalY;
            for (int j = anchor + 1; j < q; ++j)
                leaves.at(j)->originalY = a + float(j - anchor) * (b - a) / float(between + 1);
            anchor = q;
        }
    }
}

void smooth(TtableauArea &tableau, float rows, int generations)
{
    const std::vector<int> ends = generationEnds(tableau);
    for (int g = generations - 1; g >= 1; --g) {
        if (g >= int(ends.size()))
            continue;
        const int begin = ends[g - 1], end = ends[g];
        for (int pass = 0; pass < 2; ++pass) {
            const bool forward = pass == 0;
            for (int k = 0; k < end - begin; ++k) {
                const int i = forward ? begin + k : end - 1 - k;
                TtableauNode &node = *tableau.Nodes.at(i);
                if (node.Leaves.isEmpty())
                    continue;
                const float low = i > begin ? tableau.Nodes.at(i - 1)->originalY + 1
                                            : (forward ? node.originalY - 1 : -1.0f);
                const float high = i + 1 < end ? tableau.Nodes.at(i + 1)->originalY - 1 : node.originalY + 1;
                smoothNode(node, low, high, rows, generations);
            }
        }
        spreadLeafless(tableau);
        placeAll(tableau, rows, generations);
    }
}

// The leafless leaves outside the outermost branches, fanned out beyond them along both edges of
// the crown, so that the outer twigs do not bunch up against the first and last branch.
void spreadTwigs(TtableauNode &root, int generations)
{
    for (const bool first : {true, false}) {
        for (TtableauNode *node = &root; node && node->GenNr < generations - 1;) {
            const TleafList &leaves = node->Leaves;
            const int k = leaves.count();
            int branch = -1;
            for (int q = 0; q < k && branch < 0; ++q) {
                const int i = first ? q : k - 1 - q;
                if (!leaves.at(i)->Leaves.isEmpty())
                    branch = i;
            }
            if (branch < 0)
                break;
            const float pitch = std::max(1.0f, 7.0f / float(node->GenNr + 1));
            const float at = leaves.at(branch)->originalY;
            if (first)
                for (int j = 0; j < branch; ++j)
                    leaves.at(j)->originalY = at - float(branch - j) * pitch;
            else
                for (int j = branch + 1; j < k; ++j)
                    leaves.at(j)->originalY = at + float(j - branch) * pitch;
            node = leaves.at(branch);
        }
    }
}

void makeLines(TtableauArea &tableau, const Options &options)
{
    if (!options.traceID.isEmpty())
        for (const TtableauNode *node : tableau.Nodes)
            if (node->reference && node->reference->ID == options.traceID)
                for (const TtableauNode *n = node; n->Stem; n = n->Stem)
                    tableau.newLine(n->xx, n->yy, n->Stem->xx, n->Stem->yy)->connectType = ctHighlight;
    const int last = tableau.Nodes.at(tableau.Nodes.count() - 1)->GenNr;
    for (const TtableauNode *node : tableau.Nodes) {
        if (!node->Stem)
            continue;
        TdrawConnection *line = tableau.newLine(node->xx, node->yy, node->Stem->xx, node->Stem->yy);
        line->connectType = ctFreeLine;
        line->strength = last - node->GenNr + 1;
    }
    // The hidden parents or children: short grey stubs fanned out in the node's direction from
    // the proband, 10 degrees apart.
    const TtableauNode &root = *tableau.Nodes.at(0);
    for (const TtableauNode *node : tableau.Nodes) {
        const int k = node->hiddenChildren;
        if (k <= 0)
            continue;
        const double dx = node->xP - root.xP, dy = node->yP - root.yP;
        const double b = std::abs(dx) < 1e-4 ? -std::numbers::pi / 2 : std::atan2(dy, dx);
        const double f = std::hypot(1.75 * std::cos(b), std::sin(b)) * tableau.fBoxW * 0.5;
        const double degree = std::numbers::pi / 180;
        const double start = b - (options.ancestors ? k : k - 1) * 5 * degree;
        for (int j = 0; j < k; ++j) {
            const double a = start + j * 10 * degree;
            const float x1 = node->xx + float(std::lround(f * std::cos(a))) / tableau.Xscale;
            const float y1 = node->yy + float(std::lround(f * std::sin(a))) / tableau.Yscale;
            TdrawConnection *stub = tableau.newLine(node->xx, node->yy, x1, y1);
            stub->connectType = ctFreeLine;
            stub->color = Colors::rgb(128, 128, 128);
        }
    }
}

// The paint box: at least the visible part, and whatever the boxes, their blobs, the lines and the
// labels cover, with a margin beyond them.
void sizePaintBox(TtableauArea &tableau)
{
    int right = 0, bottom = 0;
    for (const TtableauNode *node : tableau.Nodes) {
        const int lines = int(node->txt.count(QLatin1String("<br>"), Qt::CaseInsensitive)) + 1;
        right = std::max(right, node->xP + tableau.fBoxW / 2);
        // The coloured blob round the box, the trunk's round the proband too (it may reach the
        // bottom edge, as the ground, but is not cut off at the side).
        if (node->GenNr >= 1)
            right = std::max(right, node->xP + int(std::lround(5.0 * tableau.fBoxW / node->GenNr)));
        bottom = std::max(bottom, node->yP + tableau.fBoxH * lines / 2);
    }
    for (const TdrawConnection *c : tableau.connections) {
        right = std::max(right, c->extent().right());
        bottom = std::max(bottom, c->extent().bottom());
    }
    const QRect labels = tableau.labelsExtent();
    if (!labels.isEmpty()) {
        right = std::max(right, labels.right());
        bottom = std::max(bottom, labels.bottom());
    }
    const int border = std::max(TtableauArea::labelBorder, tableau.fLeftMargin);
    tableau.paintSize = QSize(std::max(tableau.parentSize.width(), right + border),
                              std::max(tableau.parentSize.height(), bottom + border));
}

} // namespace

TreeColors treeColorsOf(const TtableauArea &tableau, bool on)
{
    const Tglobals *globals = tableau.context().globals;
    return {on, globals ? globals->StemColor : defaultStemColor, globals ? globals->LeavesColor : defaultLeavesColor};
}

QPointF crownPoint(float row, float rows, int generation, int generations)
{
    const double rho = radius(generation, generations);
    const double e = rows > 0 ? 2.0 * row / rows - 1 : 0;
    const double theta = e * std::numbers::pi / 2 + 0.2 * std::sin(e * std::numbers::pi);
    return QPointF(2 * rho * std::sin(theta), -2.5 * rho * std::cos(theta));
}

void nudgeOverlaps(TtableauArea &tableau)
{
    const int shift = int(std::lround(0.8 * tableau.fBoxH));
    for (int i = 1; i + 1 < tableau.Nodes.count(); ++i) {
        const TtableauNode &before = *tableau.Nodes.at(i - 1);
        TtableauNode &node = *tableau.Nodes.at(i);
        const int dy = node.yP - before.yP;
        if (std::abs(dy) <= 0.6 * tableau.fBoxH && std::abs(node.xP - before.xP) <= 0.6 * tableau.fBoxW) {
            node.yP += dy < 0 ? -shift : shift;
            // Kept in layout units too, so that scaling again keeps the move.
            node.yy = float(node.yP - tableau.yC) / tableau.Yscale;
        }
    }
}

void build(TtableauArea &tableau, const Options &options)
{
    if (tableau.Nodes.isEmpty())
        return;
    TtableauNode &root = *tableau.Nodes.at(0);
    const int generations = layOutGenerations(tableau, root);
    cut(tableau, generations);
    const TreeLayout::Extent extent = TreeLayout::normalizeTree(root);
    for (TtableauNode *node : tableau.Nodes)
        node->originalY = node->yy;

    // A tree of one row (the proband alone, or a chain of single parents or children) stays on its
    // row, from the proband's column 0 to the last one.
    float minX = 0, maxX = extent.maxColumn, minY = 0, maxY = 0;
    const float rows = extent.maxRow;
    if (rows > 0) {
        placeAll(tableau, rows, generations);
        smooth(tableau, rows, generations);
        spreadTwigs(root, generations);
        // Smoothing and spreading may take rows beyond the first and the last one: the crown spans
        // the rows as they now lie, so that no box hangs below the proband's level.
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (const TtableauNode *node : tableau.Nodes) {
            low = std::min(low, node->originalY);
            high = std::max(high, node->originalY);
        }
        for (TtableauNode *node : tableau.Nodes)
            node->originalY -= low;
        placeAll(tableau, high - low, generations);
        minX = minY = std::numeric_limits<float>::max();
        maxX = maxY = std::numeric_limits<float>::lowest();
        for (const TtableauNode *node : tableau.Nodes) {
            minX = std::min(minX, node->xx);
            maxX = std::max(maxX, node->xx);
            minY = std::min(minY, node->yy);
            maxY = std::max(maxY, node->yy);
        }
    }
    tableau.Xscale = 800 / (maxX - minX + 0.1f);
    tableau.Yscale = 500 / (maxY - minY + 0.1f);
    tableau.xC = tableau.fLeftMargin + 450;
    tableau.yC = tableau.fTopMargin + 500;
    // A crown leaning to one side must not reach beyond the left margin.
    tableau.xC = std::max(tableau.xC, tableau.fLeftMargin + tableau.fBoxW / 2 - int(std::lround(minX * tableau.Xscale)));
    tableau.scaleElements();
    nudgeOverlaps(tableau);
    makeLines(tableau, options);
    tableau.scaleElements();
    sizePaintBox(tableau);
}

} // namespace CrownTree
