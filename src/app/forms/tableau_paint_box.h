#pragma once
// The paint box of the tree workspace: draws the current tableau (only the part being repainted),
// passes the mouse on to it (dragging labels, the hint over a box) and shows its two context menus:
// the name menu of a box and the label menu beside the boxes.
#include <QWidget>

class Program;
class Tindividual;
class TtableauArea;

class TtableauPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TtableauPaintBox(Program &program, QWidget *parent = nullptr);

    // Takes the size the current tableau needs (at least the visible part) and repaints.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Program &m_program;
    int m_hintNode = -1; // the box whose hint is shown, and its person
    const Tindividual *m_hintPerson = nullptr;
    TtableauArea *tableau() const;
    void showNameMenu(int nodeIndex, const QPoint &global);
    void showLabelMenu(const QPoint &at, const QPoint &global);
};
