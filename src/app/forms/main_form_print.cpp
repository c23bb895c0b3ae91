// The main window's printing: File > Print (through the print options window), Print preview
// (the same drawing into the preview's pages) and Export as PDF / SVG, of the nearby family (with
// the focus person's report below it) or of the current tableau (as a poster), with the index of
// names when asked. The web pages print through their view.
#include "app/forms/family_paint_box.h"
#include "app/forms/main_form.h"
#include "app/program.h"
#include "app/report_objects.h"
#include "charts/genealogy_circle.h"
#include "charts/pedigree_circle.h"
#include "foundation/html_escape.h"
#include "platform/forms/web_view.h"
#include "printing/chart_print.h"
#include "printing/forms/print_spec_form.h"
#include "report/report.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabWidget>

namespace {
// The pages are laid out in the pixels of a 600-dpi printer (overlap, frames, line widths, the
// index's columns); a printer is asked for that resolution, as the PDF files are written at it.
constexpr int printResolution = 600;
} // namespace

// Four File-menu actions are added and wired here; PDF and SVG share one handler told apart by its
// flag. The menu's aboutToShow hook gives each action its caption in the current language every
// time the menu opens.
void TMainForm::addPrintItems(QMenu *file)
{
    QAction *print = file->addAction(QStringLiteral("Print..."));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *preview = file->addAction(QStringLiteral("Print preview..."));
    QAction *pdf = file->addAction(QStringLiteral("Export as PDF..."));
    QAction *svg = file->addAction(QStringLiteral("Export as SVG..."));
    connect(print, &QAction::triggered, this, &TMainForm::PrintClick);
    connect(preview, &QAction::triggered, this, &TMainForm::printPreviewClick);
    connect(pdf, &QAction::triggered, this, [this] { exportClick(false); });
    connect(svg, &QAction::triggered, this, [this] { exportClick(true); });
    // The captions in the current language, whenever the menu opens.
    connect(file, &QMenu::aboutToShow, this, [this, print, preview, pdf, svg] {
        const struct {
            QAction *action;
            const char *key;
        } items[] = {{print, "PrintMenu"}, {preview, "PrintPreviewMenu"}, {pdf, "ExportPdfMenu"}, {svg, "ExportSvgMenu"}};
        for (const auto &item : items) {
            const QString text = m_program.uiText(QLatin1String(item.key));
            // An empty UI text leaves the caption already set, so a key the language file lacks
            // keeps the English literal from above.
            if (!text.isEmpty())
                item.action->setText(text);
        }
    });
}

bool TMainForm::webPageShown() const { return m_pages->currentWidget() == m_htmlPage; }

// Returns true only when it has told the user that the web page cannot print, and callers then
// stop. Returns false when no web page is shown or when tab 2, the text view, is current, and the
// caller may go on. Unattended runs get the same text in the message list rather than a box, not
// marked as an error.
bool TMainForm::refuseWebPage()
{
    // The frames and chart views are several pages in one: only the text view prints as it is.
    if (!webPageShown() || m_htmlPages->currentIndex() == 2)
        return false;
    const QString text = m_program.uiText(QStringLiteral("PrintWebbrowser")) + u'\n'
                         + TUI::Format1(m_program.uiText(QStringLiteral("PrintNB")), m_pages->tabText(m_pages->indexOf(m_treePage)));
    if (!m_unattended)
        QMessageBox::information(this, QStringLiteral("Tellavine"), text);
    else
        m_program.shell().ReportMessage(text, false);
    return true;
}

ChartPrint::Options TMainForm::printOptions() const
{
    return ChartPrint::Options::fromGlobals(m_program.globals, m_program.globals.gedcom);
}

// Everything goes into the one sink in a fixed order: the chart first, as one page for the family
// or a poster for a tableau, then the index of names. The first step that fails returns its status
// at once.
Status TMainForm::printCurrent(ChartPrint::PageSink &sink)
{
    Program &p = m_program;
    const ChartPrint::Options options = printOptions();
    Tindividual *focus = p.focus.focusINDI();
    QList<ChartPrint::IndexEntry> names;
    QString heading;
    const bool familyShown = m_pages->currentWidget() == m_familyPage;
    if (familyShown) {
        if (p.globals.PrintCurrentDisplay) {
            // The own view with the focus person's report as the caption.
            QString caption;
            if (focus) {
                ReportPageLists lists;
                // The report is built with HTML style switched off so that the caption is plain
                // text, and the global is put back right after.
                const bool html = p.globals.doHTMLstyle;
                p.globals.doHTMLstyle = false;
                Treport report(makeReportContext(p, lists));
                caption = report.ShowINDI(focus);
                p.globals.doHTMLstyle = html;
            }
            const Status printed = ChartPrint::printOnePage(m_familyPaintBox->area(), sink, caption, options, p.ui);
            if (!printed)
                return printed;
        }
        // On the family page the index holds every person loaded, not only those drawn, and has no
        // tableau node to point at.
        if (p.globals.PrintNameIndex)
            for (const Tindividual *person : p.persons)
                names << ChartPrint::IndexEntry{person->name.sortName(), nullptr};
    } else {
        TtableauArea *tableau = p.currentTableau;
        if (!tableau)
            return Status::failure(p.uiText(QStringLiteral("PrintNothing")));
        if (p.globals.PrintCurrentDisplay) {
            const Status printed = ChartPrint::printPoster(*tableau, sink, options, p.ui);
            if (!printed)
                return printed;
        }
        // For a tableau only visible nodes that refer to a person are indexed, and the focus
        // person's name heads the index.
        if (p.globals.PrintNameIndex) {
            for (const TtableauNode *node : tableau->Nodes)
                if (node->reference && node->visible)
                    names << ChartPrint::IndexEntry{node->reference->name.sortName(), node};
            if (focus)
                heading = focus->name.sortName();
        }
    }
    // When an index follows, its status is the result and the page-count check below is skipped.
    if (!names.isEmpty())
        return ChartPrint::printNameIndex(names, heading, sink, options, p.ui);
    // With both the chart and the index switched off, or the family view with no index asked,
    // nothing was drawn and pages() is 0, so the user hears "nothing to print" instead of getting
    // an empty job.
    if (sink.pages() == 0)
        return Status::failure(p.uiText(QStringLiteral("PrintNothing")));
    return Status();
}

void TMainForm::showPrintFailure(const QString &message)
{
    if (m_unattended) {
        m_program.shell().ReportMessage(message, true);
        return;
    }
    // The message may hold an escaped file name, so the box shows it as rich text.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tellavine"), message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText); // a file name in it is escaped
    box.exec();
}

void TMainForm::PrintClick()
{
    if (busy() || refuseWebPage())
        return;
    // The options window is created on first use and kept, so its choices last for the session.
    if (!m_printSpec)
        m_printSpec = new TPrintSpecForm(m_program.globals, m_program.ui, this);
    TtableauArea *tableau = m_program.currentTableau;
    // Circle charts are told apart here so that the options window can prepare for them.
    const bool circle = tableau && (dynamic_cast<TpedigreeCircle *>(tableau) || dynamic_cast<TgenealogyCircle *>(tableau));
    m_printSpec->prepare(webPageShown(), circle);
    // An unattended run returns before any window opens; a cancelled dialog or one that did not
    // start printing also ends here.
    if (m_unattended || m_printSpec->exec() != QDialog::Accepted || !m_printSpec->StartPrinting)
        return;
    QPrinter &printer = m_printSpec->printer();
    printer.setDocName(QStringLiteral("Tellavine"));
    printer.setResolution(printResolution);
    if (webPageShown()) {
        m_webViews[2]->print(&printer); // the text view, as the web engine lays it out
        return;
    }
    ChartPrint::PageSink sink(printer);
    const Status printed = printCurrent(sink);
    // The job is finished even after a drawing failure, so the printer is released. The drawing
    // error is shown rather than a finishing error when both occur.
    const bool ended = sink.finish();
    if (!printed)
        showPrintFailure(printed.error());
    else if (!ended)
        showPrintFailure(m_program.uiText(QStringLiteral("PrintError")));
}

void TMainForm::printPreviewClick()
{
    if (busy() || webPageShown() || m_unattended)
        return refuseWebPage() ? void() : void();
    // An empty view says so at once, instead of a blank preview of no pages.
    const TpaintArea *shown = m_pages->currentWidget() == m_familyPage ? static_cast<const TpaintArea *>(&m_familyPaintBox->area())
                                                                        : m_program.currentTableau;
    if (!shown || ChartPrint::drawingExtent(*shown).isNull())
        return showPrintFailure(m_program.uiText(QStringLiteral("PrintNothing")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Tellavine"));
    printer.setResolution(printResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QString failure;
    // The preview can ask for its pages again, for instance after a page setup change. Each pass
    // overwrites failure, so only the last drawing's error is shown once the dialog closes.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &failure](QPrinter *pages) {
        ChartPrint::PageSink sink(*pages);
        const Status printed = printCurrent(sink);
        failure = printed ? QString() : printed.error();
    });
    preview.resize(900, 700);
    preview.exec();
    if (!failure.isEmpty())
        showPrintFailure(failure);
}

// A PDF is the whole print job on A4 pages, chart and index, drawn by printCurrent. An SVG holds
// only the drawing of the shown view, without the index.
Status TMainForm::exportCurrent(const QString &path, bool svg)
{
    Program &p = m_program;
    if (webPageShown())
        return Status::failure(p.uiText(QStringLiteral("PrintWebbrowser")));
    if (!svg)
        return ChartPrint::writePdf(path, QPageSize::A4, [this](ChartPrint::PageSink &sink) { return printCurrent(sink); }, p.ui);
    TpaintArea *area = m_pages->currentWidget() == m_familyPage ? static_cast<TpaintArea *>(&m_familyPaintBox->area())
                                                                : p.currentTableau;
    if (!area)
        return Status::failure(p.uiText(QStringLiteral("PrintNothing")));
    return ChartPrint::writeSvg(*area, path, printOptions(), p.ui);
}

void TMainForm::exportClick(bool svg)
{
    if (busy() || refuseWebPage() || m_unattended)
        return;
    // Reached only when the text view of the web page is current: it may print but not be
    // exported.
    if (webPageShown()) {
        showPrintFailure(m_program.uiText(QStringLiteral("PrintWebbrowser")));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        this, m_program.uiText(svg ? QStringLiteral("ExportSvgCaption") : QStringLiteral("ExportPdfCaption")), QString(),
        m_program.uiText(svg ? QStringLiteral("SvgFiles") : QStringLiteral("PdfFiles")));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    const Status written = exportCurrent(path, svg);
    if (!written)
        showPrintFailure(written.error());
    else
        ShowStatusBriefly(TUI::Format1(m_program.uiText(QStringLiteral("PrintWritten")), path), false);
}
