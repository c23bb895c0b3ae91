/*
 * Checks the tableau's drawing elements against FakeOwner's fixed scale and its font of 7 by 13
 * pixels per character. It covers how a connection picks its line type from its ends, how model
 * coordinates become pixels, and the box a text covers for each alignment. It also covers the
 * comma-separated saved form of a label and what loading repairs, settings shared through a global
 * label, and the node list, dictionary, partners and time structure. Last, it checks that pooled
 * nodes and nodes made by new are both freed.
 */
#include "tableau/draw_text.h"
#include "tableau/element_lists.h"
#include "tableau/node_dictionary.h"

#include "model/individual.h"
#include "fake_owner.h"

#include <QLocale>

#include <gtest/gtest.h>

// A connection is vertical whenever both x values match, even when the two ends coincide; it is
// horizontal only when just the y values match; ends that differ in both get ctLeftTable.
TEST(DrawElements, ConnectTypeFollowsTheEnds)
{
    struct Row {
        const char *name;
        float x0, y0, x1, y1;
        TconnectType expected;
    } rows[] = {
        {"equal x and y", 1, 2, 1, 2, ctVertLine},
        {"equal x", 1, 2, 1, 5, ctVertLine},
        {"equal y", 1, 2, 4, 2, ctHorLine},
        {"both differ", 1, 2, 4, 5, ctLeftTable},
    };
    FakeOwner owner;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The type is read straight after construction, so the constructor classifies the
        // connection without any call to scale().
        TdrawConnection c(row.x0, row.y0, row.x1, row.y1, &owner);
        EXPECT_EQ(c.connectType, row.expected);
    }
}

TEST(DrawElements, ScaleRoundsHalfToEven)
{
    FakeOwner owner;
    // With scale 1 and centre 0 each pixel is the coordinate rounded half to even: 0.5 gives 0,
    // 1.5 gives 2, 2.5 gives 2 and -0.5 gives 0.
    owner.scaleParams = {1, 1, 0, 0};
    TdrawConnection c(0.5f, 1.5f, 2.5f, -0.5f, &owner);
    c.scale();
    EXPECT_EQ(c.xP, 0);
    EXPECT_EQ(c.yP, 2);
    EXPECT_EQ(c.xP1, 2);
    EXPECT_EQ(c.yP1, 0);
    // Pixel is centre plus coordinate times scale: x = 408 + (-2)(52.5) = 303, y = 128 + (-1)(32)
    // = 96, the same numbers the family chart expects for the focus's father.
    owner.scaleParams = {52.5f, 32, 408, 128};
    TdrawElement e(-2, -1, &owner);
    e.scale();
    EXPECT_EQ(e.xP, 303);
    EXPECT_EQ(e.yP, 96);
}

TEST(DrawElements, PlainTextExtentPerAlignment)
{
    FakeOwner owner;
    TdrawPlainTxt t(0, 0, tpLeft, QStringLiteral("abcd"), &owner); // 28 wide, 13 high
    t.xP = 100;
    t.yP = 50;
    // Left-aligned, the text starts at xP: the box runs from 5 pixels before it to 5 past its
    // 28-pixel end (95..133), and 9 pixels above and below yP (41..59).
    EXPECT_EQ(t.extent(), QRect(QPoint(95, 41), QPoint(133, 59)));
    t.position = tpCenter;
    // Centred, the 28 pixels straddle xP: 100 - 14 - 5 = 81 to 100 + 14 + 5 = 119.
    EXPECT_EQ(t.extent(), QRect(QPoint(81, 41), QPoint(119, 59)));
    t.position = tpRight;
    // Right-aligned, the text ends at xP: 100 - 28 - 5 = 67 to 105; the vertical span stays 41..59
    // for every alignment.
    EXPECT_EQ(t.extent(), QRect(QPoint(67, 41), QPoint(105, 59)));
}

TEST(DrawElements, LabelSavedFormAndRoundTrip)
{
    // A German number format must not put a comma into the coordinates.
    const QLocale before;
    // The default locale is changed before the label is saved and put back before any assertion,
    // so a failing check cannot leave the German format in place for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FakeOwner owner;
    TdrawFormatTxt label(120, 30, tpCenter, QStringLiteral("Family \"Smith\", of Leeds"), &owner);
    label.xx = 2.5f;
    label.yy = -0.75f;
    label.attributes.fontStyle = fsBold | fsUnderline;
    label.attributes.fontColor = Colors::rgb(0x12, 0x34, 0x56);
    label.setHyperlink(QStringLiteral("http://example.org/a b"));
    label.setTooltip(QStringLiteral("say \"hi\""));
    label.setLinkWindow(2);
    const QString saved = label.SaveToString();
    QLocale::setDefault(before);
    // Fields holding a comma or a quote are wrapped in quotes with inner quotes doubled; the
    // colour bytes 12, 34, 56 are written in reverse order as $00563412, bold and underline as the
    // letters BU, and a shown label as reveal=-1.
    EXPECT_EQ(saved, QStringLiteral("xx=2.5,yy=-0.75,x=120,y=30,\"text=Family \"\"Smith\"\", of Leeds\",position=1,"
                                    "fontname=Arial,fontsize=10,fontstyle=BU,fontcolor=$00563412,reveal=-1,"
                                    "\"hyperlink=http://example.org/a b\",\"tooltip=say \"\"hi\"\"\",linkWindow=2,"
                                    "nodeSize=0"));

    // Loading into a blank left-aligned label must restore every field, and saving it again must
    // give the identical string.
    TdrawFormatTxt back(0, 0, tpLeft, QString(), &owner);
    back.LoadFromString(saved);
    EXPECT_EQ(back.txt, label.txt);
    EXPECT_EQ(back.xx, 2.5f);
    EXPECT_EQ(back.yy, -0.75f);
    EXPECT_EQ(back.xP, 120);
    EXPECT_EQ(back.yP, 30);
    EXPECT_EQ(back.position, tpCenter);
    EXPECT_EQ(back.attributes, label.attributes);
    EXPECT_EQ(back.hyperlink(), label.hyperlink());
    EXPECT_EQ(back.tooltip(), label.tooltip());
    EXPECT_EQ(back.linkWindow(), 2);
    EXPECT_FALSE(back.nodeSize());
    EXPECT_EQ(back.SaveToString(), saved);
}

TEST(DrawElements, LabelLoadingDefaultsAndRepairs)
{
    FakeOwner owner;
    TdrawFormatTxt internal(1, 1, tpLeft, QStringLiteral("x"), &owner);
    internal.internal = true;
    // An internal label saves as an empty string, so it adds nothing to the saved form.
    EXPECT_EQ(internal.SaveToString(), QString());

    TdrawFormatTxt label(0, 0, tpLeft, QStringLiteral("kept"), &owner);
    // Zero coordinates and unreadable values are repaired, not rejected: xx and yy become 10, x
    // becomes 90 and y lands somewhere in 20..219, so only its range is checked; attributes fall
    // back to RtextAttrib{}, reveal to true, and the absent keys give linkWindow 1 and nodeSize
    // true.
    label.LoadFromString(QStringLiteral("xx=0,yy=0,x=0,y=0,fontcolor=nonsense,reveal=maybe,fontsize=x"));
    EXPECT_EQ(label.xx, 10);
    EXPECT_EQ(label.yy, 10);
    EXPECT_EQ(label.xP, 90);
    EXPECT_GE(label.yP, 20);
    EXPECT_LE(label.yP, 219);
    EXPECT_EQ(label.txt, QStringLiteral("kept")); // an empty text keeps the current one
    EXPECT_EQ(label.attributes, RtextAttrib{});
    EXPECT_TRUE(label.reveal);
    EXPECT_EQ(label.linkWindow(), 1);
    EXPECT_TRUE(label.nodeSize());

    // A position string moves a label without touching its text.
    TdrawPlainTxt plain(0, 0, tpLeft, QStringLiteral("text"), &owner);
    plain.xP = 7;
    plain.position = tpRight;
    // After this load the position is still tpRight and the text unchanged; the unreadable xx does
    // not stop x and y from being applied, as read back through exportPosition.
    plain.LoadFromString(QStringLiteral("x=33,y=44,position=2,xx=nonsense"));
    EXPECT_EQ(plain.exportPosition().xAbs, 33);
    EXPECT_EQ(plain.exportPosition().yAbs, 44);
    EXPECT_EQ(plain.position, tpRight);
    EXPECT_EQ(plain.txt, QStringLiteral("text"));
}

TEST(DrawElements, SharedSettingsGoThroughTheGlobalCopy)
{
    FakeOwner owner;
    TdrawFormatTxt global(0, 0, tpCenter, QStringLiteral("Home"), &owner);
    global.setTooltip(QStringLiteral("global"));
    // A TdrawHome made with a global label reads and writes its tooltip and link window through
    // that label, so the changes below land in the global copy.
    TdrawHome local(0, 0, tpCenter, QStringLiteral("Home"), &owner, &global);
    EXPECT_EQ(local.tooltip(), QStringLiteral("global"));
    local.setTooltip(QStringLiteral("both"));
    EXPECT_EQ(global.tooltip(), QStringLiteral("both"));
    local.setLinkWindow(2);
    EXPECT_EQ(global.linkWindow(), 2);

    TdrawStart start(0, 0, tpCenter, QStringLiteral("Start"), &owner);
    // The start label's link is fixed: setting another one still leaves "#proband".
    start.setHyperlink(QStringLiteral("elsewhere"));
    EXPECT_EQ(start.hyperlink(), QStringLiteral("#proband"));
}

TEST(DrawElements, RemoveBranchLeavesNoDanglingLeaf)
{
    FakeOwner owner;
    TtableauNodes nodes;
    auto *root = new TtableauNode(0, 0, 0, QStringLiteral("root"), nullptr, nullptr, &owner);
    nodes.add(root);
    auto *a = new TtableauNode(1, 0, 0, QStringLiteral("a"), nullptr, root, &owner);
    auto *b = new TtableauNode(1, 1, 0, QStringLiteral("b"), nullptr, root, &owner);
    auto *a1 = new TtableauNode(2, 0, 0, QStringLiteral("a1"), nullptr, a, &owner);
    // Each child is linked to its stem by hand; the list itself keeps nodes in the order they were
    // added, root first.
    for (TtableauNode *n : {a, b, a1}) {
        nodes.add(n);
        n->Stem->Leaves.add(n);
    }
    // Removing a also removes its leaf a1 and drops a from root's leaves, so no remaining node
    // points at a freed one; b moves up to follow root.
    nodes.removeBranch(a);
    ASSERT_EQ(nodes.count(), 2);
    EXPECT_EQ(nodes.at(0), root);
    EXPECT_EQ(nodes.at(1), b);
    ASSERT_EQ(root->Leaves.count(), 1);
    EXPECT_EQ(root->Leaves.at(0), b);
}

TEST(DrawElements, NodesByPerson)
{
    FakeOwner owner;
    Tindividual p1(QStringLiteral("I1")), p2(QStringLiteral("I2")), other(QStringLiteral("I3"));
    TtableauNodes nodes;
    nodes.add(new TtableauNode(0, 0, 0, QString(), &p1, nullptr, &owner));
    nodes.add(new TtableauNode(0, 1, 0, QString(), &p2, nullptr, &owner));
    // Two nodes share person p1; withID returns the first of them (index 0), and an unknown ID
    // gives nullptr.
    nodes.add(new TtableauNode(0, 2, 0, QString(), &p1, nullptr, &owner));
    EXPECT_EQ(nodes.withID(QStringLiteral("I1")), nodes.at(0));
    EXPECT_EQ(nodes.withID(QStringLiteral("I9")), nullptr);
    EXPECT_EQ(nodes.withRef(&p2), nodes.at(1));

    TnodeDictionary dictionary;
    dictionary.initialize(nodes.count());
    for (TtableauNode *n : nodes)
        dictionary.Store(n->reference, n);
    // Three nodes for two distinct persons give two map entries.
    EXPECT_EQ(dictionary.mapCount(), 2);
    EXPECT_EQ(dictionary.capacityOf(1), 100); // a tenth of 3, raised to 100
    TtableauNode *found = nullptr;
    // Retrieve walks the nodes stored for one person in order: index 0 first, then index 2, then
    // false with found set to nullptr; the call after that starts over at index 0.
    EXPECT_TRUE(dictionary.Retrieve(&p1, found));
    EXPECT_EQ(found, nodes.at(0));
    EXPECT_TRUE(dictionary.Retrieve(&p1, found));
    EXPECT_EQ(found, nodes.at(2));
    EXPECT_FALSE(dictionary.Retrieve(&p1, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(dictionary.Retrieve(nullptr, found));
    EXPECT_TRUE(dictionary.Retrieve(&p1, found));
    EXPECT_EQ(found, nodes.at(0));
    // Find reports true for p2, which has a node, and false for a person never stored.
    EXPECT_TRUE(dictionary.Find(&p2, found));
    EXPECT_FALSE(dictionary.Find(&other, found));
    // p2 has a single node, so two Retrieve calls in a row cannot both succeed.
    EXPECT_FALSE(dictionary.Retrieve(&p2, found) && dictionary.Retrieve(&p2, found));
}

TEST(DrawElements, TimeStructureAndPartners)
{
    FakeOwner owner; // Xscale 10, xC 100
    TtableauNode node(0, 0, 0, QString(), nullptr, nullptr, &owner);
    Tindividual wife(QStringLiteral("I2"));
    auto *partner = new Tpartner;
    partner->indi = &wife;
    partner->Xmin = 3;
    node.partners.add(partner);
    node.scale();
    // Scaling twice does not compound: XminP comes out 100 + 3 × 10 = 130 after both calls, and
    // Xmin itself stays 3.
    node.scale();
    EXPECT_EQ(partner->XminP, 130);
    EXPECT_EQ(partner->Xmin, 3);
    // present gives the index of the partner whose indi matches, or -1 when none does.
    EXPECT_EQ(node.partners.present(&wife), 0);
    EXPECT_EQ(node.partners.present(nullptr), -1);

    node.birthYr = 1800;
    node.deathYr = 1860;
    TtimeStructure::createFor(node);
    node.birthYr = 1900;
    // A second createFor replaces the node's structure; the new boundaries follow the current
    // years (birth 1900, death 1860), not the first call's 1800, and top and bottom come out
    // equal.
    TtimeStructure *second = TtimeStructure::createFor(node);
    EXPECT_EQ(node.structure.get(), second);
    EXPECT_EQ(second->top, (RboundaryArray{{1897, 1863, 0}}));
    EXPECT_EQ(second->bottom, second->top);
}

TEST(DrawElements, PoolNodesAndNodesMadeByNewAreBothFreed)
{
    // A node's text shares the data of `text` while the node lives: once every node is destroyed
    // the text is detached again.
    FakeOwner owner;
    // QString::number makes heap data with a reference count, so isDetached shows whether any node
    // still shares the text.
    QString text = QStringLiteral("box ") + QString::number(7); // on the heap, counted
    {
        TtableauNodes nodes;
        TtableauNode *root = nodes.make(0.f, 0.f, 0u, text, nullptr, nullptr, &owner);
        for (int i = 0; i < 200; ++i) { // more than the pool's first block
            TtableauNode *leaf = nodes.make(1.f, float(i), 0u, text, nullptr, root, &owner);
            root->Leaves.add(leaf);
        }
        // One node made by new sits among the pool's nodes, so clearing has to free both kinds.
        auto *byNew = new TtableauNode(2, 0, 0, text, nullptr, root->Leaves.at(5), &owner);
        nodes.add(byNew);
        root->Leaves.at(5)->Leaves.add(byNew);
        EXPECT_FALSE(text.isDetached());
        // Removing leaf 5 takes byNew with it: 1 root + 200 leaves + 1 = 202 nodes drop to 200,
        // and root keeps 199 leaves.
        nodes.removeBranch(root->Leaves.at(5));
        EXPECT_EQ(nodes.count(), 200);
        EXPECT_EQ(root->Leaves.count(), 199);
        nodes.clearAll();
        EXPECT_TRUE(nodes.isEmpty());
        // A detached text after clearAll shows that every node, pooled or not, was destroyed.
        EXPECT_TRUE(text.isDetached());
        // The list is usable again after clearing.
        nodes.make(0.f, 0.f, 0u, text, nullptr, nullptr, &owner);
        EXPECT_EQ(nodes.count(), 1);
    }
    // Leaving the scope destroys the list together with the node made after clearing, and the text
    // is detached again.
    EXPECT_TRUE(text.isDetached());
}
