#pragma once
// The rows one check (or one group of checks sharing a list) adds, each opened by a tick box named
// after the person or family and the current check number.
#include "checks/error_list.h"

#include <QString>
#include <QStringList>

class TcheckReport;

class FindingList {
public:
    // Rows that wait in a file wait in `report`'s page folder.
    explicit FindingList(const TcheckReport &report, int check = 0);

    // The check whose rows follow; its tick boxes are counted from the first again.
    void startCheck(int check)
    {
        m_check = check;
        m_serial = 0;
    }
    int check() const { return m_check; }
    // A row: the tick box for `id`, then `columns` (see TerrorList::addRow).
    void add(const QString &id, const QStringList &columns) { m_rows.addRow(TickBox{id, m_check, m_serial++}, columns); }
    // The same with the columns already made into cells in UTF-8 (see TerrorList::addUtf8Row).
    void addUtf8(const QString &id, QByteArrayView cells) { m_rows.addUtf8Row(TickBox{id, m_check, m_serial++}, cells); }
    // The same with the cells written in place (see TerrorList::writeRow).
    template<typename WriteCells>
    void write(const QString &id, WriteCells &&writeCells)
    {
        m_rows.writeRow(TickBox{id, m_check, m_serial++}, writeCells);
    }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int count() const { return m_rows.count(); }
    // Hands the rows to both pages under `title`; returns the rows that are not known errors
    // (0 without rows, when nothing is handed over).
    int flush(TcheckReport &report, int limit, const QString &title);

private:
    TerrorList m_rows;
    int m_check;
    int m_serial = 0;
};
