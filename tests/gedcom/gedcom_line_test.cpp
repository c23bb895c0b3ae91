/*
 * Tests the GEDCOM line splitter and the stored form that the line store keeps. ParseLine splits a
 * line into level, xref, tag and value, and returns 0 for a sound line or a nonzero position for a
 * broken one. normalise writes the stored form, which ParseLine reads back with LineForm::Stored.
 * splitLine gives start and length spans for each part, over bytes or over UTF-16 text, and
 * normalisePrintableLine splits and writes the stored form in one pass, returning -1 for lines it
 * leaves to the split. The tests use a table of file lines, a round trip of every level from 0 to
 * 99, bounds checks on the spans, and a comparison of the one-pass write with split plus
 * normalise.
 */
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_line_split.h"

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ParseLine, FileLines)
{
    // One file line with its expected parts. In the stored form the level is one character, the
    // tag is in capitals and two blanks come before the value; a record line becomes tag, ID and a
    // trailing blank.
    struct Row {
        const char *name;
        QString raw;
        int corruptAt; // 0: sound
        int level;
        QString xref, tag, value, stored;
    };
    // The stored level character is '0' plus the level: 12 gives '<' (60) and 99 gives character
    // 147.
    const Row rows[] = {
        {"record", "0 @I12@ INDI", 0, 0, "I12", "INDI", "", "0 INDI I12 "},
        {"pointer", "1 FAMC @F3@", 0, 1, "", "FAMC", "F3", "1 FAMC  F3"},
        {"value", "1 NAME John /Smith/   ", 0, 1, "", "NAME", "John /Smith/", "1 NAME  John /Smith/"},
        {"lower-case tag", "2 date 1 JAN 1900", 0, 2, "", "DATE", "1 JAN 1900", "2 DATE  1 JAN 1900"},
        {"note keeps trailing blanks", "1 NOTE text  ", 0, 1, "", "NOTE", "text  ", "1 NOTE  text  "},
        {"conc keeps trailing, drops leading", "2 CONC   part  ", 0, 2, "", "CONC", "part  ", "2 CONC  part  "},
        {"cont", "2 CONT", 0, 2, "", "CONT", "", "2 CONT  "},
        {"level 12 gets '<'", "12 NOTE x", 0, 12, "", "NOTE", "x", "< NOTE  x"},
        {"level 99", "99 X y", 0, 99, "", "X", "y", QString(QChar(char16_t(147))) + " X  y"},
        {"level 100 corrupt", "100 NOTE x", 4, -1, "", "", "", ""},
        {"letter first corrupt", "A broken line", 3, -1, "", "", "", ""},
        {"one character corrupt", "1", 1, -1, "", "", "", ""},
        {"pointer without closing @", "1 HUSB @I1", 0, 1, "", "HUSB", "I1", "1 HUSB  I1"},
        {"lone @ value", "1 NOTE @", 0, 1, "", "NOTE", "", "1 NOTE  "},
        // An escape is text: the split keeps it whole, so it is written back as read.
        {"calendar escape", "2 DATE @#DJULIAN@ 1700", 0, 2, "", "DATE", "@#DJULIAN@ 1700", "2 DATE  @#DJULIAN@ 1700"},
        {"escape inside a range", "2 DATE @#DFRENCH R@ 1 VEND 11", 0, 2, "", "DATE", "@#DFRENCH R@ 1 VEND 11",
         "2 DATE  @#DFRENCH R@ 1 VEND 11"},
        {"record with value", "0 @N1@ NOTE Text here", 0, 0, "N1", "NOTE", "Text here", "0 NOTE N1 Text here"},
        {"blanks between parts", "1   SEX    M", 0, 1, "", "SEX", "M", "1 SEX  M"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Rgedcom_line line;
        // A broken line must return its position and leave the level at -1 and every part empty.
        EXPECT_EQ(GedcomLine::ParseLine(row.raw, line), row.corruptAt);
        EXPECT_EQ(line.level, row.level);
        EXPECT_EQ(line.xref_id.toString(), row.xref);
        EXPECT_EQ(line.tag.toString(), row.tag);
        EXPECT_EQ(line.line_value.toString(), row.value);
        // Only sound lines have a stored form to check.
        if (row.corruptAt == 0) {
            QString stored;
            GedcomLine::normalise(line, stored);
            EXPECT_EQ(stored, row.stored);
        }
    }
}

TEST(ParseLine, StoredLinesRoundTripEveryLevel)
{
    // Every level the store writes re-parses to the same level, tag and value; a stored record line
    // gives its ID as the start of the value.
    for (int level = 0; level <= 99; ++level) {
        SCOPED_TRACE(level);
        Rgedcom_line in;
        in.level = level;
        in.tag = u"NOTE";
        in.line_value = u"a b ";
        QString stored;
        GedcomLine::normalise(in, stored);
        Rgedcom_line out;
        // Reads the stored text as a stored line, not a file line, so the one-character level is
        // understood.
        ASSERT_EQ(GedcomLine::ParseLine(stored, out, GedcomLine::LineForm::Stored), 0);
        EXPECT_EQ(out.level, level);
        EXPECT_EQ(out.tag.toString(), "NOTE");
        EXPECT_EQ(out.line_value.toString(), "a b ");
        // storedLevel and storedTag read the stored string directly, and they must agree with a
        // full parse.
        EXPECT_EQ(GedcomLine::storedLevel(stored), level);
        EXPECT_EQ(GedcomLine::storedTag(stored).toString(), "NOTE");
    }
    Rgedcom_line out;
    // As a stored line the record's ID is the value, with the trailing blank dropped, and the xref
    // stays empty.
    GedcomLine::ParseLine(u"0 INDI I12 ", out, GedcomLine::LineForm::Stored);
    EXPECT_EQ(out.xref_id.toString(), "");
    EXPECT_EQ(out.line_value.toString(), "I12");
}

TEST(ParseLine, EverySpanLiesInsideTheLine)
{
    // Lines that end right after their level or inside an unclosed "@": no part may reach past the
    // line's last character, on the byte path and on the text path alike.
    const char *const lines[] = {"10", "1 @X", "1 @", "1 @@", "10 @X", "99", "1 ", "1  @X@", "2 @X@ ",
                                 "1 @X@ TAG", "1 TAG @", "1 TAG @@", "0 @", "12 @a b", "1 TAG @VOID", "1 TAG @@@"};
    // Both file forms are checked, since version 7 treats "@" differently.
    for (const GedcomLine::LineForm form : {GedcomLine::LineForm::File, GedcomLine::LineForm::File7})
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        const QByteArray bytes(line);
        GedcomLine::LineSpans s;
        // A nonzero result marks the line as broken, and its spans are not checked.
        if (GedcomLine::splitLine(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), form, s) != 0)
            continue;
        for (auto [start, length] : {std::pair{s.xref, s.xrefLength}, std::pair{s.tag, s.tagLength},
                                     std::pair{s.value, s.valueLength}}) {
            EXPECT_GE(start, 0);
            EXPECT_GE(length, 0);
            EXPECT_LE(start + length, bytes.size());
        }
        // fromLatin1 gives one UTF-16 unit per byte, so offsets on the text path must match those
        // on the byte path.
        const QString text = QString::fromLatin1(bytes);
        GedcomLine::LineSpans t;
        GedcomLine::splitLine(text.utf16(), text.size(), form, t);
        EXPECT_EQ(t.tag + t.tagLength, s.tag + s.tagLength);
        EXPECT_EQ(t.value + t.valueLength, s.value + s.valueLength);
    }
}

TEST(ParseLine, OnePassWriteAgreesWithTheSplit)
{
    // The reader writes most lines into the store as it splits them; whatever it takes must come out
    // exactly as the split and the normalised form make it, and what it leaves must be left whole.
    const char *const lines[] = {
        "0 @I12@ INDI", "1 FAMC @F3@", "1 NAME John /Smith/   ", "2 date 1 JAN 1900", "1 NOTE text  ",
        "2 CONC   part  ", "2 cont", "2 Conc a ", "1 note b  ", "1 NOTES c  ", "1 CON d  ", "1 HUSB @I1",
        "1 NOTE @", "1 NOTE @@", "1 NOTE @@x@ ", "2 DATE @#DJULIAN@ 1700", "0 @N1@ NOTE Text here",
        "1   SEX    M", "1 TAG @", "1 TAG @VOID@", "1 TAG @VOID@  ", "1 TAG @VOIDX@", "0 @", "1 @X",
        "1 @", "1 @@", "1 @X@", "1 @X@ TAG", "2 @X@   TAG  v  ", "1  @X@", "1 ", "1 A", "1 _{|}~\x7F x",
        "1 PLAC caf\xE9  ", "1 caf\xE9 x", "12 NOTE deep", "1X TAG v", "A line", "1",
    };
    for (const GedcomLine::LineForm form : {GedcomLine::LineForm::File, GedcomLine::LineForm::File7})
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        const QByteArray bytes(line);
        const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
        // The output buffer is a few bytes longer than the input, since the stored form can add a
        // blank, e.g. "1 @X" becomes "1  X ".
        QByteArray out(bytes.size() + 4, '\0');
        GedcomLine::LineSpans s;
        const qsizetype length = GedcomLine::normalisePrintableLine(p, bytes.size(), form, out.data(), s);
        GedcomLine::LineSpans t;
        const int corrupt = GedcomLine::splitLine(p, bytes.size(), form, t);
        const QByteArrayView tag(bytes.constData() + t.tag, t.tagLength);
        // The one-pass write must decline with -1 when the line has fewer than two bytes, its
        // second byte is not a blank (a two-digit level or a letter), the split reports it broken,
        // or its tag has a byte of 0x80 or more. "12 NOTE deep" and "1 caf\xE9 x" are both
        // declined.
        const bool leftToSplit = bytes.size() < 2 || bytes[1] != ' ' || corrupt != 0
                                 || std::any_of(tag.begin(), tag.end(), [](char c) { return uchar(c) >= 0x80; });
        if (leftToSplit) {
            EXPECT_EQ(length, -1);
            continue;
        }
        Rgedcom_line split;
        split.level = t.level;
        // The reader puts tags in capitals, so the reference form does too; "date" must come out
        // as DATE.
        const QString upperTag = QString::fromLatin1(tag).toUpper();
        split.tag = upperTag;
        const QString text = QString::fromLatin1(bytes);
        split.xref_id = QStringView(text).mid(t.xref, t.xrefLength);
        split.line_value = QStringView(text).mid(t.value, t.valueLength);
        QString stored;
        GedcomLine::normalise(split, stored);
        ASSERT_GE(length, 0);
        // The one-pass bytes must equal what normalise writes from the split's parts, character
        // for character.
        EXPECT_EQ(QString::fromLatin1(out.left(length)), stored);
        EXPECT_EQ(s.level, t.level);
        EXPECT_EQ(s.tagLength, t.tagLength);
        EXPECT_EQ(s.xrefLength, t.xrefLength);
        EXPECT_EQ(s.valueLength, t.valueLength);
        EXPECT_EQ(s.lowerCaseTag, t.lowerCaseTag);
    }
}
