// The label windows' logic: what they show for a label and how the fields go back into it.
#include "tableau/label_edit_model.h"

#include "foundation/colors.h"
#include "foundation/ui_text.h"
#include "test_paths.h"

#include <gtest/gtest.h>

TEST(LabelEditing, ClearingALabelHidesItAndKeepsItsTextAsDefault)
{
    // The English UI texts supply the window's defaults, such as the "newText" entry used below.
    TUI ui;
    ASSERT_TRUE(ui.LoadFromFile(TestPaths::binary(QStringLiteral("languages/english/UID.EN"))));
    TdrawHome home(0, 0, tpLeft, QStringLiteral("Our family"), nullptr);
    TlabelEditValues v = LabelEditing::load(home, 0, ui);
    EXPECT_EQ(v.text, QStringLiteral("Our family"));
    v.text.clear();
    // Storing an empty text hides the label and moves its old text into defaultTxt instead of
    // losing it.
    LabelEditing::store(home, v, home.disableControls());
    EXPECT_FALSE(home.reveal);
    EXPECT_EQ(home.txt, QString());
    EXPECT_EQ(home.defaultTxt, QStringLiteral("Our family"));
    // Opened again, the window offers the former text; a label that never had one gets "newText".
    EXPECT_EQ(LabelEditing::load(home, 0, ui).text, QStringLiteral("Our family"));
    TdrawFormatTxt fresh(0, 0, tpLeft, QString(), nullptr);
    EXPECT_EQ(LabelEditing::load(fresh, 0, ui).text, ui.getValue(QStringLiteral("newText")));
}

TEST(LabelEditing, FieldsReadBackIntoTheLabel)
{
    TUI ui;
    ASSERT_TRUE(ui.LoadFromFile(TestPaths::binary(QStringLiteral("languages/english/UID.EN"))));
    TdrawFormatTxt label(10, 10, tpLeft, QStringLiteral("Note"), nullptr);
    label.attributes.fontColor = Colors::rgb(0, 0, 128); // navy: not in the list
    TlabelEditValues v = LabelEditing::load(label, 1, ui);
    // A colour not in the list gives an empty colour name; boxShape is passed through from load's
    // second argument, here 1 and then 2.
    EXPECT_EQ(v.colorName, QString());
    EXPECT_EQ(v.boxShape, 1);
    EXPECT_EQ(LabelEditing::load(label, 2, ui).boxShape, 2);
    v.fontSize = QStringLiteral("ab");
    v.bold = true;
    v.alignment = tpRight;
    v.hyperlink = QStringLiteral(" https://example.org/ ");
    v.tooltip = QStringLiteral("tip");
    v.linkWindow = 2;
    // Storing reads every field back: the unreadable size "ab" gives 10, the empty colour name
    // gives black, bold alone gives fsBold, and the link loses its surrounding spaces.
    LabelEditing::store(label, v, label.disableControls());
    EXPECT_EQ(label.attributes.fontSize, 10);
    EXPECT_EQ(label.attributes.fontColor, Colors::rgb(0, 0, 0));
    EXPECT_EQ(label.attributes.fontStyle, int(fsBold));
    EXPECT_EQ(label.position, tpRight);
    EXPECT_EQ(label.hyperlink(), QStringLiteral("https://example.org/"));
    EXPECT_EQ(label.tooltip(), QStringLiteral("tip"));
    EXPECT_EQ(label.linkWindow(), 2);

    v.colorName = QStringLiteral("Maroon");
    LabelEditing::store(label, v, label.disableControls());
    // A named colour comes back unchanged through store and load.
    EXPECT_EQ(LabelEditing::load(label, 0, ui).colorName, QStringLiteral("Maroon"));

    // A label with a fixed link keeps it.
    TdrawFixedURLtxt fixed(0, 0, tpLeft, QStringLiteral("Info"), nullptr);
    fixed.setHyperlink(QStringLiteral("https://fixed.example/"));
    v.hyperlink = QStringLiteral("https://other.example/");
    LabelEditing::store(fixed, v, fixed.disableControls());
    // TdrawFixedURLtxt ignores the hyperlink field, so the stored value is the one set before.
    EXPECT_EQ(fixed.hyperlink(), QStringLiteral("https://fixed.example/"));
}
