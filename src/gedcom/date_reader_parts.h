#pragma once
// Small pieces the date reader's files share: building failed records and testing readings.
#include "gedcom/date_record.h"

#include <QString>

namespace DateReading {

constexpr int maxYear = 32767; // the record holds years in 16 bits

inline bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

inline RdateRecord failed()
{
    RdateRecord r;
    r.error = dateERROR;
    return r;
}

// A reading that a qualifier, a sign or a range bound can stand on: interpreted, with a year.
inline bool hasDate(const RdateRecord &r) { return r.error == dateCORRECT && r.year != 0; }

// A two-digit second year takes the century of the first: 1850-60 ends in 1860.
inline int withCentury(int toYear, int year)
{
    if (toYear >= 0 && toYear < 100 && year > 0)
        return (year / 100) * 100 + toYear;
    return toYear;
}

// `first` becomes the range from itself to `second`; a failure when `second` lies in an earlier year.
inline RdateRecord spanTo(RdateRecord first, const RdateRecord &second)
{
    first.setQualifier(QStringLiteral("BET"));
    first.toDay = second.day;
    first.toMonth = second.month;
    first.toYear = withCentury(second.year, first.year);
    return first.toYear < first.year ? failed() : first;
}

// The first occurrence of `word` (any letter case) that is not part of a longer word, or -1.
qsizetype findWord(const QString &text, const QString &word);

} // namespace DateReading
