#include "model/event_text_pool.h"

#include "gedcom/date_interpretor.h"

#include <gtest/gtest.h>

#include <vector>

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

// Places come back equal to the text and share the copy of the first equal place, whether the view
// holds Latin-1 or UTF-16 characters, also after the index has grown many times.
TEST(EventTextPool, EqualPlacesShareOneCopy)
{
    EventTextPool pool;
    std::vector<QString> first;
    for (int i = 0; i < 3000; ++i)
        first.push_back(pool.place(QStringLiteral("Place %1").arg(i)));
    for (int i = 2999; i >= 0; --i) {
        const QByteArray latin1 = QStringLiteral("Place %1").arg(i).toLatin1();
        const QString again = pool.place(QLatin1StringView(latin1));
        EXPECT_EQ(again, first[size_t(i)]);
        EXPECT_EQ(again.constData(), first[size_t(i)].constData());
    }
    const QString wide = QStringLiteral("Z\u00fcrich \u0141\u00f3d\u017a");
    const QString latin = QStringLiteral("Z\u00fcrich");
    const QByteArray latinBytes = latin.toLatin1();
    EXPECT_EQ(pool.place(QStringView(wide)).constData(), pool.place(QStringView(wide)).constData());
    EXPECT_EQ(pool.place(QStringView(latin)).constData(), pool.place(QLatin1StringView(latinBytes)).constData());
    EXPECT_NE(pool.place(QStringView(latin)), pool.place(QStringView(wide)));
}
