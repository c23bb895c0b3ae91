// The descendant timelines on GEDCOMs made from record lines, measured with the fake metric (7
// pixels per character, 13 high). Default settings: margins 40 (left) and 160 (top), partner
// spacing 16 rows, child spacing 20, font size 10, 4 pixels a year, one pixel a row.
#include "../checks/check_fixture.h"

#include "app/cli/report_settings.h"
#include "charts/genealogy_timelines.h"
#include "model/clock.h"
#include "model/individual.h"
#include "settings/parameter_source.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TimelinesWorld {
    struct FixedYear {
        FixedYear() { ModelClock::setCurrentYear(2026); }
        ~FixedYear() { ModelClock::setCurrentYear(0); }
    } year;
    CheckFixture f;
    FakeTextMetrics metrics;
    std::unique_ptr<TgenealogyTimelines> chart;

    // With the shipped English phrases, which judge which families are formal marriages.
    void open(const QString &records)
    {
        QString error, warnings;
        QTextStream err(&warnings);
        ASSERT_TRUE(Cli::applyReportSettings(f.p, QString(), error, err)) << qPrintable(error);
        f.open(records);
        chart = std::make_unique<TgenealogyTimelines>(metrics);
        chart->setUp({&f.p.persons, &f.p.globals, &f.p.ui, 2026, &f.p.famSituations, &f.p.gedcom});
    }
    void build(const char *focus)
    {
        chart->ImplementINDIchange(f.p.persons.Retrieve(QLatin1String(focus)));
        chart->BuildTheTree();
    }
    const TtableauNode *node(const char *id) const { return chart->Nodes.withID(QLatin1String(id)); }
    int row(const char *id) const { return chart->barRow(*node(id)); }
    QList<const TdrawConnection *> connections(TconnectType type) const
    {
        QList<const TdrawConnection *> found;
        for (const TdrawConnection *c : chart->connections)
            if (c->connectType == type)
                found << c;
        return found;
    }
    // The internal labels' texts with their pixel positions.
    QList<std::tuple<QString, int, int>> yearLabels() const
    {
        QList<std::tuple<QString, int, int>> found;
        for (const TdrawFormatTxt *label : chart->formatTxt)
            if (label->internal)
                found << std::tuple{label->txt, label->xP, label->yP};
        return found;
    }
};

// A person record: ID, sex, birth and death dates (empty: none), the families.
QString person(const char *id, const char *sex, const char *born, const char *died, const QStringList &links = {})
{
    QString r = QStringLiteral("0 @%1@ INDI\n1 NAME %1 /Test/\n1 SEX %2\n").arg(QLatin1String(id), QLatin1String(sex));
    if (*born)
        r += QStringLiteral("1 BIRT\n2 DATE %1\n").arg(QLatin1String(born));
    if (*died)
        r += QStringLiteral("1 DEAT\n2 DATE %1\n").arg(QLatin1String(died));
    for (const QString &link : links)
        r += link + u'\n';
    return r;
}

// A family record: ID, husband, wife, marriage date (empty: no marriage event), children.
QString family(const char *id, const char *husband, const char *wife, const char *married, const QStringList &children = {})
{
    QString r = QStringLiteral("0 @%1@ FAM\n").arg(QLatin1String(id));
    if (*husband)
        r += QStringLiteral("1 HUSB @%1@\n").arg(QLatin1String(husband));
    if (*wife)
        r += QStringLiteral("1 WIFE @%1@\n").arg(QLatin1String(wife));
    if (*married)
        r += QStringLiteral("1 MARR\n2 DATE %1\n").arg(QLatin1String(married));
    for (const QString &child : children)
        r += QStringLiteral("1 CHIL @%1@\n").arg(child);
    return r;
}

} // namespace

TEST(GenealogyTimelines, OneManFrom1900To1970)
{
    TimelinesWorld w;
    w.open(person("I1", "M", "1900", "1970"));
    w.build("I1");
    ASSERT_FALSE(w.chart->buildError);
    ASSERT_EQ(w.chart->Nodes.count(), 1);
    // The chart runs from 1897 to 1973: year 1897 lies on the left margin, 4 pixels a year. The name
    // starts a year after the birth, its top 15 rows above the bar.
    EXPECT_EQ(w.chart->firstYear(), 1897);
    EXPECT_EQ(w.chart->lastYear(), 1973);
    const TtableauNode *man = w.node("I1");
    EXPECT_EQ(man->xP, 44);
    EXPECT_EQ(man->yP, 145);
    // One solid bar (both years recorded) from 1900 to 1970 on row 0.
    const auto bars = w.connections(ctHorLine);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(QRect(QPoint(bars[0]->xP, bars[0]->yP), QPoint(bars[0]->xP1, bars[0]->yP1)), QRect(QPoint(52, 160), QPoint(332, 160)));
    EXPECT_EQ(bars[0]->style, psSolid);
    // Red year lines and labels at 1900 and 1950; a label's left edge 15 pixels before its line.
    const auto lines = w.connections(ctVertLine);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->xP, 52);
    EXPECT_EQ(lines[1]->xP, 252);
    EXPECT_EQ(lines[0]->color, Colors::rgb(255, 0, 0));
    EXPECT_EQ(w.yearLabels(), (QList<std::tuple<QString, int, int>>{{"1900", 37, 148}, {"1950", 237, 148}}));
    EXPECT_GE(w.chart->paintSize.width(), 76 * 4 + 2 * 40 + 40);
    // The name is the place to click.
    EXPECT_EQ(w.chart->PointsInBox(man->xP + 15, man->yP + 5), 0);
    EXPECT_EQ(w.chart->PointsInBox(man->xP + 15, man->yP + 20), -1);
}

TEST(GenealogyTimelines, EstimatedEndsAreDottedAndTheLivingEndSolidThisYear)
{
    const struct {
        const char *name;
        const char *born, *died;
        QList<TpenStyle> styles; // the bar's pieces from left to right
        int end;                 // the bar's last year; 0: the estimated death year
    } cases[] = {
        {"both years recorded", "1900", "1970", {psSolid}, 1970},
        {"alive", "1990", "", {psSolid}, 2026},
        {"death year about", "1900", "ABT 1970", {psSolid, psDot}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TimelinesWorld w;
        w.open(person("I1", "M", c.born, c.died));
        w.build("I1");
        const auto bars = w.connections(ctHorLine);
        QList<TpenStyle> styles;
        for (const TdrawConnection *b : bars)
            styles << b->style;
        EXPECT_EQ(styles, c.styles);
        ASSERT_FALSE(bars.isEmpty());
        EXPECT_EQ(bars.last()->x1, float(c.end ? c.end : w.node("I1")->reference->estimateDeathYr()));
        if (c.styles.size() > 1) {
            EXPECT_EQ(bars.last()->x1 - bars.last()->xx, 5.0f);
        }
    }
}

TEST(GenealogyTimelines, ChildlessPersonWithTwoMarriagesHasTwoPartnerRowsAndBandsForFormalOnes)
{
    // The first marriage has a marriage event (formal), the second none.
    for (const char *sex : {"M", "F"}) {
        SCOPED_TRACE(sex);
        const bool man = QLatin1String(sex) == QLatin1String("M");
        const char *other = man ? "F" : "M";
        TimelinesWorld w;
        w.open(person("I1", sex, "1900", "1970", {"1 FAMS @F1@", "1 FAMS @F2@"})
               + person("I2", other, "1902", "1940", {"1 FAMS @F1@"}) + person("I3", other, "1910", "1980", {"1 FAMS @F2@"})
               + family("F1", man ? "I1" : "I2", man ? "I2" : "I1", "1925")
               + family("F2", man ? "I1" : "I3", man ? "I3" : "I1", "").chopped(1));
        w.build("I1");
        ASSERT_FALSE(w.chart->buildError);
        const TtableauNode *node = w.node("I1");
        ASSERT_EQ(node->partners.count(), 2);
        // Partner rows one and two partner spacings below a man, above a woman.
        const int sign = man ? 1 : -1;
        EXPECT_EQ(node->partners.at(0)->Ylast, w.row("I1") + sign * 16);
        EXPECT_EQ(node->partners.at(1)->Ylast, w.row("I1") + sign * 32);
        EXPECT_EQ(node->partners.at(0)->Xmin, 1902);
        EXPECT_EQ(node->partners.at(1)->Xmax, 1980);
        // One band, from the marriage to the wife's death, between the bar and the first partner row.
        const auto bands = w.connections(ctArea);
        ASSERT_EQ(bands.size(), 1);
        EXPECT_EQ(bands[0]->xx, 1925.0f);
        EXPECT_EQ(bands[0]->x1, 1940.0f);
        EXPECT_EQ(bands[0]->yy, float(w.row("I1")));
        EXPECT_EQ(bands[0]->y1, float(w.row("I1") + sign * 16));
        // The person's row: the partner rows lie inside the chart, above the margin for a woman too.
        EXPECT_EQ(w.row("I1"), man ? 0 : 32);
    }
}

TEST(GenealogyTimelines, FamiliesArePackedChildSpacingApartAndTheTraceFollowsTheLine)
{
    // I1 (1900-1970) with two wives; sons I4 (married) and I5, daughter I6, and I7 of unknown sex,
    // who is left out.
    TimelinesWorld w;
    w.open(person("I1", "M", "1900", "1970", {"1 FAMS @F1@", "1 FAMS @F2@"}) + person("I2", "F", "1902", "1940", {"1 FAMS @F1@"})
           + person("I3", "F", "1910", "1980", {"1 FAMS @F2@"})
           + person("I4", "M", "1925", "1990", {"1 FAMC @F1@", "1 FAMS @F3@"})
           + person("I5", "M", "1930", "1995", {"1 FAMC @F1@"}) + person("I6", "F", "1945", "2000", {"1 FAMC @F2@"})
           + person("I7", "U", "1946", "2001", {"1 FAMC @F2@"}) + person("I9", "F", "1926", "1999", {"1 FAMS @F3@"})
           + family("F1", "I1", "I2", "1924", {"I4", "I5"}) + family("F2", "I1", "I3", "1942", {"I6", "I7"})
           + family("F3", "I4", "I9", "1950").chopped(1));
    w.f.p.globals.traceID = QStringLiteral("I4");
    w.build("I1");
    ASSERT_FALSE(w.chart->buildError);
    EXPECT_EQ(w.chart->Nodes.count(), 4);
    EXPECT_FALSE(w.node("I7"));
    // The daughter lies childSpacing (20) above her father; I5, the last son, is packed first, 20
    // below the father's second partner row (32); I4 20 below I5's bar.
    const int father = w.row("I1");
    EXPECT_EQ(w.row("I6"), father - 20);
    EXPECT_EQ(w.row("I5"), father + 32 + 20);
    EXPECT_EQ(w.row("I4"), w.row("I5") + 20);
    EXPECT_EQ(w.row("I6"), 0);
    // Children with recorded births hang from the father's bar at their birth year.
    const auto drops = w.connections(ctCorner);
    ASSERT_EQ(drops.size(), 3);
    EXPECT_EQ(std::tuple(drops[0]->xx, drops[0]->yy, drops[0]->y1), std::tuple(1925.0f, float(father), float(w.row("I4"))));
    // The father's name ends before the daughter's begins, on the rows near his.
    EXPECT_EQ(w.chart->textLimit(*w.node("I1")), w.node("I6")->xP + 12);
    // The trace of I4: along his bar, up at his birth to his father's row, along the father's bar
    // to that year.
    QList<QLineF> marks;
    for (const TdrawConnection *c : w.connections(ctHighlight))
        marks << QLineF(c->xx, c->yy, c->x1, c->y1);
    const int son = w.row("I4");
    EXPECT_EQ(marks, (QList<QLineF>{{1925, qreal(son), 1990, qreal(son)},
                                    {1925, qreal(father), 1925, qreal(son)},
                                    {1900, qreal(father), 1925, qreal(father)}}));
}

TEST(GenealogyTimelines, DaughtersAndSonsFamiliesMeetingAfterTheParentsDeathMoveApart)
{
    // I1 and his wife die in 1940. His daughter I3 lies above him with her son I5 below her; his son
    // I4 below him with his daughter I6 above him. After 1943 I5's family and I6 come closer than
    // childSpacing (16 rows unmarried, 0 married); both sides move apart by half the shortfall.
    for (const bool married : {false, true}) {
        SCOPED_TRACE(married ? "grandson married" : "grandson unmarried");
        TimelinesWorld w;
        w.open(person("I1", "M", "1900", "1940", {"1 FAMS @F1@"}) + person("I2", "F", "1902", "1940", {"1 FAMS @F1@"})
               + person("I3", "F", "1925", "2000", {"1 FAMC @F1@", "1 FAMS @F3@"})
               + person("I4", "M", "1927", "2000", {"1 FAMC @F1@", "1 FAMS @F4@"})
               + person("I5", "M", "1950", "2020", QStringList{"1 FAMC @F3@"} + (married ? QStringList{"1 FAMS @F5@"} : QStringList{}))
               + person("I6", "F", "1955", "2020", {"1 FAMC @F4@"}) + person("I7", "F", "1952", "2020", {"1 FAMS @F5@"})
               + family("F1", "I1", "I2", "1924", {"I3", "I4"}) + family("F3", "", "I3", "", {"I5"})
               + family("F4", "I4", "", "", {"I6"}) + (married ? family("F5", "I5", "I7", "1975") : QString()).chopped(1));
        w.build("I1");
        ASSERT_FALSE(w.chart->buildError);
        const int father = w.row("I1"), shift = married ? 10 : 2;
        EXPECT_EQ(w.row("I3"), father - 20 - shift);
        EXPECT_EQ(w.row("I5"), w.row("I3") + 20);
        EXPECT_EQ(w.row("I4"), father + 16 + 20 + shift);
        EXPECT_EQ(w.row("I6"), w.row("I4") - 20);
        // childSpacing, or a row more where half the shortfall was rounded up.
        EXPECT_GE(w.row("I6") - (w.row("I5") + (married ? 16 : 0)), 20);
        EXPECT_LE(w.row("I6") - (w.row("I5") + (married ? 16 : 0)), 21);
    }
}

TEST(GenealogyTimelines, PersonsWithoutBirthEstimateStopTheBuildWithAnEscapedList)
{
    TimelinesWorld w;
    w.open(person("I1", "M", "", "", {"1 FAMS @F1@"}) + person("I2", "F", "", "", {"1 FAMC @F1@"}).replace("I2 /Test/", "<b>Ann & \"Jo\" /Test/")
           + family("F1", "I1", "", "", {"I2"}).chopped(1));
    w.build("I1");
    ASSERT_TRUE(w.chart->buildError);
    EXPECT_TRUE(w.chart->Nodes.isEmpty());
    EXPECT_EQ(w.chart->Xscale, 0);
    const QString &message = w.chart->buildMessage;
    EXPECT_TRUE(message.startsWith(w.f.p.uiText(QStringLiteral("UnknownBirthDates")) + "&nbsp;<br><table>")) << qPrintable(message);
    // Persons in reverse chart order; the link target quoted, the name escaped.
    const qsizetype daughter = message.indexOf(QStringLiteral("<TR><TD><A HREF=\"I2\">I2</A><TD>&nbsp;&nbsp;&nbsp;&nbsp;&lt;b&gt;Ann &amp; &quot;Jo&quot; /Test/</TR>"));
    const qsizetype father = message.indexOf(QStringLiteral("<A HREF=\"I1\">"));
    EXPECT_GE(daughter, 0) << qPrintable(message);
    EXPECT_GT(father, daughter);
    EXPECT_TRUE(message.endsWith(QStringLiteral("</table>")));
    // The next build that succeeds clears the message.
    w.chart->ImplementINDIchange(nullptr);
    w.chart->BuildTheTree();
    EXPECT_TRUE(w.chart->buildMessage.isEmpty());
}

TEST(GenealogyTimelines, AFamilyPackedBesideAPersonKeepsClearOfThePartnersBarsAfterThePersonsDeath)
{
    // Adam (1800-1850)'s widow Wilma lives to 1895; their daughter Dora's son Sam (1860-1930) and
    // his wife Xena (1865-1940) are packed above Adam, after his death, where only Wilma's bar runs.
    TimelinesWorld w;
    w.open(person("A", "M", "1800", "1850", {"1 FAMS @F1@"}) + person("W", "F", "1805", "1895", {"1 FAMS @F1@"}) +
           person("D", "F", "1825", "1890", {"1 FAMC @F1@", "1 FAMS @F2@"}) +
           person("H", "M", "1820", "1880", {"1 FAMS @F2@"}) +
           person("S", "M", "1860", "1930", {"1 FAMC @F2@", "1 FAMS @F3@"}) +
           person("X", "F", "1865", "1940", {"1 FAMS @F3@"}) + family("F1", "A", "W", "1824", {"D"}) +
           family("F2", "H", "D", "1855", {"S"}) + family("F3", "S", "X", "1890"));
    w.build("A");
    ASSERT_FALSE(w.chart->buildError);
    // In 1870 the bars of Wilma, Dora, Hugo, Sam and Xena run on rows of their own.
    const int x = w.chart->xC + 1870 * 4;
    QList<int> rows;
    for (const TdrawConnection *bar : w.connections(ctHorLine))
        if (std::min(bar->xP, bar->xP1) <= x && std::max(bar->xP, bar->xP1) >= x && !rows.contains(bar->yP))
            rows << bar->yP;
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows.size(), 5);
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i] - rows[i - 1], w.chart->partnerSpacing) << i;
}

TEST(GenealogyTimelines, TheChartStartsRightOfTheFixedLabelsBesideIt)
{
    TimelinesWorld w;
    w.open(person("I1", "M", "1900", "1970"));
    // The start label in its usual place, in the column at the left beside the upper rows.
    w.chart->fStart->txt = QStringLiteral("Start the long way");
    w.chart->fStart->reveal = true;
    w.build("I1");
    ASSERT_TRUE(w.chart->fStart->shownOnScreen());
    const QRectF label = w.chart->labelBounds(*w.chart->fStart);
    const auto bars = w.connections(ctHorLine);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_GT(std::min(bars[0]->xP, w.node("I1")->xP), label.right());
    for (const auto &[text, x, y] : w.yearLabels())
        EXPECT_GT(x, label.right()) << qPrintable(text);
}

TEST(GenealogyTimelines, RebuildingReplacesTheYearLabelsAndKeepsTheUsersOwn)
{
    TimelinesWorld w;
    w.open(person("I1", "M", "1900", "1970"));
    RtextAttrib red;
    red.fontColor = Colors::rgb(255, 0, 0);
    // The user's labels, a red number among them, are the user's whatever they say.
    w.chart->newFormatTxt(10, 10, tpLeft, QStringLiteral("Emigrated"), red);
    w.chart->newFormatTxt(10, 30, tpLeft, QStringLiteral("1850"), red);
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        w.build("I1");
        QStringList texts;
        for (const TdrawFormatTxt *label : w.chart->formatTxt)
            texts << label->txt;
        EXPECT_EQ(texts, (QStringList{"Emigrated", "1850", "1900", "1950"}));
    }
}

TEST(GenealogyTimelines, BoxSizeAndSpacingsAreTheSameWithOrWithoutAProjectSection)
{
    const struct {
        const char *name;
        QStringList lines;
        QSize size, spacings; // partner, child
    } cases[] = {
        {"no section", {}, {160, 24}, {16, 20}},
        {"section without them", {"[tableau dimensions:TgenealogyTimelines]", "fontsize=10"}, {160, 24}, {16, 20}},
        {"another chart's section",
         {"[tableau dimensions:TgenealogyTableau]", "boxwidth=90", "boxheight=20", "childspacing=5"},
         {160, 24},
         {16, 20}},
        {"given",
         {"[tableau dimensions:TgenealogyTimelines]", "boxwidth=200", "boxheight=30", "partnerspacing=12", "childspacing=12"},
         {200, 30},
         {12, 12}},
    };
    FakeTextMetrics metrics;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TgenealogyTimelines chart(metrics);
        chart.setUp({});
        TparameterSource source;
        source.loadFromList(c.lines);
        chart.loadSettings(source);
        EXPECT_EQ(QSize(chart.fBoxW, chart.fBoxH), c.size);
        EXPECT_EQ(QSize(chart.partnerSpacing, chart.childSpacing), c.spacings);
    }
}
