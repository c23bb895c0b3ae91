/*
 * Table-driven checks of the TextShaping string helpers: trimming, capitalisation with the ij
 * digraph, sentence and comma-list cleanup, splitting at separators, delimiters and leading
 * numbers, joining that skips empty parts, case matching, position tests, defaults and Roman
 * numerals. One-argument operations share the TextCase table of function pointers, and the other
 * helpers use local row structs. Every row gets a SCOPED_TRACE so that a failure names its row.
 */
#include "foundation/text_shaping.h"

#include <gtest/gtest.h>

#include <climits>

using namespace TextShaping;

namespace {
// A one-argument text operation with its input and expected output.
struct TextCase {
    const char *name;
    // Every operation in the table takes one string and returns another, so a single loop can call
    // all of them through this pointer.
    QString (*op)(const QString &);
    QString input;
    QString expected;
};
} // namespace

TEST(TextShaping, OneArgumentOperations)
{
    // Space, tab, CR, LF and the control codes 1 and 31 all count as white space; the no-break
    // space U+00A0 in a later row does not.
    const QString controls = QStringLiteral(" \t\r\n\x01\x1F");
    // capitalizeFirst raises a leading ij as a pair, as in IJsselmeer, whereas capitalizeWords
    // raises only the i. ß stays one character instead of becoming two letters.
    const TextCase cases[] = {
        {"trimBoth of white space only is empty", trimBoth, controls, ""},
        {"trimBoth keeps inner blanks", trimBoth, "\t a  b \x1F", "a  b"},
        {"trimBoth keeps code 33 and above", trimBoth, "!x\u00A0", "!x\u00A0"},
        {"trimLeft without leading white", trimLeft, "ab  ", "ab  "},
        {"trimLeft", trimLeft, "\n\t ab ", "ab "},
        {"trimRight", trimRight, " ab \r\n", " ab"},
        {"capitalizeFirst one letter", capitalizeFirst, "i", "I"},
        {"capitalizeFirst ij digraph", capitalizeFirst, "ijsselmeer", "IJsselmeer"},
        {"capitalizeFirst Ij digraph", capitalizeFirst, "Ijssel", "IJssel"},
        {"capitalizeFirst accented", capitalizeFirst, "\u00E9mile", "\u00C9mile"},
        {"capitalizeFirst keeps sharp s one character", capitalizeFirst, "\u00DF", "\u00DF"},
        {"capitalizeFirst empty", capitalizeFirst, "", ""},
        {"capitalizeWords after every break", capitalizeWords,
         "van der berg-smith (o'neil),jan/piet;\"x\".y", "Van Der Berg-Smith (O'Neil),Jan/Piet;\"X\".Y"},
        {"capitalizeWords has no ij rule", capitalizeWords, "ijssel", "Ijssel"},
        {"sentence adds a full stop after trimming", sentence, "born in york \t", "Born in york."},
        {"sentence keeps an existing full stop", sentence, "done.", "Done."},
        {"sentence of empty text stays empty", sentence, " ", ""},
        {"cleanCommaList", cleanCommaList, ",a,,b, ,c,,,d,  ", "a,b,c,d"},
        {"cleanCommaList leaves blanks inside items", cleanCommaList, "a , b", "a , b"},
        {"showControlChars", showControlChars, QString::fromUtf16(u"a\x01" u"b\x08\x09"),
         "a<font color=\"red\">?</font>b<font color=\"red\">?</font>\t"},
        {"showControlChars stops at code 0", showControlChars, QString(QChar(u'a')) + QChar(0) + u'b', "a"},
    };
    for (const TextCase &row : cases) {
        SCOPED_TRACE(row.name);
        // sentence trims the text, capitalises it and adds a full stop unless one is already
        // there. cleanCommaList drops empty and blank items but keeps blanks inside an item.
        // showControlChars marks each control character except tab with a red question mark and
        // stops at the first code 0.
        EXPECT_EQ(row.op(row.input), row.expected);
    }
}

TEST(TextShaping, Splitting)
{
    struct Row {
        const char *name;
        Split result;
        QString left, rest;
    };
    // splitAt cuts at the first occurrence and keeps blanks; with the separator absent or empty,
    // the whole input stays in left. splitTrimmed trims only beside the separator, so the outer
    // blanks of "  x :" and "key \t= a=b " remain.
    const Row rows[] = {
        {"splitAt first occurrence", splitAt("::", "a::b::c"), "a", "b::c"},
        {"splitAt absent separator", splitAt("=", " a b "), " a b ", ""},
        {"splitAt empty separator", splitAt("", "ab"), "ab", ""},
        {"splitAt keeps blanks", splitAt("=", "k = v"), "k ", " v"},
        {"splitTrimmed key=value with second =", splitTrimmed("=", "key \t= a=b "), "key", "a=b "},
        {"splitTrimmed colon pair", splitTrimmed(":", "  x :"), "  x", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result.left, row.left);
        EXPECT_EQ(row.result.rest, row.rest);
    }

    struct DelimRow {
        QString input;
        QChar delimiter;
        QString left, rest;
    };
    // splitAtDelimiter reports the delimiter it cut at and trims both halves. Text after an
    // opening bracket keeps its closing bracket, and with no delimiter the result is a null QChar
    // and the trimmed whole input.
    const DelimRow delims[] = {
        {" Amsterdam , NH ", u',', "Amsterdam", "NH"},
        {"born (1850); died", u'(', "born", "1850); died"},
        {"a;b,c", u';', "a", "b,c"},
        {"x)", u')', "x", ""},
        {"  plain  ", QChar(), "plain", ""},
    };
    for (const DelimRow &row : delims) {
        SCOPED_TRACE(row.input.toStdString());
        const DelimitedSplit d = splitAtDelimiter(row.input);
        EXPECT_EQ(d.delimiter, row.delimiter);
        EXPECT_EQ(d.left, row.left);
        EXPECT_EQ(d.rest, row.rest);
    }

    struct NumberRow {
        QString input;
        int number;
        QString rest;
    };
    // Only digits at the very start count, leading zeros included. rest loses the blanks that
    // follow, so " 5" gives 0 and "5". A run of digits too large for int clamps to INT_MAX.
    const NumberRow numbers[] = {
        {"12 abc", 12, "abc"},
        {"007x", 7, "x"},
        {" 5", 0, "5"},
        {"abc", 0, "abc"},
        {"", 0, ""},
        {"99999999999999999999 big", INT_MAX, "big"},
    };
    for (const NumberRow &row : numbers) {
        SCOPED_TRACE(row.input.toStdString());
        const LeadingNumber n = leadingNumber(row.input);
        EXPECT_EQ(n.number, row.number);
        EXPECT_EQ(n.rest, row.rest);
    }
}

TEST(TextShaping, JoiningAndCase)
{
    // joinPair and joinList leave out empty parts along with the separators beside them.
    EXPECT_EQ(joinPair("", ", ", "b"), "b");
    EXPECT_EQ(joinPair("a", ", ", ""), "a");
    EXPECT_EQ(joinPair("a", ", ", "b"), "a, b");
    EXPECT_EQ(joinList(" ", {"", "a", "", "b", ""}), "a b");
    EXPECT_EQ(joinList(" ", {"", ""}), "");

    EXPECT_EQ(appendUnlessEnds("Smith", "."), "Smith.");
    EXPECT_EQ(appendUnlessEnds("Smith.", "."), "Smith.");
    // "a:" already counts as ending with " :", so the blank in the suffix need not match; empty
    // text or an empty suffix leaves the text alone.
    EXPECT_EQ(appendUnlessEnds("a:", " :"), "a:");
    EXPECT_EQ(appendUnlessEnds("", "."), "");
    EXPECT_EQ(appendUnlessEnds("a", ""), "a");

    // matchCase gives the text the case of the model's first letter and raises ij as a pair. A
    // model starting with a digit capitalises the text, and an empty model leaves it as it is.
    EXPECT_EQ(matchCase("ijssel", "Model"), "IJssel");
    EXPECT_EQ(matchCase("Born", "model"), "born");
    EXPECT_EQ(matchCase("born", "1850"), "Born");
    EXPECT_EQ(matchCase("", "M"), "");
    EXPECT_EQ(matchCase("Born", ""), "Born");
}

TEST(TextShaping, PositionsDefaultsAndRomanNumerals)
{
    EXPECT_TRUE(startsWith("", "abc"));
    EXPECT_TRUE(startsWith("ab", "abc"));
    EXPECT_FALSE(startsWith("AB", "abc"));
    EXPECT_FALSE(startsWith("abcd", "abc"));

    struct Row {
        int pos;
        QString part;
        bool expected;
    };
    // Positions are 1-based. An empty part matches up to one past the end, so 4 is accepted for
    // "abc" while 5, 0 and -1 are not.
    const Row rows[] = {
        {1, "ab", true}, {2, "bc", true}, {3, "cd", false}, {0, "a", false},
        {4, "", true},   {5, "", false},  {-1, "", false},  {3, "c", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.pos) + " " + row.part.toStdString());
        EXPECT_EQ(occursAt(row.pos, row.part, "abc"), row.expected);
    }

    EXPECT_EQ(textOrDefault("", "dflt"), "dflt");
    EXPECT_EQ(textOrDefault(" ", "dflt"), " ");

    // Subtractive pairs are used (4 is IV, 149 is CXLIX); 0, negatives and 4000 give empty text.
    const std::pair<int, const char *> numerals[] = {
        {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {90, "XC"}, {100, "C"},
        {149, "CXLIX"}, {199, "CXCIX"}, {1850, "MDCCCL"}, {0, ""}, {-3, ""}, {4000, ""},
    };
    for (const auto &[n, text] : numerals) {
        SCOPED_TRACE(n);
        EXPECT_EQ(romanNumeral(n), QLatin1String(text));
    }
}
