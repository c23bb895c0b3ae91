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
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace MainWindowTesting;

namespace {

// Opens the harrow-family sample as a complete pedigree-chart project in a main window and shows
// its edit tab. processEvents lets queued events run before a test reads widget sizes.
struct SampleWindow {
    MainWindowWorld w;
    Program &p = *w.program;
    SampleWindow()
    {
        const QString path = w.root() + QStringLiteral("trees/sample.txt");
        QByteArray text = TestProjects::complete(TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
                                                 QStringLiteral("TpedigreeTableau"));
        // The completed project has an empty focusID. I156 gives the chart a focus person, and the
        // first test needs more than one node from it.
        text.replace("\nfocusID=\n", "\nfocusID=I156\n");
        writeFile(path, text);
        w.form->StartUp({}, false);
        w.form->OpenParameterFile(path);
        w.form->showEditTabsheet();
        QApplication::processEvents();
    }
    TtableauPaintBox *paintBox() { return w.form->findChild<TtableauPaintBox *>(QStringLiteral("TreePaintBox")); }
    // Builds the parameter source anew from the program on each call, so comparing two calls shows
    // whether a window changed the project.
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
    // editTableau is a callback on the paint box. It must be set before the chart can open the
    // layout window through it.
    ASSERT_TRUE(s.paintBox()->editTableau);
    s.paintBox()->editTableau();
    TPresentationForm *form = s.w.form->presentationForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->model().tableau(), &chart);
    EXPECT_FALSE(form->findChild<QPushButton *>(QStringLiteral("ImportButton"))->isVisible());

    // runStamp differs after a new build. Comparing it shows that the combo change alone rebuilt
    // the chart, with no OK pressed.
    const int stamp = chart.runStamp();
    const int paintWidth = chart.paintSize.width(), boxW = chart.fBoxW;
    auto *boxWidth = form->findChild<QComboBox *>(QStringLiteral("BoxWidthCB"));
    ASSERT_TRUE(boxWidth);
    EXPECT_EQ(boxWidth->currentText(), QString::number(chart.fBoxW));
    // Forty pixels more per box must make the laid-out paint width grow, and the paint box must
    // grow to hold it.
    boxWidth->setCurrentText(QString::number(chart.fBoxW + 40));
    EXPECT_NE(chart.runStamp(), stamp) << "not built anew";
    EXPECT_EQ(chart.fBoxW, boxW + 40);
    EXPECT_GT(chart.paintSize.width(), paintWidth) << "the wider boxes were not laid out";
    EXPECT_GE(s.paintBox()->width(), chart.paintSize.width());

    // Integrated text: the text link and the frame split are switched off in the window.
    auto *integrate = form->findChild<QWidget *>(QStringLiteral("BindingRG"))->findChildren<QRadioButton *>().at(3);
    // The fourth button of BindingRG is the integrated-text choice; the text link and frame split
    // controls must then be disabled.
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
    // The main window holds three buttons captioned Redo. They are disabled by hand so that only a
    // real change made with OK can enable them.
    ASSERT_EQ(redo.size(), 3);
    for (QPushButton *b : redo)
        b->setEnabled(false); // as after the pages were written
    // A split outside the column-wise bar's range (40 ... 70 %) is shown at the bar's end, not written back.
    s.p.currentTableau->FrameOrientation = 1;
    // With orientation 1 the slider runs from 40 to 70, so 78 is shown as 70. OK with the slider
    // untouched must keep 78 and count as no change.
    s.p.currentTableau->FrameSplit = 78;
    // Rebuilt before the window opens, so that the window starts from the changed split.
    BuildParameterSource(s.p.parameterSource, s.p);
    s.w.form->showTableauLayout();
    EXPECT_EQ(form->findChild<QSlider *>(QStringLiteral("FrameSplitTB"))->value(), 70);
    form->okClick();
    EXPECT_EQ(s.p.currentTableau->FrameSplit, 78);
    EXPECT_FALSE(redo.first()->isEnabled()) << "nothing changed";
    s.w.form->showTableauLayout();
    // A new top margin is a real change, so OK must enable all three buttons.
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
    // Stands in for the modal label window. It records the title shown, types a new one and
    // returns true, as OK would.
    editors->runModal = [&shownText](TEditTxtForm &form) {
        shownText = form.titleEdit()->text();
        form.titleEdit()->setText(QStringLiteral("Harrow papers"));
        return true;
    };
    chart.labelEditor = editors;
    const int before = chart.formatTxt.count();
    // AddGeneral at 30,40 must add exactly one label. Its window opens with the UI text newText,
    // and the typed title becomes the label's text.
    ASSERT_TRUE(chart.runLabelMenu(QStringLiteral("AddGeneral"), 30, 40));
    ASSERT_EQ(chart.formatTxt.count(), before + 1);
    EXPECT_EQ(shownText, s.p.uiText(QStringLiteral("newText")));
    EXPECT_EQ(chart.formatTxt.at(before)->txt, QStringLiteral("Harrow papers"));

    // The legend box window sets the program-wide shape of the sex boxes.
    editors->runModal = [](TEditTxtForm &form) {
        // The third button of BoxShapeRG sets ColorNodeStyle in the program globals to 2, not just
        // this chart's male box.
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
    // Taken before the window opens, so Cancel must leave the whole project text equal to it.
    const QStringList before = s.projectText();
    s.w.form->showFileNames();
    TFilenameSpecForm *form = s.w.form->filenameSpecForm();
    ASSERT_TRUE(form);
    QStringList refusals;
    form->refused = [&refusals](const QString &message) { refusals << message; };
    const QString oldChart = form->edit(1)->text();
    ASSERT_FALSE(oldChart.isEmpty());

    // A parent step, an absolute path, a drive-relative name and a non-page extension are each
    // refused. The window stays open, edit 1 goes back to the old name and one message is
    // recorded, the first naming "../x.htm".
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
    // Two valid names are typed and then cancelled; the project text must not change.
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
    // Edit 1 is PtableauFile and edit 5 is PoutlineFile. The section keeps the six keys in the
    // order listed below.
    const QStringList section = saved.sectionLines(QStringLiteral("output files:TpedigreeTableau"));
    ASSERT_GE(section.size(), 6);
    const char *keys[] = {"PframesFile=", "PtableauFile=", "PreportFile=", "PtextFile=", "PnamesFile=", "PoutlineFile="};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(section.at(i).startsWith(QLatin1String(keys[i]))) << section.at(i).toStdString();
    EXPECT_EQ(section.at(1), QStringLiteral("PtableauFile=pages/tree.htm"));
    EXPECT_EQ(section.at(5), QStringLiteral("PoutlineFile=contents.htm"));

    // Written, the section ends as every other: one empty line before the next.
    const QString path = s.w.root() + QStringLiteral("trees/renamed.txt");
    ASSERT_TRUE(SaveParameterFile(saved, path, s.p));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Line ends are turned into "\n" so that the check does not depend on the line end
    // SaveParameterFile writes.
    const QString text = QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const qsizetype at = text.indexOf(QStringLiteral("PoutlineFile=contents.htm\n"));
    ASSERT_GE(at, 0);
    // 26 is the length of "PoutlineFile=contents.htm\n": 13 + 12 + 1. after therefore starts just
    // past that line.
    const QString after = text.mid(at + 26);
    // After that line comes one empty line before the next section, or only a final newline, or
    // nothing.
    EXPECT_TRUE(after.startsWith(QStringLiteral("\n[")) || after == QStringLiteral("\n") || after.isEmpty())
        << after.left(40).toStdString();
}

namespace {

// What a label shows and where it links, as the page writer and the settings read it.
std::string labelAttributes(const TtableauArea &chart)
{
    // Each of the eight fixed labels gives its text and its saved attribute string, joined by '|',
    // one label per line. Returned as std::string so that a failed comparison prints it.
    QStringList all;
    for (const TdrawFormatTxt *label : {static_cast<const TdrawFormatTxt *>(chart.title.get()), static_cast<const TdrawFormatTxt *>(chart.fHome.get()),
                                        static_cast<const TdrawFormatTxt *>(chart.fInfo.get()),
                                        static_cast<const TdrawFormatTxt *>(chart.fOutline.get()),
                                        static_cast<const TdrawFormatTxt *>(chart.fTextual.get()),
                                        static_cast<const TdrawFormatTxt *>(chart.fStart.get()),
                                        static_cast<const TdrawFormatTxt *>(chart.fMaleNode.get()),
                                        static_cast<const TdrawFormatTxt *>(chart.fFemaleNode.get())})
        all << label->txt + u'|' + label->SaveToString();
    return all.join(u'\n').toStdString();
}

} // namespace

TEST(LayoutWindows, LabelEditsReachTheProjectAndOutliveChartSwitchesAndReading)
{
    SampleWindow s;
    TtableauArea *chart = s.p.currentTableau;
    TlabelEditorWindows *editors = s.w.form->labelEditors();
    chart->labelEditor = editors;
    editors->runModal = [](TEditTxtForm &form) {
        form.titleEdit()->setText(QStringLiteral("Family notes"));
        form.findChild<QComboBox *>(QStringLiteral("FontSizeCombo"))->setEditText(QStringLiteral("13"));
        form.findChild<QComboBox *>(QStringLiteral("FontColorCombo"))->setCurrentText(QStringLiteral("Red"));
        form.findChild<QCheckBox *>(QStringLiteral("BoldCB"))->setChecked(true);
        form.findChild<QCheckBox *>(QStringLiteral("ItalicCB"))->setChecked(true);
        form.findChild<QWidget *>(QStringLiteral("AlignRG"))->findChildren<QRadioButton *>().at(2)->click();
        form.findChild<QLineEdit *>(QStringLiteral("TooltipEdit"))->setText(QStringLiteral("About this chart"));
        return true;
    };
    chart->editLabel(*chart->fInfo);
    editors->runModal = [](TEditTxtForm &form) {
        form.findChild<QLineEdit *>(QStringLiteral("HyperlinkEdit"))->setText(QStringLiteral("https://example.org/harrow"));
        form.findChild<QLineEdit *>(QStringLiteral("TooltipEdit"))->setText(QStringLiteral("Our home page"));
        form.findChild<QComboBox *>(QStringLiteral("LinkWindowCombo"))->setCurrentIndex(1);
        return true;
    };
    chart->editLabel(*chart->fHome);
    const std::string edited = labelAttributes(*chart);
    // The saved form of the edits: fontstyle=BI for bold and italic, clRed for Red, position=2 for
    // the third alignment button, linkWindow=1 for the second entry of the link window list.
    for (const char *shown : {"Family notes|", "fontsize=13", "fontstyle=BI", "fontcolor=clRed", "position=2",
                              "tooltip=About this chart", "hyperlink=https://example.org/harrow", "linkWindow=1"})
        ASSERT_NE(edited.find(shown), std::string::npos) << shown << "\n" << edited;

    // Another chart and back.
    s.p.selectTableau(QStringLiteral("TdescendantTree"));
    // Selecting another chart and coming back must keep every edit.
    s.p.selectTableau(QStringLiteral("TpedigreeTableau"));
    chart = s.p.currentTableau;
    EXPECT_EQ(labelAttributes(*chart), edited);

    // Saved and read again, as the unattended run reads it.
    const QString path = s.w.root() + QStringLiteral("trees/saved.txt");
    TparameterSource saved;
    BuildParameterSource(saved, s.p);
    ASSERT_TRUE(SaveParameterFile(saved, path, s.p));
    // Every tableau is reloaded from an empty source and the program-wide info and home labels are
    // reset. The edits can then only come back through the saved file.
    for (const auto &tableau : s.p.tableaux)
        tableau->loadSettings(TparameterSource()); // forget the edits in memory
    s.p.globals.info = TlabelSetting();
    s.p.globals.home = TlabelSetting();
    s.w.form->OpenParameterFile(path);
    chart = s.p.currentTableau;
    EXPECT_EQ(labelAttributes(*chart), edited);
}

TEST(LayoutWindows, UndoWithoutAChangeKeepsEveryLabelAttribute)
{
    SampleWindow s;
    TtableauArea &chart = *s.p.currentTableau;
    // Tooltips and a home hyperlink are set and exported before the window opens, so undo has
    // attributes that are not defaults to keep.
    chart.fHome->setTooltip(QStringLiteral("Our home page"));
    chart.fTextual->setTooltip(QStringLiteral("The report"));
    chart.fStart->setTooltip(QStringLiteral("Start here"));
    chart.fHome->setHyperlink(QStringLiteral("KQframesPC.htm"));
    chart.exportProgramLabels(s.p.globals);
    const std::string before = labelAttributes(chart);
    const QStringList project = s.projectText();

    s.w.form->showTableauLayout();
    // Undo right after opening must change neither a label attribute nor the project text.
    s.w.form->presentationForm()->undoClick();
    EXPECT_EQ(labelAttributes(*s.p.currentTableau), before);
    EXPECT_EQ(s.projectText(), project);
}

TEST(LayoutWindows, AnUntouchedFontStaysAsStoredThoughNotInstalled)
{
    SampleWindow s;
    TtableauArea &chart = *s.p.currentTableau;
    TlabelEditorWindows *editors = s.w.form->labelEditors();
    chart.labelEditor = editors;
    // A font name taken as not installed. Editing only the title must leave the stored name as it
    // is, not replace it with what the font list shows.
    chart.fInfo->attributes.fontName = QStringLiteral("Harrow Family Hand");
    editors->runModal = [](TEditTxtForm &form) {
        form.titleEdit()->setText(QStringLiteral("About"));
        return true;
    };
    chart.editLabel(*chart.fInfo);
    EXPECT_EQ(chart.fInfo->attributes.fontName, QStringLiteral("Harrow Family Hand"));

    // A font chosen in the list is taken.
    QString chosen;
    editors->runModal = [&chosen](TEditTxtForm &form) {
        auto *fonts = form.findChild<QComboBox *>(QStringLiteral("FontCombo"));
        // Picks index 1 when the current is 0, and 0 otherwise, so that the list choice is always
        // a real change.
        fonts->setCurrentIndex(fonts->currentIndex() == 0 ? 1 : 0);
        chosen = fonts->currentText();
        return true;
    };
    chart.editLabel(*chart.fInfo);
    EXPECT_EQ(chart.fInfo->attributes.fontName, chosen);
}

TEST(LayoutWindows, TheHyperlinkHintIsShownWholeAtTheOpeningSize)
{
    SampleWindow s;
    TEditFmtForm &form = s.w.form->labelEditors()->textForm();
    form.applyTexts();
    // The hint is checked at the size the window first opens with, after its texts are applied.
    // The edit must be wider than the placeholder text in the edit's font.
    form.adjustSize();
    form.show();
    auto *hyperlink = form.findChild<QLineEdit *>(QStringLiteral("HyperlinkEdit"));
    ASSERT_FALSE(hyperlink->placeholderText().isEmpty());
    EXPECT_GT(hyperlink->width(), hyperlink->fontMetrics().horizontalAdvance(hyperlink->placeholderText()));
    form.hide();
}
