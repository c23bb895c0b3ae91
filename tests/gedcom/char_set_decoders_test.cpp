/*
 * Checks the decoders that turn GEDCOM bytes into QString text: ANSEL with its special letters and
 * combining diacritics, the IBM PC high-byte table, the character-set name lookup with its
 * Windows-1252 decoder, and the in-place resolution of HTML character references. Each test feeds
 * fixed inputs and compares the whole output. SCOPED_TRACE names the failing byte, row or input,
 * so a change to a single mapping shows up as one clearly labelled failure.
 */
#include "gedcom/ansel.h"
#include "gedcom/char_sets.h"
#include "gedcom/html_references.h"
#include "gedcom/ibm_pc.h"

#include <QHash>

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// Wraps the out-parameter call so that expectations can compare a returned string. A fresh local
// string is used on each call, so no text from an earlier row can carry over.
QString ansel(const QByteArray &bytes)
{
    QString out;
    Ansel::DecodeANSEL(bytes, out);
    return out;
}

} // namespace

TEST(AnselDecoder, SpecialCharactersByteByByte)
{
    // Every byte of 0xA1-0xCF: listed ones give their text, the rest "?".
    const QHash<int, QString> listed = {
        {0xA1, "&Lstrok;"}, {0xA2, u"\u00D8"_qs}, {0xA3, "&Dstrok;"}, {0xA4, u"\u00DE"_qs},
        {0xA5, u"\u00C6"_qs}, {0xA6, u"\u0152"_qs}, {0xA8, "."}, {0xAB, u"\u00B1"_qs},
        {0xB1, "&#322;"}, {0xB2, u"\u00F8"_qs}, {0xB3, "&dstrok;"}, {0xB4, u"\u00FE"_qs},
        {0xB5, u"\u00E6"_qs}, {0xB6, u"\u0153"_qs}, {0xB7, "."}, {0xB8, "&inodot;"},
        {0xB9, "&#163;"}, {0xBA, u"\u00F0"_qs}, {0xBC, u"\u00BC"_qs}, {0xBD, u"\u00BD"_qs},
        {0xC0, "&#176;"}, {0xC3, u"\u00A9"_qs}, {0xC5, u"\u00BF"_qs}, {0xC6, u"\u00A1"_qs},
        {0xC7, u"\u00DF"_qs}, {0xCD, "e"}, {0xCE, "o"}, {0xCF, u"\u00DF"_qs}};
    // Each byte sits between "x" and "y", so the test also shows that one byte turns into exactly
    // its listed text and leaves its neighbours alone. Bytes missing from listed fall back to "?"
    // through the default argument of QHash::value.
    for (int b = 0xA1; b <= 0xCF; ++b) {
        SCOPED_TRACE(b);
        const QByteArray line = QByteArray("x") + char(b) + "y";
        EXPECT_EQ(ansel(line), "x" + listed.value(b, "?") + "y");
    }
}

TEST(AnselDecoder, DiacriticsComposeOrBecomeEntities)
{
    struct Row {
        const char *name;
        QByteArray bytes;
        QString expected;
    };
    // The diacritic byte comes before its base letter. Known pairs compose to one character, other
    // pairs become a named or numeric entity. A diacritic with no template, at the end of the
    // text, or before a digit, blank or special letter gives "?" and leaves the next character as
    // it is. For two diacritics in a row, only the last one is applied to the letter.
    const Row rows[] = {
        {"acute e composes", "\xE2" "e", u"\u00E9"_qs},
        {"grave A", "\xE1" "A", u"\u00C0"_qs},
        {"circumflex u", "\xE3" "u", u"\u00FB"_qs},
        {"tilde N", "\xE4N", u"\u00D1"_qs},
        {"umlaut Y gives code 159", "\xE8Y", u"\u0178"_qs},
        {"umlaut y", "\xE8y", u"\u00FF"_qs},
        {"ring a", "\xEA" "a", u"\u00E5"_qs},
        {"cedilla c", "\xF0" "c", u"\u00E7"_qs},
        {"macron e entity", "\xE5" "e", "&emacr;"},
        {"acute n numeric", "\xE2n", "&#324;"},
        {"acute B entity", "\xE2" "B", "&Bacute;"},
        {"breve", "\xE6g", "&gbreve;"},
        {"dot above", "\xE7z", "&zdot;"},
        {"caron", "\xE9s", "&scaron;"},
        {"double acute", "\xEEo", "&odblac;"},
        {"cedilla s", "\xF0s", "&scedil;"},
        {"ogonek", "\xF1" "a", "&aogon;"},
        {"tilde e has a template", "\xE4" "e", "&etilde;"},
        {"no template: ? then the letter", "\xE0" "a", "?a"},
        {"no template 0xFA", "\xFA" "b", "?b"},
        {"diacritic at the end", "ab\xE2", "ab?"},
        {"diacritic before a digit", "\xE2" "1", "?1"},
        {"diacritic before a blank", "\xE2 x", "? x"},
        {"diacritic before a special letter", "\xE2\xA1", "?&Lstrok;"},
        {"two diacritics", "\xE2\xE8" "a", u"?\u00E4"_qs},
        {"inside a word", "Jos\xE2" "e", u"Jos\u00E9"_qs},
        {"unassigned high bytes", "\x89\xA0\xD0\xDF\xFB\xFF", "??????"},
        {"bytes below 0x89 stay (Windows-1252)", "\x80\x88z", u"\u20AC\u02C6z"_qs},
        {"tab becomes blank", "a\tb\xE2" "e", u"a b\u00E9"_qs},
    };
    // Rows are checked in turn, and the row name appears in the failure message.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ansel(row.bytes), row.expected);
    }
}

TEST(IbmPcDecoder, EveryHighByte)
{
    // Code page 437 with the replacements for characters Latin-1 lacks.
    const QString expected = QString::fromUtf16(
        u"\u00C7\u00FC\u00E9\u00E2\u00E4\u00E0\u00E5\u00E7\u00EA\u00EB\u00E8\u00EF\u00EE\u00EC\u00C4\u00C5"
        u"\u00C9\u00E6\u00C6\u00F4\u00F6\u00F2\u00FB\u00F9\u00FF\u00D6\u00DC\u00A2\u00A3\u00A5P\u0192"
        u"\u00E1\u00ED\u00F3\u00FA\u00F1\u00D1ao\u00BF??\u00BD\u00BC\u00A1\"\""
        u"\u00A6\u00A6\u00A6\u00A6\u00A6\u00A6\u00A6++\u00A6\u00A6+++++"
        u"+--+-+\u00A6\u00A6++--\u00A6-+-"
        u"---++++++++\u00A6_\u00A6\u00A6\u00AF"
        u"a\u00DFGpSs\u00B5tF?Od?\u00D8??"
        u"=\u00B1==()\u00F7\u02DC\u00B0o\u00B7vn\u00B2??");
    // Guards the literal: it must hold exactly one character per byte 0x80-0xFF, or the b - 0x80
    // index below would compare each byte against the wrong position.
    ASSERT_EQ(expected.size(), 128);
    for (int b = 0x80; b <= 0xFF; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(QChar(IbmPc::character(uchar(b))), expected[b - 0x80]);
    }
    QString out;
    // The tab becomes a blank here as it does in ANSEL, and the three box-drawing bytes turn into
    // the plain "+-+" of the table above.
    IbmPc::DecodeIBMPC("M\x81ller\t\xC9\xCD\xBB", out);
    EXPECT_EQ(out, u"M\u00FCller +-+"_qs);
}

TEST(CharSets, NamesCodesAndWindows1252)
{
    struct Row {
        const char *name;
        int code;
    };
    // Names match only in their exact spelling. "IBM PC" with a blank, "ANSI " with a trailing
    // blank, the empty name and an unlisted set all give 0.
    const Row rows[] = {{"ASCII", 5}, {"IBMPC", 5}, {"IBM PC", 0}, {"ANSI", 2}, {"ANSEL", 1},
                        {"ISO-8859-1", 4}, {"ISO8859", 4}, {"UTF-8", 6}, {"UNICODE", 7},
                        {"", 0}, {"ANSI ", 0}, {"MACINTOSH", 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CharSets::codeFromName(QString::fromLatin1(row.name)), row.code);
    }
    QString out;
    // 0x81 has no Windows-1252 character and comes out as U+0081 unchanged, while 0x80 and 0x9F
    // map to their Windows-1252 characters.
    CharSets::decodeWindows1252("Coru\xF1" "a \x80\x81\x9F", out);
    EXPECT_EQ(out, u"Coru\u00F1a \u20AC\u0081\u0178"_qs);
}

TEST(HtmlReferences, Iso8859Lines)
{
    struct Row {
        const char *in;
        QString out;
    };
    // Named references and decimal references up to 255 become characters, and 128-159 are read as
    // Windows-1252. &#160; becomes &nbsp;. Unknown names, &#999;, hex forms, a reference with no
    // semicolon, &amp; and &lt; all stay as written.
    const Row rows[] = {
        {"Jos&eacute; &THORN;&thorn;&copy;", u"Jos\u00E9 \u00DE\u00FE\u00A9"_qs},
        {"&#65;&#192;&#255;", u"A\u00C0\u00FF"_qs},
        {"&#140;&#141;&#156;&#159;", u"\u0152\u0178\u0153\u0178"_qs},
        {"a&#160;b", "a&nbsp;b"},
        {"&unknown; &#999; &#x41;", "&unknown; &#999; &#x41;"},
        {"Tom & Jerry &eacute;", u"Tom & Jerry \u00E9"_qs},
        {"no semicolon &amp", "no semicolon &amp"},
        {"&amp;&lt;", "&amp;&lt;"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.in);
        QString line = QString::fromLatin1(row.in);
        HtmlReferences::decodeInPlace(line);
        EXPECT_EQ(line, row.out);
    }
}
