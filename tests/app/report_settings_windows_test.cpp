// The report settings windows offscreen over the sample: a phrase typed in the window shows in the
// example at once, the new-convention dialog keeps a taken name open with a message, closing by the
// frame is OK, and the example closes with its form.
#include "app/forms/report_settings_forms.h"

#include "report/fam_situation_list.h"

#include "../settings/sample_program.h"

#include <QApplication>
#include <QCloseEvent>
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

struct Windows {
    SampleProgram sample;
    Program &p = sample.p();
    QWidget main;
    int marks = 0;
    TreportSettingsWindows windows{p, &main, [this] { ++marks; }};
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
    EXPECT_TRUE(example->browser()->toPlainText().contains(QLatin1String("married")));
    // A new focus person becomes the example.
    w.p.focus.changeINDI(w.p.persons.Retrieve(QStringLiteral("I128")));
    EXPECT_TRUE(example->browser()->toPlainText().startsWith(QLatin1String("Edwin Ashdown")))
        << example->browser()->toPlainText().left(80).toStdString();
    w.p.focus.changeINDI(w.p.persons.Retrieve(QStringLiteral("I79")));
    // The FAM phrases page opens on the first convention and the focus cell.
    spec->showConvention(QStringLiteral("MARRIAGE"));
    spec->selectCell(utFocus, meUnknown);
    spec->malePhraseEdit()->setText(QStringLiteral("{he }took to wife # $ @MARR.SUMM"));
    Q_EMIT spec->malePhraseEdit()->editingFinished();
    EXPECT_TRUE(example->browser()->toPlainText().contains(QLatin1String("took to wife"))) << example->browser()->toPlainText().toStdString();
    spec->okButton()->click();
    EXPECT_EQ(w.marks, 1);
    EXPECT_FALSE(spec->isVisible());
    EXPECT_FALSE(example->isVisible()); // the example closes with its form
}

TEST(ReportSettingsWindows, ClosingByTheFrameIsOkAndUndoPutsThePhrasesBack)
{
    Windows w;
    TReportSpecForm *spec = w.windows.spec();
    const QStringList before = w.sample.projectText();
    spec->show();
    spec->model().selectConvention(w.p.famSituations.conventions().indexOf(QStringLiteral("MARRIAGE")));
    spec->model().setPhrase(utPast, meDeath, u'M', QStringLiteral("was the husband of the late $"));
    spec->undoButton()->click();
    EXPECT_EQ(w.sample.projectText(), before);
    EXPECT_EQ(w.marks, 0);

    spec->show();
    w.p.globals.NNwife = QStringLiteral("an unnamed woman");
    QCloseEvent close;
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
    dialog.nameEdit()->setText(QStringLiteral("Marriage"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.messageLabel()->isHidden());
    EXPECT_TRUE(dialog.messageLabel()->text().contains(QLatin1String("MARRIAGE")));
    EXPECT_EQ(dialog.nameEdit()->text(), QStringLiteral("Marriage"));
    EXPECT_EQ(w.p.famSituations.conventions().count(), before);
    dialog.nameEdit()->setText(QStringLiteral("Handfast"));
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(w.p.famSituations.conventions().count(), before + 1);
}

TEST(ReportSettingsWindows, TheFamEditorFollowsUndoWithoutAFreedSituation)
{
    Windows w;
    TEditFAMrelationsForm *fam = w.windows.famRelations();
    fam->show();
    ASSERT_GT(fam->situationList()->count(), 2);
    fam->situationList()->setCurrentRow(2);
    TfamSituation *selected = fam->model().selected();
    ASSERT_TRUE(selected);
    fam->model().deleteSelected();
    fam->display();
    fam->undoButton()->click();
    // Undo rebuilt the list: the editor holds one of the new situations.
    fam->show();
    EXPECT_GE(w.p.famSituations.indexOf(fam->model().selected()), 0);
    EXPECT_TRUE(fam->conditionsView()->toHtml().size() > 0);
}
