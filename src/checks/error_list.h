#pragma once
// The findings of one check as HTML table rows, and the cells the checks build their rows from.
// Every GEDCOM text that goes into a cell is escaped here.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

class Tindividual;
class Tfamily;
class Tgedcom;

// The tick box that opens a row: named after the record `id` and the check, counted from 0 within
// the check by `serial`.
struct TickBox {
    QString id;
    int check = 0;
    int serial = 0;
};

// The rows of one check, made into HTML as they are added, one after the other in a single buffer
// of UTF-8 (the pages' encoding, and half the size of the text). Each row keeps where it starts and
// the name of its tick box, so that the pages can pick rows and recognise known errors without
// reading the HTML back.
class TerrorList {
public:
    // Joins the columns into one table row: a column that starts with "<td" is taken as it is, the
    // first other one opens with "<td valign=\"top\">", later ones with "<td>".
    void addRow(const QStringList &columns);
    // The same with `tick`'s box as the first column.
    void addRow(const TickBox &tick, const QStringList &columns);
    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    void clear();
    // Every row, each followed by CR LF.
    const QByteArray &html() const { return m_html; }
    // Row `i` without its line end, valid until the list is next changed.
    QByteArrayView row(int i) const;
    // The name of row `i`'s tick box as a browser reports it; empty when the row has none.
    const QString &tickName(int i) const { return m_rows[size_t(i)].tickName; }
    // The anchor and bold title (with the row count) and the table opening that go before the rows.
    QString header(const QString &title) const;

private:
    void appendRow(const QString *tick, const QStringList &columns);

    struct Row {
        qsizetype start;
        QString tickName;
    };
    QByteArray m_html;
    std::vector<Row> m_rows;
};

namespace CheckHtml {

QString note(const QString &text);  // maroon
QString mark(const QString &text);  // red
QString gray(const QString &text);
QString bold(const QString &text);
QString cell(const QString &text);
QString row(const QString &text);
QString smallTable(const QString &text);
// A tick box named `id` + "#" + `check`; `serial` counts the boxes of this check from 0.
QString tickBox(const QString &id, int check, int serial);
// The name of the tick box for `id` in check `check` as a browser reports it: the entities that
// escaping put into the attribute turned back.
QString tickBoxName(const QString &id, int check);
// Shortens a GEDCOM name to `n` characters, cutting in front of the surname's "/" where it can.
QString shortenName(const QString &name, int n);
QString personLink(const QString &id);
QString personCell(const Tindividual &person, const Tgedcom &store);
QString familyLink(const QString &id);
QString familyCell(const Tfamily &family);

} // namespace CheckHtml
