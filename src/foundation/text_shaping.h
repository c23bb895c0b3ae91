#pragma once
// Small text-shaping operations shared by every subsystem: trimming, splitting, joining and
// capitalisation. Every operation returns a new text and leaves its arguments unchanged.
// White space is every character whose code is below 33 (blank, tab, line breaks, other controls).
// Character positions are 1-based where an operation takes one.
#include <QChar>
#include <QString>
#include <QStringList>

namespace TextShaping {

// True for every character code below 33.
inline bool isWhite(QChar c) { return c.unicode() < 33; }

QString trimLeft(const QString &s);
QString trimRight(const QString &s);
// Empty when `s` holds white space only.
QString trimBoth(const QString &s);

struct Split {
    QString left;
    QString rest;
};

// Text before and after the first occurrence of `sep`; when `sep` does not occur (or is empty)
// `left` is `s` and `rest` is empty.
Split splitAt(const QString &sep, const QString &s);
// As splitAt, then `left` trimmed on the right and `rest` on the left: the key=value split.
Split splitTrimmed(const QString &sep, const QString &s);

struct DelimitedSplit {
    QChar delimiter; // null when none of ( ) , ; occurs
    QString left;
    QString rest;
};

// Splits at the first of "(", ")", ",", ";", both sides trimmed; with none, `left` is trimBoth(s).
DelimitedSplit splitAtDelimiter(const QString &s);

struct LeadingNumber {
    int number = 0; // 0 when `s` does not begin with a digit; saturates at INT_MAX
    QString rest;   // the text after the digits, trimmed on the left
};

LeadingNumber leadingNumber(const QString &s);

// `b` when `a` is empty, `a` when `b` is empty, else a + sep + b.
QString joinPair(const QString &a, const QString &sep, const QString &b);
// The non-empty items in order, joined with `sep`.
QString joinList(const QString &sep, const QStringList &items);
// s + suffix, unless either is empty or `s` already ends with the last character of `suffix`.
QString appendUnlessEnds(const QString &s, const QString &suffix);

// First character in capitals; a longer text then beginning with "Ij" gets "IJ" (Dutch digraph).
QString capitalizeFirst(const QString &s);
// Capitals after blank . , ( ) / ; - ' and double quote, and at the start.
QString capitalizeWords(const QString &s);
// capitalizeFirst, trimRight, then a full stop unless there is one already. Empty stays empty.
QString sentence(const QString &s);
// `s` with its first letter in the case of the first letter of `model`.
QString matchCase(const QString &s, const QString &model);
// Removes empty items and stray commas from a comma-separated list.
QString cleanCommaList(const QString &s);

// Case-sensitive; an empty prefix is always true.
bool startsWith(const QString &prefix, const QString &s);
// True when `part` stands in `s` at 1-based position `pos` (an empty part where it fits).
bool occursAt(int pos, const QString &part, const QString &s);
QString textOrDefault(const QString &s, const QString &defaultText);
// Codes 1 to 8 shown as a red "?" in HTML; a code 0 ends the text.
QString showControlChars(const QString &s);
// Roman numeral of 1 to 3999; empty for other values.
QString romanNumeral(int n);

} // namespace TextShaping
