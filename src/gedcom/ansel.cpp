/*
 * Converts ANSEL bytes to QString in two ways. DecodeANSEL produces Windows-1252-range characters
 * and HTML entities. It walks the bytes from the end into a reversed buffer, so a diacritic byte,
 * which comes before its letter, can replace the letter already decoded. Text with no byte at or
 * above 0x89 goes straight to the Windows-1252 decoder. decodeToUnicode maps bytes through two
 * tables, holds diacritics as combining marks until the next base character, and composes the
 * result with NFC normalisation.
 */
#include "gedcom/ansel.h"

#include "gedcom/char_sets.h"

#include <algorithm>

namespace Ansel {

namespace {

struct Special {
    uchar byte;
    const char16_t *text;
};

// Letters that Windows-1252 has are given as characters, the others as HTML entities.
const Special kSpecials[] = {
    {0xA1, u"&Lstrok;"}, {0xA2, u"\u00D8"},     {0xA3, u"&Dstrok;"}, {0xA4, u"\u00DE"},
    {0xA5, u"\u00C6"},   {0xA6, u"\u0152"},     {0xA8, u"."},        {0xAB, u"\u00B1"},
    {0xB1, u"&#322;"},   {0xB2, u"\u00F8"},     {0xB3, u"&dstrok;"}, {0xB4, u"\u00FE"},
    {0xB5, u"\u00E6"},   {0xB6, u"\u0153"},     {0xB7, u"."},        {0xB8, u"&inodot;"},
    {0xB9, u"&#163;"},   {0xBA, u"\u00F0"},     {0xBC, u"\u00BC"},   {0xBD, u"\u00BD"},
    {0xC0, u"&#176;"},   {0xC3, u"\u00A9"},     {0xC5, u"\u00BF"},   {0xC6, u"\u00A1"},
    {0xC7, u"\u00DF"},   {0xCD, u"e"},          {0xCE, u"o"},        {0xCF, u"\u00DF"},
};

struct Diacritic {
    uchar byte;
    const char16_t *entityName; // the entity is "&" + letter + entityName + ";"
    const char16_t *bases;      // letters it composes with ...
    const char16_t *composed;   // ... and the composed letters, position by position
};

const Diacritic kDiacritics[] = {
    {0xE1, u"grave", u"AEIOUaeiou", u"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
    {0xE2, u"acute", u"AEIOUYaeiouy",
     u"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
    {0xE3, u"circ", u"AEIOUaeiou", u"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
    {0xE4, u"tilde", u"ANOano", u"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
    {0xE5, u"macr", u"", u""},
    {0xE6, u"breve", u"", u""},
    {0xE7, u"dot", u"", u""},
    {0xE8, u"uml", u"AEIOUYaeiouy",
     u"\u00C4\u00CB\u00CF\u00D6\u00DC\u0178\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
    {0xE9, u"caron", u"", u""},
    {0xEA, u"ring", u"Aa", u"\u00C5\u00E5"},
    {0xEE, u"dblac", u"", u""},
    {0xF0, u"cedil", u"Cc", u"\u00C7\u00E7"},
    {0xF1, u"ogon", u"", u""},
};

// Linear search; a byte absent from the table gives nullptr, which the caller turns into "?".
const Diacritic *diacritic(uchar byte)
{
    for (const Diacritic &d : kDiacritics)
        if (d.byte == byte)
            return &d;
    return nullptr;
}

bool isAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// `reversed` holds the decoded text of the bytes after the current one, last character first.
void appendReversed(QString &reversed, QStringView text)
{
    // Appending the last character first means that reversing the whole buffer at the end restores
    // the text's order.
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        reversed.append(text[i]);
}

} // namespace

QString specialCharacter(uchar byte)
{
    for (const Special &s : kSpecials)
        if (s.byte == byte)
            return QString::fromUtf16(s.text);
    // Bytes absent from kSpecials become "?".
    return QStringLiteral("?");
}

void DecodeANSEL(QByteArrayView bytes, QString &out)
{
    const uchar *src = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    // When no byte reaches 0x89, the Windows-1252 decoder handles the whole text.
    if (std::none_of(src, src + n, [](uchar c) { return c >= 0x89; })) {
        CharSets::decodeWindows1252(bytes, out);
        return;
    }
    // Walking from the end lets a diacritic see the decoded text that follows it.
    QString reversed;
    reversed.reserve(n + 16);
    for (qsizetype i = n - 1; i >= 0; --i) {
        const uchar c = src[i];
        if (c < 0x89) {
            // A tab becomes a blank; the other low bytes use the Windows-1252 mapping.
            reversed.append(QChar(c == '\t' ? u' ' : CharSets::windows1252(c)));
        } else if (c >= 0xA1 && c <= 0xCF) {
            appendReversed(reversed, specialCharacter(c));
        } else if (c >= 0xE0 && c <= 0xFA) {
            const Diacritic *d = diacritic(c);
            // The last character in `reversed` is the decoded character that immediately follows
            // this byte, or 0 when nothing follows.
            const char16_t next = reversed.isEmpty() ? 0 : reversed.back().unicode();
            // A diacritic as the final byte, an unknown diacritic, or one not followed by an ASCII
            // letter becomes "?", and the following character is kept.
            if (i == n - 1 || !d || !isAsciiLetter(next)) {
                reversed.append(QLatin1Char('?'));
                continue;
            }
            const QStringView bases(d->bases);
            const qsizetype at = bases.indexOf(QChar(next));
            if (at >= 0) {
                // The letter already decoded is replaced in place by the composed letter at the
                // same position in `composed`.
                reversed.back() = QChar(d->composed[at]);
                continue;
            }
            // Without a composed form the letter becomes a named entity: 0xE2 followed by "z"
            // gives "&zacute;".
            QString entity = QLatin1Char('&') + QChar(next) + QString::fromUtf16(d->entityName) + QLatin1Char(';');
            // This one entity name is swapped for a numeric character reference.
            if (entity == QLatin1String("&nacute;"))
                entity = QStringLiteral("&#324;");
            // Removes the plain letter and adds the entity, reversed like everything else in the
            // buffer.
            reversed.chop(1);
            appendReversed(reversed, entity);
        } else {
            reversed.append(QLatin1Char('?'));
        }
    }
    // Any previous contents of `out` are replaced by the buffer in forward order.
    out.resize(reversed.size());
    std::reverse_copy(reversed.cbegin(), reversed.cend(), out.begin());
}

namespace {

// The special letters and signs 0xA1-0xCF in Unicode (0 where unassigned).
constexpr char16_t kUnicodeSpecials[0xCF - 0xA1 + 1] = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, // A1-AE
    0,      0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, 0x0131, 0x00A3, 0x00F0, 0,      0x01A1, // AF-BC
    0x01B0, 0x25A1, 0x25A0, 0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC, 0,      0,      // BD-CA
    0,      0,      0x0065, 0x006F, 0x00DF,                                                                         // CB-CF
};

// The diacritics 0xE0-0xFE as combining marks (0 where unassigned).
constexpr char16_t kCombiningMarks[0xFE - 0xE0 + 1] = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, 0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, // E0-ED
    0x030B, 0x0310, 0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, 0x031C, 0x032E, 0xFE22, 0xFE23, // EE-FB
    0,      0,      0x0313,                                                                                         // FC-FE
};

} // namespace

QString decodeToUnicode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    QString marks; // diacritics waiting for the character they mark
    // ANSEL places a diacritic before its letter while Unicode combining marks follow it, so put
    // writes the base first and then the pending marks.
    const auto put = [&](char16_t c) {
        text += QChar(c);
        text += marks;
        marks.clear();
    };
    for (const char byte : bytes) {
        const uchar c = uchar(byte);
        // ASCII passes through; 0x80 to 0xA0 use the Windows-1252 mapping.
        if (c < 0x80)
            put(c);
        else if (c < 0xA1)
            put(CharSets::windows1252(c));
        else if (c <= 0xCF)
            put(kUnicodeSpecials[c - 0xA1] ? kUnicodeSpecials[c - 0xA1] : u'?');
        else if (c >= 0xE0 && c <= 0xFE && kCombiningMarks[c - 0xE0])
            marks += QChar(kCombiningMarks[c - 0xE0]);
        else
            put(u'?');
    }
    text += marks; // a diacritic at the end of the line marks nothing: kept as it is
    // NFC merges a base and its marks into a precomposed character where Unicode has one; other
    // combinations keep their combining marks.
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace Ansel
