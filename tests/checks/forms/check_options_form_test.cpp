/*
 * Tests the check options form offscreen through a fixture that loads four age lists and then
 * builds the form over the globals. The form's prompt and message hooks are replaced, so each
 * formula prompt takes the next queued answer and each message is recorded. The first test shows
 * that switches and the explicit date list mirror the globals and are written back on ok. The
 * second shows that age lists change as soon as they are edited, yet cancel restores them and the
 * switches. The third covers refused formulas and the recheck button.
 */
#include "checks/forms/check_options_form.h"

#include "foundation/ui_text.h"
#include "settings/globals.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The fixture owns the globals the form edits. `answers` is filled by each test before it calls
// editAgeList.
struct OptionsFixture {
    Tglobals g;
    TUI ui;
    std::unique_ptr<TCheckOptionsForm> form;
    QStringList answers;   // given to the formula prompts in turn
    QStringList messages;

    OptionsFixture()
    {
        g.minMarrAge.LoadFromString(QStringLiteral("<1600:0;13"));
        g.minBirthAge.LoadFromString(QStringLiteral("<1900:15;16"));
        g.maxBirthAge.LoadFromString(QStringLiteral("45"));
        g.minDaysBetwChildren.LoadFromString(QStringLiteral("270"));
        form = std::make_unique<TCheckOptionsForm>(g, ui);
        // An empty queue returns false, which the form sees as a refused prompt.
        form->askValue = [this](const QString &, const QString &, QString &value) {
            if (answers.isEmpty())
                return false;
            value = answers.takeFirst();
            return true;
        };
        form->showMessage = [this](const QString &m) { messages << m; };
    }
};

} // namespace

TEST(CheckOptionsForm, SwitchesShowAndSetTheirFlags)
{
    OptionsFixture f;
    f.g.checkFAMC = true;
    f.g.checkAI = false;
    f.g.correctCHILorder = true;
    f.g.limitAbbrReport = true;
    f.g.explicitDateFormats = {QStringLiteral("DECEASED"), QStringLiteral("UNKNOWN")};
    f.form->show();
    EXPECT_EQ(f.form->pages()->count(), 4);

    struct Row {
        const char *name;
        bool shown;
    };
    // `noLimitAbbrReport` shows the inverse of `limitAbbrReport`. That flag is true, so the box is
    // unticked, and ticking it clears the flag on ok.
    const Row rows[] = {{"checkFAMC", true}, {"checkAI", false}, {"correctCHILorder", true}, {"noLimitAbbrReport", false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QCheckBox *box = f.form->switchFor(QLatin1String(r.name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), r.shown);
        box->setChecked(!r.shown);
    }
    EXPECT_EQ(f.form->explicitDateField()->toPlainText(), QStringLiteral("DECEASED\nUNKNOWN"));
    // The box for checkForLoops is disabled, yet the flag reads true after ok.
    EXPECT_FALSE(f.form->switchFor(QStringLiteral("checkForLoops"))->isEnabled());
    // On ok, each line is trimmed and blank lines are dropped. Here "  ABOUT \n\nLIVING" gives
    // {"ABOUT", "LIVING"}.
    f.form->explicitDateField()->setPlainText(QStringLiteral("  ABOUT \n\nLIVING"));

    f.form->ok();
    EXPECT_FALSE(f.form->isVisible());
    EXPECT_FALSE(f.g.checkFAMC);
    EXPECT_TRUE(f.g.checkAI);
    EXPECT_FALSE(f.g.correctCHILorder);
    EXPECT_FALSE(f.g.limitAbbrReport) << "\"No limit\" ticked";
    EXPECT_TRUE(f.g.checkForLoops);
    EXPECT_EQ(f.g.explicitDateFormats, (QStringList{QStringLiteral("ABOUT"), QStringLiteral("LIVING")}));
}

TEST(CheckOptionsForm, CancelPutsBackSwitchesAndEveryAgeList)
{
    OptionsFixture f;
    f.g.checkBIRT = true;
    const QString before[4] = {f.g.minMarrAge.SaveToString(), f.g.minBirthAge.SaveToString(),
                               f.g.maxBirthAge.SaveToString(), f.g.minDaysBetwChildren.SaveToString()};
    f.form->show();
    f.form->switchFor(QStringLiteral("checkBIRT"))->setChecked(false);
    // There is one answer per list, in the order the loop below edits them.
    f.answers = {QStringLiteral("<1600:12;14"), QStringLiteral("14"), QStringLiteral("50"), QStringLiteral("250")};
    for (auto which : {TCheckOptionsForm::marriageAge, TCheckOptionsForm::minimumBirthAge,
                       TCheckOptionsForm::maximumBirthAge, TCheckOptionsForm::daysBetweenChildren})
        f.form->editAgeList(which);
    // The lists are already changed before ok or cancel. For example, "<1600:12;14" gives 12 for
    // the year 1500.
    EXPECT_EQ(f.g.minDaysBetwChildren.limit(1700), 250) << "loaded at once";
    EXPECT_EQ(f.g.minMarrAge.limit(1500), 12);

    f.form->cancel();
    EXPECT_FALSE(f.form->isVisible());
    EXPECT_TRUE(f.g.checkBIRT);
    const QString after[4] = {f.g.minMarrAge.SaveToString(), f.g.minBirthAge.SaveToString(),
                              f.g.maxBirthAge.SaveToString(), f.g.minDaysBetwChildren.SaveToString()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(after[i], before[i]) << i;
}

TEST(CheckOptionsForm, RefusedFormulasAndReCheck)
{
    OptionsFixture f;
    f.form->show();
    const QString before = f.g.maxBirthAge.SaveToString();
    // "nonsense" is refused with one message. The blank answer is dropped without one, and neither
    // changes the list.
    f.answers = {QStringLiteral("nonsense"), QStringLiteral("   ")};
    f.form->editAgeList(TCheckOptionsForm::maximumBirthAge);
    f.form->editAgeList(TCheckOptionsForm::maximumBirthAge);
    EXPECT_EQ(f.g.maxBirthAge.SaveToString(), before);
    EXPECT_EQ(f.messages.size(), 1) << "an empty answer changes nothing and says nothing";

    int rechecks = 0;
    bool checkAIwhenRun = false;
    f.form->recheck = [&] {
        ++rechecks;
        checkAIwhenRun = f.g.checkAI;
    };
    f.form->canRecheck = [] { return false; };
    // The test hides and shows the form again before each read, so the button's state is the one
    // set at show time, under the current canRecheck.
    f.form->hide();
    f.form->show();
    EXPECT_FALSE(f.form->recheckButton()->isEnabled());
    f.form->canRecheck = [] { return true; };
    f.form->hide();
    f.form->show();
    EXPECT_TRUE(f.form->recheckButton()->isEnabled());
    f.form->switchFor(QStringLiteral("checkAI"))->setChecked(true);
    f.form->recheckButton()->click();
    EXPECT_EQ(rechecks, 1);
    EXPECT_TRUE(checkAIwhenRun) << "the switches are stored before the run";
    EXPECT_FALSE(f.form->isVisible());
}
