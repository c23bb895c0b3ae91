// The protocol of the settings windows: the snapshot taken on showing, Undo putting it back byte for
// byte, OK marking the output out of date only after a change.
#include "settings/settings_form_model.h"

#include "sample_program.h"

#include "foundation/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

struct Protocol {
    SampleProgram sample;
    int marks = 0;
    TsettingsFormModel model{TsettingsFormModel::globalSettings(sample.p()), [this] { ++marks; }};
};

} // namespace

TEST(SettingsFormModel, UndoAfterEditsOfEveryKindGivesTheProjectTextBack)
{
    Protocol t;
    Program &p = t.sample.p();
    const QStringList before = t.sample.projectText();
    int restored = 0;
    t.model.afterRestore = [&restored] { ++restored; };
    for (int i = 0; i < p.families.count(); ++i)
        p.famSituations.getPhraseIndex(p.families.GetItem(i));
    t.model.shown();
    // A phrase, a layout switch, a convention's phrase, a new convention, a situation moved and a
    // language rule.
    p.globals.BIRTphrase = QStringLiteral("came into the world @/came into the world @");
    p.globals.includeItems ^= 0x0040;
    TnamedStringlist *first = p.famSituations.conventions().at(0);
    first->add(QStringLiteral("FOCUS.M=wed $"));
    p.famSituations.conventions().add(QStringLiteral("ZZNEW"))->add(QStringLiteral("FOCUS.M=x"));
    ASSERT_GT(p.famSituations.count(), 2);
    p.famSituations.getItem(1)->description += QStringLiteral(" (edited)");
    p.famSituations.getItem(1)->conditions.add(QStringLiteral("MARR.TYPE=CIVIL"));
    p.globals.NNhusband.clear();
    ASSERT_NE(t.sample.projectText(), before);
    ASSERT_TRUE(t.model.changed());

    t.model.undo();
    EXPECT_EQ(t.sample.projectText(), before);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(t.marks, 0);
    EXPECT_FALSE(t.model.active());
    // The families take their situation anew from the restored list.
    for (int i = 0; i < p.families.count(); ++i)
        EXPECT_EQ(p.families.GetItem(i)->phraseIndex, -1) << i;
}

TEST(SettingsFormModel, OkMarksTheOutputOnlyAfterAChange)
{
    Protocol t;
    Program &p = t.sample.p();
    t.model.shown();
    EXPECT_FALSE(t.model.ok());
    EXPECT_EQ(t.marks, 0);
    EXPECT_FALSE(t.model.active());

    // A new focus alone is no change of the settings.
    t.model.shown();
    p.globals.focusID = QStringLiteral("I1");
    t.model.closedByFrame(); // closing by the frame is OK
    EXPECT_EQ(t.marks, 0);

    t.model.shown();
    p.globals.NOTEphrase += QStringLiteral(" (note)");
    EXPECT_TRUE(t.model.ok());
    EXPECT_EQ(t.marks, 1);
    // A second close after OK holds no snapshot: nothing is marked or restored.
    t.model.closedByFrame();
    t.model.undo();
    EXPECT_EQ(t.marks, 1);
    EXPECT_TRUE(p.globals.NOTEphrase.endsWith(QStringLiteral(" (note)")));
}

TEST(SettingsFormModel, AScopeOfItsOwnComparesItsOwnSections)
{
    QString live = QStringLiteral("a");
    TsettingsFormModel::Scope scope;
    scope.take = [&live](TparameterSource &source) { source.section(QStringLiteral("own")).add(live); };
    scope.restore = [&live](TparameterSource &source) { live = source.section(QStringLiteral("own")).at(0); };
    int marks = 0;
    TsettingsFormModel model(scope, [&marks] { ++marks; });
    model.shown();
    live = QStringLiteral("b");
    model.undo();
    EXPECT_EQ(live, QStringLiteral("a"));
    model.shown();
    live = QStringLiteral("c");
    EXPECT_TRUE(model.ok());
    EXPECT_EQ(marks, 1);
}

TEST(SettingsFormModel, UndoKeepsTheDictionaryTranslationsWorking)
{
    Protocol t;
    Program &p = t.sample.p();
    Tglobals &g = p.globals;
    ASSERT_FALSE(g.dialect.isEmpty());
    const struct {
        Tdictionaries Tglobals::*set;
        QString phrase, translation;
    } books[] = {
        {&Tglobals::OCCUdictionaries, QStringLiteral("miller"), QStringLiteral("watermill keeper")},
        {&Tglobals::PLACdictionaries, QStringLiteral("Harrow"), QStringLiteral("Harrow on the Hill")},
        {&Tglobals::NOTEdictionaries, QStringLiteral("a note\nof two lines"), QStringLiteral("a translated note")},
    };
    for (const auto &b : books) {
        (g.*b.set).SetCurrent(g.dialect);
        Tbook *book = (g.*b.set).currentBook();
        ASSERT_NE(book, nullptr);
        book->translate = true;
        book->setTranslation(b.phrase, b.translation);
    }
    // Undo without a change, and Undo after the translate switch and a translation were changed.
    for (const bool edit : {false, true}) {
        t.model.shown();
        if (edit)
            for (const auto &b : books) {
                (g.*b.set).currentBook()->translate = false;
                (g.*b.set).currentBook()->setTranslation(b.phrase, QStringLiteral("other"));
            }
        t.model.undo();
        for (const auto &b : books) {
            const Tbook *book = (g.*b.set).currentBook();
            ASSERT_NE(book, nullptr) << b.phrase.toStdString() << " edit " << edit;
            EXPECT_TRUE(book->translate) << b.phrase.toStdString();
            EXPECT_EQ((g.*b.set).Xlate(b.phrase), b.translation);
        }
    }
}
