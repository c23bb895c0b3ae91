/*
 * Checks that font specs, including older family names, resolve to an installed font. Checks that
 * QtTextMetrics measures at 96 dpi, and that FakeTextMetrics returns fixed sizes.
 */
#include "platform/text_metrics.h"

#include <QFontInfo>

#include <gtest/gtest.h>

TEST(TextMetrics, OldFontNamesMapToInstalledFonts)
{
    EXPECT_EQ(QFontInfo(TextFonts::font(FontSpec{})).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(TextFonts::font(FontSpec{QStringLiteral("MS Sans Serif"), 9})).family(),
              QStringLiteral("Liberation Sans"));
}

TEST(TextMetrics, MeasuresAtNinetySixDpi)
{
    QtTextMetrics metrics;
    const FontSpec arial10;
    // 10 points at 96 dpi are 13.33 pixels; a line of Liberation Sans is about 15 pixels high.
    EXPECT_NEAR(metrics.height(QStringLiteral("fg"), arial10), 15.3, 1.0);
    const double w = metrics.width(QStringLiteral("Mary Ann Smith"), arial10);
    EXPECT_GT(w, 80);
    EXPECT_LT(w, 105);
    FontSpec bold = arial10;
    bold.bold = true;
    // A bold spec must measure wider than the same text in the regular font.
    EXPECT_GT(metrics.width(QStringLiteral("Mary Ann Smith"), bold), w);

    FakeTextMetrics fake;
    // These exact values are fixed, so that layout tests using the fake do not depend on installed
    // fonts.
    EXPECT_EQ(fake.width(QStringLiteral("abc"), arial10), 21);
    EXPECT_EQ(fake.height(QString(), arial10), 13);
}
