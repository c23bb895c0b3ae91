// The common date forms, read without the search through every form: a date of day, month and
// year or less, with or without a qualifier word ("ABT 12 JAN 1850", "1696/97"), the periods and
// ranges made of them ("FROM 1850 TO 1860", "BET JAN 1850 AND 1860"), interpreted dates ("INT 1850
// (phrase)"), calendar escapes ("@#DJULIAN@ ...") and phrases that hold no date. Only texts in
// capitals with single blanks are read here, and only when the reading is one that the full search
// gives just the same; anything else, odd or wrong, takes the full search.
#include "gedcom/date_reader.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/date_reader_parts.h"

#include <algorithm>

using namespace DateReading;

namespace {

enum class WordKind : quint8 { letters, digits, dualYear };

// A date text split at single blanks, each word all capitals A-Z, all digits, or two groups of
// digits joined by "/" (a dual year).
struct Words {
    static constexpr int max = 12;
    QStringView word[max];
    WordKind kind[max] = {};
    int count = 0;

    // False for any other text: other signs, lower case, blanks at either end or two in a row.
    bool split(QStringView t)
    {
        count = 0;
        const qsizetype n = t.size();
        qsizetype start = 0;
        while (true) {
            qsizetype end = start;
            while (end < n && t[end] != u' ')
                ++end;
            if (end == start || count == max)
                return false;
            const QStringView w = t.sliced(start, end - start);
            if (!kindOf(w, kind[count]))
                return false;
            word[count++] = w;
            if (end == n)
                return true;
            start = end + 1;
        }
    }

    // The first word from `from` on that is `w`, or -1.
    int find(QLatin1StringView w, int from) const
    {
        for (int i = from; i < count; ++i)
            if (word[i] == w)
                return i;
        return -1;
    }

    // The kind of the word `w` (not empty), looked at in one pass; false when it is none of them.
    static bool kindOf(QStringView w, WordKind &kind)
    {
        if (w[0] >= u'A' && w[0] <= u'Z') {
            kind = WordKind::letters;
            return std::all_of(w.begin(), w.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
        }
        // Digits, or two groups of digits with one "/" between them.
        qsizetype slash = -1;
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (isDigit(w[i]))
                continue;
            if (w[i] != u'/' || slash >= 0)
                return false;
            slash = i;
        }
        kind = slash < 0 ? WordKind::digits : WordKind::dualYear;
        return slash != 0 && slash != w.size() - 1;
    }
};

int number(QStringView digits)
{
    int value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// The year a word names: up to four digits, or a dual year ("1696/97" is 1697; after a month also
// "1396/1397"). 0 for none.
int yearOf(QStringView word, WordKind kind, bool afterMonth)
{
    if (kind == WordKind::digits)
        return word.size() <= 4 ? number(word) : 0;
    if (kind != WordKind::dualYear)
        return 0;
    const qsizetype slash = word.indexOf(u'/');
    const QStringView later = word.mid(slash + 1);
    if (slash > 4)
        return 0;
    const int year = number(word.left(slash));
    if (year < 100 || year >= maxYear)
        return 0;
    if (later.size() == 2 && number(later) == (year + 1) % 100)
        return year + 1;
    if (afterMonth && later.size() == 4 && number(later) == year + 1)
        return year + 1;
    return 0;
}

// `q` put before the qualifier of `r`, as a qualifier word before a date does it: ABT joins it
// ("AFT ABT"), a range stays a range. False when the two contradict each other.
bool qualify(QLatin1StringView q, RdateRecord &r)
{
    if (r.qualifier().isEmpty())
        r.setQualifier(q);
    else if (r.qualifier() == QLatin1String("ABT"))
        r.setQualifier(q + QLatin1String(" ABT"));
    else if (r.qualifier() != QLatin1String("BET"))
        return false;
    return true;
}

class QuickReading {
public:
    QuickReading(const TdateInterpretor &in, bool julian) : m_in(in), m_julian(julian) {}

    // A date text, or an interpreted date (INT date (phrase)).
    bool text(QStringView t, RdateRecord &r) const
    {
        Words words;
        if (t.startsWith(QLatin1String("INT ")) && keyword(u"INT")) {
            QStringView rest = t.mid(4);
            const qsizetype open = rest.indexOf(u'(');
            if (open >= 0) {
                if (!rest.endsWith(u')'))
                    return false;
                rest = rest.left(open);
                while (rest.endsWith(u' '))
                    rest.chop(1);
            }
            return words.split(rest) && read(words, r);
        }
        return words.split(t) && read(words, r);
    }

private:
    // A period, a range or a plain date.
    bool read(const Words &w, RdateRecord &r) const
    {
        if (w.kind[0] == WordKind::letters) {
            const QStringView first = w.word[0];
            if (first == QLatin1String("BET") && m_in.MonthNumber(first) == 0)
                return range(w, r);
            if (first == QLatin1String("FROM") && keyword(first))
                return period(w, r);
            if (first == QLatin1String("TO") && keyword(first))
                return plain(w, 1, w.count, true, r) && qualify(QLatin1String("BEF"), r);
        }
        return plain(w, 0, w.count, true, r);
    }

    // BET date AND date, both plain dates without a qualifier. The full reading looks for every
    // qualifier word in the text; when all of them are plain words that name no month, AND is the
    // only one a text of plain dates can hold.
    bool range(const Words &w, RdateRecord &r) const
    {
        const int separator = w.find(QLatin1String("AND"), 1);
        RdateRecord first, second;
        if (!m_in.plainRangeWords() || separator < 0 || !plain(w, 1, separator, false, first)
            || !plain(w, separator + 1, w.count, false, second))
            return false;
        r = spanTo(first, second);
        return r.error == dateCORRECT;
    }

    // FROM date TO date is the range between the two, FROM date alone after it.
    bool period(const Words &w, RdateRecord &r) const
    {
        const int separator = w.find(QLatin1String("TO"), 1);
        if (separator < 0)
            return plain(w, 1, w.count, true, r) && qualify(QLatin1String("AFT"), r);
        RdateRecord first, second;
        if (!plain(w, 1, separator, true, first) || !plain(w, separator + 1, w.count, true, second))
            return false;
        r = spanTo(first, second);
        return r.error == dateCORRECT;
    }

    // Words [from, to): [qualifier] [[day] month] year.
    bool plain(const Words &w, int from, int to, bool qualifierAllowed, RdateRecord &r) const
    {
        if (from >= to)
            return false;
        int at = from;
        QString qualifier;
        if (w.kind[at] == WordKind::letters && m_in.MonthNumber(w.word[at]) == 0) {
            qualifier = m_in.QualifierOf(w.word[at]);
            if (!qualifierAllowed || !isDateQualifier(qualifier))
                return false;
            ++at;
        }
        const int left = to - at;
        if (left < 1 || left > 3)
            return false;
        int day = 0, month = 0;
        if (left == 3) {
            if (w.kind[at] != WordKind::digits || w.word[at].size() > 2 || (day = number(w.word[at])) < 1)
                return false;
            ++at;
        }
        if (left >= 2) {
            if (w.kind[at] != WordKind::letters || (month = m_in.MonthNumber(w.word[at])) == 0)
                return false;
            ++at;
        }
        const int year = yearOf(w.word[at], w.kind[at], month > 0);
        if (year == 0 || (day > 0 && !DateRules::validDay(day, month, year, m_julian)))
            return false;
        r = RdateRecord();
        r.setQualifier(qualifier);
        r.day = qint16(day);
        r.month = qint16(month);
        r.year = qint16(year);
        return true;
    }

    static bool isDateQualifier(const QString &q)
    {
        return q == QLatin1String("ABT") || q == QLatin1String("AFT") || q == QLatin1String("BEF")
            || q == QLatin1String("CAL") || q == QLatin1String("EST");
    }

    // A GEDCOM keyword that the settings made neither a month name nor a qualifier word.
    bool keyword(QStringView word) const { return m_in.MonthNumber(word) == 0 && m_in.QualifierOf(word).isEmpty(); }

    const TdateInterpretor &m_in;
    bool m_julian;
};

} // namespace

bool DateReader::quickRead(const QString &t, RdateRecord &r) const
{
    if (m_in.hasWordsWithBlanks())
        return false;
    if (!t.startsWith(u'@'))
        return QuickReading(m_in, false).text(t, r);
    // "@#DJULIAN@ date", "@#DGREGORIAN@ date".
    const qsizetype end = t.indexOf(u'@', 1);
    if (!t.startsWith(QLatin1String("@#D")) || end < 0 || end + 1 >= t.size() || t[end + 1] != u' ')
        return false;
    const QStringView calendar = QStringView(t).mid(3, end - 3);
    const bool julian = calendar == QLatin1String("JULIAN");
    if (!julian && calendar != QLatin1String("GREGORIAN"))
        return false;
    return QuickReading(m_in, julian).text(QStringView(t).mid(end + 2), r);
}

// A text in parentheses that holds no digit cannot be read as a date with a year, so it is a date
// phrase; only the one-sign texts "N", "Y" and "?" and replacements of the settings say otherwise.
bool DateReader::isPlainPhrase(const QString &t) const
{
    return !m_in.hasWordsWithBlanks() && m_in.XlateDates.count() == 0 && t.size() > 1
        && std::none_of(t.begin(), t.end(), isDigit);
}
