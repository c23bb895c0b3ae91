// The ancestor and descendant circles on GEDCOMs made from record lines (default box 80 x 16,
// horizontal spacing 40, margins 40 and 160; fake metric of 7 pixels a character).
#include "pedigree_world.h"

#include "charts/circle_drawing.h"
#include "charts/genealogy_circle.h"
#include "charts/pedigree_circle.h"
#include "charts/tableau_set.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CircleDrawing::rad;
using PedigreeCircleWorld = ChartWorld<TpedigreeCircle>;
using GenealogyCircleWorld = ChartWorld<TgenealogyCircle>;

// I1 and its fathers' line: I2 is I1's father, I3 I2's father, ... up to I<n>.
QList<PedigreeRow> fathersLine(int n)
{
    QList<PedigreeRow> rows;
    for (int i = 1; i <= n; ++i)
        rows << PedigreeRow{QStringLiteral("I%1").arg(i), QStringLiteral("M"), i < n ? QStringLiteral("I%1").arg(i + 1) : QString(), QString()};
    return rows;
}

// The pixel at radius r and angle a (degrees) around the chart's centre.
QPoint polar(const TpaintArea &chart, double r, double degrees)
{
    return QPoint(chart.xC + int(std::lround(r * std::cos(rad(degrees)))), chart.yC - int(std::lround(r * std::sin(rad(degrees)))));
}

QImage drawn(TtableauArea &chart)
{
    QImage image(chart.paintSize, QImage::Format_RGB32);
    QPainter painter(&image);
    chart.drawAll(painter);
    return image;
}

} // namespace

TEST(PedigreeCircle, RingsWidenByGenerationAndTheCentreDiscIsTheRoot)
{
    PedigreeCircleWorld w;
    w.open(pedigreeRecords(fathersLine(10)));
    w.build("I1");
    // Generation, inner and outer radius: widths 80, 80, x1.2, x1.2, x1.45, x1.2, x1.2, unchanged,
    // divided by 1.5, each ring starting 40 % of its predecessor's width beyond it.
    const std::tuple<const char *, int, int> rings[] = {
        {"I1", 0, 104},      {"I2", 130, 210},    {"I3", 242, 322},    {"I4", 354, 450},    {"I5", 488, 603},
        {"I6", 649, 816},    {"I7", 883, 1083},   {"I8", 1163, 1403},  {"I9", 1499, 1739},  {"I10", 1835, 1995},
    };
    for (const auto &[id, rin, rout] : rings) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(w.node(id));
        EXPECT_EQ(w.node(id)->Rin, rin);
        EXPECT_EQ(w.node(id)->Rout, rout);
    }
    // Fathers take the larger angles: the first from 92.4 to 210 degrees, the next the half
    // beyond the gap of 2 % of that.
    EXPECT_NEAR(w.node("I2")->aCenter, rad(92.4), 1e-9);
    EXPECT_NEAR(w.node("I2")->aOuter, rad(210), 1e-9);
    EXPECT_NEAR(w.node("I3")->aCenter, rad(151.2 + 1.176), 1e-9);
    EXPECT_NEAR(w.node("I3")->aOuter, rad(210), 1e-9);
    EXPECT_EQ(w.chart->connections.count(), 0);
}

TEST(PedigreeCircle, OnlyAMotherLeavesTheFathersHalfEmpty)
{
    PedigreeCircleWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", "I3"}, {"I3", "F", "", ""}}));
    w.build("I1");
    const TtableauNode &mother = *w.node("I3");
    EXPECT_NEAR(mother.aCenter, rad(87.6), 1e-9);
    EXPECT_NEAR(mother.aOuter, rad(-30), 1e-9);
    const int ring = (mother.Rin + mother.Rout) / 2;
    const QPoint inFathersHalf = polar(*w.chart, ring, 150), inMothersHalf = polar(*w.chart, ring, 30);
    EXPECT_EQ(w.chart->PointsInBox(inFathersHalf.x(), inFathersHalf.y()), -1);
    EXPECT_EQ(w.chart->PointsInBox(inMothersHalf.x(), inMothersHalf.y()), w.chart->Nodes.indexOf(&mother));
    const QImage image = drawn(*w.chart);
    // Nothing is drawn there: the picture does not even reach so far.
    EXPECT_FALSE(image.rect().contains(inFathersHalf) && image.pixel(inFathersHalf) != QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(inMothersHalf), image.pixel(polar(*w.chart, ring, 10)));
    EXPECT_NE(image.pixel(inMothersHalf), QColor(Qt::white).rgb());
}

// The parents' marriage year stands between the disc and their ring; a published picture leaves it
// out when the privacy rules hide the couple.
TEST(PedigreeCircle, APublishedPictureShowsNoMarriageYearOfAHiddenCouple)
{
    PedigreeCircleWorld w;
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Child /Test/\n1 SEX M\n1 BIRT\n2 DATE 1950\n1 DEAT\n2 DATE 1960\n1 FAMC @F1@\n"
                          "0 @I2@ INDI\n1 NAME Dad /Test/\n1 SEX M\n1 BIRT\n2 DATE 1930\n1 FAMS @F1@\n"
                          "0 @I3@ INDI\n1 NAME Mum /Test/\n1 SEX F\n1 BIRT\n2 DATE 1931\n1 FAMS @F1@\n"
                          "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 MARR\n2 DATE 1949\n1 CHIL @I1@"));
    w.build("I1");
    ASSERT_TRUE(w.node("I2")->suppress);
    // The proband's own privacy aside (a hidden proband's disc shows nothing at all): only the
    // couple's decides here.
    w.chart->Nodes.at(0)->suppress = false;
    const int inner = w.chart->Nodes.at(0)->Rout, outer = w.node("I2")->Rin;
    // Dark pixels in the gap between the disc and the parents' ring, above the centre.
    const auto yearInk = [&] {
        const QImage image = drawn(*w.chart);
        int ink = 0;
        for (int r = inner + 1; r < outer; ++r)
            for (double a = 70; a <= 110; a += 0.25) {
                const QPoint p = polar(*w.chart, r, a);
                ink += qGray(image.pixel(p)) < 128;
            }
        return ink;
    };
    EXPECT_GT(yearInk(), 0);
    w.chart->publishedDrawing = true;
    EXPECT_EQ(yearInk(), 0);
}

TEST(PedigreeCircle, PointsInBoxByRadiusAndAngle)
{
    PedigreeCircleWorld w;
    w.open(pedigreeRecords({{"I1", "M", "I2", "I3"}, {"I2", "M", "", ""}, {"I3", "F", "", ""}}));
    w.build("I1");
    const TtableauNode &root = *w.node("I1");
    TtableauNode &father = const_cast<TtableauNode &>(*w.node("I2"));
    const int ring = (father.Rin + father.Rout) / 2;
    const int fatherIndex = w.chart->Nodes.indexOf(&father);
    const struct {
        const char *name;
        QPoint at;
        int node;
    } cases[] = {
        {"the centre", QPoint(w.chart->xC, w.chart->yC), 0},
        {"inside the disc's rim", polar(*w.chart, root.Rout - 1, 250), 0},
        {"between the disc and the first ring", polar(*w.chart, root.Rout + 10, 150), -1},
        {"the father's segment", polar(*w.chart, ring, 150), fatherIndex},
        {"the gap between the halves", polar(*w.chart, ring, 90), -1},
        {"the open side at the bottom", polar(*w.chart, ring, 270), -1},
        {"below the father's segment's far edge", polar(*w.chart, ring, 200), fatherIndex},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w.chart->PointsInBox(c.at.x(), c.at.y()), c.node);
    }
    // A point exactly on an edge angle lies in no segment.
    father.aCenter = CircleDrawing::pi;
    EXPECT_EQ(w.chart->PointsInBox(w.chart->xC - ring, w.chart->yC), -1);
    EXPECT_EQ(w.chart->PointsInBox(w.chart->xC - ring, w.chart->yC + 5), fatherIndex);
}

TEST(PedigreeCircle, ALoneProbandsDiscLiesWhollyInTheDrawing)
{
    PedigreeCircleWorld w;
    w.open(pedigreeRecords({{"I1", "F", "", ""}}));
    w.chart->parentSize = QSize(0, 0);
    w.build("I1");
    const int r = w.node("I1")->Rout;
    EXPECT_GE(w.chart->xC - r, 0);
    EXPECT_GE(w.chart->yC - r, 0);
    EXPECT_LE(w.chart->xC + r, w.chart->paintSize.width());
    EXPECT_LE(w.chart->yC + r, w.chart->paintSize.height());
}

TEST(GenealogyCircle, ChildrenShareTheFanByTheirEndPoints)
{
    // One child: the whole 300 degrees less 0.1 / 1.2 of it at each end.
    {
        GenealogyCircleWorld w;
        w.open(pedigreeRecords({{"I1", "M", "", ""}, {"I2", "F", "I1", ""}}));
        w.build("I1");
        const TtableauNode &child = *w.node("I2");
        EXPECT_NEAR(child.aOuter, rad(145), 1e-9);
        EXPECT_NEAR(child.aCenter, rad(395), 1e-9);
        EXPECT_EQ(child.Rin, 130);
        EXPECT_EQ(child.Rout, 210);
    }
    // I2 with two children of its own, I3 without: 3 end points, u = 300 / 3.3 degrees.
    GenealogyCircleWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}, {"I2", "M", "I1", ""}, {"I3", "F", "I1", ""},
                            {"I4", "F", "I2", ""}, {"I5", "M", "I2", ""}}));
    w.build("I1");
    const double u = 300 / 3.3;
    EXPECT_EQ(w.node("I1")->endNodes, 3);
    EXPECT_EQ(w.node("I2")->endNodes, 2);
    EXPECT_NEAR(w.node("I2")->aOuter, rad(120 + 0.1 * u), 1e-9);
    EXPECT_NEAR(w.node("I2")->aCenter, rad(120 + 2.1 * u), 1e-9);
    EXPECT_NEAR(w.node("I3")->aOuter, rad(120 + 2.2 * u), 1e-9);
    EXPECT_NEAR(w.node("I3")->aCenter, rad(120 + 3.2 * u), 1e-9);
    // The grandchildren divide I2's sector, one ring further out at the same width.
    const double v = 2 * u / 2.3;
    EXPECT_NEAR(w.node("I4")->aOuter, rad(120 + 0.1 * u + 0.1 * v), 1e-9);
    EXPECT_NEAR(w.node("I5")->aCenter, rad(120 + 0.1 * u + 2.2 * v), 1e-9);
    EXPECT_EQ(w.node("I5")->Rin, 242);
    EXPECT_EQ(w.node("I5")->Rout, 322);
    EXPECT_EQ(w.chart->connections.count(), 0);
    // The open side is at the top: straight above the centre no segment, straight below I2's.
    const QPoint above = polar(*w.chart, 170, 90), below = polar(*w.chart, 170, 270);
    EXPECT_EQ(w.chart->PointsInBox(above.x(), above.y()), -1);
    EXPECT_EQ(w.chart->PointsInBox(below.x(), below.y()), w.chart->Nodes.indexOf(w.node("I2")));
}

// A long-dead man whose wife is living: the own screen names her beside him, a published picture
// does not (the privacy rules do not publish her name).
TEST(GenealogyCircle, APublishedPictureNamesNoPartnerThePrivacyRulesHide)
{
    GenealogyCircleWorld w;
    w.open(QStringLiteral("0 @I9@ INDI\n1 NAME Father /Man/\n1 SEX M\n1 BIRT\n2 DATE 1870\n1 DEAT\n2 DATE 1940\n1 FAMS @F0@\n"
                          "0 @I1@ INDI\n1 NAME Old /Man/\n1 SEX M\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1990\n"
                          "1 FAMC @F0@\n1 FAMS @F1@\n"
                          "0 @I2@ INDI\n1 NAME Living /Wife/\n1 SEX F\n1 BIRT\n2 DATE 1980\n1 FAMS @F1@\n"
                          "0 @I3@ INDI\n1 NAME Young /Man/\n1 SEX M\n1 BIRT\n2 DATE 2005\n1 FAMC @F1@\n"
                          "0 @F0@ FAM\n1 HUSB @I9@\n1 CHIL @I1@\n"
                          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@"));
    w.build("I9");
    const FontSpec font{QStringLiteral("Arial"), 10};
    const QString own = w.chart->segmentLines(*w.person("I1"), 3, 500, font).join(u'|');
    EXPECT_TRUE(own.contains(QLatin1String("Living"))) << qPrintable(own);
    w.chart->publishedDrawing = true;
    const QString published = w.chart->segmentLines(*w.person("I1"), 3, 500, font).join(u'|');
    EXPECT_FALSE(published.contains(QLatin1String("Living"))) << qPrintable(published);
    EXPECT_TRUE(published.contains(QLatin1String("Old"))) << qPrintable(published);
}

// A partner's name gives way from the given names first: the family name stays whole while it fits.
TEST(GenealogyCircle, APartnersNameKeepsItsSurnameAsLongAsItFits)
{
    GenealogyCircleWorld w;
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Maximiliana Alexandra /von Hohenzollern/\n1 SEX F"));
    const Tindividual &partner = *w.person("I1");
    const FontSpec font{QStringLiteral("Arial"), 10};
    const struct {
        double width; // 7 pixels a character
        const char *fitted;
    } cases[] = {
        {300, "Maximiliana Alexandra von Hohenzollern"},
        {200, "Maximiliana von Hohenzollern"},
        {150, "M A von Hohenzollern"},
        {130, "M von Hohenzollern"},
        {115, "von Hohenzollern"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(w.chart->fitPartnerName(partner, c.width, font).toStdString(), c.fitted) << c.width;
    const QString narrow = w.chart->fitPartnerName(partner, 80, font); // the family name shortened
    EXPECT_TRUE(narrow.startsWith(QLatin1String("von H")) && narrow.endsWith(QLatin1String(".."))) << qPrintable(narrow);
    EXPECT_EQ(w.chart->fitGivenNames(QStringLiteral("Maximiliana Alexandra Ida"), 120, font).toStdString(),
              "Maximiliana A I");
    EXPECT_EQ(w.chart->fitGivenNames(QStringLiteral("Maximiliana Alexandra Ida"), 90, font).toStdString(), "Maximiliana");
}

TEST(GenealogyCircle, ManyGenerationsStayWithinTheRadiusCap)
{
    // 40 generations at 80 pixels a ring would reach some 4500 pixels from the centre.
    QList<PedigreeRow> rows{{"I1", "M", "", ""}};
    for (int i = 2; i <= 40; ++i)
        rows << PedigreeRow{QStringLiteral("I%1").arg(i), QStringLiteral("M"), QStringLiteral("I%1").arg(i - 1), QString()};
    GenealogyCircleWorld w;
    w.open(pedigreeRecords(rows));
    w.build("I1");
    ASSERT_EQ(w.chart->Nodes.count(), 40);
    int outermost = 0;
    for (const TtableauNode *n : w.chart->Nodes)
        outermost = std::max(outermost, n->Rout);
    EXPECT_LE(outermost, CircleDrawing::maxRadius);
    EXPECT_GT(outermost, CircleDrawing::maxRadius - 5);
    EXPECT_LE(qint64(w.chart->paintSize.width()) * w.chart->paintSize.height(),
              qint64(2 * CircleDrawing::maxRadius + 400) * (2 * CircleDrawing::maxRadius + 400));
    // The rings keep their order and do not overlap.
    EXPECT_LT(w.node("I39")->Rout, w.node("I40")->Rin);
}

TEST(Circles, TheTableauSetMakesBothCirclesUnderTheirOwnNames)
{
    const TableauList tableaux = createTableaux(screenTextMetrics());
    for (const char *name : {"TpedigreeCircle", "TgenealogyCircle"}) {
        SCOPED_TRACE(name);
        const TtableauArea *t = findTableau(tableaux, QLatin1String(name));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->typeName(), QLatin1String(name));
    }
    EXPECT_TRUE(dynamic_cast<const TpedigreeCircle *>(findTableau(tableaux, QStringLiteral("TpedigreeCircle"))));
    EXPECT_TRUE(dynamic_cast<const TgenealogyCircle *>(findTableau(tableaux, QStringLiteral("TgenealogyCircle"))));
}
