#include "checks/error_list.h"

#include "foundation/html_escape.h"
#include "gedcom/line_store.h"
#include "model/family.h"
#include "model/individual.h"

void TerrorList::addRow(const QStringList &columns)
{
    static const QLatin1String firstOpen("<td valign=\"top\">"), laterOpen("<td>");
    // The row is built in one string of the right size: the checks add rows by the ten thousand.
    qsizetype length = 4 + 5 + 4;
    for (const QString &column : columns)
        length += firstOpen.size() + column.size();
    QString line;
    line.reserve(length);
    line += QLatin1String("<tr>");
    bool first = true;
    if (columns.isEmpty())
        line += laterOpen;
    for (const QString &column : columns) {
        if (column.startsWith(QLatin1String("<td"))) {
            line += column;
            continue;
        }
        line += first ? firstOpen : laterOpen;
        line += column;
        first = false;
    }
    line += QLatin1String("</tr>");
    rows.append(line);
}

void TerrorList::insertHeader(const QString &title)
{
    QString anchor = title;
    anchor.replace(QLatin1Char(' '), QLatin1Char('_'));
    rows.prepend(QLatin1String("<a name=\"") + HtmlEscape::text(anchor) + QLatin1String("\">")
                 + CheckHtml::bold(HtmlEscape::text(title) + QLatin1String(" (") + QString::number(rows.size())
                                   + QLatin1String("x)"))
                 + QLatin1String("</a>\r\n<table border     =\"0\" cellpadding     =\"0\">"));
}

namespace CheckHtml {

namespace {

// open + text + close in one allocation.
QString wrapped(QLatin1String open, QStringView text, QLatin1String close)
{
    QString out;
    out.reserve(open.size() + text.size() + close.size());
    out += open;
    out += text;
    out += close;
    return out;
}

// "<td>" + link to the record + "</td>", the link made of the prefix and the escaped ID.
void appendLinkCell(QString &out, QLatin1String prefix, const QString &id)
{
    const QString safe = HtmlEscape::text(id);
    out += QLatin1String("<td>");
    out += prefix;
    out += safe;
    out += QLatin1String("\">");
    out += safe;
    out += QLatin1String("</A></td>");
}

// The link cell of a record followed by a cell of already escaped text, in one allocation.
QString linkAndTextCells(QLatin1String prefix, const QString &id, const QString &escapedText)
{
    QString out;
    out.reserve(2 * id.size() + escapedText.size() + 40);
    appendLinkCell(out, prefix, id);
    out += QLatin1String("<td>");
    out += escapedText;
    out += QLatin1String("</td>");
    return out;
}

QString link(QLatin1String prefix, const QString &id)
{
    const QString safe = HtmlEscape::text(id);
    QString out;
    out.reserve(prefix.size() + 2 * safe.size() + 6);
    out += prefix;
    out += safe;
    out += QLatin1String("\">");
    out += safe;
    out += QLatin1String("</A>");
    return out;
}

const QLatin1String personPrefix("<A HREF=\"INDI-");
const QLatin1String familyPrefix("<A HREF=\"FAM-");

} // namespace

QString note(const QString &text) { return wrapped(QLatin1String("<font color=\"maroon\">"), text, QLatin1String("</font>")); }
QString mark(const QString &text) { return wrapped(QLatin1String("<font color=\"red\">"), text, QLatin1String("</font>")); }
QString gray(const QString &text) { return wrapped(QLatin1String("<font color=\"gray\">"), text, QLatin1String("</font>")); }
QString bold(const QString &text) { return wrapped(QLatin1String("<b>"), text, QLatin1String("</b>")); }
QString cell(const QString &text) { return wrapped(QLatin1String("<td>"), text, QLatin1String("</td>")); }
QString row(const QString &text) { return wrapped(QLatin1String("<tr>"), text, QLatin1String("</tr>")); }
QString smallTable(const QString &text) { return wrapped(QLatin1String("<table>"), text, QLatin1String("</table>")); }

QString tickBox(const QString &id, int check, int serial)
{
    // A check's first 99 rows can be ticked; later rows only keep the column's width, so a page
    // with thousands of findings stays light.
    if (serial >= 99) {
        static const QString blank = QString(QLatin1String("&nbsp;")).repeated(10);
        return blank; // shared, not copied
    }
    static const QLatin1String open("<input type=\"checkbox\" name=\""), close("\" value=\"OFF\">&nbsp;&nbsp;");
    const QString safe = HtmlEscape::text(id);
    QString out;
    out.reserve(open.size() + safe.size() + 12 + close.size());
    out += open;
    out += safe;
    out += QLatin1Char('#');
    out += QString::number(check);
    out += close;
    return out;
}

QString tickBoxName(const QString &row)
{
    static const QLatin1String marker("type=\"checkbox\" name=\"");
    const qsizetype at = row.indexOf(marker);
    if (at < 0)
        return QString();
    const qsizetype start = at + marker.size();
    const qsizetype end = row.indexOf(QLatin1Char('"'), start);
    if (end < 0)
        return QString();
    // The name as the browser reports it, so that ticks given on the page are recognised: the
    // entities that escaping put into the attribute are turned back.
    QString name = row.mid(start, end - start);
    if (!name.contains(QLatin1Char('&')))
        return name;
    name.replace(QLatin1String("&lt;"), QLatin1String("<"));
    name.replace(QLatin1String("&gt;"), QLatin1String(">"));
    name.replace(QLatin1String("&quot;"), QLatin1String("\""));
    name.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return name;
}

QString shortenName(const QString &name, int n)
{
    if (name.size() <= n)
        return name;
    const qsizetype excess = name.size() - n;
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < excess + 3)
        return name.left(n);
    return name.left(slash - excess - 3) + QLatin1String("...") + name.mid(slash);
}

QString personLink(const QString &id) { return link(personPrefix, id); }

QString personCell(const Tindividual &person, const Tgedcom &store)
{
    return linkAndTextCells(personPrefix, person.ID, HtmlEscape::text(shortenName(person.gedcomName(store), 40)));
}

QString familyLink(const QString &id) { return link(familyPrefix, id); }

QString familyCell(const Tfamily &family)
{
    return linkAndTextCells(familyPrefix, family.ID, HtmlEscape::text(family.StartDate()));
}

} // namespace CheckHtml
