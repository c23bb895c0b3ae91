/*
 * Binds a TnameIndex to a QListWidget. The index supplies the rows, and each user action becomes a
 * row that the index may unfold; that row then becomes the focus person through the program's
 * focus manager. Clicks arrive by signal and keys by an event filter on the list. Letter keys
 * build up m_typed, which a one-second single-shot timer clears. When the focus changes,
 * implementINDIchange redraws the rows and scrolls to the focus person. showRows rebuilds the
 * whole list under a signal blocker, so a rebuild never re-enters the click handling.
 */
#include "app/forms/name_list_box.h"

#include "app/program.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

TnameListBox::TnameListBox(Program &program, QListWidget &list) : m_program(program), m_list(list)
{
    // Each key restarts the clock, so a pause of one second clears the typed prefix and the next
    // key starts a new search.
    m_typingClock.setSingleShot(true);
    m_typingClock.setInterval(1000);
    connect(&m_typingClock, &QTimer::timeout, this, [this] { m_typed.clear(); });
    connect(&m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { listboxClick(m_list.row(item)); });
    // The filter sees the list's key presses before the list does; eventFilter decides which keys
    // it keeps.
    m_list.installEventFilter(this);
}

void TnameListBox::followFocus()
{
    m_program.focus.registerUserI(this, [this] { implementINDIchange(); }, QStringLiteral("Tnamelistbox"));
}

TnameListBox::~TnameListBox() { m_program.focus.unregisterUserI(this); }

void TnameListBox::MakeBaseList()
{
    m_index.MakeBaseList(m_program.persons);
    showRows(-1);
}

void TnameListBox::showRows(int selected)
{
    const QSignalBlocker block(&m_list);
    const int scroll = m_list.verticalScrollBar()->value();
    m_list.clear();
    m_list.addItems(m_index.rows());
    // Clearing the list resets its scroll bar. Restoring the old value keeps the view from jumping
    // to the top before a row is chosen.
    m_list.verticalScrollBar()->setValue(scroll);
    if (selected >= 0)
        m_list.setCurrentRow(selected);
}

void TnameListBox::chooseRow(int row)
{
    // The chosen row goes to the middle of the list.
    if (QListWidgetItem *item = m_list.item(row))
        m_list.scrollToItem(item, QAbstractItemView::PositionAtCenter);
    if (Tindividual *person = m_index.personAt(row))
        m_program.focus.changeINDI(person, this);
}

void TnameListBox::listboxClick(int row)
{
    // unfold may change the rows, for example by opening a surname into its persons, so the row
    // shown afterwards can differ from the clicked one. The list is rebuilt before that row is
    // chosen.
    const int shown = m_index.unfold(row);
    showRows(shown);
    chooseRow(shown);
}

void TnameListBox::typed(const QString &text)
{
    const int current = m_list.currentRow();
    m_typed += text;
    m_typingClock.start();
    // The search starts at the current row, or at row 0 when none is selected and currentRow gives
    // -1.
    const int row = m_index.unfold(m_index.rowForTyped(m_typed, qMax(0, current)));
    showRows(row);
    chooseRow(row);
}

bool TnameListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_list && event->type() == QEvent::KeyPress && !m_passingKey) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: {
            // The list moves its selection as it always does; the row it lands on is then chosen
            // as a click chooses it, so the focus (and the drawing) follows the list.
            const int before = m_list.currentRow();
            // The flag lets this filter pass the resent event straight to the list instead of
            // handling it a second time.
            m_passingKey = true;
            QCoreApplication::sendEvent(&m_list, event);
            m_passingKey = false;
            // A key that does not move the selection, such as Up on the first row, chooses
            // nothing.
            if (m_list.currentRow() >= 0 && m_list.currentRow() != before)
                listboxClick(m_list.currentRow());
            return true;
        }
        default:
            break;
        }
        const QString text = key->text();
        // Keys with Control or Alt, and keys without printable text, go on to the list unchanged.
        if (!text.isEmpty() && text[0].isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            typed(text);
            return true; // the key is used up
        }
    }
    return QObject::eventFilter(watched, event);
}

void TnameListBox::implementINDIchange()
{
    // When rowOf gives a row without an item, showRows selects nothing and no scrolling happens.
    const int row = m_index.rowOf(m_program.focus.focusINDI());
    showRows(row);
    if (QListWidgetItem *item = m_list.item(row)) {
        // The surname row above an unfolded person stays in sight when the group fits.
        if (m_index.expanded() && row >= m_index.expansion1())
            m_list.scrollToItem(m_list.item(m_index.expansion1() - 1), QAbstractItemView::EnsureVisible);
        // This second scroll moves the view only if the person is out of sight, so the surname row
        // from the scroll above stays visible whenever both fit.
        m_list.scrollToItem(item, QAbstractItemView::EnsureVisible);
    }
}
