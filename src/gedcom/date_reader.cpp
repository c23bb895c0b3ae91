#include "gedcom/date_reader.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/date_reader_parts.h"

#include "foundation/text_shaping.h"

using TextShaping::trimBoth;
using TextShaping::trimLeft;

using namespace DateReading;

namespace {

const QString BET = QStringLiteral("BET");

bool startsWithDigit(const QString &s) { return !s.isEmpty() && isDigit(s[0]); }
bool startsWithSeparator(const QString &s)
{
    return !s.isEmpty() && (s[0] == u'-' || s[0] == u'.' || s[0] == u'/');
}

RdateRecord withError(drError error)
{
    RdateRecord r;
    r.error = error;
    return r;
}

} // namespace

qsizetype DateReading::findWord(const QString &text, const QString &word)
{
    qsizetype from = 0;
    while (from <= text.size()) {
        const qsizetype at = text.indexOf(word, from, Qt::CaseInsensitive);
        if (at < 0)
            return -1;
        const qsizetype end = at + word.size();
        const bool startOk = at == 0 || !text[at - 1].isLetter();
        const bool endOk = end == text.size() || !text[end].isLetter();
        if (startOk && endOk)
            return at;
        from = at + 1;
    }
    return -1;
}

RdateRecord DateReader::translate(const QString &text, int depth)
{
    QString t = trimBoth(text);
    if (t.isEmpty() || t == u'?')
        return RdateRecord();
    const bool inParentheses = t.size() >= 2 && t.startsWith(u'(') && t.endsWith(u')');
    if (inParentheses)
        t = trimBoth(t.mid(1, t.size() - 2));
    if (depth > maxNesting || ++m_readings > maxReadings) {
        RdateRecord r = failed();
        r.original = t;
        return r;
    }

    RdateRecord r;
    if (depth == 0 && quickRead(t, r)) {
        r.original = t;
        return r;
    }
    if (depth == 0 && inParentheses && isPlainPhrase(t)) {
        r = RdateRecord();
        r.original = t;
        return r;
    }
    r = interpret(t.toUpper(), depth);
    QString replaced;
    if (r.error == dateERROR && replaceTexts(t, replaced))
        r = interpret(replaced, depth);
    if (r.error == dateERROR) {
        // An event's date text in parentheses that holds no date is a date phrase ("(illegible in
        // the register)"): known to be without day, month and year, which is no error.
        r = inParentheses && depth == 0 ? RdateRecord() : failed(); // no half-read numbers or qualifiers
    }
    // Also after a replacement the record shows the text as the file has it.
    r.original = t;
    return r;
}

RdateRecord DateReader::interpret(const QString &t, int depth)
{
    if (t.isEmpty())
        return failed();
    const QChar c = t[0];
    if (isDigit(c))
        return dayFirst(t);
    if (t == u'N')
        return withError(dateN);
    if (t == u'Y')
        return withError(dateY);
    if (c.isUpper())
        return letterFirst(t, depth);
    if (c == u'@')
        return escapedCalendar(t, depth);
    if (c == u'<')
        return sign(QStringLiteral("BEF"), t.mid(1), depth);
    if (c == u'>')
        return sign(QStringLiteral("AFT"), t.mid(1), depth);
    if (t == u'?') {
        RdateRecord r;
        r.setQualifier(QStringLiteral("?"));
        return r;
    }
    return failed();
}

// "<" and ">" stand for BEF and AFT and keep the qualifier of the date after them: >ABT 1850 is
// "AFT ABT". A sign without a date after it is not a date.
RdateRecord DateReader::sign(const QString &qualifier, const QString &rest, int depth)
{
    RdateRecord r = translate(rest, depth + 1);
    if (!hasDate(r))
        return failed();
    r.setQualifier(r.qualifier().isEmpty() ? qualifier : qualifier + u' ' + r.qualifier());
    return r;
}

RdateRecord DateReader::letterFirst(const QString &t, int depth)
{
    RdateRecord r = monthYear(t, true);
    if (r.error == dateERROR)
        r = qualifierFirst(t, depth);
    // Custom words come first; the keywords of GEDCOM periods, interpreted dates and calendars
    // after them.
    if (r.error == dateERROR)
        r = keywordFirst(t, depth);
    return r;
}

RdateRecord DateReader::monthYear(const QString &t, bool allowMonthRange)
{
    if (t.isEmpty() || !(isDigit(t[0]) || t[0].isUpper()))
        return failed();
    const TextShaping::Split parts =
        TextShaping::splitTrimmed(isDigit(t[0]) ? QStringLiteral("-") : QStringLiteral(" "), t);
    if (parts.rest.isEmpty())
        return failed();
    const int month = m_in.MonthNumber(parts.left);
    if (month > 0)
        return yearPart(month, parts.rest);
    return allowMonthRange ? monthRange(t) : failed();
}

// JAN/MAR 1850: between January and March 1850. The second month may not itself be a range.
RdateRecord DateReader::monthRange(const QString &t)
{
    const TextShaping::Split parts = TextShaping::splitTrimmed(QStringLiteral("/"), t);
    const int month = m_in.MonthNumber(parts.left);
    if (month <= 0)
        return failed();
    const RdateRecord second = monthYear(parts.rest, false);
    if (second.error != dateCORRECT)
        return failed();
    RdateRecord r;
    r.setQualifier(BET);
    r.month = qint16(month);
    r.year = second.year;
    r.toMonth = second.month;
    r.toYear = second.year;
    return r;
}

// A year after a month (0 for none), optionally followed by BC, AD or a question mark.
RdateRecord DateReader::yearPart(int month, const QString &r)
{
    TextShaping::LeadingNumber n = TextShaping::leadingNumber(r);
    if (const DualYear dual = laterOfDualYear(n.number, n.rest, month > 0); dual.later != 0) {
        n.number = dual.later;
        n.rest = trimLeft(n.rest.mid(dual.length));
    }
    if (n.number == 0 || n.number > maxYear)
        return failed();
    RdateRecord result;
    result.month = qint16(month);
    result.year = qint16(n.number);
    if (n.rest.isEmpty())
        return result;
    if (beforeChrist(n.rest))
        result.year = qint16(-n.number);
    else if (m_in.QualifierOf(n.rest) == QLatin1String("AD"))
        ;
    else if (n.rest.contains(u'?') && n.number >= 32)
        result.setQualifier(QStringLiteral("?"));
    else
        return failed();
    return result;
}

RdateRecord DateReader::dayFirst(const QString &t)
{
    const TextShaping::LeadingNumber n = TextShaping::leadingNumber(t);
    if (n.rest.isEmpty() || beforeChrist(n.rest) || laterOfDualYear(n.number, n.rest, false).later != 0)
        return yearPart(0, t); // a year alone, a year before Christ, or a dual year
    if (startsWithSeparator(n.rest)) {
        const QString rest = trimLeft(n.rest.mid(1));
        return n.number >= 32 ? yearRange(n.number, rest) : afterDaySeparator(n.number, rest);
    }
    if (n.number < 32) {
        const RdateRecord r = dayWithMonth(n.number, n.rest);
        return r.error == dateCORRECT ? r : yearPart(0, t);
    }
    if (n.rest.contains(u'?') && n.number <= maxYear) {
        RdateRecord r;
        r.year = qint16(n.number);
        r.setQualifier(QStringLiteral("?"));
        return r;
    }
    return failed();
}

// 1850-60, 1850/1899: between two years.
RdateRecord DateReader::yearRange(int firstYear, const QString &rest)
{
    if (firstYear > maxYear)
        return failed();
    const RdateRecord second = yearPart(0, rest);
    if (second.error != dateCORRECT)
        return failed();
    RdateRecord r;
    r.setQualifier(BET);
    r.year = qint16(firstYear);
    r.toDay = second.day;
    r.toMonth = second.month;
    r.toYear = withCentury(second.year, firstYear);
    return r.toYear < r.year ? failed() : r;
}

// A number below 32 followed by "-", "." or "/" starts one of: a numeric date (3-9-1900, ordered by
// DayBeforeMonth), a month and a year (9-1900, as NumericDate writes it), a day joined to its month
// (12-JAN 1850) or a range of days in one month (12-15 JAN 1850).
RdateRecord DateReader::afterDaySeparator(int n, const QString &rest)
{
    if (rest.isEmpty())
        return failed();
    if (!startsWithDigit(rest))
        return dayWithMonth(n, rest);

    const TextShaping::LeadingNumber second = TextShaping::leadingNumber(rest);
    if (startsWithSeparator(second.rest)) {
        const QString third = trimLeft(second.rest.mid(1));
        if (!startsWithDigit(third))
            return failed();
        RdateRecord r = yearPart(0, third);
        const int day = m_in.DayBeforeMonth ? n : second.number;
        const int month = m_in.DayBeforeMonth ? second.number : n;
        if (r.error != dateCORRECT || month < 1 || month > 12 || !validDay(day, month, r.year))
            return failed();
        r.day = qint16(day);
        r.month = qint16(month);
        return r;
    }
    if (second.number >= 32) {
        RdateRecord r = yearPart(0, rest);
        if (r.error != dateCORRECT || n < 1 || n > 12)
            return failed();
        r.month = qint16(n);
        return r;
    }
    // The second number is a day not followed by a separator, so this reads no further separators.
    const RdateRecord last = dayFirst(rest);
    if (last.error != dateCORRECT || last.month == 0 || last.qualifier() == BET ||
        !validDay(n, last.month, last.year))
        return failed();
    RdateRecord r;
    r.setQualifier(BET);
    r.day = qint16(n);
    r.month = last.month;
    r.year = last.year;
    r.toDay = last.day;
    r.toMonth = last.month;
    r.toYear = last.year;
    return r;
}

RdateRecord DateReader::dayWithMonth(int day, const QString &monthAndYear)
{
    RdateRecord r = monthYear(monthAndYear, true);
    if (r.error != dateCORRECT)
        return r;
    r.day = qint16(day);
    return validDay(r.day, r.month, r.year) ? r : failed();
}

RdateRecord DateReader::qualifierFirst(const QString &t, int depth)
{
    qsizetype i = 0;
    while (i < t.size() && !TextShaping::isWhite(t[i]) && !isDigit(t[i]))
        ++i;
    const QString rest = trimLeft(t.mid(i));
    const QString q = m_in.QualifierOf(t.left(i));
    if (rest.isEmpty() || t.size() < 2 || q.isEmpty())
        return failed();
    if (q == BET)
        return range(rest, depth);
    // AD, BC and AND are not qualifiers of a date of their own.
    if (q == QLatin1String("AD") || q == QLatin1String("BC") || q == QLatin1String("AND"))
        return failed();
    return qualified(q, rest, depth);
}

// `rest` read as a date of its own, under the qualifier `q`. An inner ABT or "?" joins it ("BEF
// ABT"), an inner range stays a range; any other inner qualifier contradicts `q`.
RdateRecord DateReader::qualified(const QString &q, const QString &rest, int depth)
{
    RdateRecord r = translate(rest, depth + 1);
    if (!hasDate(r))
        return failed();
    const QString inner = r.qualifier();
    if (inner.isEmpty())
        r.setQualifier(q);
    else if (inner == QLatin1String("ABT") || inner == u'?')
        r.setQualifier(q + u' ' + inner);
    else if (inner != BET)
        return failed(); // two qualifiers that contradict each other, such as BEF AFT
    return r;
}

// The two dates of BET ... AND ...; any qualifier word may separate them (a custom word for AND
// included). Both must be dates with a year, and the second may not lie in an earlier year.
RdateRecord DateReader::range(const QString &r, int depth)
{
    for (const TdateInterpretor::QualifierWord &qw : m_in.qualifierWords()) {
        const qsizetype at = findWord(r, qw.word);
        if (at < 0)
            continue;
        const QString after = trimLeft(r.mid(at + qw.word.size()));
        if (after.isEmpty())
            continue;
        const RdateRecord second = translate(after, depth + 1);
        if (!hasDate(second))
            continue;
        const RdateRecord first = translate(TextShaping::trimRight(r.left(at)), depth + 1);
        if (!hasDate(first))
            continue;
        return spanTo(first, second);
    }
    return failed();
}

// Applies every FROM=TO line of XlateDates whose FROM occurs in the text (case-sensitive search),
// replacing FROM without regard to case. False when nothing was replaced.
bool DateReader::replaceTexts(const QString &text, QString &result) const
{
    bool replaced = false;
    result = text;
    for (int i = 0; i < m_in.XlateDates.count(); ++i) {
        const TextShaping::Split line = TextShaping::splitTrimmed(QStringLiteral("="), m_in.XlateDates.at(i));
        if (line.left.isEmpty() || !result.contains(line.left, Qt::CaseSensitive))
            continue;
        result.replace(line.left, line.rest, Qt::CaseInsensitive);
        result = trimBoth(result);
        replaced = true;
    }
    return replaced;
}
