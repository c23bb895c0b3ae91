#include "app/forms/tableau_paint_box.h"

#include "app/program.h"
#include "app/report_objects.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

TtableauPaintBox::TtableauPaintBox(Program &program, QWidget *parent) : QWidget(parent), m_program(program)
{
    setObjectName(QStringLiteral("TreePaintBox"));
    setMouseTracking(true);
}

TtableauArea *TtableauPaintBox::tableau() const { return isEnabled() ? m_program.currentTableau : nullptr; }

void TtableauPaintBox::refresh()
{
    if (TtableauArea *t = m_program.currentTableau) {
        setMinimumSize(t->paintSize);
        resize(t->paintSize);
    }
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
    t->drawAll(painter, event->rect());
}

void TtableauPaintBox::mousePressEvent(QMouseEvent *event)
{
    TtableauArea *t = tableau();
    if (!t)
        return;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        setCursor(t->leftMouseDown(at.x(), at.y()) ? Qt::SizeAllCursor : Qt::PointingHandCursor);
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    if (TdrawFormatTxt *label = t->labelHit(at.x(), at.y())) {
        label->edit();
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
    if (t->mouseMove(at.x(), at.y())) {
        update();
        return;
    }
    if (!t->personTooltip)
        t->personTooltip = [this](const Tindividual &person) { return screenTooltip(m_program, person); };
    // A box's hint is a report: made once as the mouse comes onto the box, not at every move over it.
    const int node = t->PointsInBox(at.x(), at.y());
    const Tindividual *person = node >= 0 ? t->Nodes.at(node)->reference : nullptr;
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
    if (chosen && m_program.currentTableau == t && t->runLabelMenu(chosen->data().toString(), at.x(), at.y()))
        update();
}
