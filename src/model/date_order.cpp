/*
 * Maps each date to its earliest and latest day key according to its qualifier, and lets the first
 * date lie before the second when its earliest key is not after the second's latest.
 */
#include "model/date_order.h"

#include <QtGlobal>

namespace {

// A day count that orders dates; unknown months and days widen to the whole year or month.
qint64 dayKey(int year, int month, int day, bool latest)
{
    if (month == 0)
        month = latest ? 12 : 1;
    if (day == 0)
        day = latest ? 31 : 1;
    // Every month counts 31 days, so keys keep the order of dates while short months leave unused
    // keys.
    return (qint64(year) * 12 + (month - 1)) * 31 + (day - 1);
}

bool usable(const RdateRecord &date) { return date.isCorrect() && date.year != 0; }

qint64 earliest(const RdateRecord &date)
{
    const QString &q = date.qualifier();
    // A "BEF" date reaches 1000 years back and its latest key is the day before its own earliest;
    // "AFT" mirrors this. "ABT", "EST" and "CAL" widen by five years each way.
    if (q.startsWith(QLatin1String("BEF")))
        return dayKey(date.year - 1000, 1, 1, false); // anything before
    if (q.startsWith(QLatin1String("AFT")))
        return dayKey(date.year, date.month, date.day, true) + 1;
    if (q.startsWith(QLatin1String("ABT")) || q.startsWith(QLatin1String("EST")) || q.startsWith(QLatin1String("CAL")))
        return dayKey(date.year - 5, date.month, date.day, false);
    return dayKey(date.year, date.month, date.day, false);
}

qint64 latest(const RdateRecord &date)
{
    const QString &q = date.qualifier();
    if (q.startsWith(QLatin1String("AFT")))
        return dayKey(date.year + 1000, 12, 31, true); // anything after
    if (q.startsWith(QLatin1String("BEF")))
        return dayKey(date.year, date.month, date.day, false) - 1;
    if (q.startsWith(QLatin1String("ABT")) || q.startsWith(QLatin1String("EST")) || q.startsWith(QLatin1String("CAL")))
        return dayKey(date.year + 5, date.month, date.day, true);
    // A second date (`toYear`) widens only the latest key.
    if (date.toYear != 0)
        return dayKey(date.toYear, date.toMonth, date.toDay, true);
    return dayKey(date.year, date.month, date.day, true);
}

} // namespace

bool DateOrder::mayLieBefore(const RdateRecord &first, const RdateRecord &second)
{
    if (!usable(first) || !usable(second))
        return true;
    return earliest(first) <= latest(second);
}
