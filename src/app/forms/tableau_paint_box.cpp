/*
 * Paints the program's current tableau and passes the mouse presses, moves and releases to it,
 * with context menus on the right button and box tooltips on hover. For a show-all tableau it also
 * lays three search controls (field, button, list) over the tableau's search rectangle. The
 * tableau's searchMatch and searchIndex hold the search results, so they survive each rebuild of
 * the list. refresh must run after the tableau changes: it installs the tableau's callbacks, sizes
 * the widget to the drawing and places the search controls. While the widget is disabled it takes
 * no mouse input and paints only the background.
 */
#include "app/forms/tableau_paint_box.h"

#include "app/person_search.h"
#include "app/program.h"
#include "app/report_objects.h"
#include "app/show_all_facts.h"

#include "charts/show_all_tableau.h"
#include "model/individual.h"
#include "settings/globals.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

TtableauPaintBox::TtableauPaintBox(Program &program, QWidget *parent) : QWidget(parent), m_program(program)
{
    setObjectName(QStringLiteral("TreePaintBox"));
    // Without tracking, mouseMoveEvent would only come with a button held, and the box tooltips
    // need plain hovering.
    setMouseTracking(true);
    m_searchField = new QLineEdit(this);
    m_searchField->setObjectName(QStringLiteral("ShowAllSearchField"));
    m_searchButton = new QPushButton(this);
    m_searchButton->setObjectName(QStringLiteral("ShowAllSearchButton"));
    m_searchList = new QListWidget(this);
    m_searchList->setObjectName(QStringLiteral("ShowAllSearchList"));
    // The controls stay hidden until placeSearch finds a non-empty search area.
    for (QWidget *w : {static_cast<QWidget *>(m_searchField), static_cast<QWidget *>(m_searchButton),
                       static_cast<QWidget *>(m_searchList)})
        w->hide();
    connect(m_searchButton, &QPushButton::clicked, this, &TtableauPaintBox::search);
    connect(m_searchField, &QLineEdit::returnPressed, this, &TtableauPaintBox::search);
    connect(m_searchList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseResult(m_searchList->row(item)); });
    // A click, or activating a row (double-click or Enter), chooses the same result.
    connect(m_searchList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { chooseResult(m_searchList->row(item)); });
}

TshowAllTableau *TtableauPaintBox::showAll() const
{
    // Null when the widget is disabled or the current tableau is not a show-all tableau.
    return isEnabled() ? dynamic_cast<TshowAllTableau *>(m_program.currentTableau) : nullptr;
}

void TtableauPaintBox::placeSearch()
{
    TshowAllTableau *t = showAll();
    const QRect area = t ? t->searchRect() : QRect();
    // An empty rectangle, including the one used when there is no show-all tableau, hides all
    // three controls.
    if (area.isEmpty()) {
        for (QWidget *w : {static_cast<QWidget *>(m_searchField), static_cast<QWidget *>(m_searchButton),
                           static_cast<QWidget *>(m_searchList)})
            w->hide();
        return;
    }
    const QString caption = m_program.globals.searchText.isEmpty() ? m_program.uiText(QStringLiteral("SearchButtonText"))
                                                                   : m_program.globals.searchText;
    m_searchButton->setText(caption);
    m_searchField->setPlaceholderText(m_program.globals.searchExample);
    // Worked case: area left 100, width 300 (right 399), button 60 wide. The button spans x
    // 340..399, because QRect::right() is inclusive, hence the +1. The field spans 100..334,
    // leaving a 5 px gap. The list starts 6 px below the field and takes the rest of the height.
    const int buttonWidth = std::max(m_searchButton->sizeHint().width(), 60);
    const int height = m_searchField->sizeHint().height();
    m_searchButton->setGeometry(area.right() - buttonWidth + 1, area.top(), buttonWidth, height);
    m_searchField->setGeometry(area.left(), area.top(), area.width() - buttonWidth - 5, height);
    m_searchList->setGeometry(area.left(), area.top() + height + 6, area.width(), area.height() - height - 6);
    // The list is rebuilt from the tableau's stored matches, so a refresh keeps the last search on
    // show.
    listMatches(*t);
    for (QWidget *w : {static_cast<QWidget *>(m_searchField), static_cast<QWidget *>(m_searchButton),
                       static_cast<QWidget *>(m_searchList)})
        w->show();
}

void TtableauPaintBox::listMatches(const TshowAllTableau &t)
{
    m_searchList->clear();
    for (const TshowAllTableau::Match &m : t.searchMatch)
        m_searchList->addItem(m.text);
    // The stored selection is restored only when it still points at a row.
    if (t.searchIndex >= 0 && t.searchIndex < m_searchList->count())
        m_searchList->setCurrentRow(t.searchIndex);
}

void TtableauPaintBox::search()
{
    TshowAllTableau *t = showAll();
    if (!t)
        return;
    // Old matches are cleared even for an empty query, which then lists nothing.
    t->searchMatch.clear();
    t->searchIndex = -1;
    const QString query = m_searchField->text().trimmed();
    if (!query.isEmpty())
        for (const PersonSearch::Result &r :
             PersonSearch::run(query, m_program.persons, m_program.families, false).results)
            if (!r.family && m_program.persons.Retrieve(r.id))
                t->searchMatch.append({r.id, r.text});
    listMatches(*t);
    // Nothing found: the list shows the example text. The item cannot be selected, and any row
    // chosen is at least searchMatch.size() (0), so chooseResult ignores it.
    if (t->searchMatch.isEmpty()) {
        // Nothing found: an example of what may be typed.
        auto *example = new QListWidgetItem(m_program.globals.searchExample, m_searchList);
        example->setFlags(Qt::NoItemFlags);
    }
}

void TtableauPaintBox::chooseResult(int row)
{
    TshowAllTableau *t = showAll();
    if (!t || row < 0 || row >= t->searchMatch.size())
        return;
    // Stored on the tableau so that listMatches selects it again after a refresh.
    t->searchIndex = row;
    if (Tindividual *person = m_program.persons.Retrieve(t->searchMatch[row].id))
        m_program.focus.changeINDI(person);
}

TtableauArea *TtableauPaintBox::tableau() const { return isEnabled() ? m_program.currentTableau : nullptr; }

void TtableauPaintBox::refresh()
{
    // Uses the current tableau even while the widget is disabled, so its size stays up to date.
    if (TtableauArea *t = m_program.currentTableau) {
        QSize size = t->paintSize;
        if (auto *showAll = dynamic_cast<TshowAllTableau *>(t)) {
            // Installed only when absent, so repeated refreshes keep the first callbacks.
            if (!showAll->factsOf)
                showAll->factsOf = [this](const Tindividual &person) { return ShowAllFacts::lines(m_program, person); };
            if (!showAll->onPersonClicked)
                showAll->onPersonClicked = [this](Tindividual *person) {
                    m_searchField->clear();
                    m_program.focus.changeINDI(person);
                };
            // The search list below the panel is part of the drawing.
            const QRect search = showAll->searchRect();
            if (!search.isEmpty())
                size = size.expandedTo(QSize(search.right() + 20, search.bottom() + 20));
        }
        setMinimumSize(size);
        resize(size);
    }
    // Runs even with no tableau, which hides the search controls.
    placeSearch();
    update();
}

void TtableauPaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    TtableauArea *t = m_program.currentTableau;
    if (!t || !isEnabled()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    // The event rectangle lets the tableau limit drawing to the damaged area.
    t->drawAll(painter, event->rect());
}

void TtableauPaintBox::mousePressEvent(QMouseEvent *event)
{
    TtableauArea *t = tableau();
    if (!t)
        return;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The cursor follows what leftMouseDown reports; mouseReleaseEvent resets it.
        setCursor(t->leftMouseDown(at.x(), at.y()) ? Qt::SizeAllCursor : Qt::PointingHandCursor);
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    // Right button order: a label hit is edited first, then a node gets the name menu, and any
    // other point gets the label menu.
    if (TdrawFormatTxt *label = t->labelHit(at.x(), at.y())) {
        t->labelEditor = labelEditor;
        t->editLabel(*label);
        // The title is matched by pointer, and only an edited title is remembered.
        if (label == t->title.get())
            t->RememberTitle();
        update();
        return;
    }
    const int node = t->PointsInBox(at.x(), at.y());
    if (node >= 0)
        showNameMenu(node, event->globalPosition().toPoint());
    else
        showLabelMenu(at, event->globalPosition().toPoint());
}

void TtableauPaintBox::mouseMoveEvent(QMouseEvent *event)
{
    TtableauArea *t = tableau();
    if (!t)
        return;
    const QPoint at = event->position().toPoint();
    // While mouseMove reports a change, the view is repainted and no tooltip is made.
    if (t->mouseMove(at.x(), at.y())) {
        update();
        return;
    }
    if (!t->personTooltip)
        t->personTooltip = [this](const Tindividual &person) { return screenTooltip(m_program, person); };
    // A box's hint is a report: made once as the mouse comes onto the box, not at every move over it.
    const int node = t->PointsInBox(at.x(), at.y());
    const Tindividual *person = node >= 0 ? t->Nodes.at(node)->reference : nullptr;
    // The person is compared too, so the same node index showing another person after a rebuild
    // still gets a new hint.
    if (node >= 0 && node == m_hintNode && person == m_hintPerson && QToolTip::isVisible())
        return;
    m_hintNode = node;
    m_hintPerson = person;
    const QString hint = t->hintAt(at.x(), at.y());
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), hint, this, QRect(), node >= 0 ? 250000 : 2500);
}

void TtableauPaintBox::mouseReleaseEvent(QMouseEvent *)
{
    TtableauArea *t = tableau();
    unsetCursor();
    if (t && t->mouseUp())
        update();
}

void TtableauPaintBox::showNameMenu(int nodeIndex, const QPoint &global)
{
    TtableauArea *t = tableau();
    // Each entry's index becomes its action's data. An empty entry becomes a separator but still
    // uses up its index, so the data matches the position in nameMenu.
    const QStringList entries = t->nameMenu(nodeIndex);
    if (entries.isEmpty())
        return;
    QMenu menu(this);
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].isEmpty()) {
            menu.addSeparator();
            continue;
        }
        QAction *action = menu.addAction(entries[i]);
        action->setData(i);
        action->setEnabled(i != 2); // the "show the name as" caption
    }
    QAction *chosen = menu.exec(global);
    // exec runs its own event loop, during which the current tableau may have been replaced; a
    // stale t is then not used.
    if (!chosen || m_program.currentTableau != t)
        return;
    if (Tindividual *proband = t->chooseNameMenu(chosen->data().toInt()))
        m_program.focus.changeINDI(proband);
    update();
}

void TtableauPaintBox::showLabelMenu(const QPoint &at, const QPoint &global)
{
    TtableauArea *t = tableau();
    QMenu menu(this);
    // Each action carries its key as data; an empty key is a separator.
    for (const TlabelMenuEntry &entry : t->labelMenu()) {
        if (entry.key.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        QAction *action = menu.addAction(m_program.uiText(entry.key));
        action->setData(entry.key);
        action->setEnabled(entry.enabled);
    }
    QAction *chosen = menu.exec(global);
    if (!chosen || m_program.currentTableau != t)
        return;
    // Editing the tableau is left to the owner's callback, not to the tableau itself.
    if (chosen->data().toString() == QLatin1String("EditTableau")) {
        if (editTableau)
            editTableau();
        return;
    }
    // The label editor is handed over before each menu command, as for a direct label edit.
    t->labelEditor = labelEditor;
    if (t->runLabelMenu(chosen->data().toString(), at.x(), at.y()))
        update();
}
