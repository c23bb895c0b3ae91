#pragma once
// The name list of the "Nearby family" page: shows the name index in a list control, unfolds a
// clicked surname, moves to typed letters (forgotten one second after the last key) and follows
// the focus. Choosing a row, by a click or the arrow keys, makes its person the focus.
#include "app/name_index.h"

#include <QObject>
#include <QTimer>

class QListWidget;
class Program;

class TnameListBox : public QObject {
    Q_OBJECT
public:
    TnameListBox(Program &program, QListWidget &list);
    ~TnameListBox() override;
    // Registers with the focus manager; the main window calls it in its place in the start-up order.
    void followFocus();

    void MakeBaseList();
    const TnameIndex &index() const { return m_index; }
    QString selectString() const { return m_typed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Program &m_program;
    QListWidget &m_list;
    TnameIndex m_index;
    QString m_typed;
    QTimer m_typingClock;
    bool m_passingKey = false; // a moving key is on its way to the list itself

    void showRows(int selected);
    void listboxClick(int row);
    void typed(const QString &text);
    void implementINDIchange();
    void chooseRow(int row);
};
