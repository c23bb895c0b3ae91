/*
 * Tests TGedcomViewerForm over the navigation.ged fixture, with a StandInViewerHost as its host.
 * The fixture sends every host focus change back into the form as showFamily or showPerson, so
 * changing focus, following links and going back in history all move the form's start index. The
 * tests check the shown HTML and its line menu, editing a line through the askValue callback and
 * undoing it, how editedLine turns typed values into stored pointers or text, and copying the
 * focus record to the clipboard.
 */
#include "gedcom/forms/gedcom_viewer_form.h"
#include "gedcom/forms/gedcom_viewer_host.h"
#include "gedcom/gedcom_file_loader.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/gedcom_viewer_text.h"
#include "gedcom/line_store.h"

#include "test_paths.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

class GedcomViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordingGedcomMessages messages;
        ASSERT_TRUE(GedcomFileLoader::readIntoStore(TestPaths::fixture("gedcom/navigation.ged"), store, messages).ok());
        // The translator returns each key unchanged, so menu captions such as "UndoEdit" appear as
        // their keys.
        form = std::make_unique<TGedcomViewerForm>(store, host, [](const QString &key) { return key; });
        // Without this, focus changes made through the host would not reach the form.
        host.onFocusChanged = [this](bool family, const QString &id) {
            family ? form->showFamily(id) : form->showPerson(id);
        };
    }
    // Disabled actions get " (off)", and separators appear as empty captions.
    QStringList lineCaptions() const
    {
        QStringList captions;
        for (QAction *a : form->lineMenu()->actions())
            captions << a->text() + (a->isEnabled() ? "" : " (off)");
        return captions;
    }
    QAction *lineAction(const QString &caption) const
    {
        for (QAction *a : form->lineMenu()->actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }

    Tgedcom store;
    StandInViewerHost host;
    std::unique_ptr<TGedcomViewerForm> form;
};

} // namespace

TEST_F(GedcomViewer, ShowsRecordsWithTheirLineMenu)
{
    host.changeINDI("I2");
    EXPECT_EQ(form->startIndex(), 22);
    EXPECT_TRUE(form->html().contains("Mary /Brown/"));
    EXPECT_TRUE(form->html().contains("</BODY></HTML>"));
    // With I2 shown, only the NAME line can be edited, while undo, the record line and the FAMS
    // line are disabled.
    EXPECT_EQ(lineCaptions(), (QStringList{"UndoEdit (off)", "", "INDI (off)", "  NAME", "  FAMS (off)"}));

    form->followLink("FAM-F1");
    EXPECT_TRUE(host.focusOnFamily());
    EXPECT_EQ(form->startIndex(), 30);
    form->followLink("INDI-I3");
    EXPECT_EQ(form->startIndex(), 26);
    // Going back in the host's history returns to F1, which starts at index 30.
    host.historyBack();
    EXPECT_EQ(form->startIndex(), 30);
    // A link that is neither FAM- nor INDI- leaves the view empty.
    form->followLink("http://elsewhere");
    EXPECT_TRUE(form->html().isEmpty());

    form->showHeader(); // the line menu is built anew after the view was cleared
    EXPECT_EQ(form->startIndex(), 0);
    EXPECT_TRUE(form->html().contains("CHAR"));
    EXPECT_EQ(lineCaptions().value(0), QStringLiteral("UndoEdit (off)"));
}

TEST_F(GedcomViewer, EditAndUndoALine)
{
    host.changeINDI("I1");
    QString asked;
    QString answer = "Johann /Schmidt/";
    // The stub records the caption and the current value, then answers with whatever answer holds.
    form->askValue = [&](const QString &caption, const QString &, QString &value) {
        asked = caption + "|" + value;
        value = answer;
        return true;
    };
    lineAction("  NAME")->trigger();
    EXPECT_EQ(asked, "1 NAME|John /Smith/");
    // The edited line is stored as typed, with one blank before the value, and getTag on the
    // record still finds it.
    EXPECT_EQ(store.line(7), "1 NAME Johann /Schmidt/");
    EXPECT_EQ(store.getTag(6, u"NAME"), "Johann /Schmidt/");
    EXPECT_TRUE(store.modified);
    EXPECT_EQ(host.recalculations, 1);
    EXPECT_TRUE(form->canUndo());
    EXPECT_TRUE(form->html().contains("Johann /Schmidt/"));

    // An unchanged or empty answer changes nothing.
    answer = "";
    lineAction("  NAME")->trigger();
    EXPECT_EQ(store.line(7), "1 NAME Johann /Schmidt/");

    form->undoEdit();
    // Undo puts back the original line in its normalised form, with two blanks.
    EXPECT_EQ(store.line(7), "1 NAME  John /Smith/");
    EXPECT_FALSE(form->canUndo());
    // Undo triggers a recalculation as well, making two.
    EXPECT_EQ(host.recalculations, 2);
}

TEST_F(GedcomViewer, APointerTypedAsTheFileWritesItStaysAPointer)
{
    const int note = store.locateTag(6, u"NOTE"); // I1's "1 NOTE @N1@"
    ASSERT_GT(note, 0);
    // Typed with or without "@" signs, a value naming an existing record becomes a stored pointer.
    EXPECT_EQ(GedcomViewerText::editedLine(store, note, "@S1@"), "1 NOTE S1");
    EXPECT_EQ(GedcomViewerText::editedLine(store, note, "S1"), "1 NOTE S1");
    EXPECT_EQ(GedcomViewerText::editedLine(store, note, "@nobody@"), "1 NOTE @nobody@") << "no such record: text";
    // A blank inside the "@" signs keeps the value as text.
    EXPECT_EQ(GedcomViewerText::editedLine(store, note, "@a b@"), "1 NOTE @a b@");
}

TEST_F(GedcomViewer, CopiesTheFocusRecord)
{
    host.changeFAM("F1");
    form->copyFocusRecord();
    // Each line is copied with its level shown as leading blanks and the record ID after the tag.
    EXPECT_EQ(QApplication::clipboard()->text(), " FAM F1\n  HUSB I1\n  WIFE I2\n  CHIL I3\n");
}
