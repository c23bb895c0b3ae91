#pragma once
// The findings of one check as HTML table rows, and the cells the checks build their rows from.
// Every GEDCOM text that goes into a cell is escaped here.
#include "checks/byte_writer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class PageBody;
class QTemporaryFile;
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

// The rows of one check, made into HTML as they are added, one after the other in UTF-8 (the
// pages' encoding). The first quarter megabyte of rows stays in memory, where the abbreviated page
// takes its rows from; later rows of a check with very many findings wait in a temporary file in the
// page folder. Each row
// keeps where it starts and the name of its tick box, so that the pages can pick rows and
// recognise known errors without reading the HTML back.
class TerrorList {
public:
    // A temporary file for the rows, when one is needed, is made in `folder` (where the pages go).
    explicit TerrorList(const QString &folder);
    ~TerrorList();
    TerrorList(const TerrorList &) = delete;
    TerrorList &operator=(const TerrorList &) = delete;

    // Joins the columns into one table row: a column that starts with "<td" is taken as it is, the
    // first other one opens with "<td valign=\"top\">", later ones with "<td>".
    void addRow(const QStringList &columns);
    // The same with `tick`'s box as the first column.
    void addRow(const TickBox &tick, const QStringList &columns);
    // `tick`'s box and then `cells`, cells already in UTF-8 that each start with "<td".
    void addUtf8Row(const TickBox &tick, QByteArrayView cells);
    // The same with the cells written in place by `writeCells(ByteWriter &)`: the checks with
    // thousands of findings write their rows this way, without a copy of each row on the way.
    template<typename WriteCells>
    void writeRow(const TickBox &tick, WriteCells &&writeCells)
    {
        m_rows.push_back({size(), QString()});
        const qsizetype rowAt = m_html.size();
        {
            ByteWriter w(m_html);
            w.put("<tr>");
            putTickBox(w, tick);
            writeCells(w);
            w.put("</tr>\r\n");
        }
        keepRow(rowAt);
    }
    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    void clear();
    // Appends every row, each followed by CR LF, to `body`; a row that could not be kept (a
    // failed write to the temporary file) makes the body fail. The rows in the temporary file are
    // not copied: the body keeps the file and reads them when the page is written.
    void writeTo(PageBody &body);
    // Row `i` without its line end.
    QByteArray row(int i) const;
    // The name of row `i`'s tick box as a browser reports it; empty when the row has none.
    const QString &tickName(int i) const { return m_rows[size_t(i)].tickName; }
    // The anchor and bold title (with the row count) and the table opening that go before the rows.
    QString header(const QString &title) const;

private:
    void appendRow(const TickBox *tick, const QStringList &columns);
    // Where the row begun now starts in m_html; keepRow, once the row is whole, keeps it in memory
    // or moves it to the file.
    qsizetype beginRow();
    void keepRow(qsizetype rowAt);
    void putTickBox(ByteWriter &w, const TickBox &tick);
    // Hands the row that starts at `rowAt` in m_html to the temporary file (rows go in pieces).
    void spoolRow(qsizetype rowAt);
    qsizetype size() const { return m_kept + m_spooled; }

    struct Row {
        qsizetype start; // counted over the rows in memory and then those in the file
        QString tickName;
    };
    QByteArray m_html; // the first rows
    // The rows after them, once there are many; shared with the page bodies they were handed to.
    std::shared_ptr<QTemporaryFile> m_spool;
    QString m_spoolName; // the template of its name, in the page folder
    qsizetype m_kept = 0;    // bytes of rows in m_html (with a spool, fixed when it started)
    qsizetype m_spooled = 0; // bytes of rows for the file (the last of them may still wait in m_html)
    bool m_spoolFailed = false;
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
