#include "checks/html_append.h"

#include "checks/byte_writer.h"
#include "checks/error_list.h"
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

bool isSpecial(char16_t c) { return c == u'<' || c == u'>' || c == u'"' || c == u'&'; }
char16_t codeOf(char c) { return uchar(c); }
char16_t codeOf(QChar c) { return c.unicode(); }

// The NAME line of the person's record; empty without one. Reading the names found it already; a
// person whose names were not made (or whose record changed since) is looked up.
StoreLineView nameLine(const Tindividual &person, const Tgedcom &store)
{
    if (const int at = person.name.gedcomRef; at > 0 && at < store.count()) {
        const StoreLineView line = store.view(at);
        if (line.size() > 0 && line.front() == u'1' && StoreText::tagMatches(line, u"NAME"))
            return line;
    }
    const int at = store.locateTag(person.GedcomIndex, u"NAME");
    return at > 0 ? store.view(at) : StoreLineView();
}

// The NAME line's value from its eighth character, without white space in front (as
// Tindividual::gedcomName reads it); empty without a NAME line.
StoreLineView nameValue(const Tindividual &person, const Tgedcom &store)
{
    // One look at the line's kind, then plain character access.
    return nameLine(person, store).visit([](auto line) {
        qsizetype first = 7;
        while (first < line.size() && QChar(line[first]).isSpace())
            ++first;
        return first < line.size() ? StoreLineView(line.sliced(first)) : StoreLineView();
    });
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

// Latin-1 text in UTF-8 (as ByteWriter::putUtf8 writes it) in one pass, unless it holds a
// character to escape: then nothing is written and the answer is false.
bool putPlainUtf8(ByteWriter &w, QLatin1StringView text)
{
    char *out = w.room(2 * text.size());
    for (const char ch : text) {
        const uchar c = uchar(ch);
        if (c < 0x80) {
            if (isSpecial(c))
                return false;
            *out++ = char(c);
        } else {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    w.advance(out);
    return true;
}

// The person's GEDCOM name, shortened and escaped as CheckHtml::shortenName and HtmlEscape::text
// would, read from the store's line without making a string of it. A name with a character to
// escape (rare) takes the string way: its escaping depends on the text around an "&".
void shortenedName(ByteWriter &w, StoreLineView line)
{
    // Most names are Latin-1 and short enough to show whole.
    if (line.isLatin1() && line.size() <= shownNameLength && putPlainUtf8(w, line.latin1()))
        return;
    line.visit([&](auto name) {
        for (const auto c : name)
            if (isSpecial(codeOf(c))) {
                escaped(w, CheckHtml::shortenName(name.toString(), shownNameLength));
                return;
            }
        const NameCut cut = cutOf(name);
        w.putUtf8(name.left(cut.head));
        if (cut.tail >= 0) {
            w.put("...");
            w.putUtf8(name.mid(cut.tail));
        }
    });
}

// The link cell and the opening of the text cell after it:
// "<td><A HREF=\"KIND-" ID "\">" ID "</A></td><td>". The opening is a literal, copied with its
// length known.
template<size_t N>
void linkCell(ByteWriter &w, const char (&open)[N], QStringView id)
{
    w.put(QByteArrayView(open, N - 1));
    const qsizetype idAt = w.size();
    escaped(w, id);
    const qsizetype idEnd = w.size();
    w.put("\">");
    w.repeat(idAt, idEnd);
    w.put("</A></td><td>");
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

namespace {

// `text` beyond plain ASCII: escaped only when it holds a character to escape. Kept out of the
// plain path, which then needs no stack frame of its own.
Q_NEVER_INLINE void escapedWide(ByteWriter &w, QStringView text)
{
    for (const QChar d : text)
        if (isSpecial(d.unicode())) {
            w.putUtf8(HtmlEscape::text(text));
            return;
        }
    w.putUtf8(text);
}

} // namespace

void escaped(ByteWriter &w, QStringView text)
{
    // Mostly IDs and dates: plain ASCII, copied byte by byte as it is checked.
    char *out = w.room(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 || isSpecial(c.unicode()))
            return escapedWide(w, text);
        *out++ = char(c.unicode());
    }
    w.advance(out);
}

void escaped(QByteArray &out, QStringView text)
{
    ByteWriter w(out);
    escaped(w, text);
}

void personCell(QString &out, const Tindividual &person, const Tgedcom &store)
{
    linkAndTextCells(out, u"<A HREF=\"INDI-", person.ID,
                     CheckHtml::shortenName(nameValue(person, store).toString(), shownNameLength));
}

void personCell(ByteWriter &w, const Tindividual &person, const Tgedcom &store)
{
    linkCell(w, "<td><A HREF=\"INDI-", person.ID);
    shortenedName(w, nameValue(person, store));
    w.put("</td>");
}

void personCell(QByteArray &out, const Tindividual &person, const Tgedcom &store)
{
    ByteWriter w(out);
    personCell(w, person, store);
}

void familyCell(QString &out, const Tfamily &family)
{
    linkAndTextCells(out, u"<A HREF=\"FAM-", family.ID, family.StartDate());
}

void familyCell(ByteWriter &w, const Tfamily &family)
{
    linkCell(w, "<td><A HREF=\"FAM-", family.ID);
    escaped(w, family.StartDate());
    w.put("</td>");
}

void familyCell(QByteArray &out, const Tfamily &family)
{
    ByteWriter w(out);
    familyCell(w, family);
}

} // namespace HtmlAppend
