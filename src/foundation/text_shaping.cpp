/*
 * Small string helpers that each return a new QString: trimming against isWhite, splitting at a
 * separator or at the first delimiter, reading a leading decimal number, joining while skipping
 * empty parts, capitalising, and formatting such as Roman numerals. The higher-level helpers are
 * built on the lower ones: splitTrimmed on splitAt, splitAtDelimiter on trimBoth, sentence and
 * matchCase on capitalizeFirst, and both capitalising functions on the private upperAt. No
 * function keeps state between calls.
 */
#include "foundation/text_shaping.h"

#include <climits>

namespace TextShaping {

QString trimLeft(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && isWhite(s[i]))
        ++i;
    // Returns `s` itself when nothing was skipped; an all-white text runs `i` to size(), so mid
    // yields an empty text.
    return i == 0 ? s : s.mid(i);
}

QString trimRight(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && isWhite(s[n - 1]))
        --n;
    // An all-white text stops at n == 0, so left(0) gives an empty text.
    return n == s.size() ? s : s.left(n);
}

// trimRight runs first, so trimLeft scans a text already cut on the right: "  ab  " becomes "ab".
QString trimBoth(const QString &s) { return trimLeft(trimRight(s)); }

Split splitAt(const QString &sep, const QString &s)
{
    // QString::indexOf finds an empty needle at 0, which would give an empty `left`; forcing -1
    // makes an empty separator behave as "not found".
    const qsizetype at = sep.isEmpty() ? -1 : s.indexOf(sep);
    if (at < 0)
        return {s, QString()};
    // Only the first occurrence splits: sep "=" and s "a=b=c" give left "a" and rest "b=c".
    return {s.left(at), s.mid(at + sep.size())};
}

Split splitTrimmed(const QString &sep, const QString &s)
{
    Split parts = splitAt(sep, s);
    return {trimRight(parts.left), trimLeft(parts.rest)};
}

DelimitedSplit splitAtDelimiter(const QString &s)
{
    // Only the earliest of the four delimiters counts: "f(x, y)" gives delimiter '(', left "f" and
    // rest "x, y)".
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'(' || c == u')' || c == u',' || c == u';')
            return {c, trimBoth(s.left(i)), trimBoth(s.mid(i + 1))};
    }
    return {QChar(), trimBoth(s), QString()};
}

LeadingNumber leadingNumber(const QString &s)
{
    qsizetype i = 0;
    long long value = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        // Once the value exceeds INT_MAX it stops growing, which keeps the long long from
        // overflowing, but the loop still consumes every digit so `rest` begins after them all.
        // "12 ab" gives 12 and rest "ab".
        if (value <= INT_MAX)
            value = value * 10 + (s[i].unicode() - u'0');
        ++i;
    }
    // Clamps the value: any digit run above INT_MAX yields INT_MAX.
    return {value > INT_MAX ? INT_MAX : int(value), trimLeft(s.mid(i))};
}

QString joinPair(const QString &a, const QString &sep, const QString &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + sep + b;
}

QString joinList(const QString &sep, const QStringList &items)
{
    // Appends in place: joining many items stays linear in the length of the result.
    QString result;
    for (const QString &item : items) {
        if (item.isEmpty())
            continue;
        if (!result.isEmpty())
            result += sep;
        result += item;
    }
    return result;
}

QString appendUnlessEnds(const QString &s, const QString &suffix)
{
    // Only last characters are compared: "Done." with suffix "." stays "Done.", while "x," with
    // suffix "." becomes "x,.".
    if (s.isEmpty() || suffix.isEmpty() || s.back() == suffix.back())
        return s;
    return s + suffix;
}

namespace {
// Upper-cases the character (or surrogate pair) at index i in place, without locale rules.
void upperAt(QString &s, qsizetype i)
{
    const QChar c = s[i];
    // A surrogate pair is upper-cased as one code point; the result replaces the pair only when it
    // is again two code units, so the length of `s` never changes here.
    if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, s[i + 1]));
        const auto pair = QString::fromUcs4(&upper, 1);
        if (pair.size() == 2)
            s.replace(i, 2, pair);
        return;
    }
    // A single code unit, or a lone surrogate, goes through QChar::toUpper.
    s[i] = c.toUpper();
}

bool isWordBreak(QChar c)
{
    switch (c.unicode()) {
    case u' ': case u'.': case u',': case u'(': case u')': case u'/': case u';': case u'-':
    case u'\'': case u'"':
        return true;
    default:
        return false;
    }
}
} // namespace

QString capitalizeFirst(const QString &s)
{
    if (s.isEmpty())
        return s;
    QString result = s;
    upperAt(result, 0);
    // After the first letter is raised, a following "j" is raised too, so "ijs" becomes "IJs"; a
    // single "i" only becomes "I".
    if (result.size() > 1 && result[0] == u'I' && result[1] == u'j')
        result[1] = u'J';
    return result;
}

QString capitalizeWords(const QString &s)
{
    QString result = s;
    // Each character is checked against the one before it, so the loop starts at 1; index 0 is
    // handled after the loop.
    for (qsizetype i = 1; i < result.size(); ++i)
        if (isWordBreak(result[i - 1]))
            upperAt(result, i);
    if (!result.isEmpty())
        upperAt(result, 0);
    return result;
}

QString sentence(const QString &s)
{
    // Trimming after capitalising means trailing blanks cannot hide an existing full stop: "ok.  "
    // becomes "Ok.".
    QString result = trimRight(capitalizeFirst(s));
    if (!result.isEmpty() && !result.endsWith(u'.'))
        result += u'.';
    return result;
}

QString matchCase(const QString &s, const QString &model)
{
    if (s.isEmpty() || model.isEmpty())
        return s;
    // A first character without case (digit, blank) equals its own upper case, so it counts as a
    // capital and `s` gets capitalised.
    if (model[0] == model[0].toUpper())
        return capitalizeFirst(s);
    QString result = s;
    // Lowers only the first code unit, with no surrogate-pair handling.
    result[0] = result[0].toLower();
    return result;
}

QString cleanCommaList(const QString &s)
{
    QString result = trimRight(s);
    // ", ," is replaced in one pass, then ",," passes repeat until the length stops changing:
    // "a,,,b" becomes "a,,b" and then "a,b".
    result.replace(QLatin1String(", ,"), QLatin1String(","));
    qsizetype before;
    do {
        before = result.size();
        result.replace(QLatin1String(",,"), QLatin1String(","));
    } while (result.size() != before);
    // After the loop no two commas stand side by side, so a single chop at each end removes a
    // stray end comma.
    if (result.endsWith(u','))
        result.chop(1);
    if (result.startsWith(u','))
        result.remove(0, 1);
    return result;
}

bool startsWith(const QString &prefix, const QString &s) { return s.startsWith(prefix); }

bool occursAt(int pos, const QString &part, const QString &s)
{
    // `pos` is 1-based: pos 3, part "cd" in "abcd" checks 2 + 2 <= 4 and compares characters 2..3.
    // An empty part fits anywhere from 1 to size() + 1.
    if (pos < 1 || pos - 1 + part.size() > s.size())
        return false;
    return QStringView(s).mid(pos - 1, part.size()) == part;
}

QString textOrDefault(const QString &s, const QString &defaultText)
{
    return s.isEmpty() ? defaultText : s;
}

QString showControlChars(const QString &s)
{
    static const QString marked = QStringLiteral("<font color=\"red\">?</font>");
    QString result;
    result.reserve(s.size());
    for (const QChar c : s) {
        // The loop stops at a zero code, dropping everything after it.
        if (c.unicode() == 0)
            break;
        if (c.unicode() <= 8)
            result += marked;
        else
            result += c;
    }
    return result;
}

QString romanNumeral(int n)
{
    // The thousands table has four entries, which limits the range to 1..3999.
    if (n < 1 || n > 3999)
        return QString();
    static const char *const thousands[] = {"", "M", "MM", "MMM"};
    static const char *const hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
    static const char *const tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    static const char *const units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    // Each decimal digit picks one table entry: 1994 gives "M" + "CM" + "XC" + "IV" = "MCMXCIV".
    return QLatin1String(thousands[n / 1000]) + QLatin1String(hundreds[n / 100 % 10])
        + QLatin1String(tens[n / 10 % 10]) + QLatin1String(units[n % 10]);
}

} // namespace TextShaping
