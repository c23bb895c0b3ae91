/*
 * Tests GedcomFileLoader::readIntoStore, which reads a file into a Tgedcom store, records messages
 * and returns a load summary. loadBytes writes the given bytes to a temporary file and returns the
 * store, messages and summary together. The tests check the normalised lines with empty separator
 * lines, broken lines glued onto the line before and reported, UTF-8 decoding and which stored
 * lines stay one byte per character, the corrupt-line report across a block boundary, lines ending
 * inside their level or xref, the character set chosen from the byte-order mark and the CHAR line,
 * NUL bytes, files without a trailer, and a missing file.
 */
#include "gedcom/gedcom_file_loader.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/line_store.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

struct Loaded {
    Tgedcom store;
    RecordingGedcomMessages messages;
    GedcomLoadSummary summary;
    QStringList lines() const
    {
        QStringList l;
        for (int i = 0; i < store.count(); ++i)
            l << store.line(i);
        return l;
    }
};

// EXPECT rather than ASSERT is used because gtest's ASSERT macros only work in functions returning
// void. The summary stays default-built when the read fails, and the temporary directory is
// removed on return, after the read.
std::unique_ptr<Loaded> loadBytes(const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ged");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    auto loaded = std::make_unique<Loaded>();
    auto r = GedcomFileLoader::readIntoStore(path, loaded->store, loaded->messages);
    EXPECT_TRUE(r.ok()) << qPrintable(r.error());
    if (r)
        loaded->summary = r.value();
    return loaded;
}

// Encodes the text as UTF-16 in the chosen byte order, with a byte-order mark in front.
QByteArray utf16(const QString &text, bool little)
{
    QStringEncoder enc(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                       QStringConverter::Flag::WriteBom);
    return enc.encode(text);
}

} // namespace

TEST(GedcomReader, StoresNormalisedLinesWithRecordSeparators)
{
    // The input mixes CR LF, LF and lone CR endings, and has leading blank lines, trailing blanks,
    // a level-12 line and a record after TRLR.
    auto l = loadBytes("\r\n  \r\n0 HEAD\r\n1 SOUR Prog\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Ann /Lee/  \r\n"
                       "1 FAMS @F1@\r\n\r\n   \r\n1 NOTE keep  \r\n2 CONC   more\r\n12 NOTE deep\r\n"
                       "0 @F1@ FAM\n1 HUSB @I1@\r0 TRLR\r\n0 @I9@ INDI\r\n");
    // Leading and inner empty lines are dropped, an empty line is stored before each level-0
    // record after HEAD, NAME loses its trailing blanks while NOTE keeps them, CONC loses its
    // leading blanks, and nothing after TRLR is stored.
    const QStringList expected = {"0 HEAD", "1 SOUR  Prog", "1 CHAR  ANSI", "", "0 INDI I1 ",
                                  "1 NAME  Ann /Lee/", "1 FAMS  F1", "1 NOTE  keep  ", "2 CONC  more",
                                  "< NOTE  deep", "", "0 FAM F1 ", "1 HUSB  I1", "", "0 TRLR  "};
    EXPECT_EQ(l->lines(), expected);
    // CHAR ANSI gives character set code 2, the same as in the character set table further down.
    EXPECT_EQ(l->summary.characterSet, 2);
    // The source program is kept in capitals.
    EXPECT_EQ(l->summary.sourceProgram, "PROG");
    EXPECT_TRUE(l->messages.errors.isEmpty());
}

TEST(GedcomReader, BrokenLinesAreGluedAndReported)
{
    // "second half" and "x" have no level, so each is glued onto the line before with a blank. The
    // empty line between them is skipped but still counted. "100 BAD" has too large a level and is
    // glued onto the SEX line.
    auto l = loadBytes("0 HEAD\n0 @I1@ INDI\n1 NOTE first half\nsecond half\n\nx\n1 SEX M\n100 BAD\n0 TRLR\n");
    // Index 3 follows from HEAD at 0, the separator at 1 and the INDI line at 2.
    EXPECT_EQ(l->store.line(3), "1 NOTE  first half second half x");
    EXPECT_EQ(l->store.line(4), "1 SEX  M 100 BAD");
    ASSERT_EQ(l->messages.errors.size(), 3);
    EXPECT_EQ(l->summary.corruptLines, 3);
    // Line counter (empty lines count), position, the line, the last record, the line before.
    EXPECT_TRUE(l->messages.errors[0].startsWith("[GedcomCorrupt 4 3 second half]")) << qPrintable(l->messages.errors[0]);
    EXPECT_TRUE(l->messages.errors[0].contains("PrevINDIrec")) ;
    EXPECT_TRUE(l->messages.errors[0].contains(" I1&nbsp;<br>"));
    EXPECT_TRUE(l->messages.errors[0].endsWith("1 NOTE first half"));
    EXPECT_TRUE(l->messages.errors[1].startsWith("[GedcomCorrupt 6 "));
    EXPECT_TRUE(l->messages.errors[2].startsWith("[GedcomCorrupt 8 4 100 BAD]"));
}

TEST(GedcomReader, Utf8LinesAreStoredAsTheirDecodedText)
{
    // Lines whose characters all fit in one byte are kept as such; the others as they decode.
    struct Row {
        const char *name;
        QByteArray line;
        QString stored;
        bool oneByte;
    };
    const Row rows[] = {
        {"Latin-1 value", "1 NOTE caf\xC3\xA9 \xC2\xA0x \xC3\xBF", QString::fromUtf8("1 NOTE  caf\xC3\xA9 \xC2\xA0x \xC3\xBF"), true},
        {"Latin-1 xref, small tag", "1 @N\xC3\xA9" "1@ note z", QString::fromUtf8("1 NOTE N\xC3\xA9" "1 z"), true},
        {"C1 control kept", "1 NOTE a\xC2\x85", QString::fromUtf8("1 NOTE  a\xC2\x85"), true},
        {"tag beyond ASCII in capitals by the full rules", "1 _stra\xC3\x9F\xC3\xA9 x",
         "1 " + QString::fromUtf8("_stra\xC3\x9F\xC3\xA9").toUpper() + "  x", true},
        {"beyond Latin-1", "1 NOTE \xC5\x81\xC3\xB3" "d\xC5\xBA", QString::fromUtf8("1 NOTE  \xC5\x81\xC3\xB3" "d\xC5\xBA"), false},
        {"broken sequence", "1 NOTE a\xC3(b\xC3", QString::fromUtf8("1 NOTE  a\xEF\xBF\xBD(b\xEF\xBF\xBD"), false},
        {"tab", "1 NOTE a\tb\xC3\xA9", QString::fromUtf8("1 NOTE  a b\xC3\xA9"), true},
        {"tab among the first eight bytes", "1 NOTE\tab cdefgh\xC3\xA9", QString::fromUtf8("1 NOTE  ab cdefgh\xC3\xA9"), true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The store then holds HEAD, CHAR, a separator, the NOTE record, the tested line, a
        // separator and TRLR, which is 7 lines with the tested line at index 4.
        auto l = loadBytes("0 HEAD\n1 CHAR UTF-8\n0 @N1@ NOTE\n" + row.line + "\n0 TRLR\n");
        ASSERT_EQ(l->store.count(), 7);
        EXPECT_EQ(l->store.line(4), row.stored);
        // The stored line is one byte per character only when every decoded character fits in
        // Latin-1. Broken sequences become U+FFFD, which does not fit.
        EXPECT_EQ(l->store.view(4).isLatin1(), row.oneByte);
        EXPECT_TRUE(l->messages.errors.isEmpty());
    }
}

TEST(GedcomReader, CorruptLineReportShowsTheLineBeforeAsRead)
{
    // The line before a broken one is shown as it was read, whether it was plain ASCII or had to be
    // decoded, also when the broken line runs across the end of the first block of the file read
    // (1 MiB), so that reading it moved the rest of the file's bytes, or when several blocks of
    // empty lines lie between the two.
    struct Row {
        const char *name;
        QByteArray previous;
        QString shown;
        QByteArray gap = "\n";
    };
    const Row rows[] = {
        {"plain", "1  CONT  spaced   out", "1  CONT  spaced   out"},
        {"decoded", "1 CONT caf\xC3\xA9 \xC5\x82\xC3\xB3" "d\xC5\xBA", QString::fromUtf8("1 CONT caf\xC3\xA9 \xC5\x82\xC3\xB3" "d\xC5\xBA")},
        {"decoded to one byte a character", "1 CONT caf\xC3\xA9", QString::fromUtf8("1 CONT caf\xC3\xA9")},
        {"plain, blocks of empty lines after it", "1 CONT far back", "1 CONT far back", QByteArray(3 << 20, '\n')},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The broken line starts 3 bytes before the 1 MiB mark, so reading it crosses the first
        // block. previousStart is placed so that the previous line and its newline end exactly
        // where the broken line starts.
        const qsizetype brokenStart = (1 << 20) - 3;
        const qsizetype previousStart = brokenStart - row.previous.size() - 1;
        QByteArray bytes = "0 HEAD\n1 CHAR UTF-8\n0 @N1@ NOTE\n";
        const QByteArray note = "1 CONT " + QByteArray(90, 'n') + "\n";
        // Filler lines of 97 bytes are added while there is still room, stopping short of
        // previousStart.
        while (bytes.size() + note.size() + 20 < previousStart)
            bytes += note;
        // "1 CONT " plus n letters plus a newline is 8 + n bytes, so n = previousStart - size - 8
        // lands exactly on previousStart.
        bytes += "1 CONT " + QByteArray(previousStart - bytes.size() - 8, 'p') + "\n";
        ASSERT_EQ(bytes.size(), previousStart);
        auto l = loadBytes(bytes + row.previous + row.gap + "broken\n0 TRLR\n");
        ASSERT_EQ(l->messages.errors.size(), 1);
        EXPECT_TRUE(l->messages.errors[0].startsWith("[GedcomCorrupt ")) << qPrintable(l->messages.errors[0]);
        // The report must end with the line before exactly as read, its spacing kept and its
        // characters decoded.
        EXPECT_TRUE(l->messages.errors[0].endsWith("[PrevLine %1 %2 %3] " + row.shown)) << qPrintable(l->messages.errors[0]);
    }
}

TEST(GedcomReader, LineEndingInsideItsLevelOrXrefStaysInsideTheLine)
{
    // The last line ends right after a two-digit level, or inside an "@" that is never closed; the
    // byte after the line must not become part of what is stored.
    struct Row {
        const char *name;
        QByteArray bytes;
        QString stored;
    };
    const Row rows[] = {
        {"unclosed xref", "0 HEAD\n1 @X", "1  X "},
        {"two-digit level alone", "0 HEAD\n10", ":   "},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto l = loadBytes(row.bytes);
        // Neither line is level 0, so no separator line is added: HEAD plus the tested line make
        // 2.
        EXPECT_EQ(l->store.count(), 2);
        EXPECT_EQ(l->store.line(1), row.stored);
    }
}

TEST(GedcomReader, CharacterSetFromMarkAndHeader)
{
    const QString body = u"0 HEAD\r\n1 CHAR %1\r\n0 @I1@ INDI\r\n1 NAME J\u00F6rg /M\u00FCller/\r\n0 TRLR\r\n"_qs;
    const QString withoutChar = u"0 HEAD\r\n1 SOUR X\r\n0 @I1@ INDI\r\n1 NAME J\u00F6rg /M\u00FCller/\r\n0 TRLR\r\n"_qs;
    const QString name = u"1 NAME  J\u00F6rg /M\u00FCller/"_qs;
    const QByteArray bom("\xEF\xBB\xBF");
    struct Row {
        const char *name;
        QByteArray bytes;
        int code;
        QString storedName;
    };
    // Codes seen here: 0 Windows-1252, 1 ANSEL, 2 ANSI, 4 ISO-8859, 5 IBM PC, 6 UTF-8, 7 UTF-16. A
    // UTF-8 mark beats a missing or unknown CHAR but not CHAR ANSI, and the UTF-16 mark beats any
    // CHAR.
    const Row rows[] = {
        {"UTF-8 mark and CHAR UTF-8", bom + body.arg("UTF-8").toUtf8(), 6, name},
        {"UTF-8 mark without CHAR", bom + withoutChar.toUtf8(), 6, name},
        {"UTF-8 mark with an unknown CHAR", bom + body.arg("IBM PC").toUtf8(), 6, name},
        {"UTF-8 mark, CHAR ANSI wins", bom + body.arg("ANSI").toUtf8(), 2,
         QString::fromLatin1(("1 NAME  " + QString(u"J\u00F6rg /M\u00FCller/"_qs).toUtf8()))},
        {"no mark, no CHAR: Windows-1252", withoutChar.toLatin1(), 0, name},
        {"ISO 8859 with references", body.arg("ISO-8859-1").toLatin1().replace("\xF6", "&ouml;"), 4, name},
        {"UTF-16 LE, CHAR ANSEL ignored", utf16(body.arg("ANSEL"), true), 7, name},
        {"UTF-16 BE", utf16(body.arg("UNICODE"), false), 7, name},
        {"IBM PC", body.arg("IBMPC").toLatin1().replace("\xF6", "\x94").replace("\xFC", "\x81"), 5, name},
        {"ANSEL", body.arg("ANSEL").toLatin1().replace("\xF6", "\xE8o").replace("\xFC", "\xE8u"), 1, name},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto l = loadBytes(row.bytes);
        EXPECT_EQ(l->summary.characterSet, row.code);
        EXPECT_EQ(l->store.line(4), row.storedName);
        // Each of these loads records exactly one message.
        ASSERT_EQ(l->messages.messages.size(), 1);
    }
}

TEST(GedcomReader, NulIsReplacedAndReportedButTheLineIsNotCut)
{
    QByteArray longValue(400, 'x');
    // A NUL far into the value must not end the line at that byte.
    longValue[300] = '\0';
    auto l = loadBytes("0 HEAD\n1 CHAR ASCII\n0 @I1@ INDI\n1 NOTE " + longValue + "\n0 TRLR\n");
    const QString note = l->store.line(4);
    // The stored line keeps all 400 characters after the 8-character "1 NOTE  " prefix, with '?'
    // where the NUL was.
    EXPECT_EQ(note.size(), 8 + 400);
    EXPECT_EQ(note[8 + 300], QLatin1Char('?'));
    ASSERT_EQ(l->messages.errors.size(), 1);
    EXPECT_TRUE(l->messages.errors[0].contains(" *** + more***"));
    // The position is 308 because "1 NOTE " is 7 bytes and the NUL is byte 300 of the value,
    // counting from 1. The report shortens the long line with " *** + more***".
    EXPECT_TRUE(l->messages.errors[0].startsWith("[GedcomCorrupt 4 308 "));
}

TEST(GedcomReader, EndOfFileWithoutTrailer)
{
    auto l = loadBytes("0 HEAD\n0 @N1@ NOTE\n1 CONT last line\n\n\n");
    // HEAD, a separator, the NOTE record and its CONT line make 4 lines. The trailing empty lines
    // add none.
    EXPECT_EQ(l->store.count(), 4);
    // The store's last line is read like any other.
    EXPECT_EQ(l->store.readTagCONT(2), "N1 \r\nlast line"); // a stored record line gives its ID as value
    // With an empty selection the record gives its CONT text without its ID.
    EXPECT_EQ(l->store.selectiveSOURCErecord(2, {}), "\r\nlast line");
    auto empty = loadBytes("");
    // Even an empty file gives a store of one line.
    EXPECT_EQ(empty->store.count(), 1);
}

TEST(GedcomReader, MissingFileFails)
{
    Tgedcom store;
    RecordingGedcomMessages messages;
    const auto r = GedcomFileLoader::readIntoStore("/nonexistent/x.ged", store, messages);
    ASSERT_FALSE(r.ok());
    // The error names the path that could not be read.
    EXPECT_TRUE(r.error().contains("/nonexistent/x.ged"));
}
