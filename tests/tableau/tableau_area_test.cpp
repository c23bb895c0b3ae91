#include "../charts/pedigree_world.h"

#include "settings/globals.h"
#include "settings/parameter_source.h"

#include <gtest/gtest.h>

namespace {

// Returns a fresh source per call, so each test row loads only its own lines.
TparameterSource sourceOf(const QStringList &lines)
{
    TparameterSource source;
    source.loadFromList(lines);
    return source;
}

} // namespace

TEST(TableauArea, DimensionsOutOfRangeAreClampedAndOthersKept)
{
    FakeTextMetrics metrics;
    TstandInTableau t(QStringLiteral("TpedigreeTableau"), QStringLiteral("x"), metrics);
    // Each row sets exactly one of the two member pointers and leaves the other null; the check at
    // the end reads whichever is set. Worked rows: boxwidth=0 becomes 10 while 95 is kept,
    // fontsize=5000 becomes 100, topmargin=999999 becomes 5000, and a non-numeric boxheight yields
    // 16.
    const struct {
        const char *line;
        int TtableauArea::*field;
        int TpaintArea::*paintField;
        int expected;
    } rows[] = {
        {"boxwidth=0", nullptr, &TpaintArea::fBoxW, 10},
        {"boxwidth=95", nullptr, &TpaintArea::fBoxW, 95},
        {"boxheight=-4", nullptr, &TpaintArea::fBoxH, 6},
        {"boxheight=many", nullptr, &TpaintArea::fBoxH, 16},
        {"fontsize=-3", nullptr, &TpaintArea::fFontsize, 0},
        {"fontsize=0", nullptr, &TpaintArea::fFontsize, 0}, // boxes without names
        {"fontsize=9", nullptr, &TpaintArea::fFontsize, 9},
        {"fontsize=5000", nullptr, &TpaintArea::fFontsize, 100},
        {"horizspacing=-40", &TtableauArea::fHorizSpacing, nullptr, 0},
        {"horizspacing=55", &TtableauArea::fHorizSpacing, nullptr, 55},
        {"topmargin=999999", &TtableauArea::fTopMargin, nullptr, 5000},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.line);
        t.TtableauArea::loadSettings(sourceOf({QStringLiteral("[tableau dimensions:TpedigreeTableau]"), QLatin1String(row.line)}));
        EXPECT_EQ(row.field ? t.*row.field : t.*row.paintField, row.expected);
    }
}

TEST(TableauArea, TheSectionWithoutClassServesEveryClass)
{
    FakeTextMetrics metrics;
    TpedigreeTableau t(metrics);
    // Box width comes from the section without a class name; NrOfGenerations appears in both the
    // plain and the class section, and the class value 4 wins over 5.
    t.loadSettings(sourceOf({"[tableau dimensions]", "boxwidth=120", "[tableau layout]", "NrOfGenerations=5",
                             "[tableau layout:TpedigreeTableau]", "NrOfGenerations=4", "ProbandStyle=1"}));
    EXPECT_EQ(t.fBoxW, 120);
    EXPECT_EQ(t.NrOfGenerations, 4); // the class's own section wins
    EXPECT_EQ(t.ProbandStyle, psSiblings);
    // The pedigree tableau claims its three class-qualified sections, in this order.
    EXPECT_EQ(t.sectionNames(), QStringList({"tableau dimensions:TpedigreeTableau", "tableau colors:TpedigreeTableau",
                                             "tableau layout:TpedigreeTableau"}));
    // The stand-ins claim no section, so a project's sections for them are kept as read.
    TstandInTableau standIn(QStringLiteral("TgenealogyTableau"), QStringLiteral("x"), metrics);
    EXPECT_TRUE(standIn.sectionNames().isEmpty());
}

TEST(TableauArea, UserLabelsSaveAndReloadWithoutRepeats)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    TpedigreeTableau &t = *w.chart;
    // The internal label is left out of the numbering, so only TableauLabel0 and TableauLabel1 are
    // written.
    t.newFormatTxt(10, 10, tpLeft, QStringLiteral("made by the build"), RtextAttrib())->internal = true;
    t.newFormatTxt(40, 300, tpLeft, QStringLiteral("First"), RtextAttrib());
    t.newFormatTxt(400, 30, tpRight, QStringLiteral("Second, with \"quotes\""), RtextAttrib());
    TparameterSource saved;
    t.saveSettings(saved);
    const StringList *layout = saved.findSection(QStringLiteral("tableau layout:TpedigreeTableau"));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->indexOfName(QStringLiteral("TableauLabel0")) >= 0, true);
    EXPECT_EQ(layout->indexOfName(QStringLiteral("TableauLabel1")) >= 0, true);
    EXPECT_EQ(layout->indexOfName(QStringLiteral("TableauLabel2")), -1);

    // Read back through parameter text, with a repeat of the first label added.
    QStringList lines = saved.toLines();
    int at = -1;
    for (int i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].startsWith(QStringLiteral("TableauLabel0=")))
            at = i;
    ASSERT_GE(at, 0);
    // mid(14) drops the 14-character "TableauLabel0=" prefix; the copy goes two lines below the
    // original as TableauLabel2, and reloading must still give just two labels.
    lines.insert(at + 2, QStringLiteral("TableauLabel2=") + lines[at].mid(14));
    TpedigreeTableau reloaded(w.metrics);
    // The reloaded tableau is set up with the first chart's context before it reads the settings.
    reloaded.setUp(w.chart->context());
    reloaded.loadSettings(sourceOf(lines));
    ASSERT_EQ(reloaded.formatTxt.count(), 2);
    EXPECT_EQ(reloaded.formatTxt.at(0)->txt, QStringLiteral("First"));
    EXPECT_EQ(reloaded.formatTxt.at(0)->xP, 40);
    EXPECT_EQ(reloaded.formatTxt.at(1)->txt, QStringLiteral("Second, with \"quotes\""));
    EXPECT_EQ(reloaded.formatTxt.at(1)->position, tpRight);
}

TEST(TableauArea, DraggingALabelMovesItAndRedrawsOnce)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    w.build("I1");
    TpedigreeTableau &t = *w.chart;
    TdrawFormatTxt *label = t.newFormatTxt(400, 100, tpLeft, QStringLiteral("Note"), RtextAttrib());
    // The point (402, 100) lies two pixels inside the label placed at (400, 100).
    EXPECT_EQ(t.hintAt(402, 100), QStringLiteral("Drag to move; right-click to edit"));
    EXPECT_TRUE(t.leftMouseDown(402, 100));
    EXPECT_EQ(t.referenceFormatTxt, label);
    // Each move adds the pointer's change to the label: from the press at (402, 100) to (422, 90)
    // is +20 and -10, so xP goes 400 to 420 and yP 100 to 90.
    EXPECT_TRUE(t.mouseMove(412, 95));
    EXPECT_TRUE(t.mouseMove(422, 90));
    EXPECT_EQ(label->xP, 420);
    EXPECT_EQ(label->yP, 90);
    // The first release ends the drag and reports true; a second release and later moves change
    // nothing.
    EXPECT_TRUE(t.mouseUp());
    EXPECT_FALSE(t.mouseUp());
    EXPECT_FALSE(t.mouseMove(500, 500));
    EXPECT_EQ(label->xP, 420);
    // A click on a box starts no dragging; its hint gives generation, number, ID and name.
    EXPECT_FALSE(t.leftMouseDown(120, 176));
    EXPECT_TRUE(t.hintAt(120, 176).startsWith(QStringLiteral("(1) 1\nI1: ")));
    EXPECT_TRUE(t.hintAt(700, 500).isEmpty());
}

TEST(TableauArea, AVerticalLabelIsDrawnAndFoundAsAColumn)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    w.build("I1");
    RtextAttrib vertical;
    vertical.vertical = true;
    TdrawFormatTxt *label = w.chart->newFormatTxt(400, 300, tpLeft, QStringLiteral("1850"), vertical);
    const QRectF bounds = w.chart->labelBounds(*label);
    // Four characters stacked in one column make the bounds more than twice as tall as wide.
    EXPECT_GT(bounds.height(), 2 * bounds.width()); // four characters down, one line across
    EXPECT_EQ(bounds.left(), 400);
    // A point halfway down the column finds the label; one ten pixels past its width finds none.
    EXPECT_EQ(w.chart->labelAt(405, 300 + int(bounds.height()) / 2 - 2), label);
    EXPECT_EQ(w.chart->labelAt(400 + int(bounds.width()) + 10, 300), nullptr);
}

TEST(TableauArea, LabelMenuOffersWhatIsNotShownYet)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    w.build("I1");
    TpedigreeTableau &t = *w.chart;
    // Looks up a menu entry by key; a key that is missing fails the test and counts as disabled.
    auto enabled = [&t](const char *key) {
        for (const TlabelMenuEntry &e : t.labelMenu())
            if (e.key == QLatin1String(key))
                return e.enabled;
        ADD_FAILURE() << key;
        return false;
    };
    EXPECT_FALSE(enabled("AddTitle")); // the title shows
    EXPECT_TRUE(enabled("AddHome"));
    EXPECT_TRUE(enabled("Addstart"));
    // Adding the home label gives it the text "Home" and disables its entry.
    EXPECT_TRUE(t.runLabelMenu(QStringLiteral("AddHome"), 0, 0));
    EXPECT_EQ(t.fHome->txt, QStringLiteral("Home"));
    EXPECT_FALSE(enabled("AddHome"));
    // With frame setup fsIntegrate, the text link entry is disabled.
    t.fFrameSetup = fsIntegrate;
    EXPECT_FALSE(enabled("AddTextLink"));
    // A general label is placed at the given point, with the interface text for newText.
    EXPECT_TRUE(t.runLabelMenu(QStringLiteral("AddGeneral"), 300, 40));
    ASSERT_EQ(t.formatTxt.count(), 1);
    EXPECT_EQ(t.formatTxt.at(0)->txt, w.f.p.uiText(QStringLiteral("newText")));
    EXPECT_EQ(t.formatTxt.at(0)->xP, 300);
    EXPECT_EQ(t.labelMenu().size(), 10);
}

TEST(TableauArea, NameMenuSetsTheBoxNameStyle)
{
    PedigreeWorld w;
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME John Ronald /Tolkien/\n1 SEX M"));
    w.build("I1");
    TpedigreeTableau &t = *w.chart;
    const QStringList menu = t.nameMenu(0);
    // Three leading entries, the second a blank separator, then seven name styles, so style s sits
    // at index 3 + s.
    ASSERT_EQ(menu.size(), 3 + 7);
    EXPECT_TRUE(menu[1].isEmpty()); // separator
    EXPECT_EQ(menu[3 + 5], QStringLiteral("   I1")); // style 5: the ID
    // Node 7 does not exist in a one-person chart, so its menu is empty.
    EXPECT_TRUE(t.nameMenu(7).isEmpty());
    // Opening the menu for node 0 again makes the following choices act on that node.
    t.nameMenu(0);
    // Choosing a style returns null, sets the node's text for that style and stores the style on
    // the person.
    EXPECT_EQ(t.chooseNameMenu(3 + 5), nullptr);
    EXPECT_EQ(t.Nodes.at(0)->txt, QStringLiteral("I1"));
    EXPECT_EQ(w.person("I1")->nameStyle, 5);
    EXPECT_EQ(t.chooseNameMenu(0), w.person("I1")); // "make this person the proband"
    t.chooseNameMenu(3 + 4);
    EXPECT_EQ(w.person("I1")->nameStyle, 4);
    EXPECT_TRUE(t.Nodes.at(0)->suppress); // an explicit style 4 hides the person
}

TEST(TableauArea, TitlesTypedForAProbandAreRemembered)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "I2", ""}, {"I2", "M", "", ""}}));
    TpedigreeTableau &t = *w.chart;
    w.build("I1");
    t.title->txt = QStringLiteral("My line");
    // The edited title is remembered for proband I1; building I2 gives the default title, and
    // building I1 again brings the typed one back.
    t.RememberTitle();
    w.build("I2");
    EXPECT_TRUE(t.title->txt.startsWith(QStringLiteral("Ancestors of ")));
    w.build("I1");
    EXPECT_EQ(t.title->txt, QStringLiteral("My line"));
}

TEST(TableauArea, LabelTypographyFollowsTheUserFromChartToChartAndPositionsStay)
{
    PedigreeWorld w;
    w.open(pedigreeRecords({{"I1", "M", "", ""}}));
    Tglobals &g = w.f.p.globals;
    const QString globalX = g.home.item(QStringLiteral("x"));
    TpedigreeTableau &a = *w.chart;
    TstandInTableau b(QStringLiteral("TgenealogyTableau"), QStringLiteral("x"), w.metrics);
    b.setUp(a.context());
    a.fHome->txt = QStringLiteral("My home page");
    a.fHome->attributes.fontStyle = fsBold;
    a.fHome->setTooltip(QStringLiteral("Back home"));
    b.fHome->xP = 200;
    b.fHome->yP = 300;
    w.build("I1");

    // Switching from a to b clears a's nodes and carries the home label's text, font style and
    // tooltip into b, while b's own position and the global x stay as they were.
    activateTableau(&a, b, g, true);
    EXPECT_TRUE(a.Nodes.isEmpty()); // the chart left behind is cleared
    EXPECT_EQ(b.fHome->txt, QStringLiteral("My home page"));
    EXPECT_EQ(b.fHome->attributes.fontStyle, int(fsBold));
    EXPECT_EQ(b.fHome->tooltip(), QStringLiteral("Back home"));
    EXPECT_EQ(b.fHome->xP, 200);
    EXPECT_EQ(b.fHome->yP, 300);
    EXPECT_EQ(g.home.item(QStringLiteral("x")), globalX); // the settings keep their own position
    EXPECT_EQ(g.home.text(), QStringLiteral("My home page"));
}
