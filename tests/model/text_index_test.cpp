#include "model/text_index.h"

#include <gtest/gtest.h>

#include <vector>

// Equal texts come back equal and share the copy of the first, whether the view holds Latin-1 or
// UTF-16 characters, also after the index has grown many times; case counts.
TEST(TextIndex, EqualTextsShareTheFirstCopy)
{
    TextIndex index;
    std::vector<QString> first;
    for (int i = 0; i < 3000; ++i)
        first.push_back(index.share(QStringLiteral("Place %1").arg(i)));
    for (int i = 2999; i >= 0; --i) {
        const QByteArray latin1 = QStringLiteral("Place %1").arg(i).toLatin1();
        const QString again = index.share(QLatin1StringView(latin1));
        EXPECT_EQ(again, first[size_t(i)]);
        EXPECT_EQ(again.constData(), first[size_t(i)].constData());
    }
    EXPECT_EQ(index.count(), 3000);

    const QString wide = QStringLiteral("Z\u00fcrich \u0141\u00f3d\u017a");
    const QString latin = QStringLiteral("Z\u00fcrich");
    const QByteArray latinBytes = latin.toLatin1();
    EXPECT_EQ(index.share(QStringView(wide)).constData(), index.share(QString(wide)).constData());
    EXPECT_EQ(index.share(QStringView(latin)).constData(), index.share(QLatin1StringView(latinBytes)).constData());
    EXPECT_NE(index.share(QStringView(latin)), index.share(QStringView(wide)));
    EXPECT_NE(index.share(QStringLiteral("leiden")).constData(), index.share(QStringLiteral("Leiden")).constData());
    EXPECT_EQ(index.count(), 3004);

    // An empty text is not kept: it comes back as the null string.
    EXPECT_TRUE(index.share(QStringLiteral("")).isNull());
    EXPECT_EQ(index.count(), 3004);
}

TEST(TextIndex, FindOrAddTellsATextMetForTheFirstTime)
{
    TextIndex index;
    const TextIndex::Found a = index.findOrAdd(QStringLiteral("ABT 1850"));
    const TextIndex::Found b = index.findOrAdd(QStringLiteral("1850"));
    const TextIndex::Found again = index.findOrAdd(QLatin1StringView("ABT 1850"));
    EXPECT_TRUE(a.added);
    EXPECT_TRUE(b.added);
    EXPECT_FALSE(again.added);
    EXPECT_EQ(again.position, a.position);
    EXPECT_NE(b.position, a.position);
    EXPECT_EQ(index.at(b.position), QStringLiteral("1850"));
}
