#include "model/event_text_pool.h"

#include "gedcom/date_interpretor.h"

#include <gtest/gtest.h>

// A date text read through the pool gives what the interpreter gives, the first time and every
// time after, whatever the reading.
TEST(EventTextPool, DatesReadOnceGiveTheInterpretersReading)
{
    TdateInterpretor dates;
    EventTextPool pool;
    const QString texts[] = {QStringLiteral("ABT 1850"), QStringLiteral("12 FEB 1700/01"), QStringLiteral("(in the spring)"),
                             QStringLiteral("31 FEB 1850"), QStringLiteral(""), QString()};
    for (int round = 0; round < 2; ++round)
        for (const QString &text : texts)
            EXPECT_EQ(pool.date(text, dates), dates.translate(text)) << text.toStdString();
}

