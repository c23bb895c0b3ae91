#include "foundation/shared_texts.h"

#include <gtest/gtest.h>

TEST(SharedTexts, EqualTextsShareTheFirstCopy)
{
    SharedTexts texts;
    const QString first = texts.share(QStringLiteral("Leiden, Zuid-Holland"));
    const QString again = texts.share(QString::fromLatin1("Leiden, Zuid-Holland"));
    const QString other = texts.share(QStringLiteral("leiden, Zuid-Holland")); // case counts
    EXPECT_EQ(again, first);
    EXPECT_EQ(again.constData(), first.constData());
    EXPECT_NE(other.constData(), first.constData());
    EXPECT_EQ(texts.distinctCount(), 2);
    // Empty texts are given back as they came, a null one still null.
    EXPECT_TRUE(texts.share(QString()).isNull());
    EXPECT_FALSE(texts.share(QStringLiteral("")).isNull());
    EXPECT_EQ(texts.distinctCount(), 2);
}
