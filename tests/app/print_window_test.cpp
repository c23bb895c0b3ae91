// File > Print, Print preview and Export of the main window, and the print options window.
#include "main_window_world.h"

#include "printing/chart_print.h"
#include "printing/forms/print_spec_form.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace MainWindowTesting;

namespace {

// Builds a complete project for the sample with the tableau view and sets its focus to I156; the
// replace only works if the template has an empty focusID line of its own.
QString writeSampleProject(MainWindowWorld &w)
{
    const QString path = w.root() + QStringLiteral("trees/sample.txt");
    QByteArray text = TestProjects::complete(TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
                                             QStringLiteral("TpedigreeTableau"));
    text.replace("\nfocusID=\n", "\nfocusID=I156\n");
    writeFile(path, text);
    return path;
}

// Prints into a PDF held in memory at 600 dpi; finish() is called before the pages are counted,
// and the outcome goes back through status.
int pagesPrinted(TMainForm &form, Status &status)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    ChartPrint::PageSink sink(writer);
    status = form.printCurrent(sink);
    sink.finish();
    return sink.pages();
}

} // namespace

TEST(PrintWindow, TheOptionsWindowShowsAndStoresThePrintSettings)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    Tglobals &g = w.program->globals;
    g.PrintBW = false;
    g.PrintScale = 2;
    g.PrintSex = true;
    g.PrintNameIndex = false;
    TPrintSpecForm form(g, w.program->ui);
    // prepare reads the globals into the window, and printChosen writes the window's choices back.
    form.prepare(false, false);
    EXPECT_FALSE(form.blackWhiteChosen());
    EXPECT_EQ(form.scaleList()->currentIndex(), 2);
    EXPECT_EQ(form.scaleList()->itemText(0), w.program->uiText(QStringLiteral("printScaleSmall")));
    // The test ties withEach()[2] to PrintSex, which was set to true above.
    EXPECT_TRUE(form.withEach()[2]->isChecked());
    EXPECT_TRUE(form.withEach()[1]->isEnabled());
    form.chooseBlackWhite(true);
    form.scaleList()->setCurrentIndex(0);
    form.nameIndex()->setChecked(true);
    form.withEach()[4]->setChecked(true);
    // No printer here: the button is off and says where the pages can go instead.
    EXPECT_EQ(form.printButton()->isEnabled(), form.printerList()->count() > 0);
    if (!form.printButton()->isEnabled()) {
        EXPECT_EQ(form.printButton()->toolTip(), w.program->uiText(QStringLiteral("PrintNoPrinterHint")));
    }
    form.printChosen();
    EXPECT_TRUE(form.StartPrinting);
    EXPECT_TRUE(g.PrintBW);
    EXPECT_EQ(g.PrintScale, 0);
    EXPECT_TRUE(g.PrintNameIndex);
    EXPECT_TRUE(g.PrintDate);

    // A circle has no birth year or sex mark; the web page offers no options and changes no setting.
    form.prepare(false, true);
    EXPECT_FALSE(form.withEach()[1]->isEnabled());
    EXPECT_FALSE(form.withEach()[2]->isEnabled());
    EXPECT_TRUE(form.withEach()[0]->isEnabled());
    // The first argument is set for the web page: StartPrinting resets, and the current-display
    // box and every radio button end up off and unchecked.
    form.prepare(true, false);
    EXPECT_FALSE(form.StartPrinting);
    EXPECT_FALSE(form.currentDisplay()->isEnabled());
    EXPECT_FALSE(form.currentDisplay()->isChecked());
    for (QRadioButton *choice : form.findChildren<QRadioButton *>())
        EXPECT_FALSE(choice->isChecked() || choice->isEnabled()) << choice->text().toStdString();
    EXPECT_EQ(form.scaleList()->currentIndex(), 1);
    form.printChosen();
    EXPECT_TRUE(form.StartPrinting);
    // The web page shows scale 1 but stores nothing, so the 0 chosen earlier stays.
    EXPECT_EQ(g.PrintScale, 0);
    EXPECT_TRUE(g.PrintNameIndex);
}

TEST(PrintWindow, PrintsTheTableauAsAPosterAndTheFamilyOnOnePageWithTheIndexOfNames)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    w.form->OpenParameterFile(writeSampleProject(w));
    Program &p = *w.program;
    p.globals.PrintCurrentDisplay = true;
    p.globals.PrintNameIndex = false;
    p.globals.PrintScale = 2;
    w.form->showEditTabsheet();
    QApplication::processEvents();
    // A tableau of 19 persons, so the index of names fits one page.
    ASSERT_EQ(p.currentTableau->Nodes.count(), 19);
    Status status;
    const int poster = pagesPrinted(*w.form, status);
    ASSERT_TRUE(status.ok()) << status.error().toStdString();
    EXPECT_GT(poster, 1);
    p.globals.PrintNameIndex = true;
    // The index adds exactly one page after the poster.
    EXPECT_EQ(pagesPrinted(*w.form, status), poster + 1); // 19 names fit one page
    p.globals.PrintCurrentDisplay = false;
    // With PrintCurrentDisplay off the tableau prints on one page instead of a poster.
    EXPECT_EQ(pagesPrinted(*w.form, status), 1);

    w.form->showFamilyTabsheet();
    QApplication::processEvents();
    p.globals.PrintCurrentDisplay = true;
    p.globals.PrintNameIndex = false;
    EXPECT_EQ(pagesPrinted(*w.form, status), 1);
    EXPECT_TRUE(status.ok()) << status.error().toStdString();

    // Export: the PDF as printed, the SVG the drawing with its names as text.
    const QString pdf = w.root() + QStringLiteral("family.pdf"), svg = w.root() + QStringLiteral("family.svg");
    ASSERT_TRUE(w.form->exportCurrent(pdf, false).ok());
    EXPECT_TRUE(TestPaths::fileBytes(pdf).startsWith("%PDF"));
    ASSERT_TRUE(w.form->exportCurrent(svg, true).ok());
    // The SVG keeps the focus person's surname as text, so it can be found in the file.
    EXPECT_TRUE(TestPaths::fileBytes(svg).contains(p.focus.focusINDI()->name.surname.toUtf8()));

    // The web pages' frames view prints nothing of this kind.
    w.form->workspaces()->setCurrentIndex(2);
    QApplication::processEvents();
    const Status refused = w.form->exportCurrent(pdf + QStringLiteral("2"), false);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), p.uiText(QStringLiteral("PrintWebbrowser")));
}

TEST(PrintWindow, TheFileMenuOffersPrintingInTheCurrentLanguage)
{
    MainWindowWorld w;
    w.form->StartUp({}, false);
    // The first menu in the menu bar is taken as the File menu.
    QMenu *file = w.form->menuBar()->findChild<QMenu *>();
    ASSERT_TRUE(file);
    // aboutToShow is sent by hand so the captions are filled in the current language before they
    // are read.
    QMetaObject::invokeMethod(file, "aboutToShow");
    QStringList captions;
    for (const QAction *a : file->actions())
        captions << a->text();
    for (const char *key : {"PrintMenu", "PrintPreviewMenu", "ExportPdfMenu", "ExportSvgMenu"})
        EXPECT_TRUE(captions.contains(w.program->uiText(QLatin1String(key)))) << key;
    const QAction *print = nullptr;
    for (const QAction *a : file->actions())
        if (a->text() == w.program->uiText(QStringLiteral("PrintMenu")))
            print = a;
    ASSERT_TRUE(print);
    EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}
