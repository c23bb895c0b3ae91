/*
 * Checks that the message list drops an earlier copy of a message that is added again, and that
 * its page shows the newest message first. Each case adds its reports in order and compares the
 * stored lines, oldest first. An error carrying run n is stored with R, n and a colon before its
 * text.
 */
#include "foundation/message_list.h"

#include <gtest/gtest.h>

namespace {
struct Report {
    const char *text;
    bool isError;
    int run;
};

struct DedupCase {
    const char *name;
    std::vector<Report> reports;
    QStringList expected; // oldest first
};
} // namespace

TEST(MessageList, RemovesOnlyEarlierCopiesOfTheSameMessage)
{
    const DedupCase cases[] = {
        {"same error in two runs keeps the newer line",
         {{"Bad date", true, 1}, {"Other", false, 0}, {"Bad date", true, 2}},
         {"Other", "R2: Bad date"}},
        {"plain repeat moves to the top",
         {{"Hello", false, 0}, {"Other", false, 0}, {"Hello", false, 0}},
         {"Other", "Hello"}},
        {"an error repeating a plain message replaces it", {{"Note", false, 0}, {"Note", true, 3}}, {"R3: Note"}},
        {"a shorter message does not wipe out one that contains it",
         {{"Could not read file A", true, 1}, {"file A", true, 1}},
         {"R1: Could not read file A", "R1: file A"}},
        {"a longer message does not replace a shorter one", {{"x: y", false, 0}, {"R1: x: y", false, 0}}, {"x: y", "R1: x: y"}},
        {"text that merely looks like a prefix is no prefix", {{"ab", false, 0}, {"Rx: ab", false, 0}}, {"ab", "Rx: ab"}},
        {"only the newest copy is removed",
         {{"Dup", false, 0}, {"Dup", true, 1}},
         {"R1: Dup"}},
    };
    for (const DedupCase &c : cases) {
        SCOPED_TRACE(c.name);
        TmessageList list;
        for (const Report &r : c.reports)
            list.add(QString::fromUtf8(r.text), r.isError, r.run);
        // Lines are compared as stored, run prefixes included.
        EXPECT_EQ(list.lines(), c.expected);
    }
}

TEST(MessageList, PageShowsNewestFirstWithinTheFixedFrame)
{
    TmessageList list;
    list.add(QStringLiteral("first"), false, 0);
    list.add(QStringLiteral("<a href=\"I1\">second</a>"), true, 7);
    const QString page = list.HTMLtext();
    EXPECT_TRUE(page.startsWith(QLatin1String("<html>\n<head>\n<title></title>\n")));
    EXPECT_TRUE(page.contains(QLatin1String("font-family: verdana; font-size: 10pt")));
    EXPECT_TRUE(page.endsWith(QLatin1String("</BODY></HTML>")));
    // The error added last appears before the first message. Each line is followed by &nbsp;,
    // <br>, &nbsp;, <br>, and its link markup is kept as written.
    const qsizetype second = page.indexOf(QLatin1String("R7: <a href=\"I1\">second</a>&nbsp;<br>&nbsp;<br>"));
    const qsizetype first = page.indexOf(QLatin1String("first&nbsp;<br>&nbsp;<br>"));
    ASSERT_GE(second, 0);
    ASSERT_GE(first, 0);
    // Newest first: the second message must start at a smaller position than the first.
    EXPECT_LT(second, first);
}
