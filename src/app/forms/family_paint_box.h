#pragma once
// The paint box of the "Nearby family" page: shows the nearby-family drawing of the focus person,
// follows the focus, makes a clicked person the focus and shows the history popup on the right
// button. A person's hint is made once and shown while the mouse stays on that person.
#include "tableau/family_paint_area.h"

#include <QWidget>

class Program;
class Tindividual;
class THistoryPopup;

class TfamilyPaintBox : public QWidget {
    Q_OBJECT
public:
    TfamilyPaintBox(Program &program, QWidget *parent = nullptr);
    ~TfamilyPaintBox() override;
    // Registers with the focus manager; the main window calls it in its place in the start-up order.
    void followFocus();

    TfamilyPaintArea &area() { return m_area; }
    // Labels and colours from the program, the drawing of the focus person, and a repaint.
    void ConstructFamily();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Program &m_program;
    QtTextMetrics m_metrics;
    TfamilyPaintArea m_area{m_metrics};
    THistoryPopup *m_history;
    const Tindividual *m_hintPerson = nullptr;
};
