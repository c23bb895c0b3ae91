/*
 * Checks the number helpers and the text forms used for stored settings: integers as decimal or
 * dollar-hex text, booleans, colours by name or number, and font styles as letters. The readers
 * that take a default fall back to it when the text does not parse, and the text each writer gives
 * reads back as the same value.
 */
#include "foundation/numbers.h"
#include "foundation/settings_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

using namespace SettingsValues;

TEST(Numbers, ComparisonsAndSigns)
{
    EXPECT_EQ(Numbers::minInt(3, -2), -2);
    EXPECT_EQ(Numbers::maxInt(3, -2), 3);
    EXPECT_EQ(Numbers::compareInt(1, 2), -1);
    EXPECT_EQ(Numbers::compareInt(2, 2), 0);
    // INT_MAX against INT_MIN must not overflow the way a plain subtraction would.
    EXPECT_EQ(Numbers::compareInt(INT_MAX, INT_MIN), 1);
    // By character code: capitals before small letters, no locale.
    EXPECT_EQ(Numbers::compareText("Zeta", "alpha"), -1);
    EXPECT_EQ(Numbers::compareText("abc", "abc"), 0);
    EXPECT_EQ(Numbers::compareText("abd", "abc"), 1);
    EXPECT_EQ(Numbers::signInt(-7), -1);
    EXPECT_EQ(Numbers::signInt(0), 0);
    EXPECT_EQ(Numbers::signFloat(0.25), 1);
    // Negative zero has sign 0, like zero.
    EXPECT_EQ(Numbers::signFloat(-0.0), 0);
}

TEST(Numbers, IntegerLists)
{
    EXPECT_EQ(Numbers::intListToText({3, -1, 0}), "3,-1,0");
    EXPECT_EQ(Numbers::intListToText({}), "");

    struct Row {
        QString text;
        int n;
        QList<int> expected;
    };
    // The count n asks for n + 1 items. Text that is not a number reads as 0, missing items repeat
    // the last one, and extra items are dropped. So 1,2,3,4 with n = 1 gives 1 and 2, and a
    // negative n gives none.
    const Row rows[] = {
        {"3,-1,0", 2, {3, -1, 0}},
        {"1, x ,5", 2, {1, 0, 5}},
        {"1,2", 3, {1, 2, 2, 2}},    // missing items repeat the last one
        {"7", 2, {7, 7, 7}},
        {"", 1, {0, 0}},
        {"1,2,3,4", 1, {1, 2}},
        {"1,2,", 3, {1, 2, 0, 0}},   // an empty last item reads as 0 and repeats
        {"1", -1, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text.toStdString() + " n=" + std::to_string(row.n));
        EXPECT_EQ(Numbers::textToIntList(row.text, row.n), row.expected);
    }
    // Round trip.
    const QList<int> values = {10, 0, -25, 7};
    // Four values need n = 3, since n is one less than the number of items.
    EXPECT_EQ(Numbers::textToIntList(Numbers::intListToText(values), 3), values);
}

TEST(SettingsValues, Integers)
{
    // Blanks are trimmed and $ marks hex, and $FFFFFFFF wraps to -1 as a 32-bit value. A bare $, a
    // signed hex, trailing letters, empty text and a number beyond int all give the default 99.
    const std::tuple<const char *, int> rows[] = {
        {"42", 42}, {" -7 ", -7}, {"$1F", 31}, {"$FFFFFFFF", -1}, {"$", 99},
        {"$-1", 99}, {"12a", 99}, {"", 99}, {"99999999999", 99},
    };
    for (const auto &[text, expected] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Numbers::intOrDefault(text, 99), expected);
    }
}

TEST(SettingsValues, Booleans)
{
    // Both -1 and 1 read as true, the words true and false are read in any case, and other text
    // gives the default.
    const std::tuple<const char *, bool, bool> rows[] = {
        // text, default, expected
        {"-1", false, true},   {"1", false, true},     {"0", true, false},
        {"TRUE", false, true}, {"False", true, false}, {"", true, true},
        {"", false, false},    {"yes", true, true},    {"yes", false, false},
        {" 0 ", true, false},
    };
    for (const auto &[text, defaultValue, expected] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(boolOrDefault(text, defaultValue), expected);
    }
    EXPECT_EQ(boolToText(true), "-1");
    EXPECT_EQ(boolToText(false), "0");
    EXPECT_TRUE(boolOrDefault(boolToText(true), false));
    EXPECT_FALSE(boolOrDefault(boolToText(false), true));
}

TEST(SettingsValues, Colours)
{
    const Colors::Color fallback = 0x123456;
    // Colour names start with cl and are read in any case, and numbers may be dollar-hex or
    // decimal. A name without the cl prefix is not recognised.
    const std::tuple<const char *, Colors::Color> reads[] = {
        {"clWhite", 0xFFFFFF},    {"clcream", 0xF0FBFF},  {"clBlack", 0x000000},
        {"clLtGray", 0xC0C0C0},   {"$00F0FBFF", 0xF0FBFF}, {"$ff", 0xFF},
        {"255", 0xFF},            {"", fallback},          {"clNoSuchColour", fallback},
        {"$80000005", fallback},  {"-1", fallback},        {"white", fallback},
    };
    for (const auto &[text, expected] : reads) {
        SCOPED_TRACE(text);
        EXPECT_EQ(colorOrDefault(text, fallback), expected);
    }

    // Colours with a name are written by name, with silver written as clSilver even though
    // clLtGray reads the same value. Others are written as dollar-hex with eight digits.
    const std::tuple<Colors::Color, const char *> writes[] = {
        {0xFFFFFF, "clWhite"}, {0xF0FBFF, "clCream"}, {0xC0C0C0, "clSilver"},
        {0x000000, "clBlack"}, {0x808080, "clGray"},  {0x00ABCDEF, "$00ABCDEF"},
    };
    for (const auto &[value, text] : writes) {
        SCOPED_TRACE(text);
        EXPECT_EQ(colorToText(value), QLatin1String(text));
        EXPECT_EQ(colorOrDefault(colorToText(value), fallback), value);
    }
}

TEST(SettingsValues, FontStyles)
{
    EXPECT_EQ(fontStyleToText({}), "");
    // Letters come out in the order B, I, U, and the style fields are bold, italic and underline
    // in that order.
    EXPECT_EQ(fontStyleToText({true, true, true}), "BIU");
    EXPECT_EQ(fontStyleToText({false, true, true}), "IU");
    EXPECT_EQ(textToFontStyle("UB"), (FontStyle{true, false, true}));
    EXPECT_EQ(textToFontStyle("x I y"), (FontStyle{false, true, false}));
    // Only capital letters count, and other characters are skipped.
    EXPECT_EQ(textToFontStyle("biu"), FontStyle{});
    for (const FontStyle style : {FontStyle{true, false, false}, FontStyle{false, false, true}}) {
        SCOPED_TRACE(fontStyleToText(style).toStdString());
        EXPECT_EQ(textToFontStyle(fontStyleToText(style)), style);
    }
}
