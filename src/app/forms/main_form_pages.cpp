// The three workspaces and the pages of the HTML workspace.
#include "app/forms/main_form.h"

#include "app/forms/tableau_paint_box.h"

#include "app/output_pages.h"
#include "app/program.h"
#include "app/site_writing.h"
#include "charts/forms/relationship_form.h"
#include "charts/relationship_tableau.h"
#include "platform/forms/web_view.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Keeps the hourglass up while `this` scope runs.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Restoring in the destructor pairs each override with exactly one restore on every way out of
    // the scope, early returns included.
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

void TMainForm::chooseVisibleWorkspace()
{
    const QString current = m_program.currentTableau ? m_program.currentTableau->typeName() : QString();
    // chooseWorkspace decides from the visible workspace, the previous tableau type and the
    // current one. For the HTML workspace, the visible page is left as it is.
    switch (chooseWorkspace(visibleWorkspace(), m_program.previousTableauType, current)) {
    case Workspace::tree:
        showEditTabsheet();
        break;
    case Workspace::family:
        showFamilyTabsheet();
        break;
    case Workspace::html:
        break;
    }
}

// Finds the first visible node that shows the tableau's focus person; null nodes are skipped.
// Margins of half the viewport bring the node near the middle: with an 800×600 viewport the
// margins are 400 and 300. If the focus person is not drawn, nothing scrolls.
void TMainForm::scrollTreeToFocus()
{
    const TtableauArea *tableau = m_program.currentTableau;
    if (!tableau)
        return;
    const Tindividual *focus = tableau->focusPerson();
    for (const TtableauNode *node : tableau->Nodes)
        if (node && node->reference == focus && node->visible) {
            const QSize view = m_treeScroll->viewport()->size();
            m_treeScroll->ensureVisible(node->xP, node->yP, view.width() / 2, view.height() / 2);
            return;
        }
}

void TMainForm::TreeTSShow()
{
    // The "Relationships" window belongs to the family page, so it is hidden here. FamilyTSShow
    // shows it again.
    if (auto *form = findChild<TRelationshipForm *>())
        form->hide();
    TtableauArea *tableau = m_program.currentTableau;
    // A file whose persons are their own ancestors gives no chart until the loops are mended.
    const bool loops = m_program.gedcom.loopsDetected == Tgedcom::ldLOOPSdetected;
    m_treePaintBox->setEnabled(!loops && m_nameList->isEnabled());
    bool built = false;
    if (tableau) {
        // The tableau counts as off screen while it is brought up to date, and is marked again
        // below.
        tableau->shownOnScreen = false;
        // The tableau takes over the program's focus person before anything is built. This keeps
        // builtFocus and focusPerson comparable for the check below.
        if (tableau->focusPerson() != m_program.focus.focusINDI())
            tableau->ImplementINDIchange(m_program.focus.focusINDI());
        // The viewport size is handed to the tableau before it is prepared or built below.
        tableau->parentSize = m_treeScroll->viewport()->size();
        // With loops, the tableau is only prepared and Xscale is set to 0; the tree is not built.
        if (loops) {
            tableau->prepare();
            tableau->Xscale = 0;
        } else if (m_program.settingsChangedSinceBuild() || tableau->builtFocus() != tableau->focusPerson()) {
            tableau->BuildTheTree();
            // The settings used are remembered here. A later showing with the same settings and
            // focus then skips the build.
            m_program.rememberBuildSettings();
            built = true;
            // A chart that cannot be built says why in the message list, which comes forward; so
            // does one built with persons left out (more than the limit of connecting persons).
            if (!tableau->buildMessage.isEmpty())
                m_program.shell().ReportMessage(tableau->buildMessage, true);
        }
        tableau->shownOnScreen = !loops && m_pages->currentWidget() == m_treePage;
        m_treePaintBox->refresh();
        // A chart built anew (a new focus, new settings) opens at its focus person, not at its
        // top-left corner, which on a large chart lies far from the proband.
        if (built)
            scrollTreeToFocus();
        SetStatusTREE(tableau->personCount());
    }
    // The run number in the status bar is updated even when no tableau is current.
    SetStatusRUN(m_program.nextOutputNumber);
}

void TMainForm::FamilyTSShow()
{
    // With the relationship chart, the "Relationships" window comes with the family page, where
    // the persons to compare are chosen.
    auto *chart = dynamic_cast<TrelationshipTableau *>(m_program.currentTableau);
    if (!chart)
        return;
    // The form is made once as a child of the main window. findChild returns it on later showings,
    // and tree and tableau pages hide it again.
    auto *form = findChild<TRelationshipForm *>();
    if (!form)
        form = new TRelationshipForm(*chart, this);
    form->show();
}

void TMainForm::MakeOutputCurrent()
{
    BusyCursor busy;
    TreeTSShow();
    TtableauArea *tableau = m_program.currentTableau;
    // The site is written only when the tableau's output number lags behind nextOutputNumber.
    // After writing, the two numbers are equal, so repeated showings do not write again.
    if (tableau && m_program.tableauOutputNumber != m_program.nextOutputNumber) {
        m_pagesWritten = SiteWriting::write(m_program, *tableau).wroteAnything();
        m_program.tableauOutputNumber = m_program.nextOutputNumber;
    }
}

void TMainForm::htmlTSShow()
{
    TtableauArea *tableau = m_program.currentTableau;
    if (!tableau || !m_initialized)
        return;
    // The current tab is read before any visibility change, because hiding a tab below can move
    // the current index. Tab 0 is frames, 1 is the tableau page and 2 is the text page.
    const bool framesActive = m_htmlPages->currentIndex() == 0;
    const bool textActive = m_htmlPages->currentIndex() == 2;
    switch (tableau->GetFrameSetup()) {
    case fsFrames:
        m_htmlPages->setTabVisible(0, true);
        m_htmlPages->setTabVisible(2, true);
        break;
    case fsNew:
    case fsSame:
        m_htmlPages->setCurrentIndex(1);
        m_htmlPages->setTabVisible(0, false);
        m_htmlPages->setTabVisible(2, false);
        break;
    // A tab is never hidden while it is current: the view moves to tab 1 first. For example, if
    // the text tab is active and the tableau offers no kinship table, the view switches to tab 1
    // and tab 2 is hidden.
    case fsIntegrate: {
        if (framesActive)
            m_htmlPages->setCurrentIndex(1);
        m_htmlPages->setTabVisible(0, false);
        const bool kinship = tableau->offersKinshipTable();
        if (!kinship && textActive)
            m_htmlPages->setCurrentIndex(1);
        m_htmlPages->setTabVisible(2, kinship);
        break;
    }
    }
    // The redo buttons are disabled each time the page is shown.
    setRedoButtonsEnabled(false);
    switch (m_htmlPages->currentIndex()) {
    case 0:
        FramesTSShow();
        break;
    case 1:
        TableauTSShow();
        break;
    default:
        TextTSShow();
        break;
    }
    // The blank output files question passes the confirmBlankFiles preference to confirm.
    if (tableau->BlankOutputfiles())
        confirm(QStringLiteral("BlankOutputfiles"), &m_program.preferences.confirmBlankFiles, true);
}

void TMainForm::RefreshButtonClick() { htmlTSShow(); }

void TMainForm::WriteHTMLButtonClick()
{
    // Out of date on purpose: the site is written again and every view reloads it.
    m_program.tableauOutputNumber = -1;
    // The frames, tableau and text run numbers are reset as well. This makes whichever page
    // htmlTSShow shows load again after the site is rewritten.
    m_program.framesOutputNumber = -1;
    m_tableauRunnumber = -1;
    m_textRunnumber = -1;
    htmlTSShow();
}

void TMainForm::setRedoButtonsEnabled(bool enabled)
{
    for (QPushButton *button : m_redoButtons)
        button->setEnabled(enabled);
}

TwebView *TMainForm::webView(int page)
{
    // There is one view per page index, and each is made on first use. `page` must be a valid
    // index into both m_webViews and m_htmlPageWidgets.
    TwebView *&view = m_webViews[size_t(page)];
    if (!view) {
        // Made on first use, so that a session that never shows HTML starts no browser.
        view = new TwebView(m_htmlPageWidgets[size_t(page)]);
        m_htmlPageWidgets[size_t(page)]->layout()->addWidget(view);
        connect(view, &TwebView::loadFailed, this, [this, page] {
            // After a failed load, the page's run number is reset to 0. The next showing then
            // loads the page again, unless nextOutputNumber is itself 0.
            if (page == 0)
                m_program.framesOutputNumber = 0;
            else if (page == 1)
                m_tableauRunnumber = 0;
            else
                m_textRunnumber = 0;
            confirmWindowsError();
        });
    }
    return view;
}

void TMainForm::confirmWindowsError()
{
    confirm(QStringLiteral("ConfirmWindowsError"), &m_program.preferences.confirmWindowsError, true);
}

// Puts a short warning page, with the "TooBigToShow" text, into the view in place of the output
// file.
void TMainForm::loadTooBigPage(TwebView *view)
{
    const QString page = QStringLiteral(
                             "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Warning</title>\n"
                             "</head>\n<body style=\"background-color:#FFFFFF\">\n"
                             "&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br><center>%1</center>\n")
                             .arg(m_program.uiText(QStringLiteral("TooBigToShow")))
        + QLatin1String("</body>\n</html>");
    view->loadHtmlText(page);
}

// The sizes of the text page, the name index page (only for tableaux that make one) and the chart
// page decide whether the frame set is shown. If it is too big, a warning page is shown instead.
void TMainForm::FramesTSShow()
{
    MakeOutputCurrent();
    const Program &p = m_program;
    TtableauArea *tableau = p.currentTableau;
    if (!tableau || p.framesOutputNumber == p.nextOutputNumber)
        return;
    const QString &working = p.folders.working;
    const TsiteFiles pages = SiteWriting::pagesBelowWorking(p, *tableau);
    QList<qint64> sizes;
    if (!pages.text.isEmpty())
        sizes.append(OutputPages::fileSize(working, pages.text));
    if (tableau->makesNameIndex() && !pages.names.isEmpty())
        sizes.append(OutputPages::fileSize(working, pages.names));
    if (!pages.chart.isEmpty())
        sizes.append(OutputPages::fileSize(working, pages.chart));
    if (OutputPages::framesTooBig(sizes))
        loadTooBigPage(webView(0));
    else if (!pages.frames.isEmpty())
        webView(0)->navigateToFile(working + pages.frames);
    // The frames number is brought up to date even when no frames file was loaded, so this output
    // is not tried again.
    m_program.framesOutputNumber = p.nextOutputNumber;
}

// Shows the tableau or text page. `runNumber` is that page's own counter. An empty file name loads
// nothing, but the counter still moves to nextOutputNumber.
void TMainForm::showPageFile(int page, const QString &file, int &runNumber)
{
    MakeOutputCurrent();
    if (runNumber == m_program.nextOutputNumber)
        return;
    if (!file.isEmpty()) {
        const QString &working = m_program.folders.working;
        if (OutputPages::pageTooBig(OutputPages::fileSize(working, file)))
            loadTooBigPage(webView(page));
        else
            webView(page)->navigateToFile(working + file);
    }
    runNumber = m_program.nextOutputNumber;
}

void TMainForm::TableauTSShow()
{
    // The "Relationships" window is hidden on the tableau page too, just as on the tree page.
    if (auto *form = findChild<TRelationshipForm *>())
        form->hide();
    if (m_program.currentTableau)
        showPageFile(1, SiteWriting::pagesBelowWorking(m_program, *m_program.currentTableau).chart, m_tableauRunnumber);
}

void TMainForm::TextTSShow()
{
    if (m_program.currentTableau)
        showPageFile(2, SiteWriting::pagesBelowWorking(m_program, *m_program.currentTableau).text, m_textRunnumber);
}
