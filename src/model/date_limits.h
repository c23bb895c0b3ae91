#pragma once
// Year ranges and "can this be" comparisons of interpreted dates, shared by the consistency checks
// and the year calculations. Every comparison answers true ("possible") when it cannot decide.
#include "gedcom/date_record.h"

namespace DateLimits {

struct YearRange {
    int low = 0;
    int high = 0;
};

// The years an "about" year may stand for: for a year divisible by 100 from 15 before to 30 after;
// divisible by 10 from 7 before to 14 after; otherwise from 3 before to 6 after.
YearRange aboutRange(int year);
// The highest plausible age for a person born in `year`: 112 when unknown (0) or after 1800, 96 up
// to 1700, 100 from 1701 to 1800.
int maximumAge(int year);
// Has an original text, was interpreted and has a year.
bool usable(const RdateRecord *date);
// `qualifier` holds `word` as one of its words.
bool qualifierHolds(QStringView qualifier, QLatin1StringView word);
// The qualifier holds `word` as one of its words. Inline, as it runs for every date of every
// comparison: a date without a qualifier (most of them) is answered at once, and the length of a
// literal word is known when compiling.
inline bool hasQualifier(const RdateRecord &date, const char *word)
{
    return !date.qualifier().isEmpty() && qualifierHolds(date.qualifier(), QLatin1StringView(word));
}

// A can be on or before B.
bool canBeOnOrBefore(const RdateRecord *a, const RdateRecord *b);
// B can lie within `days` days after A.
bool canBeWithin(const RdateRecord *a, const RdateRecord *b, qint64 days);
// B can lie at least `days` days after A.
bool canBeAtLeast(const RdateRecord *a, const RdateRecord *b, qint64 days);

} // namespace DateLimits
