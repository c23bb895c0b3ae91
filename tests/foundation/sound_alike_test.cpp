/*
 * Checks the phonetic code used to match surnames that sound alike, and the character tables that
 * fold a character to a plain capital and name its diacritic. The row comments give the reason for
 * each expected code. soundsAlike is checked in both argument orders, so it must give the same
 * answer either way.
 */
#include "foundation/char_tables.h"
#include "foundation/sound_alike.h"

#include <gtest/gtest.h>

TEST(SoundAlike, PhoneticCodes)
{
    const std::pair<QString, QString> rows[] = {
        {"bach", "pag"},      // "ch" reads as "gg"
        {"bijl", "pal"},      // "ij" reads as "yy", a vowel
        {"dick", "tak"},      // "ck" reads as "kk"
        {"quast", "kvast"},   // "qu" reads as "kw"
        {"bauw", "paa"},      // "uw" reads as "uu": three vowels give two
        {"hannah", "ana"},    // h is silent, the double n collapses
        {"aaa", "aa"},        // a run of three gives two
        {"a-a", "aa"},        // a silent character between equal sounds keeps both
        {"Smith", "snat"},    // capitals are read as small letters
        {QString::fromUtf16(u"fran\u00E7ois"), "vrankas"},
        {QString::fromUtf16(u"pe\u00F1a"), "pana"},
        {QString::fromUtf16(u"stra\u00DFe"), "strapa"}, // ß sounds as "p"
        {"1850 x?", "k"},
        {"", ""},
    };
    for (const auto &[input, expected] : rows) {
        SCOPED_TRACE(input.toStdString());
        EXPECT_EQ(SoundAlike::phoneticCode(input), expected);
    }
    // Only the first 100 characters count.
    EXPECT_EQ(SoundAlike::phoneticCode(QString(100, u'h') + "b"), "");
    // With 99 h first, the b is the 100th character and still counts.
    EXPECT_EQ(SoundAlike::phoneticCode(QString(99, u'h') + "b"), "p");
}

TEST(SoundAlike, Surnames)
{
    const std::tuple<const char *, const char *, bool> rows[] = {
        {"Bach", "Bag", true},
        {"Bijl", "Byl", true},
        {"Dick", "Dik", true},
        {"Dekker", "Tekker", true},
        {"McDONALD", "mcdonald", true},
        {"Meyer", "Meijer", true},
        {"Smith", "Smyth", true},
        {"Smith", "Jones", false},
        {"Bakker", "Backer", true},
        {"Dam", "Dan", true},
        {"Dam", "Dal", false},
        {"", "", true},
    };
    for (const auto &[a, b, alike] : rows) {
        SCOPED_TRACE(std::string(a) + " / " + b);
        EXPECT_EQ(SoundAlike::soundsAlike(a, b), alike);
        EXPECT_EQ(SoundAlike::soundsAlike(b, a), alike);
    }
}

TEST(CharTables, FoldingAndDiacritics)
{
    using namespace CharTables;
    struct Row {
        char16_t c;
        char16_t folded;
        DiacriticKind kind;
    };
    // Plain letters fold to capitals and a tab folds to a blank. A Latin-1 letter folds to a base
    // capital with its diacritic kind. Control characters, signs and characters past Latin-1 fold
    // to '?' with no kind.
    const Row rows[] = {
        {u'a', u'A', dkNone},   {u'Z', u'Z', dkNone},   {u'7', u'7', dkNone},
        {u' ', u' ', dkNone},   {u'\t', u' ', dkNone},  {u'\n', u'?', dkNone},
        {0xC0, u'A', dkGrave},  {0xC5, u'A', dkRing},   {0xE4, u'A', dkDiaeresis},
        {0xC6, u'A', dkLigature}, {0xE6, u'A', dkLigature}, {0xE7, u'C', dkGrave},
        {0xCB, u'E', dkDiaeresis}, {0xED, u'I', dkAcute}, {0xD0, u'Z', dkGrave},
        {0xF0, u'Z', dkGrave},  {0xF1, u'N', dkTilde},  {0xF5, u'O', dkTilde},
        {0xD8, u'O', dkStroke}, {0xF8, u'O', dkStroke}, {0xDC, u'U', dkDiaeresis},
        {0xFD, u'Y', dkAcute},  {0xDE, u'Z', dkAcute},  {0xFE, u'Z', dkAcute},
        {0xDF, u'S', dkGrave},  {0xFF, u'Y', dkDiaeresis}, {0xD7, u'?', dkNone},
        {0xF7, u'?', dkNone},   {0xA9, u'?', dkNone},   {0x0141, u'?', dkNone},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.c));
        EXPECT_EQ(foldChar(QChar(row.c)), QChar(row.folded));
        EXPECT_EQ(diacriticKind(QChar(row.c)), row.kind);
    }
    EXPECT_EQ(foldText(QString::fromUtf16(u"Ren\u00E9e M\u00FCller")), "RENEE MULLER");
    EXPECT_EQ(plainAscii(u'~'), QChar(u'~'));
    // plainAscii gives a null character for anything outside ASCII, and capital changes only ASCII
    // letters.
    EXPECT_TRUE(plainAscii(QChar(0xE9)).isNull());
    EXPECT_EQ(capital(u'q'), QChar(u'Q'));
    EXPECT_EQ(capital(QChar(0xE9)), QChar(0xE9));
}
