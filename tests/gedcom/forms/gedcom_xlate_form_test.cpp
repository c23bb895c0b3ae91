/*
 * Drives the "Gedcom interpretation" form over a TdateInterpretor that has extra month words,
 * qualifier words and one date translation. FormFixture connects the form's recalculateEventData
 * and settingsChanged callbacks to counters, so the tests can check how often OK, import and undo
 * fire them. The first test checks what the fields show, then that OK writes the edited fields
 * back in capitals, drops empty lines, keeps words that have no field and switches to month-first
 * order. The second test checks that OK without edits recalculates but reports no change, and that
 * undo restores the settings even after an import.
 */
#include "gedcom/forms/gedcom_xlate_form.h"

#include "gedcom/date_interpretor.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

struct FormFixture {
    TdateInterpretor in;
    // The form is built from the interpretor, so it must be declared after it, and member order
    // decides this.
    TGedcomXlateForm form{in};
    int recalculations = 0;
    int changes = 0;

    FormFixture()
    {
        in.gedcomMonths.append({QStringLiteral("MÄRZ=MAR"), QStringLiteral("MRZ=MAR"), QStringLiteral("MEI=MAY")});
        in.gedcomQualifiers.append({QStringLiteral("UM=ABT"), QStringLiteral("N.CHR=AD")});
        in.XlateDates.add(QStringLiteral("ca.=ABT"));
        in.setUp();
        form.recalculateEventData = [this] { ++recalculations; };
        form.settingsChanged = [this] { ++changes; };
        form.show();
    }
};

} // namespace

TEST(GedcomXlateForm, ShowsTheSettingsAndOkAppliesTheFields)
{
    FormFixture f;
    EXPECT_EQ(f.form.windowTitle(), QStringLiteral("Gedcom interpretation"));
    EXPECT_TRUE(f.form.windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_EQ(f.form.pages()->count(), 3);
    // Field 3 is March: both words that map to MAR are shown, one per line, as they are stored.
    EXPECT_EQ(f.form.monthField(3)->toPlainText(), QStringLiteral("MÄRZ\nMRZ"));
    EXPECT_EQ(f.form.monthField(5)->toPlainText(), QStringLiteral("MEI"));
    EXPECT_EQ(f.form.qualifierField(QStringLiteral("ABT"))->toPlainText(), QStringLiteral("UM"));
    EXPECT_TRUE(f.form.dayFirstChoice()->isChecked());

    // The empty middle line must be dropped, and MRZ must disappear because it is no longer in the
    // field.
    f.form.monthField(3)->setPlainText(QStringLiteral("märz\n\nmaart"));
    f.form.qualifierField(QStringLiteral("BET"))->setPlainText(QStringLiteral("tussen"));
    f.form.qualifierField(QStringLiteral("AND"))->setPlainText(QStringLiteral("en"));
    f.form.monthFirstChoice()->setChecked(true);
    f.form.ok();

    EXPECT_FALSE(f.form.isVisible());
    // The new words come back in capitals, e.g. "maart" becomes MAART=MAR.
    EXPECT_EQ(f.in.gedcomMonths.toStringList(),
              (QStringList{QStringLiteral("MÄRZ=MAR"), QStringLiteral("MAART=MAR"), QStringLiteral("MEI=MAY")}));
    // The AD word has no field and survives OK.
    EXPECT_EQ(f.in.gedcomQualifiers.toStringList(), (QStringList{QStringLiteral("UM=ABT"), QStringLiteral("TUSSEN=BET"),
                                                                 QStringLiteral("EN=AND"), QStringLiteral("N.CHR=AD")}));
    EXPECT_FALSE(f.in.DayBeforeMonth);
    // Both added qualifier words and the new month word must translate once OK is done.
    EXPECT_EQ(f.in.translate(QStringLiteral("TUSSEN 3 MAART 1850 EN 1860")).month, 3);
    // MRZ was removed from the March field, so it is no longer a known month.
    EXPECT_EQ(f.in.translate(QStringLiteral("3 MRZ 1850")).error, dateERROR);
    // One OK with edits fires each callback exactly once.
    EXPECT_EQ(f.recalculations, 1);
    EXPECT_EQ(f.changes, 1);
}

TEST(GedcomXlateForm, OkWithoutChangesAndUndo)
{
    FormFixture f;
    // OK with no edits still recalculates, but it does not report a settings change.
    f.form.ok();
    EXPECT_EQ(f.recalculations, 1);
    EXPECT_EQ(f.changes, 0);

    // Undo leaves the settings as they were, also when an import changed them meanwhile.
    f.form.importSettings = [&f] { f.in.gedcomMonths.add(QStringLiteral("JANUARI=JAN")); f.in.setUp(); };
    f.form.show();
    // import runs importSettings and then refills the fields, so January now shows the imported
    // word.
    f.form.import();
    EXPECT_EQ(f.form.monthField(1)->toPlainText(), QStringLiteral("JANUARI"));
    f.form.monthField(2)->setPlainText(QStringLiteral("FEBRUARI"));
    // Undo goes back to the settings as they were when the form was shown, so both the import and
    // the unapplied February edit are lost.
    f.form.undo();
    EXPECT_FALSE(f.form.isVisible());
    EXPECT_EQ(f.in.gedcomMonths.toStringList(),
              (QStringList{QStringLiteral("MÄRZ=MAR"), QStringLiteral("MRZ=MAR"), QStringLiteral("MEI=MAY")}));
    EXPECT_EQ(f.in.XlateDates.toStringList(), QStringList{QStringLiteral("ca.=ABT")});
    // JANUARI came only from the import that undo reverted, so it no longer translates.
    EXPECT_EQ(f.in.translate(QStringLiteral("JANUARI 1850")).error, dateERROR);
    // Undo also recalculates, which makes two recalculations counting the earlier OK, but still no
    // settings change.
    EXPECT_EQ(f.recalculations, 2);
    EXPECT_EQ(f.changes, 0);
}
