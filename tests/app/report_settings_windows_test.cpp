// The report settings windows offscreen over the sample: a phrase typed in the window shows in the
// example at once, the new-convention dialog keeps a taken name open with a message, closing by the
// frame is OK, and the example closes with its form.
#include "app/forms/report_settings_forms.h"

#include "report/fam_situation_list.h"

#include "../settings/sample_program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWidget>

#include "foundation/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// Member order matters. The sample exists before p refers to it, and main and p exist before
// windows is built over them. The marks counter counts calls of the windows' callback: OK or a
// frame close should raise it, Undo should not.
struct Windows {
    SampleProgram sample;
    Program &p = sample.p();
    QWidget main;
    int marks = 0;
    TreportSettingsWindows windows{p, &main, [this] { ++marks; }};
    // With I79 as focus the example shows a married man's report, which the phrase checks below
    // look for.
    Windows() { p.focus.changeINDI(p.persons.Retrieve(QStringLiteral("I79"))); }
};

} // namespace

TEST(ReportSettingsWindows, APhraseTypedInTheWindowShowsInTheExampleAndOkMarksTheOutput)
{
    Windows w;
    TReportSpecForm *spec = w.windows.spec();
    spec->show();
    spec->showButton()->click();
    TReportExmpForm *example = w.windows.example();
    ASSERT_TRUE(example->isVisible());
    // The show button opens the example window, filled at once from the focus person.
    EXPECT_TRUE(example->browser()->toPlainText().contains(QLatin1String("married")));
    // A new focus person becomes the example.
    w.p.focus.changeINDI(w.p.persons.Retrieve(QStringLiteral("I128")));
    EXPECT_TRUE(example->browser()->toPlainText().startsWith(QLatin1String("Edwin Ashdown")))
        << example->browser()->toPlainText().left(80).toStdString();
    // Focus goes back to I79 so his marriage sentence can show the edited phrase.
    w.p.focus.changeINDI(w.p.persons.Retrieve(QStringLiteral("I79")));
    // The FAM phrases page opens on the first convention and the focus cell.
    spec->showConvention(QStringLiteral("MARRIAGE"));
    spec->selectCell(utFocus, meUnknown);
    spec->malePhraseEdit()->setText(QStringLiteral("{he }took to wife # $ @MARR.SUMM"));
    // QLineEdit::setText does not emit editingFinished, so the test emits it to make the form take
    // the typed phrase.
    Q_EMIT spec->malePhraseEdit()->editingFinished();
    EXPECT_TRUE(example->browser()->toPlainText().contains(QLatin1String("took to wife"))) << example->browser()->toPlainText().toStdString();
    spec->okButton()->click();
    // OK fires the callback exactly once and closes both the form and the example that belongs to
    // it.
    EXPECT_EQ(w.marks, 1);
    EXPECT_FALSE(spec->isVisible());
    EXPECT_FALSE(example->isVisible()); // the example closes with its form
}

TEST(ReportSettingsWindows, ClosingByTheFrameIsOkAndUndoPutsThePhrasesBack)
{
    Windows w;
    TReportSpecForm *spec = w.windows.spec();
    // The project text is snapshotted here; Undo must restore it line for line.
    const QStringList before = w.sample.projectText();
    spec->show();
    spec->model().selectConvention(w.p.famSituations.conventions().indexOf(QStringLiteral("MARRIAGE")));
    spec->model().setPhrase(utPast, meDeath, u'M', QStringLiteral("was the husband of the late $"));
    spec->undoButton()->click();
    EXPECT_EQ(w.sample.projectText(), before);
    // Undo drops the edited phrase and does not fire the callback.
    EXPECT_EQ(w.marks, 0);

    spec->show();
    w.p.globals.NNwife = QStringLiteral("an unnamed woman");
    QCloseEvent close;
    // A close event sent by hand stands for closing by the frame. It must act as OK: the callback
    // fires and the change to NNwife stays.
    QApplication::sendEvent(spec, &close);
    EXPECT_EQ(w.marks, 1);
    EXPECT_EQ(w.p.globals.NNwife, QStringLiteral("an unnamed woman"));
}

TEST(ReportSettingsWindows, ANewConventionWithATakenNameKeepsTheDialogOpen)
{
    Windows w;
    TReportSpecForm *spec = w.windows.spec();
    spec->show();
    TNewConventionForm dialog(*spec, w.p.ui, spec);
    dialog.prepare();
    dialog.show();
    const int before = w.p.famSituations.conventions().count();
    // "Marriage" differs from the existing "MARRIAGE" only in case. The dialog still refuses it,
    // names MARRIAGE in its message, stays open, and keeps the typed text for correcting.
    dialog.nameEdit()->setText(QStringLiteral("Marriage"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.messageLabel()->isHidden());
    EXPECT_TRUE(dialog.messageLabel()->text().contains(QLatin1String("MARRIAGE")));
    EXPECT_EQ(dialog.nameEdit()->text(), QStringLiteral("Marriage"));
    EXPECT_EQ(w.p.famSituations.conventions().count(), before);
    dialog.nameEdit()->setText(QStringLiteral("Handfast"));
    // A free name is accepted, closes the dialog and adds exactly one convention.
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(w.p.famSituations.conventions().count(), before + 1);
}

TEST(ReportSettingsWindows, TheFamEditorFollowsUndoWithoutAFreedSituation)
{
    Windows w;
    TEditFAMrelationsForm *fam = w.windows.famRelations();
    fam->show();
    // Row 2 must exist, so the list needs at least three situations.
    ASSERT_GT(fam->situationList()->count(), 2);
    fam->situationList()->setCurrentRow(2);
    TfamSituation *selected = fam->model().selected();
    ASSERT_TRUE(selected);
    // After deleteSelected and Undo the list is rebuilt. The earlier selected pointer is not
    // touched again; only the model's current selection is checked.
    fam->model().deleteSelected();
    fam->display();
    fam->undoButton()->click();
    // Undo rebuilt the list: the editor holds one of the new situations.
    fam->show();
    // An index of 0 or more means the editor's selection is one of the situations now in the list.
    EXPECT_GE(w.p.famSituations.indexOf(fam->model().selected()), 0);
    EXPECT_TRUE(fam->conditionsView()->toHtml().size() > 0);
}

namespace {

void pressKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Only a key press is sent, synchronously through sendEvent, which is enough for the list's
    // Insert and Delete handling.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

} // namespace

TEST(ReportSettingsWindows, InsertShowsTheNewConventionSelectedAndDeleteRefusesBeforeAsking)
{
    Windows w;
    TReportSpecForm *spec = w.windows.spec();
    spec->show();
    spec->showConvention(QStringLiteral("MARRIAGE"));
    QListWidget *list = spec->conventionList();
    QStringList questions, messages;
    // The hooks replace the real dialogs. confirm records each question and answers yes,
    // showMessage records each message, and newConvention adds ELOPEMENT directly.
    spec->confirm = [&questions](const QString &question) {
        questions << question;
        return true;
    };
    spec->showMessage = [&messages](const QString &message) { messages << message; };
    // An empty string from addConvention is taken as success, so the hook returns true then.
    spec->newConvention = [spec] { return spec->model().addConvention(QStringLiteral("Elopement"), QString()).isEmpty(); };

    pressKey(list, Qt::Key_Insert);
    ASSERT_TRUE(list->currentItem());
    // After Insert the new convention is current and shown upper-cased, and the list length
    // matches the model's.
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("ELOPEMENT"));
    EXPECT_EQ(list->count(), w.p.famSituations.conventions().count());

    // MARRIAGE is used by situations: refused without the question.
    spec->showConvention(QStringLiteral("MARRIAGE"));
    pressKey(list, Qt::Key_Delete);
    // A convention still used by situations is refused with one message, before any question is
    // asked.
    EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).contains(QLatin1String("MARRIAGE")));
    EXPECT_GE(w.p.famSituations.conventions().indexOf(QStringLiteral("MARRIAGE")), 0);

    // The unused new one is asked about, then goes.
    spec->showConvention(QStringLiteral("ELOPEMENT"));
    pressKey(list, Qt::Key_Delete);
    // The unused convention gets exactly one question, no new message, and is removed from both
    // the model and the list.
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_LT(w.p.famSituations.conventions().indexOf(QStringLiteral("ELOPEMENT")), 0);
    EXPECT_EQ(list->count(), w.p.famSituations.conventions().count());
}

TEST(ReportSettingsWindows, AMalePhraseWithASlashIsRefusedOnceAndTheStoredPairShows)
{
    Windows w;
    TReportSpecForm *spec = w.windows.spec();
    spec->show();
    QStringList messages;
    spec->showMessage = [&messages](const QString &message) { messages << message; };
    // The first tab's first line edit is taken as the male phrase field.
    const QList<QLineEdit *> edits = spec->tabs()->widget(0)->findChildren<QLineEdit *>();
    ASSERT_GE(edits.size(), 2);
    QLineEdit *male = edits.at(0);
    const QString stored = male->text();
    const QStringList before = w.sample.projectText();
    male->setText(QStringLiteral("he/she was born @"));
    // Enter finishes the edit, and the focus leaving the field for the message finishes it again.
    Q_EMIT male->editingFinished();
    // The second signal stands for focus leaving the field when the message appears. Only one
    // message may result, the field returns to the stored pair, and the project text is unchanged.
    Q_EMIT male->editingFinished();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(male->text(), stored);
    EXPECT_EQ(w.sample.projectText(), before);
}

TEST(ReportSettingsWindows, OkAndUndoOfTheFamEditorCloseItsOverviewAndAnalysis)
{
    Windows w;
    TEditFAMrelationsForm *fam = w.windows.famRelations();
    // OK and Undo must each close the editor along with its overview and analysis windows.
    for (QPushButton *button : {fam->okButton(), fam->undoButton()}) {
        fam->show();
        fam->overviewWindow()->show();
        fam->analysisWindow()->show();
        button->click();
        EXPECT_FALSE(fam->isVisible());
        EXPECT_FALSE(fam->overviewWindow()->isVisible()) << button->text().toStdString();
        EXPECT_FALSE(fam->analysisWindow()->isVisible()) << button->text().toStdString();
    }
}

// The settings windows stay above the main window; a name asked over one shows its caption whole
// and leaves that window active.
TEST(ReportSettingsWindows, SettingsWindowsStayOnTopAndAskOverThemselves)
{
    Windows w;
    TReportSpecForm *spec = w.windows.spec();
    const QList<QWidget *> windows = {w.windows.layout(), spec, w.windows.famRelations(), w.windows.dictionary(),
                                      w.windows.indiConditions(), w.windows.example()};
    for (QWidget *window : windows)
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << window->metaObject()->className();

    w.main.show();
    spec->show();
    int width = 0, captionWidth = 0;
    // The zero-delay timer runs once ask's modal dialog has started its event loop. It measures
    // the dialog against its caption, then rejects it, so ask returns an empty string.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        width = dialog->width();
        captionWidth = QFontMetrics(dialog->font()).horizontalAdvance(dialog->windowTitle());
        dialog->reject();
    });
    EXPECT_EQ(spec->ask(QStringLiteral("Convention name"), QStringLiteral("Rename \"MARRIAGE\""), QStringLiteral("MARRIAGE")), QString());
    // The dialog must be wider than its caption by more than 100 pixels, so the title is not cut
    // off.
    EXPECT_GT(width, captionWidth + 100);
    QApplication::processEvents();
    // After the modal dialog closes, the settings window it was asked over must be active again,
    // not the main window.
    EXPECT_EQ(QApplication::activeWindow(), spec);
}

// "From a default file": a shipped report language's phrases and FAM situations replace the
// project's, it becomes the report language with its dictionary books, and the example follows.
TEST(ReportSettingsWindows, ALanguageFromADefaultFileReplacesTheReportTexts)
{
    Windows w;
    TReportLayoutForm *layout = w.windows.layout();
    TEditFAMrelationsForm *fam = w.windows.famRelations();
    // A recognisable phrase makes it visible whether the language replaced the report texts.
    w.p.globals.BIRTphrase = QStringLiteral("came into the world @/came into the world @");
    fam->show();
    layout->show();
    // The list must hold "french" at index 1 or later.
    ASSERT_GE(layout->defaultLanguageList()->findText(QStringLiteral("french")), 1);
    // A path-like name is refused, and the phrases stay as they were.
    EXPECT_FALSE(layout->chooseDefaultLanguage(QStringLiteral("../english")));
    EXPECT_EQ(w.p.globals.BIRTphrase, QStringLiteral("came into the world @/came into the world @"));

    // "French" is matched regardless of case and stored as "french". The phrases and the
    // occupation dictionary's current book follow that language.
    ASSERT_TRUE(layout->chooseDefaultLanguage(QStringLiteral("French")));
    EXPECT_EQ(w.p.globals.dialect, QStringLiteral("french"));
    EXPECT_NE(w.p.globals.BIRTphrase, QStringLiteral("came into the world @/came into the world @"));
    ASSERT_TRUE(w.p.globals.OCCUdictionaries.currentBook());
    EXPECT_EQ(w.p.globals.OCCUdictionaries.currentBook()->dialect, QStringLiteral("french"));
    // The FAM editor holds one of the new situations, none of the replaced ones.
    EXPECT_GE(w.p.famSituations.indexOf(fam->model().selected()), 0);
    // Undo gives the project back.
    layout->undoButton()->click();
    // Undo in the layout window restores the phrase set before the language was chosen.
    EXPECT_EQ(w.p.globals.BIRTphrase, QStringLiteral("came into the world @/came into the world @"));
}
