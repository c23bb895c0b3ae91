#include "checks/html_append.h"

#include "checks/error_list.h"
#include "checks/page_body.h"
#include "foundation/html_escape.h"
#include "gedcom/line_store.h"
#include "model/family.h"
#include "model/individual.h"

namespace HtmlAppend {

namespace {

// The longest name a person cell shows (see CheckHtml::shortenName).
constexpr int shownNameLength = 40;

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

// The same up to the text cell's content.
void linkCellUtf8(QByteArray &out, const char *prefix, const QString &id)
{
    out += "<td>";
    out += prefix;
    escaped(out, id);
    out += "\">";
    escaped(out, id);
    out += "</A></td><td>";
}

bool isSpecial(char16_t c) { return c == u'<' || c == u'>' || c == u'"' || c == u'&'; }
char16_t codeOf(char c) { return uchar(c); }
char16_t codeOf(QChar c) { return c.unicode(); }

// The person's GEDCOM name, shortened and escaped as CheckHtml::shortenName and HtmlEscape::text
// would, read from the store's line without making a string of it. A name with a character to
// escape (rare) takes the string way: its escaping depends on the text around an "&".
void shortenedName(QByteArray &out, const Tindividual &person, const Tgedcom &store)
{
    const int at = store.locateTag(person.GedcomIndex, u"NAME");
    if (at <= 0)
        return;
    StoreLineView line = store.view(at).mid(7);
    qsizetype first = 0;
    while (first < line.size() && QChar(line.at(first)).isSpace())
        ++first;
    line = line.mid(first);
    line.visit([&](auto name) {
        for (const auto c : name)
            if (isSpecial(codeOf(c))) {
                escaped(out, CheckHtml::shortenName(name.toString(), shownNameLength));
                return;
            }
        if (name.size() <= shownNameLength) {
            CheckPages::appendUtf8(out, name);
            return;
        }
        const qsizetype excess = name.size() - shownNameLength;
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        if (slash < excess + 3) {
            CheckPages::appendUtf8(out, name.left(shownNameLength));
            return;
        }
        CheckPages::appendUtf8(out, name.left(slash - excess - 3));
        out += "...";
        CheckPages::appendUtf8(out, name.mid(slash));
    });
}

} // namespace

void escaped(QString &out, QStringView text)
{
    for (const QChar c : text)
        if (isSpecial(c.unicode())) {
            out += HtmlEscape::text(text);
            return;
        }
    out += text;
}

void escaped(QByteArray &out, QStringView text)
{
    // Mostly IDs and dates: plain ASCII, copied byte by byte.
    bool ascii = true;
    for (const QChar c : text) {
        if (isSpecial(c.unicode())) {
            CheckPages::appendUtf8(out, HtmlEscape::text(text));
            return;
        }
        ascii = ascii && c.unicode() < 0x80;
    }
    if (!ascii) {
        CheckPages::appendUtf8(out, text);
        return;
    }
    qsizetype at = out.size();
    out.resize(at + text.size());
    char *bytes = out.data();
    for (const QChar c : text)
        bytes[at++] = char(c.unicode());
}

void personCell(QString &out, const Tindividual &person, const Tgedcom &store)
{
    linkAndTextCells(out, u"<A HREF=\"INDI-", person.ID,
                     CheckHtml::shortenName(person.gedcomName(store), shownNameLength));
}

void personCell(QByteArray &out, const Tindividual &person, const Tgedcom &store)
{
    linkCellUtf8(out, "<A HREF=\"INDI-", person.ID);
    shortenedName(out, person, store);
    out += "</td>";
}

void familyCell(QString &out, const Tfamily &family)
{
    linkAndTextCells(out, u"<A HREF=\"FAM-", family.ID, family.StartDate());
}

void familyCell(QByteArray &out, const Tfamily &family)
{
    linkCellUtf8(out, "<A HREF=\"FAM-", family.ID);
    escaped(out, family.StartDate());
    out += "</td>";
}

} // namespace HtmlAppend
