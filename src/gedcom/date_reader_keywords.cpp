// The date forms that GEDCOM marks with keywords: periods (FROM ... TO ...), interpreted dates
// (INT date (phrase)), calendar escapes ("@#DJULIAN@", or the word JULIAN), dual years (1696/97)
// and the spellings of years before the common era (BC, B.C., BCE).
#include "gedcom/date_reader.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/date_reader_parts.h"

#include "foundation/text_shaping.h"

using namespace DateReading;
using TextShaping::trimLeft;
using TextShaping::trimRight;

namespace {

bool is(const QString &word, QLatin1String keyword) { return word.compare(keyword, Qt::CaseInsensitive) == 0; }

} // namespace

// A first word that no month name or qualifier word claimed.
RdateRecord DateReader::keywordFirst(const QString &t, int depth)
{
    const TextShaping::Split parts = TextShaping::splitTrimmed(QStringLiteral(" "), t);
    if (parts.rest.isEmpty())
        return failed();
    const QString &word = parts.left;
    if (is(word, QLatin1String("FROM")))
        return period(parts.rest, depth);
    if (is(word, QLatin1String("TO")))
        return qualified(QStringLiteral("BEF"), parts.rest, depth);
    if (is(word, QLatin1String("INT")))
        return interpretedDate(parts.rest, depth);
    if (is(word, QLatin1String("JULIAN")))
        return inCalendar(true, parts.rest, depth);
    if (is(word, QLatin1String("GREGORIAN")))
        return inCalendar(false, parts.rest, depth);
    return failed();
}

// FROM a TO b is read as the range between a and b; FROM a alone as after a. (TO b alone, before
// b, is read by keywordFirst.)
RdateRecord DateReader::period(const QString &rest, int depth)
{
    const qsizetype at = findWord(rest, QStringLiteral("TO"));
    if (at < 0)
        return qualified(QStringLiteral("AFT"), rest, depth);
    const QString after = trimLeft(rest.mid(at + 2));
    const QString before = trimRight(rest.left(at));
    if (after.isEmpty() || before.isEmpty())
        return failed();
    const RdateRecord second = translate(after, depth + 1);
    if (!hasDate(second))
        return failed();
    const RdateRecord first = translate(before, depth + 1);
    return hasDate(first) ? spanTo(first, second) : failed();
}

// INT 1755 (from the age at death): the date before the phrase, which only explains it. A missing
// phrase is forgiven.
RdateRecord DateReader::interpretedDate(const QString &rest, int depth)
{
    const qsizetype open = rest.indexOf(u'(');
    if (open >= 0 && !rest.endsWith(u')'))
        return failed();
    const RdateRecord r = translate(open < 0 ? rest : trimRight(rest.left(open)), depth + 1);
    return hasDate(r) ? r : failed();
}

// "@#DJULIAN@ 1 JAN 1500", "@#DGREGORIAN@ 1850". Dates of other calendars (Hebrew, French
// republican, ...) are not converted, so they stay unread.
RdateRecord DateReader::escapedCalendar(const QString &t, int depth)
{
    const qsizetype end = t.indexOf(u'@', 1);
    if (end < 0 || !t.startsWith(QLatin1String("@#D"), Qt::CaseInsensitive))
        return failed();
    const QString calendar = t.mid(3, end - 3);
    const QString rest = trimLeft(t.mid(end + 1));
    if (is(calendar, QLatin1String("JULIAN")))
        return inCalendar(true, rest, depth);
    if (is(calendar, QLatin1String("GREGORIAN")))
        return inCalendar(false, rest, depth);
    return failed();
}

// A Julian date keeps its day, month and year: the days it lies apart from the Gregorian
// calendar matter to no check. Only its leap years differ (1700 has a 29 February).
RdateRecord DateReader::inCalendar(bool julian, const QString &rest, int depth)
{
    const bool outer = m_julian;
    m_julian = julian;
    const RdateRecord r = translate(rest, depth + 1);
    m_julian = outer;
    return hasDate(r) ? r : failed();
}

bool DateReader::beforeChrist(const QString &word) const
{
    return m_in.QualifierOf(word) == QLatin1String("BC") || is(word, QLatin1String("BCE"))
        || is(word, QLatin1String("B.C."));
}

// A dual year, 1696/97: the year in the old style with the last two digits of the new (Gregorian)
// one, which is the next year. After a month the new year may also be written in full (15 SEP
// 1396/1397); a year alone with a full second year stays a range of years. Returns the later year
// and the length of the "/97" part, or 0 when `rest` (what follows the first year) makes none.
DateReader::DualYear DateReader::laterOfDualYear(int year, const QString &rest, bool fullYearToo)
{
    if (year < 100 || year >= maxYear || rest.size() < 3 || rest[0] != u'/')
        return {};
    qsizetype digits = 0;
    int value = 0;
    while (1 + digits < rest.size() && isDigit(rest[1 + digits]) && digits < 5)
        value = value * 10 + (rest[1 + digits++].unicode() - u'0');
    if (digits == 2 && value == (year + 1) % 100)
        return {year + 1, 3};
    if (fullYearToo && digits == 4 && value == year + 1)
        return {year + 1, 5};
    return {};
}
