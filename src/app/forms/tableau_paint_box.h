#pragma once
// The paint box of the tree workspace: draws the current tableau (only the part being repainted),
// passes the mouse on to it (dragging labels, the hint over a box) and shows its two context menus:
// the name menu of a box and the label menu beside the boxes.
#include <QWidget>

#include <functional>

class Program;
class QLineEdit;
class QListWidget;
class QPushButton;
class Tindividual;
class TshowAllTableau;
class TtableauArea;
class TlabelEditor;

class TtableauPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TtableauPaintBox(Program &program, QWidget *parent = nullptr);

    // Takes the size the current tableau needs (at least the visible part) and repaints.
    void refresh();
    // The label menu's "EditTableau": opens the layout window.
    std::function<void()> editTableau;
    // The label windows; every tableau edits its labels through them.
    TlabelEditor *labelEditor = nullptr;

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

    // The all-persons tableau's own search: a field, its button and the result list, shown on the
    // paint box while that tableau is the current one.
    QLineEdit *m_searchField = nullptr;
    QPushButton *m_searchButton = nullptr;
    QListWidget *m_searchList = nullptr;
    TshowAllTableau *showAll() const;
    void placeSearch();
    void search();
    void chooseResult(int row);
    void listMatches(const TshowAllTableau &t);
};
