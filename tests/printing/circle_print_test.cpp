// The circles on paper: a repeated person's segment framed with dots in black and white, and the
// numbers the print options ask for (ancestor numbers; generation and person numbers of the
// descendant circle), written as text into an SVG from the same drawing as the printed pages.
#include "../charts/pedigree_world.h"
#include "printing/chart_print.h"

#include "charts/genealogy_circle.h"
#include "charts/pedigree_circle.h"
#include "foundation/ui_text.h"
#include "test_paths.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using PedigreeCircleWorld = ChartWorld<TpedigreeCircle>;
using GenealogyCircleWorld = ChartWorld<TgenealogyCircle>;

// Proband P, parents F and M, F's parents G and H: three rings.
const QList<PedigreeRow> family = {{"P", "M", "F", "M"}, {"F", "M", "G", "H"}, {"M", "F", "", ""},
                                   {"G", "M", "", ""},   {"H", "F", "", ""}};

// The SVG of a chart's drawing with `options`; the texts written and whether a dotted line is.
struct Picture {
    QStringList texts;
    bool dotted = false;
};

Picture svgOf(TpaintArea &area, const ChartPrint::Options &options)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("circle.svg"));
    const Status written = ChartPrint::writeSvg(area, path, options, TUI());
    EXPECT_TRUE(written.ok()) << written.error().toStdString();
    const QString svg = QString::fromUtf8(TestPaths::fileBytes(path));
    Picture p;
    static const QRegularExpression text(QStringLiteral(">([^<>]*)</text>"));
    for (auto it = text.globalMatch(svg); it.hasNext();)
        p.texts << it.next().captured(1).trimmed();
    p.dotted = svg.contains(QLatin1String("stroke-dasharray"));
    return p;
}

} // namespace

TEST(CirclePrint, AncestorNumbersAndARepeatedPersonsDottedFrame)
{
    PedigreeCircleWorld w;
    w.open(pedigreeRecords(family));
    w.build("P");
    TtableauNode *father = const_cast<TtableauNode *>(w.node("F"));
    ASSERT_NE(father, nullptr);
    ChartPrint::Options plain;
    plain.blackWhite = false;
    const Picture screen = svgOf(*w.chart, plain);
    EXPECT_FALSE(screen.texts.contains(QStringLiteral("5")));
    EXPECT_FALSE(screen.dotted);
    // The names along the rings stay words (a search finds them): "Test" of the proband's disc and
    // of the four segments, not letters one by one.
    EXPECT_GE(screen.texts.count(QStringLiteral("Test")), 5) << screen.texts.join(u'|').toStdString();

    father->border = Colors::rgb(255, 0, 0); // as a repeated person's segment
    ChartPrint::Options numbered;
    numbered.blackWhite = true;
    numbered.generation = true;
    const Picture paper = svgOf(*w.chart, numbered);
    for (const char *number : {"2", "3", "4", "5"}) // F, M, G, H; the proband's disc has none
        EXPECT_TRUE(paper.texts.contains(QLatin1String(number))) << number;
    EXPECT_FALSE(paper.texts.contains(QStringLiteral("1")));
    EXPECT_TRUE(paper.dotted) << "the repeated person's frame in dots";
    EXPECT_EQ(father->border, Colors::rgb(255, 0, 0)) << "the screen's colours come back";
}

TEST(CirclePrint, TheDescendantCircleNumbersItsRingsAndPersons)
{
    GenealogyCircleWorld w;
    w.open(pedigreeRecords(family));
    w.build("G");
    ChartPrint::Options numbered;
    numbered.generation = true;
    const Picture paper = svgOf(*w.chart, numbered);
    ChartPrint::Options plain;
    const Picture screen = svgOf(*w.chart, plain);
    // Rings 2 (F) and 3 (P) are numbered before their first segment; F and P carry their numbers.
    EXPECT_GT(paper.texts.size(), screen.texts.size() + 2);
    EXPECT_TRUE(paper.texts.contains(QStringLiteral("2")));
    EXPECT_TRUE(paper.texts.contains(QStringLiteral("3")));
    EXPECT_FALSE(paper.dotted);
}
