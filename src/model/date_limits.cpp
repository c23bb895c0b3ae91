/*
 * Answers plausibility questions by widening every unknown toward "possible": unknown month or day
 * of the earlier date counts as early, of the later date as late, an "ABT" year without month
 * spreads over its about range, and a "BEF" or "AFT" that leaves the bound open gives up the
 * comparison. Qualifier words are matched by a scan for space-delimited words.
 */
#include "model/date_limits.h"

#include <QStringList>

namespace DateLimits {

YearRange aboutRange(int year)
{
    // Example: 1900 gives 1885 to 1930, 1850 gives 1843 to 1864, 1853 gives 1850 to 1859.
    if (year % 100 == 0)
        return {year - 15, year + 30};
    if (year % 10 == 0)
        return {year - 7, year + 14};
    return {year - 3, year + 6};
}

int maximumAge(int year)
{
    if (year == 0 || year > 1800)
        return 112;
    return year <= 1700 ? 96 : 100;
}

bool usable(const RdateRecord *date)
{
    return date && !date->original.isEmpty() && date->error != dateERROR && date->year != 0;
}

namespace {

// `word` among the date's qualifier words. Called for every date of every comparison: the word is
// compared in place, without splitting or a call into the string library, and the comparisons
// here name it as a literal whose length the compiler knows.
bool holds(const RdateRecord &date, QLatin1StringView word)
{
    const QStringView q(date.qualifier);
    const qsizetype n = word.size();
    for (qsizetype from = 0; from + n <= q.size(); ++from) {
        // A match must start at the beginning or after a space and end at the end or before a
        // space, so "BEF" inside a longer word is not found.
        if (from > 0 && q[from - 1] != u' ')
            continue;
        const qsizetype end = from + n;
        if (end < q.size() && q[end] != u' ')
            continue;
        qsizetype i = 0;
        while (i < n && q[from + i] == word[i])
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

} // namespace

bool hasQualifier(const RdateRecord &date, const char *word) { return holds(date, QLatin1StringView(word)); }

namespace {

bool missing(const RdateRecord *d) { return !d || d->original.isEmpty(); }

bool aboutWithoutMonth(const RdateRecord &d) { return holds(d, QLatin1StringView("ABT")) && d.month == 0; }

// A date's own point, or its second date for "BET".
struct Point {
    qint64 year, month, day;
};

Point latestPoint(const RdateRecord &d)
{
    if (holds(d, QLatin1StringView("BET")) && d.toYear != 0)
        return {d.toYear, d.toMonth, d.toDay};
    return {d.year, d.month, d.day};
}

Point ownPoint(const RdateRecord &d) { return {d.year, d.month, d.day}; }

} // namespace

bool canBeOnOrBefore(const RdateRecord *a, const RdateRecord *b)
{
    if (!usable(a) || !usable(b) || holds(*a, QLatin1StringView("BEF")) || holds(*b, QLatin1StringView("AFT")))
        return true;
    // B is taken at its latest point and A at its own, each "ABT" year pushed to the side that
    // favours "possible": A in 1850 and B "ABT 1850" without month make B 1864, so true.
    Point pb = latestPoint(*b);
    Point pa = ownPoint(*a);
    if (pb.year == 0 || pa.year == 0)
        return true;
    if (aboutWithoutMonth(*a))
        pa.year = aboutRange(int(pa.year)).low;
    if (aboutWithoutMonth(*b))
        pb.year = aboutRange(int(pb.year)).high;
    if (pb.year != pa.year)
        return pb.year > pa.year;
    const bool before = holds(*b, QLatin1StringView("BEF"));
    const qint64 am = pa.month ? pa.month : 1;
    // Under "BEF" an unknown month or day of B counts as 0, below any real value, and the day test
    // turns strict: A in 1850 and B "BEF 1850" give month 1 against 0, so false.
    const qint64 bm = pb.month ? pb.month : (before ? 0 : 12);
    if (am != bm)
        return bm > am;
    const qint64 ad = pa.day ? pa.day : 1;
    const qint64 bd = pb.day ? pb.day : (before ? 0 : 31);
    return before ? bd > ad : bd >= ad;
}

bool canBeWithin(const RdateRecord *a, const RdateRecord *b, qint64 days)
{
    if (!usable(a) || !usable(b))
        return true;
    if (holds(*a, QLatin1StringView("AFT")) || holds(*b, QLatin1StringView("BEF")))
        return qAbs(qint64(b->year) - a->year) < 120;
    Point pa = latestPoint(*a);
    if (pa.year == 0)
        return true;
    if (aboutWithoutMonth(*a))
        pa.year = aboutRange(int(pa.year)).high;
    Point pb = ownPoint(*b);
    if (pb.year == 0)
        return true;
    if (aboutWithoutMonth(*b))
        pb.year = aboutRange(int(pb.year)).low;
    // The smallest gap the dates allow, with 365-day years and 30-day months: A in 1900 and B in
    // 1901, both without month or day, give 365 - 330 + 1 - 30 = 6 days.
    const qint64 gap = (pb.year - pa.year) * 365 + ((pb.month ? pb.month : 1) - (pa.month ? pa.month : 12)) * 30
        + (pb.day ? pb.day : 1) - (pa.day ? pa.day : 30);
    return days >= gap;
}

bool canBeAtLeast(const RdateRecord *a, const RdateRecord *b, qint64 days)
{
    if (missing(a) || missing(b) || !usable(a) || holds(*a, QLatin1StringView("BEF"))
        || holds(*b, QLatin1StringView("AFT")))
        return true;
    Point pb = latestPoint(*b);
    Point pa = ownPoint(*a);
    if (pb.year == 0 || pa.year == 0)
        return true;
    if (aboutWithoutMonth(*a))
        pa.year = aboutRange(int(pa.year)).low;
    if (aboutWithoutMonth(*b))
        pb.year = aboutRange(int(pb.year)).high;
    // The largest gap the dates allow: A and B both in 1900 without month or day give 11 * 30 + 29
    // = 359 days.
    const qint64 gap = (pb.year - pa.year) * 365 + ((pb.month ? pb.month : 12) - (pa.month ? pa.month : 1)) * 30
        + (pb.day ? pb.day : 30) - (pa.day ? pa.day : 1);
    return gap >= days;
}

} // namespace DateLimits
