/*
 * Checks DateOrder::mayLieBefore on date texts read by TdateInterpretor: plain years, partial
 * dates, ABT, AFT, BEF and BET, and texts it cannot read.
 */
#include "model/date_order.h"

#include "gedcom/date_interpretor.h"

#include <gtest/gtest.h>

TEST(DateOrder, MayLieBefore)
{
    struct Row {
        const char *first, *second;
        bool mayLieBefore;
    };
    const Row rows[] = {
        {"1900", "1910", true},
        {"1910", "1900", false},
        {"1900", "1900", true},                    // same year, days unknown
        {"5 MAR 1900", "4 MAR 1900", false},
        {"MAR 1900", "4 MAR 1900", true},
        {"ABT 1903", "1900", true},                // about: a few years either way
        {"AFT 1900", "1900", false},
        {"BEF 1900", "1890", true},
        {"1895", "BEF 1895", false},
        {"1905", "BET 1900 AND 1910", true},
        {"sometime", "1800", true},                // unusable dates never contradict
        {"1900", "", true},
        {"Y", "1800", true},
    };
    // Rows with an empty or unreadable text expect true, so a failed reading never rules an order
    // out.
    const TdateInterpretor dates;
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.first) + " / " + row.second);
        EXPECT_EQ(DateOrder::mayLieBefore(dates.translate(row.first), dates.translate(row.second)), row.mayLieBefore);
    }
}
