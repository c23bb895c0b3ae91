/*
 * Checks that a TagePeriodList reads period text, writes it back in a canonical form and answers
 * limit(year). It also checks that LoadFromStringDef uses its default only when the given text
 * cannot be read.
 */
#include "settings/age_period_list.h"

#include "foundation/qstring_printer.h"

#include <gtest/gtest.h>

TEST(AgePeriodList, ReadWriteAndLimits)
{
    // A year below a bound takes that period's value, so 1600 already gets the next value. Without
    // a final open value, later years get the first value (1900 gives 6). An unreadable item ends
    // the reading, and a negative value or empty text leaves no periods, where limit gives 0.
    struct Row {
        const char *text;
        const char *written;
        QList<std::pair<int, int>> limits; // year, value
    } rows[] = {
        {"<1600:6;<1800:13;16", "<1600:6;<1800:13;16;", {{1599, 6}, {1600, 13}, {1799, 13}, {1800, 16}, {2500, 16}}},
        {"-1600:6;16", "<1600:6;16;", {{1500, 6}, {1600, 16}}},
        {" 1600 : 6 ; 16 ;", "<1600:6;16;", {{1500, 6}, {1700, 16}}},
        {"<1600:6;<1800:13", "<1600:6;<1800:13;", {{1900, 6}, {1700, 13}}},
        {"270", "270;", {{-5000, 270}, {9999, 270}}},
        {"<1600:6;abc;16", "<1600:6;", {{1700, 6}}},
        {"<1600:-3;16", "", {{1700, 0}}},
        {"", "", {{1700, 0}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        TagePeriodList list;
        list.LoadFromString(QString::fromUtf8(row.text));
        EXPECT_EQ(list.SaveToString(), QString::fromUtf8(row.written));
        for (const auto &[year, value] : row.limits)
            EXPECT_EQ(list.limit(year), value) << "year " << year;
    }
}

TEST(AgePeriodList, PeriodsChainAndDefaultApplies)
{
    TagePeriodList list;
    // "abc" cannot be read, so the default is used and gives three chained periods from -10000 to
    // 10000; the readable "<1700:12" later is kept alone, without the default's open value.
    list.LoadFromStringDef(QStringLiteral("abc"), QStringLiteral("<1600:6;<1800:13;16"));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.getItem(0), (TagePeriod{-10000, 1600, 6}));
    EXPECT_EQ(list.getItem(1), (TagePeriod{1600, 1800, 13}));
    EXPECT_EQ(list.getItem(2), (TagePeriod{1800, 10000, 16}));
    list.LoadFromStringDef(QStringLiteral("<1700:12"), QStringLiteral("16"));
    EXPECT_EQ(list.SaveToString(), QStringLiteral("<1700:12;"));
    list.Clear();
    EXPECT_EQ(list.count(), 0);
}
