/*
 * Generates a lineage-linked GEDCOM file of a chosen size: persons with names, dates in many
 * GEDCOM forms, places, notes and source citations, then families, shared notes and sources. A
 * small congruential generator seeded from the options drives every choice, so the same options
 * give the same file. Lines are gathered in a list, encoded in the chosen character set with CRLF
 * endings, and pushed to the device whenever the byte buffer passes 4 MiB and once more at the
 * trailer. Person i's spouse and parent families follow from i alone.
 */
#include "gedcom_generator.h"

#include <QHash>
#include <QIODevice>
#include <QStringList>

namespace GedcomGenerator {

namespace {

// A small linear congruential generator: the same seed gives the same file on every machine.
class Random {
public:
    // A zero seed becomes 1, so seeds 0 and 1 give the same file.
    explicit Random(quint32 seed) : m_state(seed ? seed : 1) {}
    quint32 next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat with short periods, so they are dropped; results
        // lie below 2^24.
        return m_state >> 8;
    }
    // n must be positive, since the value is a remainder of division by n.
    int below(int n) { return int(next() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    quint32 m_state;
};

// write picks from the given names and surnames with below(16) and from the places with below(8),
// so these pools must keep those sizes.
const char16_t *const kGiven[] = {u"Johann", u"Maria", u"J\u00F6rg", u"Jos\u00E9", u"Anna", u"Fran\u00E7ois",
                                  u"\u0141ukasz", u"Ingrid", u"Se\u00E1n", u"Ren\u00E9e", u"Peter", u"Elisabeth",
                                  u"\u00C5sa", u"Bj\u00F8rn", u"Catalina", u"Wilhelm"};
const char16_t *const kSurnames[] = {u"M\u00FCller", u"Smith", u"Garc\u00EDa", u"Nu\u00F1ez", u"Jensen",
                                     u"Kowalski", u"\u00C6rlig", u"O'Brien", u"van der Berg", u"Stra\u00DFer",
                                     u"Lef\u00E8vre", u"Brown", u"S\u00F8rensen", u"Rossi", u"Dubois", u"Novak"};
const char16_t *const kPlaces[] = {u"K\u00F6ln, Nordrhein-Westfalen, Deutschland", u"Lyon, Rh\u00F4ne, France",
                                   u"Boston, Suffolk, Massachusetts, USA", u"Krak\u00F3w, Ma\u0142opolskie, Polska",
                                   u"Sevilla, Andaluc\u00EDa, Espa\u00F1a", u"Aarhus, Danmark",
                                   u"Dublin, Ireland", u"Leiden, Zuid-Holland, Nederland"};
const char *const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char *const kWords[] = {"the", "family", "lived", "in", "a", "small", "house", "near", "church",
                              "records", "show", "that", "he", "she", "worked", "as", "farmer", "weaver",
                              "baptised", "witness", "parish", "register", "later", "moved", "to", "town"};

QString date(Random &r, int year)
{
    // Day, month and form are drawn on every call whatever form is chosen, so each date takes
    // three draws. Days stop at 28, so every month accepts them.
    const QString day = QString::number(1 + r.below(28));
    const QString month = QLatin1String(kMonths[r.below(12)]);
    const QString y = QString::number(year);
    // Cases 0 to 13 are special forms, and 14 and 15 fall to the default, so a plain full date
    // comes out about once in eight.
    switch (r.below(16)) {
    case 0: return month + QLatin1Char(' ') + y;
    case 1: return y;
    case 2: return QLatin1String("ABT ") + y;
    case 3: return QLatin1String("BEF ") + day + QLatin1Char(' ') + month + QLatin1Char(' ') + y;
    case 4: return QLatin1String("AFT ") + y;
    case 5: return QLatin1String("BET ") + y + QLatin1String(" AND ") + QString::number(year + 5);
    case 6: return QLatin1String("FROM ") + y + QLatin1String(" TO ") + QString::number(year + 10);
    case 7: return QLatin1String("CAL ") + y;
    case 8: return QLatin1String("EST ") + y;
    case 9: return QLatin1String("INT ") + y + QLatin1String(" (about then)");
    case 10: return QLatin1String("(in the spring)");
    case 11: return QLatin1String("@#DJULIAN@ ") + day + QLatin1Char(' ') + month + QLatin1Char(' ') + y;
    // This is a dual year: 1699 gives 1699/00, since (1699 + 1) % 100 is 0 and is padded to two
    // digits.
    case 12: return day + QLatin1Char(' ') + month + QLatin1Char(' ') + y + QLatin1Char('/') + QString::number((year + 1) % 100).rightJustified(2, QLatin1Char('0'));
    case 13: return QLatin1String("FROM ") + y;
    default: return day + QLatin1Char(' ') + month + QLatin1Char(' ') + y;
    }
}

QString sentence(Random &r, int words)
{
    QStringList w;
    for (int i = 0; i < words; ++i)
        w << QLatin1String(kWords[r.below(int(std::size(kWords)))]);
    return w.join(QLatin1Char(' '));
}

// Text of `length` words as a value with CONC and CONT lines below it at `level`.
void longText(QStringList &lines, Random &r, int level, const QString &tag, int words)
{
    // The first 60 characters go on the tag line and the rest go in pieces of 60 one level deeper.
    // Each piece is a CONT in about 30 cases in 100 and a CONC otherwise. 130 characters give the
    // tag line plus lines of 60 and 10.
    QString text = sentence(r, words);
    const QString sub = QString::number(level + 1);
    lines << QString::number(level) + QLatin1Char(' ') + tag + QLatin1Char(' ') + text.left(60);
    text = text.mid(60);
    while (!text.isEmpty()) {
        const bool cont = r.chance(30);
        lines << sub + (cont ? QLatin1String(" CONT ") : QLatin1String(" CONC ")) + text.left(60);
        text = text.mid(60);
    }
}

// ANSEL bytes of the letters the name pools use.
QByteArray anselOf(QChar c)
{
    switch (c.unicode()) {
    case 0x141: return "\xA1";
    case 0x142: return "\xB1";
    case 0xD8: return "\xA2";
    case 0xF8: return "\xB2";
    case 0xC6: return "\xA5";
    case 0xE6: return "\xB5";
    case 0xDF: return "\xCF";
    default: break;
    }
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    // Anything but exactly one base letter plus one mark becomes ?.
    if (d.size() != 2)
        return "?";
    static const QHash<char16_t, char> marks = {{0x300, '\xE1'}, {0x301, '\xE2'}, {0x302, '\xE3'}, {0x303, '\xE4'},
                                                {0x308, '\xE8'}, {0x30A, '\xEA'}, {0x327, '\xF0'}};
    const char mark = marks.value(d[1].unicode(), 0);
    if (!mark)
        return "?";
    // The mark's byte comes before the base letter: é splits into e and U+0301, so it yields the
    // table's byte for U+0301 followed by e.
    return QByteArray(1, mark) + char(d[0].unicode());
}

QByteArray encode(const QString &line, CharSet cs)
{
    switch (cs) {
    case CharSet::Utf8: return line.toUtf8();
    case CharSet::Ansi: {
        QByteArray out = line.toLatin1(); // the pools' letters beyond Latin-1 become "?"
        return out;
    }
    case CharSet::Ascii: {
        // Decomposing first keeps the base letter of an accented letter while its mark, lying
        // beyond ASCII, is dropped. Letters with no decomposition vanish entirely.
        QString plain = line.normalized(QString::NormalizationForm_D);
        QByteArray out;
        for (QChar c : std::as_const(plain))
            if (c.unicode() < 128)
                out += char(c.unicode());
        return out;
    }
    case CharSet::Ansel: {
        QByteArray out;
        out.reserve(line.size() + 8);
        for (QChar c : line)
            out += c.unicode() < 128 ? QByteArray(1, char(c.unicode())) : anselOf(c);
        return out;
    }
    }
    return {};
}

const char *charSetName(CharSet cs)
{
    switch (cs) {
    case CharSet::Utf8: return "UTF-8";
    case CharSet::Ansel: return "ANSEL";
    case CharSet::Ansi: return "ANSI";
    case CharSet::Ascii: return "ASCII";
    }
    return "";
}

} // namespace

bool charSetFromName(const QString &name, CharSet &charSet)
{
    // Matching ignores case and expects utf8 without a hyphen. On an unknown name, charSet is left
    // as it was and false is returned.
    const QString n = name.toLower();
    if (n == QLatin1String("utf8"))
        charSet = CharSet::Utf8;
    else if (n == QLatin1String("ansel"))
        charSet = CharSet::Ansel;
    else if (n == QLatin1String("ansi"))
        charSet = CharSet::Ansi;
    else if (n == QLatin1String("ascii"))
        charSet = CharSet::Ascii;
    else
        return false;
    return true;
}

qint64 write(QIODevice &out, const Options &o)
{
    Random r(o.seed);
    // There are at least two persons, so there is at least one family. Sources and notes scale at
    // one per 100 and one per 50 persons, never fewer than one.
    const int persons = qMax(2, o.persons);
    const int families = persons / 2;
    const int sources = qMax(1, persons / 100);
    const int notes = qMax(1, persons / 50);
    qint64 written = 0;
    QByteArray buffer;
    QStringList lines;
    // Encodes the pending lines on every call, but writes the buffer only past 4 MiB or when
    // forced.
    auto flush = [&](bool force) {
        for (const QString &l : std::as_const(lines)) {
            buffer += encode(l, o.charSet);
            buffer += "\r\n";
        }
        lines.clear();
        if (force || buffer.size() > (4 << 20)) {
            written += out.write(buffer);
            buffer.clear();
        }
    };

    lines << "0 HEAD" << "1 SOUR BENCHGEN" << "2 VERS 1.0" << "1 DATE 1 JAN 2025"
          << QStringLiteral("1 CHAR ") + QLatin1String(charSetName(o.charSet)) << "1 GEDC" << "2 VERS 5.5.1"
          << "2 FORM LINEAGE-LINKED";
    for (int i = 1; i <= persons; ++i) {
        // Birth years spread over 1500 to 1949: I1 gets 1537, and I13 gets 1500 + 481 % 450 =
        // 1531.
        const int year = 1500 + (i * 37) % 450;
        const QString given = QString::fromUtf16(kGiven[r.below(16)]);
        const QString surname = QString::fromUtf16(kSurnames[r.below(16)]);
        lines << QStringLiteral("0 @I%1@ INDI").arg(i);
        lines << QStringLiteral("1 NAME %1 /%2/").arg(given, surname) << QStringLiteral("2 GIVN ") + given
              << QStringLiteral("2 SURN ") + surname;
        lines << (r.chance(50) ? QStringLiteral("1 SEX M") : QStringLiteral("1 SEX F"));
        lines << QStringLiteral("1 BIRT") << QStringLiteral("2 DATE ") + date(r, year)
              << QStringLiteral("2 PLAC ") + QString::fromUtf16(kPlaces[r.below(8)]);
        if (r.chance(40))
            lines << QStringLiteral("2 SOUR @S%1@").arg(1 + r.below(sources)) << QStringLiteral("3 PAGE p. %1").arg(r.below(500));
        if (r.chance(60))
            lines << QStringLiteral("1 DEAT") << QStringLiteral("2 DATE ") + date(r, year + 20 + r.below(60))
                  << QStringLiteral("2 PLAC ") + QString::fromUtf16(kPlaces[r.below(8)]);
        if (r.chance(30))
            lines << QStringLiteral("1 BURI") << QStringLiteral("2 DATE ") + date(r, year + 60);
        if (r.chance(20))
            longText(lines, r, 1, QStringLiteral("NOTE"), 20 + r.below(60));
        if (r.chance(10))
            lines << QStringLiteral("1 NOTE @N%1@").arg(1 + r.below(notes));
        // Persons 2k-1 and 2k are the husband and wife of F<k>. With an odd count, the last person
        // has no family of their own.
        if ((i + 1) / 2 <= families)
            lines << QStringLiteral("1 FAMS @F%1@").arg((i + 1) / 2);
        // Persons 4k to 4k+3 are the children of F<k>, so I9 is a child of F2 (I3 and I4) and a
        // spouse in F5. I1 to I3 have no parents.
        if (i / 4 >= 1 && i / 4 <= families)
            lines << QStringLiteral("1 FAMC @F%1@").arg(i / 4);
        flush(false);
    }
    for (int k = 1; k <= families; ++k) {
        lines << QStringLiteral("0 @F%1@ FAM").arg(k) << QStringLiteral("1 HUSB @I%1@").arg(2 * k - 1)
              << QStringLiteral("1 WIFE @I%1@").arg(2 * k);
        for (int c = 4 * k; c < 4 * k + 4 && c <= persons; ++c)
            lines << QStringLiteral("1 CHIL @I%1@").arg(c);
        if (r.chance(70))
            lines << QStringLiteral("1 MARR") << QStringLiteral("2 DATE ") + date(r, 1520 + (k * 37) % 450)
                  << QStringLiteral("2 PLAC ") + QString::fromUtf16(kPlaces[r.below(8)]);
        flush(false);
    }
    for (int n = 1; n <= notes; ++n) {
        // At level 0 the tag is the cross-reference plus NOTE, so the text follows them on the
        // record line; persons cite these as N1 to N<notes>.
        longText(lines, r, 0, QStringLiteral("@N%1@ NOTE").arg(n), 30 + r.below(80));
        flush(false);
    }
    for (int s = 1; s <= sources; ++s) {
        lines << QStringLiteral("0 @S%1@ SOUR").arg(s) << QStringLiteral("1 TITL Parish register of ") +
                                                              QString::fromUtf16(kPlaces[r.below(8)]);
        lines << QStringLiteral("1 AUTH ") + QString::fromUtf16(kSurnames[r.below(16)]);
        longText(lines, r, 1, QStringLiteral("TEXT"), 40 + r.below(100));
        flush(false);
    }
    lines << QStringLiteral("0 TRLR");
    // The forced flush writes what is still buffered, so written covers the whole file.
    flush(true);
    return written;
}

} // namespace GedcomGenerator
