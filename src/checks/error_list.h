#pragma once
// The findings of one check as HTML table rows, and the cells the checks build their rows from.
// Every GEDCOM text that goes into a cell is escaped here.
#include <QString>
#include <QStringList>

class Tindividual;
class Tfamily;
class Tgedcom;

class TerrorList {
public:
    QStringList rows;
    // Joins the columns into one table row: a column that starts with "<td" is taken as it is, the
    // first other one opens with "<td valign=\"top\">", later ones with "<td>".
    void addRow(const QStringList &columns);
    // Puts the anchor and bold title (with the row count) and the table opening in front.
    void insertHeader(const QString &title);
    int count() const { return int(rows.size()); }
    bool isEmpty() const { return rows.isEmpty(); }
    void clear() { rows.clear(); }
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
// The tick-box name held by a row as a browser reads it (entities turned back), empty without one.
QString tickBoxName(const QString &row);
// Shortens a GEDCOM name to `n` characters, cutting in front of the surname's "/" where it can.
QString shortenName(const QString &name, int n);
QString personLink(const QString &id);
QString personCell(const Tindividual &person, const Tgedcom &store);
QString familyLink(const QString &id);
QString familyCell(const Tfamily &family);

} // namespace CheckHtml
