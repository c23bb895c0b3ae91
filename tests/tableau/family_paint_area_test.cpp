/*
 * Builds family charts from a small GEDCOM text, through CheckFixture or a model session, and
 * checks where TfamilyPaintArea places each person, first in model coordinates and then, after
 * scaling, in pixels. The two helpers find a node by person ID and collect the plain texts at an
 * exact model position, which is how row labels and family IDs are checked. Further tests cover
 * which partner sits on the left, clicking and cached hints, and the box look a published picture
 * gets under privacy reveal rules. The rest covers TpaintArea's name shortening and its drawing
 * onto an image.
 */
#include "tableau/family_paint_area.h"

#include "../checks/check_fixture.h"
#include "test_paths.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The focus I1 married twice: three children with I2, then two with I3; the second of those was
// born to I3 before the marriage (F3) and so is legitimated in F2.
const char *twoFamilies = "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 FAMC @F0@\n1 FAMS @F1@\n1 FAMS @F2@\n"
                          "0 @I2@ INDI\n1 NAME Mary /Brown/\n1 SEX F\n1 FAMS @F1@\n"
                          "0 @I3@ INDI\n1 NAME Ann /Green/\n1 SEX F\n1 FAMS @F3@\n1 FAMS @F2@\n"
                          "0 @I4@ INDI\n1 NAME Tom /Smith/\n1 SEX M\n1 FAMC @F1@\n"
                          "0 @I5@ INDI\n1 NAME Kate /Smith/\n1 SEX F\n1 FAMC @F1@\n"
                          "0 @I6@ INDI\n1 NAME Bob /Smith/\n1 SEX M\n1 FAMC @F1@\n"
                          "0 @I7@ INDI\n1 NAME Sue /Smith/\n1 SEX F\n1 FAMC @F2@\n"
                          "0 @I8@ INDI\n1 NAME Jim /Smith/\n1 SEX M\n1 FAMC @F3@\n1 FAMC @F2@\n"
                          "0 @I9@ INDI\n1 NAME Peter /Smith/\n1 SEX M\n1 FAMS @F0@\n"
                          "0 @F0@ FAM\n1 HUSB @I9@\n1 CHIL @I1@\n"
                          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I4@\n1 CHIL @I5@\n1 CHIL @I6@\n"
                          "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n1 CHIL @I7@\n1 CHIL @I8@\n"
                          "0 @F3@ FAM\n1 WIFE @I3@\n1 CHIL @I8@";

// Returns the first node of the person with that ID, or nullptr when there is none.
const TtableauNode *nodeOf(const TpaintArea &area, const char *id)
{
    return area.Nodes.withID(QLatin1String(id));
}

// Positions are compared exactly, as floats, against the float values the area is expected to
// store; matching texts are returned in list order.
QStringList textsAt(const TpaintArea &area, float x, float y)
{
    QStringList texts;
    for (const TdrawPlainTxt *t : area.plainTxt)
        if (t->xx == x && t->yy == y)
            texts << t->txt;
    return texts;
}

} // namespace

TEST(FamilyPaintArea, FocusWithTwoFamilies)
{
    CheckFixture f;
    f.open(QLatin1String(twoFamilies));
    FakeTextMetrics metrics;
    TfamilyPaintArea area(metrics);
    area.labels = FamilyLabels::fromCatalogue(f.p.ui);
    // The chart is built for I1 in a 300 by 200 view. In the table below the parents sit two
    // columns left and one row up, partners at x 3 and children at x 1, stepping 0.75 down. The
    // second partner comes one row below the first family's last child (3.25 + 1 = 4.25).
    area.ConstructFamily(f.p.persons.Retrieve(QStringLiteral("I1")), QSize(300, 200));

    struct Row {
        const char *id;
        float x, y;
        const char *label;
    } rows[] = {
        {"I1", 0, 0, "Focus"},      {"I9", -2, -1, "Parents"},  {"I2", 3, 1, "Partner"},
        {"I4", 1, 1.75f, "Child 1"}, {"I5", 1, 2.5f, "Child 2"}, {"I6", 1, 3.25f, "Child 3"},
        {"I3", 3, 4.25f, "Partner"}, {"I7", 1, 5, "Child 4"},    {"I8", 1, 5.75f, "Child 5"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        const TtableauNode *node = nodeOf(area, row.id);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->xx, row.x);
        EXPECT_EQ(node->yy, row.y);
        // Each row's label text sits at x -7 on the same y as its person.
        EXPECT_TRUE(textsAt(area, -7, row.y).contains(QLatin1String(row.label)));
    }
    // Children hang from the focus: their Stem is I1's node.
    EXPECT_EQ(nodeOf(area, "I4")->Stem, nodeOf(area, "I1"));
    // I8 is a child of F3 as well as F2, so its row gets a "(legitimated)" text just right of the
    // labels and its box a grey border; I7 has border 0.
    EXPECT_EQ(textsAt(area, -5.8f, 5.75f), QStringList{QStringLiteral("I8   (legitimated)")});
    EXPECT_EQ(nodeOf(area, "I8")->border, Colors::rgb(128, 128, 128));
    EXPECT_EQ(nodeOf(area, "I7")->border, 0u);
    // The family ID at (0,1) is padded on the right when the focus is the husband; the next test
    // expects the padding on the left when the wife is the focus.
    EXPECT_EQ(textsAt(area, 0, 1), QStringList{QStringLiteral("F1  ")});
    EXPECT_EQ(area.title->txt, QStringLiteral("John Smith"));

    // The father's unknown parents and the unknown mother are "?" boxes; the mother's side has four.
    int unknown = 0;
    for (const TtableauNode *n : area.Nodes)
        unknown += n->txt == QLatin1String("?") && !n->reference;
    EXPECT_EQ(unknown, 5);

    // Scaled around the centre; the picture holds the last child and the outer grandparents.
    EXPECT_EQ(nodeOf(area, "I9")->xP, 303);
    EXPECT_EQ(nodeOf(area, "I9")->yP, 96);
    // The height must reach the last child's row 5.75 plus 1.5 rows at 32 pixels below the centre
    // 128, at least 360; the width must reach past the partner column, at least 408 + 3 × 52.5 +
    // 40 = 605.5.
    EXPECT_GE(area.paintSize.height(), int((5.75 + 1.5) * 32 + 128));
    EXPECT_GE(area.paintSize.width(), 408 + 3 * 52.5 + 40);
}

TEST(FamilyPaintArea, WifeAsFocusHasHerPartnerOnTheLeft)
{
    CheckFixture f;
    f.open(QLatin1String(twoFamilies));
    FakeTextMetrics metrics;
    TfamilyPaintArea area(metrics);
    // With I2 as focus the chart is mirrored: her husband sits at x -3 and their children at -1.
    area.ConstructFamily(f.p.persons.Retrieve(QStringLiteral("I2")), QSize(300, 200));
    EXPECT_EQ(nodeOf(area, "I1")->xx, -3);
    EXPECT_EQ(nodeOf(area, "I4")->xx, -1);
    EXPECT_EQ(textsAt(area, 0, 1), QStringList{QStringLiteral("  F1")});

    // Clicking and hints.
    const TtableauNode *child = nodeOf(area, "I4");
    // personAt maps the child's pixel back to its person; a point outside all boxes gives nullptr.
    EXPECT_EQ(area.personAt(child->xP, child->yP), child->reference);
    EXPECT_EQ(area.personAt(5, 5), nullptr);
    // Three requests make one hint, so hintFor keeps what it has built for a person.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(area.hintFor(child->reference).contains(QLatin1String("I4")));
    EXPECT_EQ(area.hintsMade(), 1);

    // Building for no person empties the nodes and drops the kept hints.
    area.ConstructFamily(nullptr, QSize(300, 200));
    EXPECT_TRUE(area.Nodes.isEmpty());
    EXPECT_EQ(area.hintsMade(), 0);
}

// The window shows every name, a hidden person's too; a published picture (the nearby command's)
// draws a hidden person's box by the reveal rules, as the chart's published picture does.
TEST(FamilyPaintArea, PublishedDrawingShowsWhatThePrivacyRulesReveal)
{
    Cli::ModelSession session;
    QString error;
    ASSERT_TRUE(session.open(TestPaths::fixture(QStringLiteral("report/living_family.ged")), error)) << qPrintable(error);
    Tindividual *ben = session.program().persons.Retrieve(QStringLiteral("I4")); // living; his father Karl is not
    FakeTextMetrics metrics;
    TfamilyPaintArea area(metrics);
    // Without published rules the box shows the living person's name in normal colours and not
    // grey.
    area.ConstructFamily(ben, QSize());
    const TpaintArea::BoxLook own = area.boxLook(*nodeOf(area, "I4"));
    EXPECT_EQ(own.lines, QStringList{QStringLiteral("Ben Frost")});
    EXPECT_FALSE(own.grey);
    EXPECT_EQ(area.title->txt, QStringLiteral("Ben Frost"));

    const struct {
        int revealRules;
        bool name, sex;
    } rows[] = {{0, false, false}, {Privacy::revealSex | Privacy::revealBirth, false, true},
                {Privacy::revealName, true, false}};
    // Each row sets only revealRules. In these rows the name shows only with revealName, the sex
    // colour fill only with revealSex, and the fill is otherwise the background colour. Without
    // the name the title becomes the person phrase, while Karl, who is not living, stays named in
    // every row.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.revealRules);
        Privacy::Rules rules;
        rules.revealRules = row.revealRules;
        rules.currentYear = 2026;
        rules.personPhrase = QStringLiteral("a private person");
        // Setting published and building again applies the rules to the boxes and the title.
        area.published = rules;
        area.ConstructFamily(ben, QSize());
        const TpaintArea::BoxLook look = area.boxLook(*nodeOf(area, "I4"));
        EXPECT_EQ(look.lines, QStringList{row.name ? QStringLiteral("Ben Frost") : QString()});
        EXPECT_EQ(look.fill, row.sex ? own.fill : area.bgColor);
        EXPECT_FALSE(look.grey);
        EXPECT_EQ(area.title->txt, row.name ? QStringLiteral("Ben Frost") : QStringLiteral("a private person"));
        EXPECT_EQ(area.boxLook(*nodeOf(area, "I1")).lines, QStringList{QStringLiteral("Karl Frost")});
    }
}

TEST(PaintArea, ShortenName)
{
    FakeTextMetrics metrics; // 7 pixels per character
    TpaintArea area(metrics);
    // Words in prepositions shrink to their first letter before any cut: "Jan van der Berg" is 112
    // pixels and "Jan v d Berg" is 84, which fits 100.
    area.prepositions = {QStringLiteral("der"), QStringLiteral("van")};
    struct Row {
        const char *name;
        const char *text;
        double width;
        const char *expected;
    } rows[] = {
        {"initials drop first", "J R R Tolkien", 200, "J Tolkien"},
        {"a full given name is kept", "John R Tolkien", 200, "John R Tolkien"},
        {"prepositions reduced", "Jan van der Berg", 100, "Jan v d Berg"},
        {"prepositions reduced, then cut", "Jan van der Berg", 70, "Jan v d B.."},
        {"a plain cut", "Bartholomew", 50, "Barthol.."},
        {"too narrow for one letter", "Bartholomew", 5, ".."},
        {"zero width", "Bartholomew", 0, ".."},
        {"negative width", "Bartholomew", -30, ".."},
    };
    // A cut is measured without the "..": width 50 keeps 7 letters (49 pixels) as "Barthol..", and
    // width 70 keeps the 9 characters of "Jan v d B". Below 7 pixels no letter fits, so only ".."
    // remains, even at zero and at negative widths.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(area.shortenName(QLatin1String(row.text), row.width), QLatin1String(row.expected));
    }
}

TEST(PaintArea, DrawsBoxesOnAnImage)
{
    FakeTextMetrics metrics;
    TpaintArea area(metrics);
    // An area that was never scaled draws only the background and returns false.
    EXPECT_FALSE([&] {
        QImage image(100, 100, QImage::Format_RGB32);
        QPainter painter(&image);
        return area.drawAll(painter);
    }()); // never scaled: background only
    area.Xscale = 10;
    area.Yscale = 10;
    area.xC = 50;
    area.yC = 50;
    area.paintSize = QSize(100, 100);
    // With scale 10 and centre (50,50) a node at (0,0) lands on pixel (50,50); as a target its red
    // fill is drawn darker.
    TtableauNode *node = area.newNode(0, 0, Colors::rgb(255, 0, 0), QStringLiteral("x"), nullptr, nullptr);
    node->target = true;
    area.scaleElements();
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    EXPECT_TRUE(area.drawAll(painter));
    painter.end();
    // Pixel (30,46) lies inside the box, and (5,5) lies outside it on the white background.
    EXPECT_EQ(image.pixelColor(30, 46), QColor(230, 0, 0)); // inside the box, darkened
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    // PointsInBox gives the index of the node whose box holds the point, here 0, and -1 for
    // (50,60), which lies below the box.
    EXPECT_EQ(area.PointsInBox(50, 50), 0);
    EXPECT_EQ(area.PointsInBox(50, 60), -1);
}
