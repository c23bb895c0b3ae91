/*
 * Draws the nearby-family picture of the focus person in a widget and turns mouse use into hints,
 * focus changes and the history popup. The embedded TfamilyPaintArea does the layout, drawing and
 * hit tests. ConstructFamily refills it from the program's globals and UI catalogue, lays it out,
 * and resizes the widget to the painted size. Once followFocus has registered the box, every focus
 * change runs ConstructFamily again, and the destructor unregisters it.
 */
#include "app/forms/family_paint_box.h"

#include "app/program.h"
#include "app/report_objects.h"
#include "model/forms/history_menu.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>

TfamilyPaintBox::TfamilyPaintBox(Program &program, QWidget *parent)
    : QWidget(parent), m_program(program), m_history(new THistoryPopup(program.history, false, this))
{
    setObjectName(QStringLiteral("FamilyPaintBox"));
    setMouseTracking(true);
    // The area asks for a person's tooltip through this callback, which gets the same text as the
    // program's on-screen tooltips.
    m_area.personTooltip = [this](const Tindividual &person) { return screenTooltip(m_program, person); };
    ConstructFamily();
}

void TfamilyPaintBox::followFocus()
{
    m_program.focus.registerUserI(this, [this] { ConstructFamily(); }, QStringLiteral("TfamilyPaintArea"));
}

TfamilyPaintBox::~TfamilyPaintBox() { m_program.focus.unregisterUserI(this); }

void TfamilyPaintBox::ConstructFamily()
{
    // Labels and colours are read at every construction, so a new UI language or new colours show
    // with the next focus.
    m_area.labels = FamilyLabels::fromCatalogue(m_program.ui);
    const Tglobals &g = m_program.globals;
    m_area.maleColor = g.MaleColor;
    m_area.femaleColor = g.FemaleColor;
    m_area.bgColor = g.bgColor;
    m_area.prepositions = g.prepositions;
    QSize parentSize = size();
    // When the box is the widget of a QScrollArea (its parent is the viewport, the grandparent the
    // scroll area), the drawing is laid out for the visible viewport rather than for the box's
    // own, possibly larger, size.
    if (auto *scroll = qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        parentSize = scroll->viewport()->size();
    m_area.ConstructFamily(m_program.focus.focusINDI(), parentSize);
    // Forgets the hinted person, so the next mouse move over anyone shows a fresh hint for the new
    // drawing.
    m_hintPerson = nullptr;
    setMinimumSize(m_area.paintSize);
    // expandedTo never shrinks the box below its current size, so it still fills the viewport when
    // the drawing is smaller.
    resize(m_area.paintSize.expandedTo(size()));
    update();
}

void TfamilyPaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Drawing uses the widget's real size, which can exceed the laid-out size after the resize
    // above.
    m_area.paintSize = size();
    m_area.drawAll(painter, event->rect());
}

void TfamilyPaintBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const Tindividual *person = m_area.personAt(at.x(), at.y());
    // Moving within the same person, or within empty space, does nothing, so a hint is built only
    // once per person entered.
    if (person == m_hintPerson)
        return;
    m_hintPerson = person;
    if (person) {
        setCursor(Qt::PointingHandCursor);
        // The 250000 ms timeout keeps the hint up while the mouse stays on the person; it is
        // hidden on leaving.
        QToolTip::showText(event->globalPosition().toPoint(), m_area.hintFor(person), this, QRect(), 250000);
    } else {
        unsetCursor();
        QToolTip::hideText();
    }
}

void TfamilyPaintBox::leaveEvent(QEvent *)
{
    m_hintPerson = nullptr;
    QToolTip::hideText();
}

void TfamilyPaintBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // The right button only opens the history popup at the cursor and never changes the focus.
    if (event->button() == Qt::RightButton) {
        m_history->popup(event->globalPosition().toPoint());
        return;
    }
    if (Tindividual *person = m_area.personAt(at.x(), at.y()))
        m_program.focus.changeINDI(person);
}
