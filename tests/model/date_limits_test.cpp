/*
 * Checks DateLimits: how far an about-year spreads, the maximum age for a birth year, and whether
 * two date records can stand in order, or lie within or beyond a number of days. Each table row
 * runs under SCOPED_TRACE so a failure names its case.
 */
#include "model/date_limits.h"

#include <gtest/gtest.h>

namespace {

// Builds a record with only a qualifier and year parts set; a month or day of zero stays unknown,
// which lets the same-year rows compare without months.
RdateRecord date(const char *qualifier, int year, int month = 0, int day = 0, int toYear = 0)
{
    RdateRecord d;
    d.original = QStringLiteral("x");
    d.setQualifier(QLatin1String(qualifier));
    d.year = qint16(year);
    d.month = qint16(month);
    d.day = qint16(day);
    d.toYear = toYear;
    return d;
}

} // namespace

TEST(DateLimits, AboutRangesAndMaximumAge)
{
    // The spread is neither symmetric nor fixed: 1800 widens to 1785..1830, 1853 only to
    // 1850..1859, and 1850 to 1843..1864.
    EXPECT_EQ(DateLimits::aboutRange(1800).low, 1785);
    EXPECT_EQ(DateLimits::aboutRange(1800).high, 1830);
    EXPECT_EQ(DateLimits::aboutRange(1853).low, 1850);
    EXPECT_EQ(DateLimits::aboutRange(1853).high, 1859);
    EXPECT_EQ(DateLimits::aboutRange(1850).low, 1843);
    EXPECT_EQ(DateLimits::aboutRange(1850).high, 1864);
    // The limit steps with the birth year: 96 up to 1700, 100 from 1701 to 1800, and 112 after
    // that and for an unknown year 0.
    EXPECT_EQ(DateLimits::maximumAge(0), 112);
    EXPECT_EQ(DateLimits::maximumAge(1700), 96);
    EXPECT_EQ(DateLimits::maximumAge(1701), 100);
    EXPECT_EQ(DateLimits::maximumAge(1800), 100);
    EXPECT_EQ(DateLimits::maximumAge(1801), 112);
}

TEST(DateLimits, Comparisons)
{
    struct Row {
        const char *name;
        RdateRecord a, b;
        bool onOrBefore;
    };
    const Row rows[] = {
        {"earlier year", date("", 1820), date("", 1821), true},
        {"later year", date("", 1821), date("", 1820), false},
        {"same year, unknown months", date("", 1820), date("", 1820), true},
        {"before the same year", date("", 1820), date("BEF", 1820), false},
        {"about widens the later date", date("", 1825), date("ABT", 1800), true},
        {"after is never decided against", date("", 1900), date("AFT", 1800), true},
        {"same month, later day", date("", 1820, 5, 10), date("", 1820, 5, 9), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DateLimits::canBeOnOrBefore(&row.a, &row.b), row.onOrBefore);
    }
    EXPECT_TRUE(DateLimits::canBeOnOrBefore(nullptr, &rows[0].a)) << "a missing date decides nothing";

    // A father who died in May and a child born the next January, within 279 days.
    const RdateRecord death = date("", 1850, 5, 10), birth = date("", 1851, 1, 20);
    // The two dates lie 255 days apart, so a 279-day limit admits them and a limit of 0 does not.
    EXPECT_TRUE(DateLimits::canBeWithin(&death, &birth, 279));
    EXPECT_FALSE(DateLimits::canBeWithin(&death, &birth, 0));
    // A baptism 66 years after birth cannot lie within 65 years; 64 can.
    const RdateRecord born = date("", 1800, 3, 1);
    const RdateRecord late = date("", 1866, 3, 1), early = date("", 1864, 3, 1);
    // 23725 days is 65 years of 365 days. The 66-year gap fails within and passes at least, and
    // the 64-year gap does the reverse.
    EXPECT_FALSE(DateLimits::canBeWithin(&born, &late, 23725));
    EXPECT_TRUE(DateLimits::canBeWithin(&born, &early, 23725));
    EXPECT_TRUE(DateLimits::canBeAtLeast(&born, &late, 23725));
    EXPECT_FALSE(DateLimits::canBeAtLeast(&born, &early, 23725));
}

// A qualifier counts only as a whole word among the blank-separated words of the date's qualifier.
TEST(DateLimits, QualifierWords)
{
    const struct {
        const char *qualifier, *word;
        bool has;
    } rows[] = {
        {"", "BEF", false},      {"BEF", "BEF", true},    {"BEF", "AFT", false},   {"BEFX", "BEF", false},
        {"XBEF", "BEF", false},  {"BE", "BEF", false},    {"EST ABT", "ABT", true}, {"ABT EST", "ABT", true},
        {" BEF", "BEF", true},   {"BEF ", "BEF", true},   {"A  BET", "BET", true}, {"ABTX ABT", "ABT", true},
        {"ABTX ABTY", "ABT", false}, {"BET", "BEF", false}, {"A ABT B", "ABT", true}, {"ABTABT", "ABT", false},
        {"abt", "ABT", false},   {"?", "?", true},        {"BEF  AFT", "AFT", true},
    };
    // Matching is case-sensitive ("abt" misses ABT). Edge and doubled blanks still separate words.
    for (const auto &row : rows)
        EXPECT_EQ(DateLimits::hasQualifier(date(row.qualifier, 1800), row.word), row.has)
            << '"' << row.qualifier << "\" " << row.word;
}
