/*
 * Checks the string list in its sorted and unsorted forms, its name=value access, its comma-text
 * and plain-text conversions and its file round trip. It also checks the parameter-text helpers
 * that edit lists of section headers and name=value lines. Most tests build a list, change it and
 * compare its texts through the helper below. The last test compares every indexOf answer with a
 * search from the top after each kind of edit.
 */
#include "foundation/param_text.h"
#include "foundation/string_list.h"

#include "foundation/qstring_printer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Compares a list by its texts alone, leaving out the attached objects.
QStringList lines(const StringList &list) { return list.toStringList(); }
} // namespace

TEST(StringList, SortedListKeepsOrderAndFindsByBinarySearch)
{
    StringList list;
    // Sorting is switched on before adding, so each add places its text in order.
    list.setSorted(true);
    for (const char *s : {"delta", "Bravo", "alpha", "charlie", "ALPHA", "echo"})
        list.add(QString::fromLatin1(s));
    // Case is ignored; equal texts stay in the order they were added.
    EXPECT_EQ(lines(list), (QStringList{"alpha", "ALPHA", "Bravo", "charlie", "delta", "echo"}));

    int index = -1;
    // find ignores case, and on a miss it still sets index to the place where the text would go.
    EXPECT_TRUE(list.find(QStringLiteral("Alpha"), index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(list.find(QStringLiteral("cat"), index));
    EXPECT_EQ(index, 3); // where "cat" would go
    EXPECT_EQ(list.indexOf(QStringLiteral("DELTA")), 4);
    EXPECT_EQ(list.indexOf(QStringLiteral("zulu")), -1);

    // With duplicates ignored, adding a text already there, in any case, adds nothing and returns
    // the index of the one found.
    list.setDuplicates(StringList::dupIgnore);
    EXPECT_EQ(list.add(QStringLiteral("CHARLIE")), 3);
    EXPECT_EQ(list.count(), 6);

    // Made case-sensitive, the list re-sorts by character code.
    list.setCaseSensitive(true);
    EXPECT_EQ(lines(list), (QStringList{"ALPHA", "Bravo", "alpha", "charlie", "delta", "echo"}));
    EXPECT_EQ(list.indexOf(QStringLiteral("Alpha")), -1);
    EXPECT_EQ(list.indexOf(QStringLiteral("alpha")), 2);
}

TEST(StringList, UnsortedEditingKeepsObjects)
{
    int a = 1, b = 2, c = 3;
    StringList list;
    list.add(QStringLiteral("one"), &a);
    list.add(QStringLiteral("three"), &c);
    list.insert(1, QStringLiteral("two"), &b);
    EXPECT_EQ(lines(list), (QStringList{"one", "two", "three"}));
    // Each text carries an object pointer that moves with it through insert, move and remove.
    EXPECT_EQ(list.objectAs<int>(1), &b);
    EXPECT_EQ(list.indexOfObject(&c), 2);
    // move takes the item at 2, with its object, and puts it at 0.
    list.move(2, 0);
    EXPECT_EQ(lines(list), (QStringList{"three", "one", "two"}));
    EXPECT_EQ(list.object(0), &c);
    list.removeAt(1);
    EXPECT_EQ(lines(list), (QStringList{"three", "two"}));
    // Lookups ignore case until case sensitivity is switched on.
    EXPECT_EQ(list.indexOf(QStringLiteral("TWO")), 1);
    list.setCaseSensitive(true);
    EXPECT_EQ(list.indexOf(QStringLiteral("TWO")), -1);
}

TEST(StringList, NameValueAccess)
{
    // Short lists are searched directly, long ones through an index: both must agree.
    for (int padding : {0, 100}) {
        SCOPED_TRACE(padding);
        StringList list;
        for (int i = 0; i < padding; ++i)
            list.add(QStringLiteral("pad%1=x").arg(i));
        list.add(QStringLiteral("no equals sign"));
        list.add(QStringLiteral("Colour=red=ish"));
        list.add(QStringLiteral("colour=second"));
        list.add(QStringLiteral("Empty="));
        const int first = padding + 1;

        // value finds the first line with that name, ignoring case, and returns everything after
        // the first equals sign.
        EXPECT_EQ(list.value(QStringLiteral("COLOUR")), QStringLiteral("red=ish"));
        EXPECT_EQ(list.name(first), QStringLiteral("Colour"));
        EXPECT_EQ(list.valueFromIndex(first), QStringLiteral("red=ish"));
        // A line with no equals sign has no name and no value.
        EXPECT_EQ(list.name(padding), QString());
        EXPECT_EQ(list.value(QStringLiteral("no equals sign")), QString());
        EXPECT_EQ(list.indexOfName(QStringLiteral("empty")), first + 2);

        // The first matching line is rewritten with the name as passed, so Colour becomes colour.
        list.setValue(QStringLiteral("colour"), QStringLiteral("blue"));
        EXPECT_EQ(list.at(first), QStringLiteral("colour=blue"));
        // A name not yet present is appended as a new line at the end.
        list.setValue(QStringLiteral("New"), QStringLiteral("1"));
        EXPECT_EQ(list.value(QStringLiteral("new")), QStringLiteral("1"));
        EXPECT_EQ(list.at(list.count() - 1), QStringLiteral("New=1"));
        // An empty value removes the line; the next line of that name comes forward.
        list.setValue(QStringLiteral("COLOUR"), QString());
        EXPECT_EQ(list.value(QStringLiteral("colour")), QStringLiteral("second"));
        // A line inserted in front is found before the later ones.
        list.insert(0, QStringLiteral("colour=front"));
        EXPECT_EQ(list.value(QStringLiteral("colour")), QStringLiteral("front"));

        list.setCaseSensitive(true);
        EXPECT_EQ(list.value(QStringLiteral("COLOUR")), QString());
        EXPECT_EQ(list.value(QStringLiteral("colour")), QStringLiteral("front"));
    }
}

TEST(StringList, CommaText)
{
    struct Row {
        const char *name;
        QStringList items;
        QString text;
    };
    // Items with a blank, comma, quote or tab are quoted, with inner quotes doubled, while empty
    // items between commas are written bare.
    const Row rows[] = {
        {"plain", {"a", "b", "c"}, "a,b,c"},
        {"blank inside", {"a b", "c"}, "\"a b\",c"},
        {"comma and quote", {"x,y", "say \"hi\""}, "\"x,y\",\"say \"\"hi\"\"\""},
        {"empty items", {"", "a", ""}, ",a,"},
        {"months after an empty item 0", {"", "JAN", "FEB"}, ",JAN,FEB"},
        // Written bare, one empty item would read back as no item at all.
        {"one empty item", {""}, "\"\""},
        {"tab", {"a\tb"}, "\"a\tb\""},
        {"none", {}, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StringList list(row.items);
        EXPECT_EQ(list.commaText(), row.text);
        StringList back;
        back.setCommaText(row.text);
        EXPECT_EQ(lines(back), row.items);
    }

    // Reading is lenient about blanks around items and unquoted empty items.
    const struct {
        const char *text;
        QStringList items;
    } reads[] = {
        {" a , b ,c ", {"a", "b", "c"}},
        {"a,,b,", {"a", "", "b", ""}},
        {"  \"q, r\"  , s", {"q, r", "s"}},
        {"   ", {}},
    };
    for (const auto &r : reads) {
        SCOPED_TRACE(r.text);
        StringList list;
        list.setCommaText(QString::fromLatin1(r.text));
        EXPECT_EQ(lines(list), r.items);
    }
}

TEST(StringList, TextAndFileRoundTrip)
{
    StringList list;
    // CR LF, LF and CR each end a line, and an LF followed by a CR counts as one break. The final
    // line break adds no empty line.
    list.setText(QStringLiteral("one\r\ntwo\nthree\rfour\n\rfive\n"));
    EXPECT_EQ(lines(list), (QStringList{"one", "two", "three", "four", "five"}));
    // text() ends every line, the last included, with a single LF.
    EXPECT_EQ(list.text(), QStringLiteral("one\ntwo\nthree\nfour\nfive\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    // Non-ASCII text, an empty line and leading blanks must all survive saving and loading.
    StringList saved({QStringLiteral("Grüße=€5"), QString(), QStringLiteral("  indented")});
    ASSERT_TRUE(saved.saveToFile(path).ok());
    StringList loaded;
    ASSERT_TRUE(loaded.loadFromFile(path).ok());
    EXPECT_EQ(lines(loaded), lines(saved));

    const Status missing = loaded.loadFromFile(dir.filePath(QStringLiteral("absent.txt")));
    EXPECT_FALSE(missing.ok());
    // The error text names the file that could not be read.
    EXPECT_TRUE(missing.error().contains(QStringLiteral("absent.txt")));
    EXPECT_EQ(lines(loaded), lines(saved)); // a failed load keeps the lines
}

TEST(ParamText, RemoveSection)
{
    // A section runs from its header to the line before the next header. So the blank line after
    // b=2 goes with B, and removing the last section C leaves that line in place.
    const QStringList text{"[A]", "a=1", "[B]", "b=2", "", "[C]", "c=3"};
    const struct {
        const char *name;
        QStringList expected;
    } rows[] = {
        {"b", {"[A]", "a=1", "[C]", "c=3"}}, // header compared without case
        {"C", {"[A]", "a=1", "[B]", "b=2", ""}},
        {"absent", text},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StringList list(text);
        ParamText::removeSection(QString::fromLatin1(row.name), list);
        EXPECT_EQ(lines(list), row.expected);
    }
}

TEST(ParamText, RemoveUnchangedAndMoveLines)
{
    StringList list({"[S]", "same=1", "changed=2", "emptyOnlyHere=", "filledOnlyHere=y", "SAME2=x", "bare line"});
    const StringList other({"same=1", "changed=3", "same2=x"});
    // Lines whose value equals the other list's value for the same name, with names compared
    // without case, are removed. Headers and lines without an equals sign stay.
    ParamText::removeUnchanged(list, other);
    // A key the other list lacks has an empty value there.
    EXPECT_EQ(lines(list), (QStringList{"[S]", "changed=2", "filledOnlyHere=y", "bare line"}));

    int tag = 0;
    StringList from({"x"});
    from.setObject(0, &tag);
    StringList to({"y"});
    // moveLines appends every line of from, with its object, to the end of to and leaves from
    // empty.
    ParamText::moveLines(from, to);
    EXPECT_TRUE(from.isEmpty());
    EXPECT_EQ(lines(to), (QStringList{"y", "x"}));
    EXPECT_EQ(to.object(1), &tag);
}

// A long case-sensitive list searched again and again answers from an index of its texts; after
// every kind of change the first place of each text must still be found, as a search from the top
// finds it.
TEST(StringList, LongCaseSensitiveListSearchedOftenFindsTheFirstPlaceAfterEveryChange)
{
    StringList list;
    list.setCaseSensitive(true);
    for (int i = 0; i < 60; ++i)
        list.add(QStringLiteral("F%1").arg(i % 45)); // F0 .. F14 twice
    const auto firstPlaces = [&list] {
        for (int round = 0; round < 3; ++round) // enough searches for the index to be made
            for (int i = 0; i < 50; ++i) {
                const QString text = QStringLiteral("F%1").arg(i);
                int expected = -1;
                // The expected place comes from a plain search from the top, to check the indexed
                // answer against.
                for (int k = 0; k < list.count() && expected < 0; ++k)
                    if (list.at(k) == text)
                        expected = k;
                ASSERT_EQ(list.indexOf(text), expected) << qPrintable(text);
            }
        EXPECT_EQ(list.indexOf(QStringLiteral("f1")), -1); // case counts
    };
    firstPlaces();
    list.add(QStringLiteral("F46")); // appended: new text
    list.add(QStringLiteral("F3"));  // appended: a text already there
    firstPlaces();
    // set replaces a text in place, so the F3 at 3 becomes F47 and the later F3 becomes the first.
    list.set(3, QStringLiteral("F47"));
    firstPlaces();
    // Removing the first item shifts every later place down by one, and the index must follow.
    list.removeAt(0);
    firstPlaces();
    list.insert(2, QStringLiteral("F20"));
    firstPlaces();
    // Moving item 40 to 1 shifts the items between them up by one.
    list.move(40, 1);
    firstPlaces();
    // removeIf drops both F5 lines, so F5 is then found nowhere.
    list.removeIf([](const QString &text, void *) { return text == QLatin1String("F5"); });
    firstPlaces();
    list.setObject(4, &list); // objects do not move texts
    firstPlaces();
}
