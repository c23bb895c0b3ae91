// The ancestor and descendant trees: the proband at the foot of the trunk, the crown scaled into
// 800 x 500 pixels, the cut at the generation that still fits with grey stubs for the hidden
// persons, and boxes falling onto each other moved apart.
#include "pedigree_world.h"

#include "charts/ancestor_tree.h"
#include "charts/descendant_tree.h"
#include "settings/globals.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainter>

#include <algorithm>

namespace {

// A father with `children` children, each with `grandchildren` children, each of those with
// `greatGrandchildren` children ("I1" the proband).
QString descendantRecords(int children, int grandchildren, int greatGrandchildren)
{
    QList<PedigreeRow> rows{{"I1", "M", "", ""}};
    int next = 2;
    QList<QString> generation{"I1"};
    for (const int count : {children, grandchildren, greatGrandchildren}) {
        QList<QString> born;
        for (const QString &parent : generation)
            for (int i = 0; i < count; ++i) {
                const QString id = QStringLiteral("I%1").arg(next++);
                rows.append({id, QStringLiteral("M"), parent, QString()});
                born << id;
            }
        generation = born;
    }
    return pedigreeRecords(rows);
}

int greyStubs(const TtableauArea &chart)
{
    return int(std::count_if(chart.connections.begin(), chart.connections.end(), [](const TdrawConnection *c) {
        return c->connectType == ctFreeLine && c->color == Colors::rgb(128, 128, 128);
    }));
}

template <class Chart>
void buildChart(ChartWorld<Chart> &w, const QString &records, const char *focus)
{
    w.open(records);
    w.chart->parentSize = QSize(0, 0);
    w.build(focus);
}

} // namespace

// A proband alone lies at the centre point (left margin + 450, top margin + 500); with one parent
// or one child (a single row) the second box lies 800 / 1.1 pixels to the right and the picture
// keeps a normal size (the row's extent starts at the proband's column 0).
TEST(CrownTree, ProbandAloneOrWithOneRelativeGivesANormalPicture)
{
    const QString alone = pedigreeRecords({{"I1", "M", "", ""}});
    const QString parentAndChild = pedigreeRecords({{"I1", "M", "", ""}, {"I2", "F", "I1", ""}});
    struct Case {
        const char *name;
        QString records;
        const char *focus;
        bool ancestors;
        int nodes;
    } cases[] = {{"descendant alone", alone, "I1", false, 1},
                 {"ancestor alone", alone, "I1", true, 1},
                 {"one child", parentAndChild, "I1", false, 2},
                 {"one parent", parentAndChild, "I2", true, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TtableauArea *chart = nullptr;
        ChartWorld<TdescendantTree> d;
        ChartWorld<TancestorTree> a;
        if (c.ancestors) {
            buildChart(a, c.records, c.focus);
            chart = a.chart.get();
        } else {
            buildChart(d, c.records, c.focus);
            chart = d.chart.get();
        }
        ASSERT_EQ(chart->Nodes.count(), c.nodes);
        const TtableauNode &root = *chart->Nodes.at(0);
        EXPECT_EQ(QPoint(root.xP, root.yP), QPoint(490, 660));
        if (c.nodes == 2) {
            const TtableauNode &other = *chart->Nodes.at(1);
            EXPECT_EQ(QPoint(other.xP, other.yP), QPoint(490 + 727, 660));
            EXPECT_EQ(chart->connections.count(), 1);
        }
        EXPECT_LT(chart->paintSize.width(), 1600);
        EXPECT_LT(chart->paintSize.height(), 800);
    }
}

// Three children with four children each: the crown spans 800 x 500 pixels above the proband, the
// lines thicken toward the trunk, and the coloured blobs are drawn when the background is erased.
TEST(CrownTree, CrownSpreadsOverEightHundredByFiveHundredPixels)
{
    ChartWorld<TdescendantTree> w;
    buildChart(w, descendantRecords(3, 4, 0), "I1");
    ASSERT_EQ(w.chart->Nodes.count(), 1 + 3 + 12);
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const TtableauNode *n : w.chart->Nodes) {
        left = std::min(left, n->xP);
        right = std::max(right, n->xP);
        top = std::min(top, n->yP);
        bottom = std::max(bottom, n->yP);
        EXPECT_EQ(n->hiddenChildren, 0);
    }
    EXPECT_NEAR(right - left, 800, 80);
    EXPECT_LE(right - left, 800);
    EXPECT_EQ(bottom, 660); // the proband at the foot
    EXPECT_NEAR(bottom - top, 500, 50);
    EXPECT_LE(bottom - top, 500);
    EXPECT_GE(left, w.chart->fLeftMargin);
    EXPECT_GE(top, w.chart->fTopMargin);
    EXPECT_TRUE(QRect(QPoint(0, 0), w.chart->paintSize).contains(QRect(left, top, right - left, bottom - top)));
    // Lines to the children of the proband are 2 wide, to the grandchildren 1.
    for (const TdrawConnection *c : w.chart->connections) {
        const bool fromChild = std::any_of(w.chart->Nodes.begin(), w.chart->Nodes.end(), [&](const TtableauNode *n) {
            return n->GenNr == 2 && n->xP == c->xP && n->yP == c->yP;
        });
        EXPECT_EQ(c->strength, fromChild ? 2 : 1);
    }
    EXPECT_EQ(greyStubs(*w.chart), 0);

    // The blobs in the settings' colours, the top one beyond its box.
    w.f.p.globals.StemColor = w.f.p.globals.LeavesColor = Colors::rgb(10, 200, 30);
    QImage image(w.chart->paintSize, QImage::Format_RGB32);
    QPainter painter(&image);
    w.chart->drawAll(painter);
    painter.end();
    const TtableauNode &highest = **std::min_element(w.chart->Nodes.begin(), w.chart->Nodes.end(),
                                                     [](const TtableauNode *a, const TtableauNode *b) { return a->yP < b->yP; });
    EXPECT_EQ(image.pixelColor(highest.xP, highest.yP - w.chart->fBoxH), QColor(10, 200, 30));
}

// Three children with 20 children each with 3 children: the grandchildren's rows would span more
// than 120, so the tree stops at the children, each with 20 grey stubs; with two generations set
// the same cut is made on request.
TEST(CrownTree, TreeIsCutAtTheLastGenerationThatFitsWithStubsForTheHidden)
{
    for (const int generations : {0, 2}) {
        SCOPED_TRACE(generations);
        ChartWorld<TdescendantTree> w;
        w.open(descendantRecords(3, 20, 3));
        w.chart->NrOfGenerations = generations;
        w.build("I1");
        ASSERT_EQ(w.chart->Nodes.count(), 4);
        for (const TtableauNode *n : w.chart->Nodes) {
            EXPECT_TRUE(n->Leaves.isEmpty() || n->GenNr == 1);
            EXPECT_EQ(n->hiddenChildren, n->GenNr == 2 ? 20 : 0);
        }
        EXPECT_EQ(greyStubs(*w.chart), 60);
        // The stubs fan out from their node, as long as half a box is wide at most.
        for (const TdrawConnection *c : w.chart->connections) {
            if (c->color != Colors::rgb(128, 128, 128))
                continue;
            EXPECT_TRUE(std::any_of(w.chart->Nodes.begin(), w.chart->Nodes.end(),
                                    [&](const TtableauNode *n) { return n->hiddenChildren && n->xP == c->xP && n->yP == c->yP; }));
            EXPECT_LE(QLineF(c->xP, c->yP, c->xP1, c->yP1).length(), 1.75 * w.chart->fBoxW / 2 + 2);
        }
    }
}

// Ancestors too: a proband with four generations of ancestors, cut at two, leaves stubs for the
// grandparents.
TEST(CrownTree, AncestorTreeCutsWithStubsForHiddenParents)
{
    ChartWorld<TancestorTree> w;
    w.open(pedigreeRecords({{"I1", "M", "I2", "I3"}, {"I2", "M", "I4", "I5"}, {"I3", "F", "I6", ""},
                            {"I4", "M", "", ""}, {"I5", "F", "", ""}, {"I6", "M", "", ""}}));
    w.chart->NrOfGenerations = 2;
    w.build("I1");
    ASSERT_EQ(w.chart->Nodes.count(), 3);
    EXPECT_EQ(w.node("I2")->hiddenChildren, 2);
    EXPECT_EQ(w.node("I3")->hiddenChildren, 1);
    EXPECT_EQ(greyStubs(*w.chart), 3);
}

// A box on (or nearly on) the one before it in the list moves 0.8 box heights away from it: down
// when level or lower, up when higher; one clear of it stays, and the last box never moves.
TEST(CrownTree, OverlappingBoxesAreNudgedApart)
{
    ChartWorld<TdescendantTree> w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    TdescendantTree &chart = *w.chart;
    chart.fBoxW = 80;
    chart.fBoxH = 20;
    chart.Yscale = 2;
    chart.yC = 100;
    const struct {
        int x, y;
        int expected;
    } boxes[] = {
        {100, 100, 100}, // the first stays
        {120, 100, 116}, // level: down by 16
        {150, 110, 94},  // above the moved one (116): up
        {150, 100, 116}, // below that (94): down
        {300, 104, 104}, // 150 pixels to the right: clear
        {300, 104, 104}, // on it, but the last one stays
    };
    for (const auto &b : boxes) {
        TtableauNode *n = chart.newNode(0, 0, 0, QStringLiteral("x"), nullptr, nullptr);
        n->xP = b.x;
        n->yP = b.y;
    }
    CrownTree::nudgeOverlaps(chart);
    for (int i = 0; i < chart.Nodes.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart.Nodes.at(i)->yP, boxes[i].expected);
        // A move is kept in layout units too, so that scaling again keeps it.
        if (boxes[i].expected != boxes[i].y) {
            EXPECT_FLOAT_EQ(chart.Nodes.at(i)->yy * chart.Yscale + float(chart.yC), float(boxes[i].expected));
        }
    }
}

// The traced descendant's path to the proband is highlighted, step by step, beneath the tree lines.
TEST(CrownTree, TracedDescendantsPathIsHighlightedBeneathTheLines)
{
    ChartWorld<TdescendantTree> w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}, {"I2", "M", "I1", ""}, {"I3", "F", "I2", ""}, {"I4", "M", "I1", ""}}));
    w.f.p.globals.traceID = QStringLiteral("I3");
    w.build("I1");
    QStringList kinds;
    for (const TdrawConnection *c : w.chart->connections)
        kinds << (c->connectType == ctHighlight ? QStringLiteral("mark") : QStringLiteral("line"));
    EXPECT_EQ(kinds, QStringList({"mark", "mark", "line", "line", "line"}));
    const TdrawConnection &first = *w.chart->connections.at(0);
    EXPECT_EQ(QPoint(first.xP, first.yP), QPoint(w.node("I3")->xP, w.node("I3")->yP));
    EXPECT_EQ(QPoint(first.xP1, first.yP1), QPoint(w.node("I2")->xP, w.node("I2")->yP));
}
