/*
 * Tests that RdateRecord keeps its qualifier text as a code: records compare equal by that text,
 * an empty text gives code 0, and writing the error or the to-month and to-year fields leaves the
 * qualifier intact. A second test has DateQualifierCodes::codeOf hand out codes for new texts from
 * several threads at once, and requires every thread to get the same codes and textOf to give each
 * text back.
 */
#include "gedcom/date_record.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(DateQualifierCodes, RecordsKeepTheirQualifierTextBesideTheError)
{
    RdateRecord a, b;
    EXPECT_TRUE(a.qualifier().isEmpty());
    a.setQualifier(QStringLiteral("BEF ABT"));
    b.setQualifier(QStringLiteral("BEF") + QStringLiteral(" ABT")); // equal text, built apart
    EXPECT_EQ(a.qualifier(), QStringLiteral("BEF ABT"));
    EXPECT_EQ(a, b);
    b.setQualifier(QStringLiteral("AFT ABT"));
    EXPECT_NE(a, b);
    b.setQualifier(QString());
    // An empty QString is stored as code 0, the same as a record that never had a qualifier.
    EXPECT_EQ(b.qualifierCode, 0);

    // The error shares the qualifier's two bytes: neither may disturb the other.
    for (drError error : {dateCORRECT, dateY, dateN, dateERROR}) {
        RdateRecord r;
        r.setQualifier(QStringLiteral("EST"));
        r.error = error;
        // Writing -1 sets every bit of these fields, so the checks below would catch a write that
        // spilled into the error or the qualifier.
        r.toMonth = -1;
        r.toYear = -1;
        EXPECT_EQ(r.error, error);
        EXPECT_EQ(r.qualifier(), QStringLiteral("EST"));
    }
}

TEST(DateQualifierCodes, ThreadsMeetingTheSameNewTextsGetTheSameCodes)
{
    // Each thread asks for the same 64 new texts in the same order, so any race between threads
    // assigning codes shows up as a mismatch.
    constexpr int texts = 64, threads = 4;
    std::vector<std::vector<quint16>> codes(threads, std::vector<quint16>(texts));
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([t, &codes] {
            for (int i = 0; i < texts; ++i)
                codes[size_t(t)][size_t(i)] = DateQualifierCodes::codeOf(QStringLiteral("TEST %1").arg(i));
        });
    for (std::thread &t : running)
        t.join();
    for (int t = 1; t < threads; ++t)
        EXPECT_EQ(codes[size_t(t)], codes[0]);
    for (int i = 0; i < texts; ++i)
        EXPECT_EQ(DateQualifierCodes::textOf(codes[0][size_t(i)]), QStringLiteral("TEST %1").arg(i));
}
