// The all-persons tableau on screen: the seven fixed columns around the focus person, the "?"
// boxes of missing parents and grandparents, the partners with their children from row 3, and
// the facts panel's lines.
#include "pedigree_world.h"

#include "app/show_all_facts.h"
#include "charts/show_all_tableau.h"
#include "printing/chart_print.h"
#include "settings/globals.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using ShowAllScreen = ChartWorld<TshowAllTableau>;

// I1 (no parents) married I2, then I3; a son I4 of the first marriage, a daughter I5 and a son
// I6 of the second. I4's parents are I1 and I2, his grandfather I7.
const char *const twoMarriages = R"(0 @I1@ INDI
1 NAME Tom /Hill/
1 SEX M
1 FAMC @F3@
1 FAMS @F1@
1 FAMS @F2@
1 OCCU miller
1 BIRT
2 DATE 3 MAY 1801
2 PLAC Leeds
0 @I2@ INDI
1 NAME Ann /Day/
1 SEX F
1 FAMS @F1@
0 @I3@ INDI
1 NAME Eve /Ray/
1 SEX F
1 FAMS @F2@
0 @I4@ INDI
1 NAME Sam /Hill/
1 SEX M
1 FAMC @F1@
0 @I5@ INDI
1 NAME Liz /Hill/
1 SEX F
1 FAMC @F2@
0 @I6@ INDI
1 NAME Bob /Hill/
1 SEX M
1 FAMC @F2@
0 @I7@ INDI
1 NAME Old /Hill/
1 SEX M
1 FAMS @F3@
0 @F3@ FAM
1 HUSB @I7@
1 CHIL @I1@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 CHIL @I4@
1 MARR
2 DATE 1825
0 @F2@ FAM
1 HUSB @I1@
1 WIFE @I3@
1 CHIL @I5@
1 CHIL @I6@)";

// One box as "column,row text colour": colour "M", "F" or "-" (neither sex colour).
QStringList boxes(const ShowAllScreen &w)
{
    QStringList out;
    const TtableauArea &t = *w.chart;
    for (const TtableauNode *n : t.Nodes) {
        const QString colour = n->color == t.sexColor(u'M') ? QStringLiteral("M")
                               : n->color == t.sexColor(u'F') ? QStringLiteral("F")
                                                              : QStringLiteral("-");
        QString text = n->txt;
        text.replace(QStringLiteral("&nbsp;<br>"), QStringLiteral("|"));
        out << QStringLiteral("%1,%2 %3 %4").arg(n->xx).arg(n->yy).arg(text, colour);
    }
    return out;
}

} // namespace

TEST(ShowAllTableau, SevenColumnsAroundTheFocusWithQuestionMarksForTheMissing)
{
    ShowAllScreen w;
    w.open(QLatin1String(twoMarriages));
    w.build("I1");
    // Father I7 without a wife and without parents: his parents and the whole mother's side are
    // "?" boxes in the colour of the sex expected at their place.
    EXPECT_EQ(boxes(w), QStringList({"3,2 Tom|Hill M", "1,1 Old|Hill M", "0,0 ?|  M", "2,0 ?|  F", "5,1 ?|  F",
                                     "4,0 ?|  M", "6,0 ?|  F", "6,3 Ann|Day F", "4,4 Sam|Hill M", "6,5 Eve|Ray F",
                                     "4,6 Liz|Hill F", "4,7 Bob|Hill M"}));
    EXPECT_EQ(w.chart->firstFreeRow(), 8);
    // The brackets over the parents and grandparents, then the dotted lines to each partner and
    // down the children.
    int dotted = 0;
    for (const TdrawConnection *c : w.chart->connections)
        dotted += c->style == psDot;
    EXPECT_EQ(w.chart->connections.count(), 9 + 2 * 2 + 3);
    EXPECT_EQ(dotted, 2 * 2 + 3);
    // Every box lies within the paint size.
    for (const TtableauNode *n : w.chart->Nodes) {
        EXPECT_LE(n->xP + w.chart->fBoxW / 2, w.chart->paintSize.width());
        EXPECT_LE(n->yP + w.chart->fBoxH / 2, w.chart->paintSize.height());
    }

    // A person without partners: rows end at 3.
    w.build("I5");
    EXPECT_EQ(w.chart->firstFreeRow(), 3);
    EXPECT_EQ(boxes(w).first(), QStringLiteral("3,2 Liz|Hill F"));
    // No text page, so the label menu offers no link to one.
    for (const TlabelMenuEntry &entry : w.chart->labelMenu())
        if (entry.key == QLatin1String("AddTextLink"))
            EXPECT_FALSE(entry.enabled);
}

TEST(ShowAllTableau, AClickOnABoxMakesItsPersonTheFocusAndForgetsTheSearch)
{
    ShowAllScreen w;
    w.open(QLatin1String(twoMarriages));
    w.build("I1");
    Tindividual *clicked = nullptr;
    w.chart->onPersonClicked = [&clicked](Tindividual *p) { clicked = p; };
    w.chart->searchMatch = {{QStringLiteral("I4"), QStringLiteral("Hill, Sam")}};
    w.chart->searchIndex = 0;
    const TtableauNode *sam = w.node("I4");
    ASSERT_NE(sam, nullptr);
    w.chart->leftMouseDown(sam->xP, sam->yP);
    EXPECT_EQ(clicked, w.person("I4"));
    EXPECT_TRUE(w.chart->searchMatch.isEmpty());
    EXPECT_EQ(w.chart->searchIndex, -1);
    // A "?" box has nobody to show.
    clicked = nullptr;
    const TtableauNode *unknown = w.chart->Nodes.at(2);
    w.chart->leftMouseDown(unknown->xP, unknown->yP);
    EXPECT_EQ(clicked, nullptr);
}

TEST(ShowAllTableau, TheFactsNumberTwoMarriagesAndLeaveOutEmptyLines)
{
    ShowAllScreen w;
    w.open(QLatin1String(twoMarriages));
    const QStringList facts = ShowAllFacts::lines(w.f.p, *w.person("I1"));
    ASSERT_GE(facts.size(), 4);
    EXPECT_TRUE(facts[0].contains(QStringLiteral("Tom"))) << facts[0].toStdString();
    EXPECT_TRUE(facts.contains(QStringLiteral("miller"))) << facts.join(u'|').toStdString();
    EXPECT_TRUE(facts.filter(QStringLiteral("* : ")).value(0).contains(QStringLiteral("1801")));
    EXPECT_TRUE(facts.filter(QStringLiteral("* : ")).value(0).contains(QStringLiteral("Leeds")));
    EXPECT_TRUE(facts.filter(QStringLiteral("+ : ")).isEmpty()) << "no death, no line";
    const QStringList marriages = facts.filter(QStringLiteral("x ("));
    ASSERT_EQ(marriages.size(), 2);
    EXPECT_TRUE(marriages[0].startsWith(QStringLiteral("x (1) : "))) << marriages[0].toStdString();
    EXPECT_TRUE(marriages[0].contains(QStringLiteral("1825")));
    EXPECT_TRUE(marriages[0].endsWith(QStringLiteral(": Ann Day"))) << marriages[0].toStdString();
    EXPECT_TRUE(marriages[1].startsWith(QStringLiteral("x (2) : Eve Ray"))) << marriages[1].toStdString();
    // One relation: no number.
    const QStringList single = ShowAllFacts::lines(w.f.p, *w.person("I2"));
    EXPECT_TRUE(single.filter(QStringLiteral("x ")).value(0).startsWith(QStringLiteral("x : "))) << single.join(u'|').toStdString();
}

// On paper the dotted lines to the partners and children stay dotted, as on the screen: the chart
// draws its own boxes, so its lines print a screen pixel wide, where square caps on the dots
// closed the gaps. The first child's line is drawn at about the 600-dpi PDF's scale and sampled.
TEST(ShowAllTableau, TheDottedLinesStayDottedOnPaper)
{
    ShowAllScreen w;
    w.open(QLatin1String(twoMarriages));
    w.build("I1");
    const TdrawConnection *line = nullptr;
    for (const TdrawConnection *c : w.chart->connections)
        if (c->style == psDot && c->xP == c->xP1 && c->yP1 - c->yP >= 20)
            line = c;
    ASSERT_NE(line, nullptr);
    const double s = 6;
    const int length = int((line->yP1 - line->yP) * s);
    QImage page(120, length, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        ChartPrint::Options options;
        ChartPrint::drawPage(*w.chart, painter, page.size(), QPoint(60 - int(line->xP * s), -int(line->yP * s)), s, 600,
                             options);
    }
    // Down the middle of the line, clear of the boxes at its ends: dark dots with white between.
    int runs = 0, white = 0;
    bool inRun = false;
    for (int y = length / 4; y < length * 3 / 4; ++y) {
        const bool dark = QColor(page.pixel(60, y)).lightness() < 128;
        white += !dark;
        runs += dark && !inRun;
        inRun = dark;
    }
    EXPECT_GT(runs, 3) << "dots, not a solid line";
    EXPECT_GT(white, length / 8) << "gaps between them";
}
