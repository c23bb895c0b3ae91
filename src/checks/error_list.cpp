#include "checks/error_list.h"

#include "foundation/html_escape.h"
#include "gedcom/line_store.h"
#include "model/family.h"
#include "model/individual.h"

void TerrorList::addRow(const QStringList &columns)
{
    QString line = QStringLiteral("<tr>");
    bool first = true;
    if (columns.isEmpty())
        line += QLatin1String("<td>");
    for (const QString &column : columns) {
        if (column.startsWith(QLatin1String("<td"))) {
            line += column;
            continue;
        }
        line += (first ? QLatin1String("<td valign=top>") : QLatin1String("<td>")) + column;
        first = false;
    }
    rows.append(line + QLatin1String("</tr>"));
}

void TerrorList::insertHeader(const QString &title)
{
    QString anchor = title;
    anchor.replace(QLatin1Char(' '), QLatin1Char('_'));
    rows.prepend(QLatin1String("<a name=\"") + HtmlEscape::text(anchor) + QLatin1String("\">")
                 + CheckHtml::bold(HtmlEscape::text(title) + QLatin1String(" (") + QString::number(rows.size())
                                   + QLatin1String("x)"))
                 + QLatin1String("</a>\r\n<table border     =0 cellpadding     =0>"));
}

namespace CheckHtml {

QString note(const QString &text) { return QLatin1String("<font color=maroon>") + text + QLatin1String("</font>"); }
QString mark(const QString &text) { return QLatin1String("<font color=red>") + text + QLatin1String("</font>"); }
QString gray(const QString &text) { return QLatin1String("<font color=gray>") + text + QLatin1String("</font>"); }
QString bold(const QString &text) { return QLatin1String("<b>") + text + QLatin1String("</b>"); }
QString cell(const QString &text) { return QLatin1String("<td>") + text + QLatin1String("</td>"); }
QString row(const QString &text) { return QLatin1String("<tr>") + text + QLatin1String("</tr>"); }
QString smallTable(const QString &text) { return QLatin1String("<table>") + text + QLatin1String("</table>"); }

QString tickBox(const QString &id, int check, int serial)
{
    // A check's first 99 rows can be ticked; later rows only keep the column's width, so a page
    // with thousands of findings stays light.
    if (serial >= 99)
        return QString(QLatin1String("&nbsp;")).repeated(10);
    return QLatin1String("<input type=\"checkbox\" name=\"") + HtmlEscape::text(id) + QLatin1Char('#')
        + QString::number(check) + QLatin1String("\" value=\"OFF\">&nbsp;&nbsp;");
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

QString personLink(const QString &id)
{
    const QString safe = HtmlEscape::text(id);
    return QLatin1String("<A HREF=INDI-") + safe + QLatin1Char('>') + safe + QLatin1String("</A>");
}

QString personCell(const Tindividual &person, const Tgedcom &store)
{
    return cell(personLink(person.ID)) + cell(HtmlEscape::text(shortenName(person.gedcomName(store), 40)));
}

QString familyLink(const QString &id)
{
    const QString safe = HtmlEscape::text(id);
    return QLatin1String("<A HREF=FAM-") + safe + QLatin1Char('>') + safe + QLatin1String("</A>");
}

QString familyCell(const Tfamily &family)
{
    return cell(familyLink(family.ID)) + cell(HtmlEscape::text(family.StartDate()));
}

} // namespace CheckHtml
