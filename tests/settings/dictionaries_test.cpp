/*
 * Checks Tbook lookups and how a Tdictionaries set chooses, merges, saves and clears books. The
 * first test runs every phrase twice, once plain and once with suppressEmptyCells set. The second
 * follows one OCCU set through SetCurrent, addDictionaries and saveToList, then checks that a set
 * built with true keeps its books in dialect order.
 */
#include "settings/dictionaries.h"

#include "foundation/qstring_printer.h"

#include <gtest/gtest.h>

namespace {
// Builds a book straight from "phrase=translation" lines, without reading any file.
Tbook book(const QString &dialect, const QStringList &lines, bool suppressEmptyCells = false)
{
    Tbook b;
    b.dialect = dialect;
    b.lines = StringList(lines);
    b.suppressEmptyCells = suppressEmptyCells;
    return b;
}
} // namespace

TEST(Dictionaries, BookTranslations)
{
    // A lookup ignores case. An empty translation gives back the phrase, or an empty cell when
    // suppressing; "#" always gives empty, and "=" as the translation gives the phrase. A sex of M
    // or F uses only the <m> or <f> entry, and U falls to the <f> one. A sexed lookup never uses a
    // plain entry: boer with M stays boer.
    const QStringList lines{"boer=farmer", "smid=", "kind=#", "wever==", "knecht <m>=farmhand", "knecht <f>=maid",
                            "meid <f>="};
    struct Row {
        const char *phrase;
        const char *sex; // nullptr: no sex form
        const char *plain;
        const char *suppressing;
    } rows[] = {
        {"boer", nullptr, "farmer", "farmer"},
        {"BOER", nullptr, "farmer", "farmer"},
        {"smid", nullptr, "smid", ""},
        {"kind", nullptr, "", ""},
        {"wever", nullptr, "wever", "wever"},
        {"bakker", nullptr, "bakker", "bakker"},
        {"knecht", "M", "farmhand", "farmhand"},
        {"knecht", "F", "maid", "maid"},
        {"knecht", "U", "maid", "maid"},
        {"boer", "M", "boer", "boer"},
        {"meid", "F", "meid", ""},
    };
    for (bool suppress : {false, true}) {
        const Tbook b = book(QStringLiteral("english"), lines, suppress);
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.phrase) + (row.sex ? row.sex : "") + (suppress ? " suppressing" : ""));
            const QString phrase = QString::fromUtf8(row.phrase);
            const QString got = row.sex ? b.Xlate(phrase, QString::fromUtf8(row.sex)) : b.Xlate(phrase);
            EXPECT_EQ(got, QString::fromUtf8(suppress ? row.suppressing : row.plain));
        }
    }
    // A default-built book has no lines and gives every phrase back unchanged.
    EXPECT_EQ(Tbook().Xlate(QStringLiteral("x")), QStringLiteral("x"));
}

TEST(Dictionaries, CurrentBookMergeAndSave)
{
    Tdictionaries occu(QStringLiteral("OCCU"));
    EXPECT_EQ(occu.Xlate(QStringLiteral("boer")), QStringLiteral("boer")); // no current book
    occu.add(book(QStringLiteral("English"), {"boer=farmer", "smid="}));
    // SetCurrent matches "English" without regard to case, so no new book is added.
    occu.SetCurrent(QStringLiteral("english"));
    EXPECT_EQ(occu.count(), 1);
    EXPECT_EQ(occu.Xlate(QStringLiteral("boer")), QStringLiteral("farmer"));
    // An unknown dialect becomes a new, empty current book, which translates nothing.
    occu.SetCurrent(QStringLiteral("german"));
    EXPECT_EQ(occu.count(), 2);
    EXPECT_EQ(occu.Xlate(QStringLiteral("boer")), QStringLiteral("boer"));

    Tdictionaries other(QStringLiteral("OCCU"));
    other.add(book(QStringLiteral("ENGLISH"), {"boer=peasant", "smid=smith", "visser=fisherman"}));
    other.add(book(QStringLiteral("french"), {"boer=paysan"}));
    // Merging keeps existing translations (farmer, not peasant), fills empty ones (smid gets
    // smith), adds new phrases, and adds books for dialects not yet present, such as french.
    occu.addDictionaries(other);
    const Tbook *english = occu.Select(QStringLiteral("english"));
    ASSERT_TRUE(english);
    EXPECT_EQ(english->lines.toStringList(), (QStringList{"boer=farmer", "smid=smith", "visser=fisherman"}));
    EXPECT_EQ(occu.Select(QStringLiteral("French"))->Xlate(QStringLiteral("boer")), QStringLiteral("paysan"));

    QStringList saved;
    occu.saveToList(saved); // the empty german book is not written
    // A saved book keeps the spelling of the dialect it was first added under, "English".
    EXPECT_EQ(saved, (QStringList{"ONN-English:boer=farmer,smid=smith,visser=fisherman", "ONN-french:boer=paysan"}));

    // With true as the second argument the books stay ordered by dialect, so Dutch comes before
    // zulu though it was added later.
    Tdictionaries notes(QStringLiteral("NOTE"), true);
    notes.add(book(QStringLiteral("zulu"), {"a=b"}));
    notes.add(book(QStringLiteral("Dutch"), {"c=d"}));
    EXPECT_EQ(notes.book(0).dialect, QStringLiteral("Dutch"));
    notes.Clear();
    EXPECT_EQ(notes.count(), 0);
    EXPECT_EQ(notes.Xlate(QStringLiteral("a")), QStringLiteral("a"));
}
