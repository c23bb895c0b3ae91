#include "checks/html_append.h"

#include "checks/error_list.h"
#include "foundation/html_escape.h"
#include "model/family.h"
#include "model/individual.h"

namespace HtmlAppend {

namespace {

// "<td>" + link to the record + "</td>" + "<td>" + escaped text + "</td>".
void linkAndTextCells(QString &out, QStringView prefix, const QString &id, QStringView text)
{
    out += u"<td>";
    out += prefix;
    escaped(out, id);
    out += u"\">";
    escaped(out, id);
    out += u"</A></td><td>";
    escaped(out, text);
    out += u"</td>";
}

} // namespace

void escaped(QString &out, QStringView text)
{
    for (const QChar c : text)
        if (c == u'<' || c == u'>' || c == u'"' || c == u'&') {
            out += HtmlEscape::text(text);
            return;
        }
    out += text;
}

void personCell(QString &out, const Tindividual &person, const Tgedcom &store)
{
    linkAndTextCells(out, u"<A HREF=\"INDI-", person.ID, CheckHtml::shortenName(person.gedcomName(store), 40));
}

void familyCell(QString &out, const Tfamily &family)
{
    linkAndTextCells(out, u"<A HREF=\"FAM-", family.ID, family.StartDate());
}

} // namespace HtmlAppend
