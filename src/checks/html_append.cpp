#include "checks/html_append.h"

#include "checks/byte_writer.h"
#include "checks/error_list.h"
#include "checks/page_body.h"
#include "foundation/html_escape.h"
#include "gedcom/line_store.h"
#include "gedcom/store_text.h"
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

// The NAME line of the person's record; 0 or less without one. Reading the names found it
// already; a person whose names were not made (or whose record changed since) is looked up.
int nameLine(const Tindividual &person, const Tgedcom &store)
{
    if (const int at = person.name.gedcomRef; at > 0 && at < store.count()) {
        const StoreLineView line = store.view(at);
        if (line.size() > 0 && line.front() == u'1' && StoreText::tagMatches(line, u"NAME"))
            return at;
    }
    return store.locateTag(person.GedcomIndex, u"NAME");
}

// The NAME line's value from its eighth character, without white space in front (as
// Tindividual::gedcomName reads it); empty without a NAME line.
StoreLineView nameValue(const Tindividual &person, const Tgedcom &store)
{
    const int at = nameLine(person, store);
    if (at <= 0)
        return {};
    StoreLineView line = store.view(at).mid(7);
    qsizetype first = 0;
    while (first < line.size() && QChar(line.at(first)).isSpace())
        ++first;
    return line.mid(first);
}

// Where a name longer than a cell shows is cut (see CheckHtml::shortenName): `head` characters,
// then "..." and the rest from `tail` on when `tail` is not negative.
struct NameCut {
    qsizetype head;
    qsizetype tail = -1;
};

template<typename View>
NameCut cutOf(View name)
{
    if (name.size() <= shownNameLength)
        return {name.size()};
    const qsizetype excess = name.size() - shownNameLength;
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < excess + 3)
        return {shownNameLength};
    return {slash - excess - 3, slash};
}

// The person's GEDCOM name, shortened and escaped as CheckHtml::shortenName and HtmlEscape::text
// would, read from the store's line without making a string of it. A name with a character to
// escape (rare) takes the string way: its escaping depends on the text around an "&".
void shortenedName(QByteArray &out, StoreLineView line)
{
    line.visit([&](auto name) {
        for (const auto c : name)
            if (isSpecial(codeOf(c))) {
                escaped(out, CheckHtml::shortenName(name.toString(), shownNameLength));
                return;
            }
        const NameCut cut = cutOf(name);
        CheckPages::appendUtf8(out, name.left(cut.head));
        if (cut.tail >= 0) {
            out += "...";
            CheckPages::appendUtf8(out, name.mid(cut.tail));
        }
    });
}

// Copied byte for byte: ASCII without a character to escape (IDs and dates, mostly).
bool isPlainAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80 || isSpecial(c.unicode()))
            return false;
    return true;
}

// A link cell for an ID that is plain ASCII and the opening of the text cell after it, written
// in one go: "<td><A HREF=\"KIND-" ID "\">" ID "</A></td><td>".
namespace PlainLinkCell {
constexpr QByteArrayView between("\">"), middle("</A></td><td>");
qsizetype room(QByteArrayView open, QStringView id) { return open.size() + between.size() + middle.size() + 2 * id.size(); }
constexpr QByteArrayView person("<td><A HREF=\"INDI-"), family("<td><A HREF=\"FAM-");
void put(ByteWriter &w, QByteArrayView open, QStringView id)
{
    w.put(open);
    w.putAscii(id);
    w.put(between);
    w.putAscii(id);
    w.put(middle);
}
} // namespace PlainLinkCell

constexpr QByteArrayView closeText("</td>");

bool hasSpecial(QLatin1StringView text)
{
    for (const char c : text)
        if (isSpecial(uchar(c)))
            return true;
    return false;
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
                     CheckHtml::shortenName(nameValue(person, store).toString(), shownNameLength));
}

void personCell(QByteArray &out, const Tindividual &person, const Tgedcom &store)
{
    const StoreLineView name = nameValue(person, store);
    const QLatin1StringView latin1 = name.latin1();
    if (name.isLatin1() && isPlainAscii(person.ID) && !hasSpecial(latin1)) {
        // The common cell, written in one go.
        const NameCut cut = cutOf(latin1);
        ByteWriter w(out, PlainLinkCell::room(PlainLinkCell::person, person.ID) + 2 * latin1.size() + 3 + closeText.size());
        PlainLinkCell::put(w, PlainLinkCell::person, person.ID);
        w.putUtf8(latin1.left(cut.head));
        if (cut.tail >= 0) {
            w.put("...");
            w.putUtf8(latin1.mid(cut.tail));
        }
        w.put(closeText);
        return;
    }
    linkCellUtf8(out, "<A HREF=\"INDI-", person.ID);
    shortenedName(out, name);
    out += "</td>";
}

void familyCell(QString &out, const Tfamily &family)
{
    linkAndTextCells(out, u"<A HREF=\"FAM-", family.ID, family.StartDate());
}

void familyCell(QByteArray &out, const Tfamily &family)
{
    const QString date = family.StartDate();
    if (isPlainAscii(family.ID) && isPlainAscii(date)) {
        ByteWriter w(out, PlainLinkCell::room(PlainLinkCell::family, family.ID) + date.size() + closeText.size());
        PlainLinkCell::put(w, PlainLinkCell::family, family.ID);
        w.putAscii(date);
        w.put(closeText);
        return;
    }
    linkCellUtf8(out, "<A HREF=\"FAM-", family.ID);
    escaped(out, date);
    out += "</td>";
}

} // namespace HtmlAppend
