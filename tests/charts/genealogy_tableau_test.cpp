// The descendant chart: numbering by generation, which children are shown, repeated persons, the
// black name line among grey lines, the brackets of the connection algorithm and the trace.
#include "pedigree_world.h"

#include "charts/genealogy_tableau.h"
#include "settings/globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using GenealogyWorld = ChartWorld<TgenealogyTableau>;

// I1 Smith and his wife have a son I3 and a daughter I4; I3's son I5 is a Smith, I4's son I8 a
// Jones. I1's second wife I9 lists I3 again and a son I10.
const char *const smiths = R"(0 @I1@ INDI
1 NAME John /Smith/
1 SEX M
1 FAMS @F1@
1 FAMS @F4@
0 @I2@ INDI
1 NAME Ann /Brown/
1 SEX F
1 FAMS @F1@
0 @I3@ INDI
1 NAME Tom /Smith/
1 SEX M
1 FAMC @F1@
1 FAMS @F2@
0 @I4@ INDI
1 NAME Mary /Smith/
1 SEX F
1 FAMC @F1@
1 FAMS @F3@
0 @I5@ INDI
1 NAME Bob /Smith/
1 SEX M
1 FAMC @F2@
0 @I6@ INDI
1 NAME Eve /White/
1 SEX F
1 FAMS @F2@
0 @I7@ INDI
1 NAME Carl /Jones/
1 SEX M
1 FAMS @F3@
0 @I8@ INDI
1 NAME Dan /Jones/
1 SEX M
1 FAMC @F3@
0 @I9@ INDI
1 NAME Liz /Green/
1 SEX F
1 FAMS @F4@
0 @I10@ INDI
1 NAME Sam /Smith/
1 SEX M
1 FAMC @F4@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 CHIL @I3@
1 CHIL @I4@
0 @F2@ FAM
1 HUSB @I3@
1 WIFE @I6@
1 CHIL @I5@
0 @F3@ FAM
1 HUSB @I7@
1 WIFE @I4@
1 CHIL @I8@
0 @F4@ FAM
1 HUSB @I1@
1 WIFE @I9@
1 CHIL @I3@
1 CHIL @I10@)";

// A line as "x0,y0-x1,y1 colour" in layout units, colour "black", "grey" or "mark" (the trace).
QStringList lines(const TtableauArea &chart)
{
    QStringList out;
    for (const TdrawConnection *c : chart.connections) {
        const QString colour = c->connectType == ctHighlight           ? QStringLiteral("mark")
                               : c->color == TgenealogyTableau::black ? QStringLiteral("black")
                                                                      : QStringLiteral("grey");
        out << QStringLiteral("%1,%2-%3,%4 %5").arg(c->xx).arg(c->yy).arg(c->x1).arg(c->y1).arg(colour);
    }
    return out;
}

QString numbers(const GenealogyWorld &w)
{
    QStringList out;
    for (const TtableauNode *n : w.chart->Nodes)
        out << n->reference->ID + u'=' + TgenealogyTableau::numberLabel(*n);
    return out.join(u' ');
}

} // namespace

TEST(GenealogyTableau, NumbersEachGenerationFromOneAndShowsAChildOfTwoFamiliesOnce)
{
    GenealogyWorld w;
    w.open(QLatin1String(smiths));
    w.build("I1");
    // I3 is listed by both of I1's families: shown once, under the first.
    EXPECT_EQ(numbers(w), QStringLiteral("I1=1.1 I3=2.1 I4=2.2 I10=2.3 I5=3.1 I8=3.2"));
    EXPECT_EQ(w.node("I5")->Stem, w.node("I3"));
    EXPECT_EQ(w.chart->DefaultTitle(), QStringLiteral("Descendants of John Smith"));

    w.chart->NrOfGenerations = 2;
    w.build("I1");
    EXPECT_EQ(numbers(w), QStringLiteral("I1=1.1 I3=2.1 I4=2.2 I10=2.3"));

    w.chart->NrOfGenerations = 0;
    w.chart->maleLinesOnly = true;
    w.build("I1");
    // The daughter is shown, her son is not.
    EXPECT_EQ(numbers(w), QStringLiteral("I1=1.1 I3=2.1 I4=2.2 I10=2.3 I5=3.1"));

    // A proband without families: one box, no lines.
    w.build("I8");
    EXPECT_EQ(numbers(w), QStringLiteral("I8=1.1"));
    EXPECT_TRUE(w.chart->connections.isEmpty());
}

TEST(GenealogyTableau, TheNameLineIsBlackAndOtherLinesGrey)
{
    GenealogyWorld w;
    w.open(QLatin1String(smiths).left(QLatin1String(smiths).indexOf(QLatin1String("0 @I9@"))) +
           QStringLiteral("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
                          "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I6@\n1 CHIL @I5@\n"
                          "0 @F3@ FAM\n1 HUSB @I7@\n1 WIFE @I4@\n1 CHIL @I8@"));
    w.build("I1");
    const TtableauNode *i1 = w.node("I1"), *i3 = w.node("I3"), *i4 = w.node("I4"), *i5 = w.node("I5");
    ASSERT_TRUE(i1 && i3 && i4 && i5);
    EXPECT_TRUE(i1->primeBranch && i3->primeBranch && i4->primeBranch && i5->primeBranch);
    EXPECT_FALSE(w.node("I8")->primeBranch); // Mary Smith's son is a Jones
    // Tom's line runs straight through to Bob; Mary's son hangs on a grey line; one black
    // bracket joins the two children, reaching Mary's column, and Tom's row is extended to Bob's.
    const float b = (i1->xx + i3->xx) / 2;
    const auto line = [](float x0, float y0, float x1, float y1, const char *colour) {
        return QStringLiteral("%1,%2-%3,%4 %5").arg(x0).arg(y0).arg(x1).arg(y1).arg(QLatin1String(colour));
    };
    EXPECT_EQ(lines(*w.chart), QStringList({line(i4->xx, i4->yy, i5->xx, i4->yy, "grey"),
                                            line(b, i3->yy, i4->xx, i4->yy, "black"),
                                            line(i4->xx, i3->yy, i5->xx, i3->yy, "black"),
                                            line(i1->xx, i1->yy, b, i1->yy, "black")}));
    EXPECT_EQ(w.chart->connections.at(1)->connectType, ctLeftTable);

    // A woman's descendants carry no name line: every line grey.
    w.build("I4");
    for (const QString &l : lines(*w.chart))
        EXPECT_TRUE(l.endsWith(QLatin1String("grey"))) << qPrintable(l);

    // Without the name line highlighted every line is black.
    w.chart->highlightNameTree = false;
    w.build("I4");
    for (const QString &l : lines(*w.chart))
        EXPECT_TRUE(l.endsWith(QLatin1String("black"))) << qPrintable(l);
}

TEST(GenealogyTableau, ChildrenWhoseBranchesEndAtOneColumnShareOneBracket)
{
    GenealogyWorld w;
    w.open(QStringLiteral("0 @P@ INDI\n1 NAME P /Oak/\n1 SEX M\n1 FAMS @F@\n"
                          "0 @A@ INDI\n1 NAME A /Oak/\n1 SEX M\n1 FAMC @F@\n"
                          "0 @B@ INDI\n1 NAME B /Oak/\n1 SEX M\n1 FAMC @F@\n"
                          "0 @C@ INDI\n1 NAME C /Oak/\n1 SEX M\n1 FAMC @F@\n"
                          "0 @F@ FAM\n1 HUSB @P@\n1 CHIL @A@\n1 CHIL @B@\n1 CHIL @C@"));
    w.build("P");
    const TtableauNode *p = w.node("P"), *a = w.node("A"), *b = w.node("B"), *c = w.node("C");
    ASSERT_TRUE(p && a && b && c);
    EXPECT_EQ(b->yy, p->yy); // the middle child on the parent's row takes the parent's line
    const float mid = (p->xx + a->xx) / 2;
    EXPECT_EQ(lines(*w.chart),
              QStringList({QStringLiteral("%1,%2-%3,%4 black").arg(mid).arg(a->yy).arg(a->xx).arg(c->yy),
                           QStringLiteral("%1,%2-%3,%4 black").arg(p->xx).arg(p->yy).arg(b->xx).arg(p->yy)}));
}

TEST(GenealogyTableau, ARepeatedDescendantIsFramedRedAndNotExpanded)
{
    // Cousins A1 and B1 (grandchildren of P) marry; their son K is reached through both.
    GenealogyWorld w;
    w.open(QStringLiteral("0 @P@ INDI\n1 NAME P /Oak/\n1 SEX M\n1 FAMS @F@\n"
                          "0 @A@ INDI\n1 NAME A /Oak/\n1 SEX M\n1 FAMC @F@\n1 FAMS @FA@\n"
                          "0 @B@ INDI\n1 NAME B /Oak/\n1 SEX M\n1 FAMC @F@\n1 FAMS @FB@\n"
                          "0 @A1@ INDI\n1 NAME A1 /Oak/\n1 SEX M\n1 FAMC @FA@\n1 FAMS @FK@\n"
                          "0 @B1@ INDI\n1 NAME B1 /Oak/\n1 SEX F\n1 FAMC @FB@\n1 FAMS @FK@\n"
                          "0 @K@ INDI\n1 NAME K /Oak/\n1 SEX M\n1 FAMC @FK@\n1 FAMS @FL@\n"
                          "0 @L@ INDI\n1 NAME L /Oak/\n1 SEX M\n1 FAMC @FL@\n"
                          "0 @F@ FAM\n1 HUSB @P@\n1 CHIL @A@\n1 CHIL @B@\n"
                          "0 @FA@ FAM\n1 HUSB @A@\n1 CHIL @A1@\n"
                          "0 @FB@ FAM\n1 HUSB @B@\n1 CHIL @B1@\n"
                          "0 @FK@ FAM\n1 HUSB @A1@\n1 WIFE @B1@\n1 CHIL @K@\n"
                          "0 @FL@ FAM\n1 HUSB @K@\n1 CHIL @L@"));
    w.build("P");
    const auto k = w.nodesOf("K");
    ASSERT_EQ(k.size(), 2);
    EXPECT_FALSE(k[0]->dualTrace);
    EXPECT_TRUE(k[1]->dualTrace);
    EXPECT_EQ(k[1]->border, Colors::rgb(255, 0, 0));
    EXPECT_TRUE(k[1]->Leaves.isEmpty());
    EXPECT_EQ(w.nodesOf("L").size(), 1); // only under the first K
    EXPECT_EQ(w.chart->firstNodeOf(w.person("K")), k[0]);
    EXPECT_EQ(TgenealogyTableau::numberLabel(*k[1]), QStringLiteral("4.2"));

    // The traced person's every box gets a highlighted path to the proband, beneath the lines.
    w.f.p.globals.traceID = QStringLiteral("K");
    w.build("P");
    const QStringList all = lines(*w.chart);
    const qsizetype marks = all.filter(QLatin1String(" mark")).size();
    EXPECT_EQ(marks, 2 * 3 * 3); // two boxes, three steps up each, three strokes a step
    for (qsizetype i = 0; i < marks; ++i)
        EXPECT_TRUE(all[i].endsWith(QLatin1String(" mark"))) << qPrintable(all[i]);
}

TEST(GenealogyTableau, TheLinesAtTheParentReachEveryChildOfALongList)
{
    // Six hundred sons; the last has a son of his own.
    QString records = QStringLiteral("0 @P@ INDI\n1 NAME P /Oak/\n1 SEX M\n1 FAMS @F@\n");
    QString family = QStringLiteral("0 @F@ FAM\n1 HUSB @P@\n");
    for (int i = 0; i < 600; ++i) {
        records += QStringLiteral("0 @C%1@ INDI\n1 NAME C%1 /Oak/\n1 SEX M\n1 FAMC @F@\n").arg(i);
        family += QStringLiteral("1 CHIL @C%1@\n").arg(i);
    }
    records += QStringLiteral("1 FAMS @G@\n0 @S@ INDI\n1 NAME S /Oak/\n1 SEX M\n1 FAMC @G@\n0 @G@ FAM\n1 HUSB @C599@\n1 CHIL @S@\n");
    GenealogyWorld w;
    w.open(records + family);
    w.build("P");
    const TtableauNode *p = w.node("P"), *first = w.node("C0"), *last = w.node("C599");
    ASSERT_TRUE(p && first && last);
    // The lines down the column between the parent and the children cover every row from the
    // first child to the last without a gap.
    const float b = (p->xx + first->xx) / 2;
    std::vector<std::pair<float, float>> spans;
    for (const TdrawConnection *c : w.chart->connections)
        if (c->xx == b && c->yy != c->y1)
            spans.emplace_back(std::min(c->yy, c->y1), std::max(c->yy, c->y1));
    std::sort(spans.begin(), spans.end());
    float reached = first->yy;
    for (const auto &[from, to] : spans)
        if (from <= reached)
            reached = std::max(reached, to);
    EXPECT_GE(reached, last->yy);
}
