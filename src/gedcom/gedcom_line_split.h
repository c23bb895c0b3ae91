#pragma once
// The splitting of one GEDCOM line into level, xref, tag and value, written once for UTF-16 text and
// for plain ASCII bytes (the reader's fast path). Positions are offsets into the line.
#include "gedcom/gedcom_line.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace GedcomLine {

struct LineSpans {
    int level = 0;
    qsizetype xref = 0, xrefLength = 0;
    qsizetype tag = 0, tagLength = 0;
    qsizetype value = 0, valueLength = 0;
    bool lowerCaseTag = false; // the tag has characters to put in capitals
};

// CONT, CONC and NOTE values keep their trailing blanks.
template <typename CharT>
bool keepsTrailingBlanks(const CharT *tag, qsizetype n)
{
    if (n >= 3 && tag[0] == 'C' && tag[1] == 'O' && tag[2] == 'N')
        return true;
    return n == 4 && tag[0] == 'N' && tag[1] == 'O' && tag[2] == 'T' && tag[3] == 'E';
}

// "@VOID@" followed by nothing but blanks or control characters.
template <typename CharT>
bool startsVoidPointer(const CharT *p, qsizetype n)
{
    static const char voidText[] = "@VOID@";
    if (n < 6)
        return false;
    for (int i = 0; i < 6; ++i)
        if (p[i] != CharT(voidText[i]))
            return false;
    for (qsizetype i = 6; i < n; ++i)
        if (unsigned(p[i]) > 32)
            return false;
    return true;
}

// How the value at `pos` starts: a pointer, "@ID@", or text. An escape ("@#DJULIAN@ 1 JAN 1700", the
// calendar of a date) is text and kept whole, "@" signs and all. GEDCOM 7 keeps its pointer to
// nothing as written and reads "@@" as an escaped "@": text from the second one on.
enum class ValueStart { Text, Pointer, EscapedAt };

// Always inline: it is asked for every line read.
template <typename CharT>
Q_ALWAYS_INLINE ValueStart valueStart(const CharT *p, qsizetype n, qsizetype pos, LineForm form)
{
    if (pos >= n || p[pos] != '@' || (pos + 1 < n && p[pos + 1] == '#'))
        return ValueStart::Text;
    if (form != LineForm::File7)
        return ValueStart::Pointer;
    if (pos + 1 < n && p[pos + 1] == '@')
        return ValueStart::EscapedAt;
    return startsVoidPointer(p + pos, n - pos) ? ValueStart::Text : ValueStart::Pointer;
}

// Returns 0 for a sound line, else the 1-based position where it is corrupt (see LineForm).
template <typename CharT>
int splitLine(const CharT *p, qsizetype n, LineForm form, LineSpans &s)
{
    s = LineSpans();
    const bool storedForm = form == LineForm::Stored;
    if (n <= 1)
        return 1;
    const unsigned first = p[0];
    qsizetype pos = 1;
    int level = 0;
    if (storedForm) {
        if (first < '0' || first > '0' + 99u)
            return 3;
        level = int(first - '0');
    } else {
        if (first < '0' || first > '9')
            return 3;
        level = int(first - '0');
        if (p[1] != ' ') {
            while (pos < n && p[pos] >= '0' && p[pos] <= '9') {
                level = level * 10 + int(p[pos] - '0');
                ++pos;
                if (level > 99) {
                    while (pos < n && p[pos] >= '0' && p[pos] <= '9')
                        ++pos;
                    return int(pos) + 1;
                }
            }
        }
    }
    // One separator after the level; a line that ends with its level has nothing more.
    pos = qMin(pos + 1, n);
    while (pos < n && unsigned(p[pos]) <= 32)
        ++pos;

    // Cross-reference id between two "@".
    if (n - pos >= 2 && p[pos] == '@') {
        qsizetype close = pos + 1;
        while (close < n && p[close] != '@')
            ++close;
        s.xref = pos + 1;
        s.xrefLength = close - pos - 1;
        pos = qMin(close + 1, n); // an "@" never closed runs to the end of the line
        while (pos < n && unsigned(p[pos]) < 33)
            ++pos;
    }

    // From here on every span lies inside the line: pos <= n.
    s.tag = pos;
    bool lower = false;
    while (pos < n && unsigned(p[pos]) > 32) {
        lower |= unsigned(p[pos]) >= 'a';
        ++pos;
    }
    s.tagLength = pos - s.tag;
    s.lowerCaseTag = lower;
    while (pos < n && unsigned(p[pos]) <= 32)
        ++pos;

    qsizetype end = n;
    // A value that starts with "@" is a pointer, "@ID@". A stored value was unwrapped when it was read;
    // GEDCOM 7 keeps its pointer to nothing as written and reads "@@" as an escaped "@".
    const ValueStart start = storedForm ? ValueStart::Text : valueStart(p, n, pos, form);
    pos += start == ValueStart::EscapedAt;
    const bool pointer = start == ValueStart::Pointer;
    if (pointer) {
        ++pos;
        while (end > pos && unsigned(p[end - 1]) < 33)
            --end;
        if (end - pos > 1 && p[end - 1] == '@')
            --end;
    } else if (!lower && keepsTrailingBlanks(p + s.tag, s.tagLength)) {
        // Continuation and note text keeps its trailing blanks; only other control characters go.
        while (end > pos && unsigned(p[end - 1]) < 32)
            --end;
    } else if (lower) {
        // A tag in small letters ("note", "cont") is judged in capitals.
        CharT upper[8] = {};
        for (qsizetype i = 0; i < qMin<qsizetype>(4, s.tagLength); ++i)
            upper[i] = (p[s.tag + i] >= 'a' && p[s.tag + i] <= 'z') ? CharT(p[s.tag + i] - 32) : p[s.tag + i];
        const bool keep = keepsTrailingBlanks(upper, s.tagLength);
        while (end > pos && unsigned(p[end - 1]) < (keep ? 32u : 33u))
            --end;
    } else {
        while (end > pos && unsigned(p[end - 1]) < 33)
            --end;
    }
    if (end > pos) {
        s.value = pos;
        s.valueLength = end - pos;
    }
    s.level = level;
    return 0;
}

// The common line, split and written in its stored form in one pass: a one-digit level and a blank,
// then printable bytes only (plain ASCII, or Latin-1 decoded from UTF-8 without control characters),
// so that the blank is the only byte at or below 32. Writes at `out` the line as splitLine and
// normalise would store it (level character, blank, tag in capitals, blank, xref, blank, value) and
// sets `s` to its level and its parts' lengths. Returns the stored length, or -1, having written
// nothing that counts, for a line left to splitLine: another form of level, or a tag with a byte
// beyond ASCII (put in capitals by the full rules). `out` needs room for n + 4 bytes. Always inline:
// it runs for nearly every line read, and its spans then stay in registers.
Q_ALWAYS_INLINE qsizetype normalisePrintableLine(const uchar *p, qsizetype n, LineForm form, char *out, LineSpans &s)
{
    if (form == LineForm::Stored || n < 2 || p[0] < '0' || p[0] > '9' || p[1] != ' ')
        return -1;
    s.level = p[0] - '0';
    char *o = out;
    *o++ = char(p[0]);
    *o++ = ' ';
    qsizetype pos = 2;
    while (pos < n && p[pos] == ' ')
        ++pos;

    // Cross-reference id between two "@"; an "@" never closed runs to the end of the line.
    const uchar *xref = p;
    qsizetype xrefLength = 0;
    if (n - pos >= 2 && p[pos] == '@') {
        const auto *close = static_cast<const uchar *>(std::memchr(p + pos + 1, '@', size_t(n - pos - 1)));
        const qsizetype closeAt = close ? close - p : n;
        xref = p + pos + 1;
        xrefLength = closeAt - pos - 1;
        pos = qMin(closeAt + 1, n);
        while (pos < n && p[pos] == ' ')
            ++pos;
    }

    // The tag, put in capitals as it is copied.
    char *const tag = o;
    uchar highest = 0; // judged once the tag is copied: bytes beyond ASCII, small letters
    for (; pos < n; ++pos) {
        const uchar c = p[pos];
        if (c == ' ')
            break;
        highest = std::max(highest, c);
        *o++ = char(unsigned(c - 'a') < 26u ? c - 32 : c);
    }
    if (highest >= 0x80)
        return -1;
    s.tagLength = o - tag;
    s.lowerCaseTag = highest >= 'a';
    *o++ = ' ';
    if (xrefLength) {
        std::memcpy(o, xref, size_t(xrefLength));
        o += xrefLength;
    }
    s.xrefLength = xrefLength;
    *o++ = ' ';
    while (pos < n && p[pos] == ' ')
        ++pos;

    // The value: a pointer loses its "@" signs; GEDCOM 7 keeps "@VOID@" and reads "@@" as one "@".
    // Trailing blanks go, except after CONT, CONC and NOTE (there are no other control characters).
    qsizetype end = n;
    const ValueStart start = valueStart(p, n, pos, form);
    pos += start == ValueStart::EscapedAt;
    const bool pointer = start == ValueStart::Pointer;
    if (pointer) {
        ++pos;
        while (end > pos && p[end - 1] == ' ')
            --end;
        if (end - pos > 1 && p[end - 1] == '@')
            --end;
    } else if (!keepsTrailingBlanks(tag, s.tagLength)) {
        while (end > pos && p[end - 1] == ' ')
            --end;
    }
    s.valueLength = end > pos ? end - pos : 0;
    std::memcpy(o, p + pos, size_t(s.valueLength));
    o += s.valueLength;
    return o - out;
}

} // namespace GedcomLine
