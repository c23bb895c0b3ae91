/*
 * Shows one record of the line store as HTML and keeps a menu with one item per line of that
 * record. Clicks on links are sent to the host (persons, families) or back to showRecord (other
 * records), and the record menu's items either call the host or show and copy records. Choosing an
 * editable line asks for a new value, writes the edited line into the store, marks it modified and
 * redraws. One step of undo keeps the replaced line and its index, where index 0 means there is
 * nothing to undo. Every redraw goes through showRecord, which rebuilds the line menu and so
 * creates a new undo item each time.
 */
#include "gedcom/forms/gedcom_viewer_form.h"

#include "gedcom/forms/gedcom_viewer_host.h"
#include "gedcom/gedcom_viewer_text.h"
#include "gedcom/line_store.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QInputDialog>
#include <QMenuBar>
#include <QTextBrowser>

TGedcomViewerForm::TGedcomViewerForm(Tgedcom &store, GedcomViewerHost &host,
                                     std::function<QString(const QString &)> uiText, QWidget *parent)
    : QMainWindow(parent), m_store(store), m_host(host), m_uiText(std::move(uiText))
{
    resize(560, 440); // a record of a few dozen lines shows whole
    m_browser = new QTextBrowser(this);
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    setCentralWidget(m_browser);
    // A click on a link is handled here and never navigates.
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) { followLink(url.toString()); });

    m_recordMenu = menuBar()->addMenu(QString());
    // Each item is added with no text, and its key is kept so that ImplementLanguageChange can set
    // the texts again in any language without rebuilding the menu.
    const auto recordItem = [this](const char *key, auto slot) {
        m_recordItems.emplace_back(m_recordMenu->addAction(QString(), this, slot), key);
    };
    recordItem("GedcomHeader", &TGedcomViewerForm::showHeader);
    recordItem("CopyRecord", &TGedcomViewerForm::copyFocusRecord);
    recordItem("PreviousRecord", [this] { m_host.historyBack(); });
    recordItem("HistoryList", [this] { m_host.showHistoryList(QCursor::pos()); });
    recordItem("SearchPerson", [this] { m_host.showSearch(); });
    m_lineMenu = menuBar()->addMenu(QString());

    // The default asks in a modal dialog that starts with the proposed value, and overwrites
    // `value` only when the user confirms.
    askValue = [this](const QString &caption, const QString &label, QString &value) {
        bool ok = false;
        const QString answer = QInputDialog::getText(this, caption, label, QLineEdit::Normal, value, &ok);
        if (ok)
            value = answer;
        return ok;
    };
    // With no record shown yet, this leaves only the disabled undo item and a separator. It must
    // come before ImplementLanguageChange, which sets the text of m_undo once it exists.
    rebuildLineMenu();
    ImplementLanguageChange();
}

void TGedcomViewerForm::ImplementLanguageChange()
{
    setWindowTitle(m_uiText(QStringLiteral("GedcomContents")));
    m_recordMenu->setTitle(m_uiText(QStringLiteral("GedcomContents")));
    for (const auto &[action, key] : m_recordItems)
        action->setText(m_uiText(QLatin1String(key)));
    m_lineMenu->setTitle(m_uiText(QStringLiteral("GedcomLines")));
    if (m_undo)
        m_undo->setText(m_uiText(QStringLiteral("UndoEdit")));
}

void TGedcomViewerForm::showRecord(int index)
{
    // Clamps the index into the store, for example 80 becomes 49 in a store of 50 lines. An empty
    // store gives 0.
    m_startIndex = qBound(0, index, qMax(0, m_store.count() - 1));
    m_html = GedcomViewerText::pageHtml(m_store, m_startIndex);
    m_browser->setHtml(m_html);
    rebuildLineMenu();
}

void TGedcomViewerForm::showPerson(const QString &id)
{
    // A negative index means the ID was not found, and the stale page is then cleared.
    const int at = m_store.recordLookup().personIndex(id);
    if (at < 0)
        clearView();
    else
        showRecord(at);
}

void TGedcomViewerForm::showFamily(const QString &id)
{
    const int at = m_store.recordLookup().familyIndex(id);
    if (at < 0)
        clearView();
    else
        showRecord(at);
}

void TGedcomViewerForm::clearView()
{
    m_html.clear();
    m_browser->clear();
    m_startIndex = 0;
    // Clearing the menu deletes its actions, the undo item among them.
    m_lineMenu->clear();
    // The old pointer would dangle, so it is nulled and canUndo then answers false.
    m_undo = nullptr;
}

bool TGedcomViewerForm::canUndo() const { return m_undo && m_undo->isEnabled(); }

void TGedcomViewerForm::rebuildLineMenu()
{
    // This is read before the clear, because clearing deletes the action that m_undo points to.
    const bool undoable = canUndo();
    m_lineMenu->clear();
    m_undo = m_lineMenu->addAction(m_uiText(QStringLiteral("UndoEdit")), this, &TGedcomViewerForm::undoEdit);
    m_undo->setEnabled(undoable && m_originalIndex > 0);
    m_lineMenu->addSeparator();
    // With no record shown, only the undo item stays.
    if (m_html.isEmpty())
        return;
    for (const GedcomViewerText::LineEntry &entry : GedcomViewerText::lineEntries(m_store, m_startIndex)) {
        QAction *action = m_lineMenu->addAction(entry.caption);
        action->setEnabled(entry.editable);
        const int index = entry.index;
        // The store index is captured by value, so each item edits its own line. editLine checks
        // the index again because the store may change in between.
        connect(action, &QAction::triggered, this, [this, index] { editLine(index); });
    }
}

void TGedcomViewerForm::editLine(int index)
{
    if (index < 0 || index >= m_store.count())
        return;
    QString value = GedcomViewerText::currentValue(m_store, index);
    const QString proposed = value;
    if (!askValue(GedcomViewerText::editCaption(m_store, index), m_uiText(QStringLiteral("ModifyGedcom")), value))
        return;
    // An empty answer or an unchanged value leaves the store and the undo state as they were.
    if (value.isEmpty() || value == proposed)
        return;
    // Only the last edit is kept, so a second edit replaces the saved line, and undo then restores
    // only that one.
    m_originalLine = m_store.line(index);
    m_originalIndex = index;
    m_store.setLine(index, GedcomViewerText::editedLine(m_store, index, value));
    m_store.modified = true;
    afterChange();
    m_undo->setEnabled(true);
}

void TGedcomViewerForm::undoEdit()
{
    if (m_originalIndex > 0) {
        m_store.setLine(m_originalIndex, m_originalLine);
        m_originalIndex = 0;
        afterChange();
    }
    if (m_undo)
        m_undo->setEnabled(false);
}

void TGedcomViewerForm::afterChange()
{
    // The host recomputes from the edited store before the page is rebuilt.
    m_host.recalculateFocus();
    const bool undoable = m_originalIndex > 0;
    showRecord(m_startIndex);
    // showRecord only carries over the old item's state, which may still be disabled before the
    // first edit, so the state is set again from m_originalIndex.
    m_undo->setEnabled(undoable);
}

void TGedcomViewerForm::copyFocusRecord()
{
    // The ID is looked up as a family or as a person, depending on the focus. A negative index,
    // where the ID is not in the store, copies nothing.
    const int at = m_host.focusOnFamily() ? m_store.recordLookup().familyIndex(m_host.focusFamilyId())
                                          : m_store.recordLookup().personIndex(m_host.focusPersonId());
    if (at >= 0)
        QApplication::clipboard()->setText(GedcomViewerText::recordText(m_store, at));
}

void TGedcomViewerForm::followLink(const QString &target)
{
    // The prefix picks the target, for example "INDI-I7" gives changeINDI("I7") and "RECORD-120"
    // gives showRecord(120). A number that cannot be read gives 0, the header, and showRecord
    // clamps any other number. An unknown link clears the view.
    if (target.startsWith(QLatin1String("INDI-")))
        m_host.changeINDI(target.mid(5));
    else if (target.startsWith(QLatin1String("FAM-")))
        m_host.changeFAM(target.mid(4));
    else if (target.startsWith(QLatin1String("RECORD-"))) // any other record, by its first line
        showRecord(target.mid(7).toInt());
    else
        clearView();
}

void TGedcomViewerForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // With no focus person and no focus family there is no record to show, so any earlier page is
    // cleared.
    if (m_host.focusPersonId().isEmpty() && !m_host.focusOnFamily())
        clearView();
}
