// The layout windows in the main window, offscreen: the chart's "EditTableau" opens the layout
// window and a change there redraws the chart at once; the label menu edits through the label
// windows; the file names window takes only names inside the output folder and Cancel puts the
// names back.
#include "main_window_world.h"

#include "app/forms/tableau_paint_box.h"
#include "settings/parameter_files.h"
#include "site/forms/filename_spec_form.h"
#include "tableau/forms/edit_txt_form.h"
#include "tableau/forms/presentation_form.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace MainWindowTesting;

namespace {

struct SampleWindow {
    MainWindowWorld w;
    Program &p = *w.program;
    SampleWindow()
    {
        const QString path = w.root() + QStringLiteral("trees/sample.txt");
        QByteArray text = TestProjects::complete(TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
                                                 QStringLiteral("TpedigreeTableau"));
        text.replace("\nfocusID=\n", "\nfocusID=I156\n");
        writeFile(path, text);
        w.form->StartUp({}, false);
        w.form->OpenParameterFile(path);
        w.form->showEditTabsheet();
        QApplication::processEvents();
    }
    TtableauPaintBox *paintBox() { return w.form->findChild<TtableauPaintBox *>(QStringLiteral("TreePaintBox")); }
    QStringList projectText()
    {
        TparameterSource source;
        BuildParameterSource(source, p);
        return source.toLines();
    }
};

} // namespace

TEST(LayoutWindows, EditTableauOpensTheLayoutWindowAndAChangeRedrawsTheChart)
{
    SampleWindow s;
    TtableauArea &chart = *s.p.currentTableau;
    ASSERT_GT(chart.Nodes.count(), 1);
    ASSERT_TRUE(s.paintBox()->editTableau);
    s.paintBox()->editTableau();
    TPresentationForm *form = s.w.form->presentationForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->model().tableau(), &chart);
    EXPECT_FALSE(form->findChild<QPushButton *>(QStringLiteral("ImportButton"))->isVisible());

    const int stamp = chart.runStamp();
    const int paintWidth = chart.paintSize.width(), boxW = chart.fBoxW;
    auto *boxWidth = form->findChild<QComboBox *>(QStringLiteral("BoxWidthCB"));
    ASSERT_TRUE(boxWidth);
    EXPECT_EQ(boxWidth->currentText(), QString::number(chart.fBoxW));
    boxWidth->setCurrentText(QString::number(chart.fBoxW + 40));
    EXPECT_NE(chart.runStamp(), stamp) << "not built anew";
    EXPECT_EQ(chart.fBoxW, boxW + 40);
    EXPECT_GT(chart.paintSize.width(), paintWidth) << "the wider boxes were not laid out";
    EXPECT_GE(s.paintBox()->width(), chart.paintSize.width());

    // Integrated text: the text link and the frame split are switched off in the window.
    auto *integrate = form->findChild<QWidget *>(QStringLiteral("BindingRG"))->findChildren<QRadioButton *>().at(3);
    integrate->click();
    EXPECT_FALSE(form->findChild<QWidget *>(QStringLiteral("TextLinkCB"))->isEnabled());
    EXPECT_FALSE(form->findChild<QWidget *>(QStringLiteral("FrameSplitTB"))->isEnabled());

    // Undo: the project as before the window, and the chart drawn so.
    form->undoClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(chart.fBoxW, boxW);
    EXPECT_EQ(chart.paintSize.width(), paintWidth);
    EXPECT_EQ(chart.fFrameSetup, fsFrames);
}

TEST(LayoutWindows, OkAfterAChangeEnablesTheRefreshButtons)
{
    SampleWindow s;
    s.w.form->showTableauLayout();
    TPresentationForm *form = s.w.form->presentationForm();
    form->okClick();
    QList<QPushButton *> redo;
    for (QPushButton *b : s.w.form->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Redo"))
            redo << b;
    ASSERT_EQ(redo.size(), 3);
    for (QPushButton *b : redo)
        b->setEnabled(false); // as after the pages were written
    // A split outside the column-wise bar's range (40 ... 70 %) is shown at the bar's end, not written back.
    s.p.currentTableau->FrameOrientation = 1;
    s.p.currentTableau->FrameSplit = 78;
    BuildParameterSource(s.p.parameterSource, s.p);
    s.w.form->showTableauLayout();
    EXPECT_EQ(form->findChild<QSlider *>(QStringLiteral("FrameSplitTB"))->value(), 70);
    form->okClick();
    EXPECT_EQ(s.p.currentTableau->FrameSplit, 78);
    EXPECT_FALSE(redo.first()->isEnabled()) << "nothing changed";
    s.w.form->showTableauLayout();
    form->findChild<QComboBox *>(QStringLiteral("TopMarginCB"))->setCurrentText(QStringLiteral("35"));
    form->okClick();
    for (QPushButton *b : redo)
        EXPECT_TRUE(b->isEnabled());
}

TEST(LayoutWindows, TheLabelMenuEditsThroughTheLabelWindows)
{
    SampleWindow s;
    TtableauArea &chart = *s.p.currentTableau;
    TlabelEditorWindows *editors = s.w.form->labelEditors();
    ASSERT_TRUE(editors);
    QString shownText;
    editors->runModal = [&shownText](TEditTxtForm &form) {
        shownText = form.titleEdit()->text();
        form.titleEdit()->setText(QStringLiteral("Harrow papers"));
        return true;
    };
    chart.labelEditor = editors;
    const int before = chart.formatTxt.count();
    ASSERT_TRUE(chart.runLabelMenu(QStringLiteral("AddGeneral"), 30, 40));
    ASSERT_EQ(chart.formatTxt.count(), before + 1);
    EXPECT_EQ(shownText, s.p.uiText(QStringLiteral("newText")));
    EXPECT_EQ(chart.formatTxt.at(before)->txt, QStringLiteral("Harrow papers"));

    // The legend box window sets the program-wide shape of the sex boxes.
    editors->runModal = [](TEditTxtForm &form) {
        form.findChild<QWidget *>(QStringLiteral("BoxShapeRG"))->findChildren<QRadioButton *>().at(2)->click();
        return true;
    };
    s.p.globals.ColorNodeStyle = 0;
    chart.editLabel(*chart.fMaleNode);
    EXPECT_EQ(s.p.globals.ColorNodeStyle, 2);
}

TEST(LayoutWindows, FileNamesAreCheckedAndCancelPutsThemBack)
{
    SampleWindow s;
    const QStringList before = s.projectText();
    s.w.form->showFileNames();
    TFilenameSpecForm *form = s.w.form->filenameSpecForm();
    ASSERT_TRUE(form);
    QStringList refusals;
    form->refused = [&refusals](const QString &message) { refusals << message; };
    const QString oldChart = form->edit(1)->text();
    ASSERT_FALSE(oldChart.isEmpty());

    for (const char *bad : {"../x.htm", "/tmp/x.htm", "C:x.htm", "chart.exe"}) {
        form->edit(1)->setText(QLatin1String(bad));
        form->okClick();
        EXPECT_TRUE(form->isVisible()) << bad;
        EXPECT_EQ(form->edit(1)->text(), oldChart) << bad;
    }
    ASSERT_EQ(refusals.size(), 4);
    EXPECT_TRUE(refusals.first().contains(QStringLiteral("../x.htm"))) << refusals.first().toStdString();

    form->edit(1)->setText(QStringLiteral("pages/tree.htm"));
    form->edit(5)->setText(QStringLiteral("contents.htm"));
    form->cancelClick();
    EXPECT_EQ(s.projectText(), before);

    // OK keeps the six names in their order, in the project and for the site.
    s.w.form->showFileNames();
    form = s.w.form->filenameSpecForm();
    form->edit(1)->setText(QStringLiteral("pages/tree.htm"));
    form->edit(5)->setText(QStringLiteral("contents.htm"));
    form->okClick();
    EXPECT_FALSE(form->isVisible());
    TparameterSource saved;
    BuildParameterSource(saved, s.p);
    const QStringList section = saved.sectionLines(QStringLiteral("output files:TpedigreeTableau"));
    ASSERT_GE(section.size(), 6);
    const char *keys[] = {"PframesFile=", "PtableauFile=", "PreportFile=", "PtextFile=", "PnamesFile=", "PoutlineFile="};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(section.at(i).startsWith(QLatin1String(keys[i]))) << section.at(i).toStdString();
    EXPECT_EQ(section.at(1), QStringLiteral("PtableauFile=pages/tree.htm"));
    EXPECT_EQ(section.at(5), QStringLiteral("PoutlineFile=contents.htm"));
}
