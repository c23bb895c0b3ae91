#include "gedcom/gedcom_file_loader.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/line_store.h"

#include "test_paths.h"

#include <QFile>
#include <QTemporaryDir>

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// The fixture's store indices: 0 HEAD .. 4 CHAR, 5 empty, 6 INDI I1, 7 NAME, 8 BIRT, 9 DATE, 10 SOUR,
// 11 DATE (level 3), 12 PAGE, 13 CONC, 14 NOTE (level 3), 15 PLAC, 16 FAMS, 17 NOTE @N1@, 18 NOTE First,
// 19 CONC, 20 CONT, 22 INDI I2, 26 INDI I3, 30 FAM F1, 35 NOTE N1, 36 CONT, 38 SOUR S1, 39 TITL, 42 TRLR.
class LineStoreNavigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordingGedcomMessages messages;
        ASSERT_TRUE(GedcomFileLoader::readIntoStore(TestPaths::fixture("gedcom/navigation.ged"), store, messages).ok());
        ASSERT_EQ(store.count(), 43);
    }
    Tgedcom store;
};

} // namespace

TEST_F(LineStoreNavigation, LocateAndGet)
{
    EXPECT_EQ(store.locateTag(8, u"DATE"), 9);  // not the DATE below the citation
    EXPECT_EQ(store.locateTag(5, u"NAME"), 7);  // empty lines before the start are skipped
    EXPECT_EQ(store.locateTag(6, u"NAM"), 7);   // a tag matches the start of a longer tag
    EXPECT_EQ(store.locateTag(6, u"XYZ"), -1);
    EXPECT_EQ(store.locateTag(41, u"SOUR"), -1);
    EXPECT_EQ(store.locateTag(99, u"SOUR"), -1);
    EXPECT_EQ(store.locateTag(0, u"CHAR"), 4);
    EXPECT_EQ(store.locateAllTags(6, u"NOTE"), (QList<int>{17, 18}));
    EXPECT_EQ(store.locateAllTags(21, u"NOTE"), QList<int>());

    EXPECT_EQ(store.getTag(0, u"CHAR"), "ANSI"); // index 0 is a start like any other
    EXPECT_EQ(store.getTag(5, u"NAME"), "");     // an empty line is none
    EXPECT_EQ(store.getTag(6, u"NAME"), "John /Smith/");
    EXPECT_EQ(store.getTag(30, u"HUSB"), "I1");
    EXPECT_EQ(store.getTagValue(7), "John /Smith/");
    EXPECT_EQ(store.getTagValue(6), "I1");
    EXPECT_EQ(store.getTagValue(-1), "");
    EXPECT_EQ(store.getTagType(7), "NAME");
    EXPECT_EQ(store.getTagType(5), "");
}

// The one-walk search finds for each tag the line getTag reads: the first direct child, not a deeper
// line, and none past the structure's end or below an empty line.
TEST_F(LineStoreNavigation, LocateFirstTagsMatchesOneTagSearches)
{
    static constexpr QStringView tags[] = {u"PLAC", u"DATE", u"SOUR", u"NOTE", u"XYZ"};
    for (const int from : {0, 5, 6, 8, 10, 30, 41, 99}) {
        int found[5];
        store.locateFirstTags(from, tags, found);
        for (size_t t = 0; t < 5; ++t) {
            const int expected = store.view(from).isEmpty() ? -1 : store.locateTag(from, tags[t]);
            EXPECT_EQ(found[t], expected) << "from " << from << " tag " << tags[t].toString().toStdString();
            EXPECT_EQ(found[t] >= 0 ? store.valueAfterTag(found[t], tags[t]) : QString(), store.getTag(from, tags[t]));
        }
    }
}

TEST_F(LineStoreNavigation, ContinuationsAndSiblings)
{
    EXPECT_EQ(store.readTagCONT(18), "Firstpart\r\nSecond");
    EXPECT_EQ(store.getTagCONT(6, u"NOTE"), "N1");
    EXPECT_EQ(store.getTagCONT(6, u"XYZ"), "");
    EXPECT_EQ(store.readTagCONT(0), "");
    EXPECT_EQ(store.readTagCONT(12), "p. 4more");

    struct Row {
        int from, next;
    };
    for (const Row row : {Row{7, 8}, Row{9, 10}, Row{10, 15}, Row{15, -1}, Row{18, -1}, Row{5, -1}, Row{42, -1}}) {
        SCOPED_TRACE(row.from);
        EXPECT_EQ(store.nextTagAtThisLevel(row.from), row.next);
    }
}

TEST_F(LineStoreNavigation, NotesAndSources)
{
    // The text on the record's own line is the note's first line, not to be dropped.
    EXPECT_EQ(store.extractNOTElocation(17), 35);
    EXPECT_EQ(store.extractNOTErecord(17), "Text here\r\nmore");
    EXPECT_EQ(store.extractNOTElocation(18), 18);
    EXPECT_EQ(store.extractNOTErecord(18), "Firstpart\r\nSecond");
    EXPECT_EQ(store.extractNOTElocation(7), -1);
    EXPECT_EQ(store.extractNOTElocation(0), -1);
    EXPECT_EQ(store.extractSOURlocation(10), 38);
    EXPECT_EQ(store.extractSOURlocation(9), -1);

    EXPECT_EQ(store.selectiveSOURCErecord(10, {}), "2 JAN 1900\r\np. 4more\r\ncited");
    EXPECT_EQ(store.selectiveSOURCErecord(10, {"PAGE=Page: ", "DATE="}), "2 JAN 1900\r\nPage: p. 4more");
    EXPECT_EQ(store.selectiveSOURCErecord(10, {"NOTE"}), "");
    EXPECT_EQ(store.selectiveSOURCErecord(38, {"TITL=Title: "}), "Title: Parish <book> & \"register\"");
    EXPECT_EQ(store.sourceProgram(), "Tellavine test ");
}

TEST_F(LineStoreNavigation, HtmlRendering)
{
    const QString family = store.extractFAMrecord("F1");
    EXPECT_TRUE(family.startsWith("<b>&nbsp;<font color=\"#666666\">FAM</font>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<font color=\"maroon\">F1"));
    EXPECT_TRUE(family.contains("<A HREF=\"INDI-I1\">I1</A>&nbsp;&nbsp;&nbsp;&nbsp; <font color=\"maroon\">(John Smith)</font>"))
        << qPrintable(family);
    EXPECT_TRUE(family.contains("<A HREF=\"INDI-I3\">I3</A>&nbsp;&nbsp;&nbsp;&nbsp; <font color=\"maroon\">(Kid)</font>"));
    const QString person = store.extractINDIrecord("I1");
    EXPECT_TRUE(person.contains("<A HREF=\"FAM-F1\">F1</A>&nbsp;&nbsp;&nbsp;&nbsp; <font color=\"maroon\">(John x Mary)</font>"));
    EXPECT_TRUE(person.contains("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;more&nbsp;<br>")); // CONC at level 4
    EXPECT_TRUE(person.contains("<font color=\"#666666\">NAME</font>&nbsp;&nbsp; &nbsp;John /Smith/&nbsp;<br>"));
    EXPECT_TRUE(store.extractINDIrecord("I3").contains("(John + Mary)"));
    EXPECT_EQ(store.extractINDIrecord("I99"), "");
    // Text from the file is escaped; an entity the store holds stays.
    EXPECT_TRUE(store.extractRecord(38).contains("Parish &lt;book&gt; &amp; &quot;register&quot;"));
    const QString header = store.extractHeader();
    EXPECT_TRUE(header.contains("CHAR"));
    EXPECT_FALSE(header.contains("John"));
}

TEST_F(LineStoreNavigation, SaveWritesUtf8WithPointers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.ged");
    store.setLine(7, u"1 NAME J\u00F8hn /Smith/"_qs);
    ASSERT_TRUE(store.SaveFormattedToFile(path).ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF" "0 HEAD\r\n1 SOUR Tellavine test (with Tellavine mods)\r\n"));
    const QString text = QString::fromUtf8(bytes);
    for (const char *expected : {"\r\n1 CHAR UTF-8\r\n", "\r\n0 @I1@ INDI\r\n", "\r\n1 NAME J\xC3\xB8hn /Smith/\r\n", "\r\n1 FAMS @F1@\r\n",
                                 "\r\n2 SOUR @S1@\r\n", "\r\n1 NOTE @N1@\r\n", "\r\n1 CHIL @I3@\r\n", "\r\n0 @N1@ NOTE Text here\r\n",
                                 "\r\n4 CONC more\r\n", "\r\n0 TRLR\r\n", "\r\n1 DATE 1 JAN 2020 (KQ mods: "}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(bytes.contains(expected));
    }
    EXPECT_FALSE(bytes.contains("CHAR ANSI"));
    EXPECT_FALSE(bytes.contains("\r\n\r\n"));

    // Reading the written file gives the same store, apart from the header's marks.
    Tgedcom again;
    RecordingGedcomMessages messages;
    const auto r = GedcomFileLoader::readIntoStore(path, again, messages);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().characterSet, 6);
    ASSERT_EQ(again.count(), store.count());
    for (int i = 5; i < store.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again.line(i), i == 7 ? u"1 NAME  J\u00F8hn /Smith/"_qs : store.line(i));
    }
}

TEST(LineStore, LinesAcrossBlocksGluingAndEdits)
{
    Tgedcom store;
    // Enough text for several blocks, with lines of varying length, empty lines, lines of characters
    // beyond Latin-1 (kept as UTF-16) between Latin-1 ones, so both kinds meet at odd and even places.
    QStringList expected;
    for (int i = 0; i < 100000; ++i) {
        QString line = i % 7 == 0 ? QString() : QString("1 NOTE  %1 ").arg(i) + QString(i % 97, QLatin1Char('x'));
        if (i % 5 == 1)
            line += u"é";
        if (i % 11 == 2)
            line += QString(i % 3 + 1, QChar(u'Ж'));
        store.append(line);
        expected << line;
    }
    ASSERT_GT(store.textBytes(), 4 << 20);
    // Squeezing gives back the last block's unused end; what follows is written there again.
    store.squeeze();
    // Gluing onto the last line until it has to move to a block of its own, then past a block; a
    // piece beyond Latin-1 turns the glued line into UTF-16 on the way.
    QString last = expected.back();
    for (int i = 0; i < 300; ++i) {
        const QString piece = i == 150 ? QStringLiteral("\u20AC") : QString(5000, QChar(u'a' + i % 26));
        store.appendToLast(piece);
        last += QLatin1Char(' ') + piece;
    }
    expected.back() = last;
    store.setLine(3, "edited");
    expected[3] = "edited";
    store.append(QString(1 << 21, QLatin1Char('z')));
    expected << QString(1 << 21, QLatin1Char('z'));
    store.append(u"after \u20AC");
    expected << u"after \u20AC"_qs;
    store.appendToLast(u"glued");
    expected.back() += " glued";
    store.append(u"0 INDI  caf\u00E9");
    expected << u"0 INDI  caf\u00E9"_qs;
    store.appendToLast(u"\u0416");
    expected.back() += u" \u0416";
    ASSERT_EQ(store.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        if (store.line(i) != expected[i]) {
            ADD_FAILURE() << "line " << i;
            break;
        }
    }
    EXPECT_EQ(store.line(-1), "");
    EXPECT_EQ(store.line(store.count()), "");
    store.clear();
    EXPECT_EQ(store.count(), 0);
}

// A line that fills its block to the last byte keeps its text whatever comes after it: a line too long
// for any block, an empty line, a short one (Latin-1 or UTF-16), and after those more lines.
TEST(LineStore, ALineThatFillsItsBlockKeepsItsText)
{
    const QString full(1 << 21, QLatin1Char('a')); // the size of a store block
    const QString nexts[] = {QString(3'000'000, QLatin1Char('b')), QString(), QStringLiteral("1 NOTE x"),
                             QStringLiteral("1 NOTE \u0416")};
    for (const QString &next : nexts) {
        SCOPED_TRACE(next.size());
        for (const bool twoFull : {false, true}) { // the block number odd or even
            Tgedcom store;
            QStringList expected{QStringLiteral("0 HEAD")};
            if (twoFull)
                expected << full;
            expected << full << next << QStringLiteral("0 TRLR") << QString();
            for (const QString &line : expected)
                store.append(line);
            ASSERT_EQ(store.count(), expected.size());
            for (int i = 0; i < expected.size(); ++i)
                EXPECT_EQ(store.line(i), expected[i]) << "line " << i;
        }
    }
}

// A file whose characters all fit in one byte takes one byte a character in the store, not two.
TEST(LineStore, Latin1TextTakesOneByteACharacter)
{
    Tgedcom store;
    qint64 characters = 0;
    for (int i = 0; i < 100000; ++i) {
        const QString line = QString("2 PLAC  M\u00FCnchen %1 ").arg(i) + QString(40, QLatin1Char('y'));
        store.append(line);
        characters += line.size();
    }
    EXPECT_LT(store.textBytes(), characters + (2 << 21));
    EXPECT_TRUE(store.view(5).isLatin1());
    EXPECT_EQ(store.line(5), QString("2 PLAC  M\u00FCnchen 5 ") + QString(40, QLatin1Char('y')));
}

// A view of either kind answers alike: trimmed as QStringView trims, found characters found.
TEST(LineStore, ViewsOfBothKindsAnswerAlike)
{
    Tgedcom store;
    store.append(u"1 NOTE \u00A0 caf\u00E9 au lait \t");
    store.append(u"1 NOTE \u00A0 \u0416uk au lait \t");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString text = store.line(i);
        const StoreLineView view = store.view(i);
        EXPECT_EQ(view.isLatin1(), i == 0);
        EXPECT_EQ(view.mid(6).trimmed().toString(), QStringView(text).mid(6).trimmed().toString());
        EXPECT_EQ(view.indexOf(QLatin1Char('a'), 8), text.indexOf(QLatin1Char('a'), 8));
        EXPECT_TRUE(view.mid(7).trimmed().contains(u' '));
        EXPECT_FALSE(view.contains(u'x'));
        EXPECT_TRUE(view.startsWith(QLatin1String("1 NOTE")));
        EXPECT_TRUE(GedcomLine::storedTag(view) == QLatin1String("NOTE"));
    }
}

// Text beyond the store's limit is refused with LineStoreFull, never recorded at a wrong place: the
// lines before stay as they were. The limit is lowered here to two blocks (4 MB).
TEST(LineStore, TextBeyondTheLimitIsRefused)
{
    Tgedcom store;
    store.setTextLimit(4 << 20);
    EXPECT_EQ(store.textLimit(), 4 << 20);
    const auto lineOf = [](int i) { return QString("1 NOTE  %1 ").arg(i) + QString(1000, QChar(u'a' + i % 26)); };
    int appended = 0;
    bool refused = false;
    try {
        for (; appended < 10000; ++appended) { // about 10 MB
            if (appended % 3 == 0)
                store.append(lineOf(appended) + QChar(0x0416));
            else
                store.appendNormalisedLatin1(1, "NOTE", "", lineOf(appended).mid(8).toLatin1());
        }
    } catch (const LineStoreFull &) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(store.count(), appended);
    EXPECT_GT(appended, 2000); // more than one block was filled
    EXPECT_LE(store.textBytes(), 4 << 20);
    for (int i = 0; i < appended; ++i)
        if (store.line(i) != lineOf(i) + (i % 3 == 0 ? u"\u0416"_qs : QString())) {
            ADD_FAILURE() << "line " << i;
            break;
        }
    store.clear(); // the limit stays
    EXPECT_EQ(store.textLimit(), 4 << 20);
}

// Reading a file too large for the store fails with a message naming the file and leaves the store
// empty.
TEST(LineStore, FileBeyondTheLimitIsNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.ged");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\n1 CHAR UTF-8\n");
    for (int i = 0; i < 4000; ++i)
        file.write(QByteArray("0 @N") + QByteArray::number(i) + "@ NOTE " + QByteArray(1000, 'n') + '\n');
    file.write("0 TRLR\n");
    file.close();
    Tgedcom store;
    store.setTextLimit(2 << 20);
    RecordingGedcomMessages messages;
    const auto read = GedcomFileLoader::readIntoStore(path, store, messages);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.error().contains("GedcomTooLarge")) << qPrintable(read.error());
    EXPECT_TRUE(read.error().contains(path));
    EXPECT_EQ(store.count(), 0);
}
