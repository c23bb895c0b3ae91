/*
 * Checks how colour values become HTML colour text, the small HTML wrapper helpers, and the
 * escaping of text for HTML and for JavaScript string literals. Each table row pairs an input with
 * its exact expected output.
 */
#include "foundation/colors.h"
#include "foundation/html_escape.h"
#include "foundation/html_fragments.h"

#include <gtest/gtest.h>

TEST(Colors, HtmlAndDarker)
{
    // Red sits in the low byte: 0x00FFEEDD has red DD, green EE and blue FF, hence #DDEEFF.
    EXPECT_EQ(Colors::htmlColor(0x00FFEEDD), "#DDEEFF");
    EXPECT_EQ(Colors::htmlColor(0x000000), "#000000");
    EXPECT_EQ(Colors::htmlColor(0x0000000A), "#0A0000");
    // Each channel drops by 25 and stops at zero: red 0x19 (25) gives 0, green 0x1A (26) gives 1,
    // blue 0xFF (255) gives 230.
    EXPECT_EQ(Colors::darker(0x00FF1A19), Colors::rgb(0, 1, 230));
    EXPECT_EQ(Colors::darker(0), 0u);
    EXPECT_EQ(Colors::rgb(1, 2, 3), 0x030201u);
}

TEST(HtmlFragments, Wrappers)
{
    using namespace HtmlFragments;
    EXPECT_EQ(td("x"), "<td>x</td>");
    EXPECT_EQ(tdRight("x"), "<td align     =\"right\">x</td>");
    EXPECT_EQ(tdCenter("x"), "<td align     =\"center\">x</td>");
    EXPECT_EQ(table(tr(td("x"))), "<table><tr><td>x</td></tr></table>");
    EXPECT_EQ(boldMaroon("x"), "<font color=\"maroon\"><b>x</b></font>");
    EXPECT_EQ(italic("x"), "<I>x</I>");
    EXPECT_EQ(bracket("colors"), "[colors]");

    EXPECT_TRUE(endsWithTable("</table>"));
    // The closing tag is matched in any case, but it must be the very last text.
    EXPECT_TRUE(endsWithTable("abc</TaBlE>"));
    EXPECT_FALSE(endsWithTable("</table> "));
    EXPECT_FALSE(endsWithTable("table>"));
}

TEST(HtmlEscape, Text)
{
    // Complete entity references are kept, which is what makes a second escape harmless. An
    // ampersand that does not start a well-formed reference is escaped, such as in &; or &1abc; or
    // one with no closing semicolon. Apostrophes are left alone.
    const std::pair<const char *, const char *> rows[] = {
        {"<b>\"x\"</b>", "&lt;b&gt;&quot;x&quot;&lt;/b&gt;"},
        {"Smith & Sons", "Smith &amp; Sons"},
        {"&amp; &#233; &#xE9; &eacute; &frac12;", "&amp; &#233; &#xE9; &eacute; &frac12;"},
        {"&;", "&amp;;"},
        {"&#;", "&amp;#;"},
        {"&#x;", "&amp;#x;"},
        {"&eacute", "&amp;eacute"},
        {"&1abc;", "&amp;1abc;"},
        {"a&b c;", "a&amp;b c;"},
        {"O'Brien", "O'Brien"},
        {"trailing &", "trailing &amp;"},
        {"", ""},
    };
    for (const auto &[input, expected] : rows) {
        SCOPED_TRACE(input);
        const QString escaped = HtmlEscape::text(QString::fromUtf8(input));
        EXPECT_EQ(escaped, QString::fromUtf8(expected));
        EXPECT_EQ(HtmlEscape::text(escaped), escaped) << "escaping twice must change nothing";
    }
}

TEST(HtmlEscape, JavaScript)
{
    const std::pair<QString, QString> rows[] = {
        {R"(a\b)", R"(a\\b)"},
        {R"(say "hi" it's)", R"(say \"hi\" it\'s)"},
        {"line\r\nnext\ttab", R"(line\r\nnext\ttab)"},
        {"</script><script>alert(1)</script>", R"(<\/script><script>alert(1)<\/script>)"},
        {"<!-- x", R"(\x3C!-- x)"},
        {"a < b", "a < b"},
        {QString::fromUtf16(u"p\u2028q\u2029r"), R"(p\u2028q\u2029r)"},
        {QString::fromUtf16(u"\x01\x1F"), R"(\x01\x1f)"},
        {QString::fromUtf16(u"\u00E9\u4E2D"), QString::fromUtf16(u"\u00E9\u4E2D")},
    };
    for (const auto &[input, expected] : rows) {
        SCOPED_TRACE(input.toStdString());
        const QString escaped = HtmlEscape::javaScript(input);
        EXPECT_EQ(escaped, expected);
        // Nothing that could end a string literal or the script element survives.
        EXPECT_FALSE(escaped.contains(QLatin1String("</")));
        EXPECT_FALSE(escaped.contains(u'\n'));
    }
}
