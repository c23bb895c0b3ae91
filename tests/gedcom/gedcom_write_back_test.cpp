#include "gedcom/gedcom_write_back.h"

#include "gedcom/gedcom_file_loader.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/line_store.h"

#include "gedcom/qstring_printer.h"
#include "file_size_limit.h"
#include "test_paths.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using GedcomWriteBack::Options;

struct Loaded {
    Tgedcom store;
    RecordingGedcomMessages messages;
};

void load(const QString &path, Loaded &loaded)
{
    ASSERT_TRUE(GedcomFileLoader::readIntoStore(path, loaded.store, loaded.messages)) << path.toStdString();
}

int indexOf(const Tgedcom &store, const QString &stored)
{
    for (int i = 0; i < store.count(); ++i)
        if (store.line(i) == stored)
            return i;
    return -1;
}

// The file's lines, split at CR, LF or CR LF with their line ends kept.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines << bytes.mid(start, i + 1 - start);
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

} // namespace

// Every corpus file and the bundled sample, read and written back untouched, is the same file byte
// for byte: UTF-8 with and without mark, ANSEL, IBM PC, ANSI, UTF-16 of either order, CR, LF and
// CR LF line ends, blank lines, lines broken inside their value, text after the trailer.
TEST(GedcomWriteBack, UntouchedFilesComeBackByteForByte)
{
    QStringList files{QStringLiteral(TELLAVINE_DATA_DIR "/samples/harrow-family.ged")};
    if (TestPaths::haveCorpus())
        for (const QString &name : QDir(TestPaths::corpus(QString())).entryList({"*.ged", "*.GED"}, QDir::Files))
            files << TestPaths::corpus(name);
    ASSERT_GE(files.size(), 1);
    QTemporaryDir dir;
    for (const QString &path : std::as_const(files)) {
        SCOPED_TRACE(path.toStdString());
        Loaded loaded;
        load(path, loaded);
        const QString target = dir.filePath(QFileInfo(path).fileName());
        const auto outcome = GedcomWriteBack::write(loaded.store, target, Options(), loaded.messages);
        ASSERT_TRUE(outcome.status.ok()) << outcome.status.error().toStdString();
        EXPECT_TRUE(TestPaths::fileBytes(target) == TestPaths::fileBytes(path));
    }
}

// An edit shows in the saved file on its own line, in the file's character set and line end; every
// other line is as read, and the file read is untouched.
TEST(GedcomWriteBack, AnEditChangesItsLineAndNothingElse)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray file;
        QString edited;      // the stored line that is changed ...
        QString replacement; // ... into this
        QByteArray written;  // the line as the saved file has it
    };
    const Case cases[] = {
        {"ANSI, CR LF", "0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME J\xF6rg /Bauer/\r\n1 BIRT\r\n2 PLAC Ulm\r\n0 TRLR\r\n",
         "2 PLAC  Ulm", QString::fromUtf8("2 PLAC  Köln"), "2 PLAC K\xF6ln\r\n"},
        {"ANSEL, LF, a letter with a diacritic", "0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME Ann /Roe/\n2 NOTE x\n0 TRLR\n",
         "1 NAME  Ann /Roe/", QString::fromUtf8("1 NAME  Anné /Roe/"), "1 NAME Ann\xE2" "e /Roe/\n"},
        {"UTF-8, CR, a pointer", "0 HEAD\r1 CHAR UTF-8\r0 @I1@ INDI\r1 FAMC @F1@\r0 @F1@ FAM\r0 @F2@ FAM\r0 TRLR\r",
         "1 FAMC  F1", "1 FAMC  F2", "1 FAMC @F2@\r"},
        {"a calendar escape typed into a date", "0 HEAD\n0 @I1@ INDI\n1 BIRT\n2 DATE 1700\n0 TRLR\n", "2 DATE  1700",
         "2 DATE  @#DJULIAN@ 2 FEB 1700", "2 DATE @#DJULIAN@ 2 FEB 1700\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = dir.filePath(QStringLiteral("in.ged"));
        ASSERT_TRUE(TestPaths::putFile(source, c.file));
        Loaded loaded;
        load(source, loaded);
        const int index = indexOf(loaded.store, c.edited);
        ASSERT_GE(index, 0);
        loaded.store.setLine(index, c.replacement);
        const QString target = dir.filePath(QStringLiteral("out.ged"));
        const auto outcome = GedcomWriteBack::write(loaded.store, target, Options(), loaded.messages);
        ASSERT_TRUE(outcome.status.ok()) << outcome.status.error().toStdString();
        const QList<QByteArray> before = linesOf(c.file), after = linesOf(TestPaths::fileBytes(target));
        ASSERT_EQ(before.size(), after.size());
        int differing = 0;
        for (qsizetype i = 0; i < before.size(); ++i)
            if (before[i] != after[i]) {
                ++differing;
                EXPECT_EQ(after[i], c.written);
            }
        EXPECT_EQ(differing, 1);
        EXPECT_EQ(TestPaths::fileBytes(source), c.file);
    }
}

// A calendar escape is read as text, so a file that holds one is written back as read even when
// the line is saved in another character set, and the date keeps its calendar in the store.
TEST(GedcomWriteBack, CalendarEscapeIsKeptAsRead)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("julian.ged"));
    ASSERT_TRUE(TestPaths::putFile(source, "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 BIRT\n2 DATE @#DJULIAN@ 29 FEB 1700\n"
                                           "1 DEAT\n2 DATE ABT @#DJULIAN@ 1750\n0 TRLR\n"));
    Loaded loaded;
    load(source, loaded);
    EXPECT_GE(indexOf(loaded.store, "2 DATE  @#DJULIAN@ 29 FEB 1700"), 0);
    EXPECT_GE(indexOf(loaded.store, "2 DATE  ABT @#DJULIAN@ 1750"), 0);
    Options utf8;
    utf8.utf8 = true;
    const QString target = dir.filePath(QStringLiteral("out.ged"));
    ASSERT_TRUE(GedcomWriteBack::write(loaded.store, target, utf8, loaded.messages).status.ok());
    EXPECT_TRUE(TestPaths::fileBytes(target).contains("\n2 DATE @#DJULIAN@ 29 FEB 1700\n"));
}

// In UTF-8 on request: the header's CHAR says so (its VERS goes), or is added where the header has
// none; every line keeps its text, read again from the new file.
TEST(GedcomWriteBack, ConvertsToUtf8OnRequest)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QString source;
    };
    QList<Case> cases{{"ANSI without CHAR", dir.filePath("nochar.ged")}};
    ASSERT_TRUE(TestPaths::putFile(cases[0].source, "0 HEAD\n1 SOUR X\n0 @I1@ INDI\n1 NAME J\xF6rg /Bauer/\n0 TRLR\n"));
    if (TestPaths::haveCorpus())
        for (const char *name : {"charset-ANSEL.GED", "555SAMPLE16LE.GED", "irish-kings-ansi.ged", "TGC55C.ged"})
            cases << Case{name, TestPaths::corpus(QLatin1String(name))};
    for (const Case &c : std::as_const(cases)) {
        SCOPED_TRACE(c.name);
        Loaded loaded;
        load(c.source, loaded);
        Options utf8;
        utf8.utf8 = true;
        const QString target = dir.filePath(QStringLiteral("utf8.ged"));
        const auto outcome = GedcomWriteBack::write(loaded.store, target, utf8, loaded.messages);
        ASSERT_TRUE(outcome.status.ok()) << outcome.status.error().toStdString();
        const QByteArray written = TestPaths::fileBytes(target);
        EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF"));
        Loaded again;
        const auto summary = GedcomFileLoader::readIntoStore(target, again.store, again.messages);
        ASSERT_TRUE(summary);
        EXPECT_EQ(summary.value().characterSetName, QStringLiteral("UTF-8"));
        // The same records. The header differs in its CHAR, and may differ in lines before CHAR: the
        // reader takes those before it knows the character set (an ANSEL "©" read as "Ã"), while
        // the new file has them decoded in the file's set.
        const auto records = [](const Tgedcom &store) {
            QStringList lines;
            int i = 0;
            while (i < store.count() && !store.line(i).isEmpty())
                ++i;
            for (; i < store.count(); ++i)
                lines << store.line(i);
            return lines;
        };
        // An ANSEL file's lines that the program holds with an entity or a "?" for a letter it
        // cannot show come back with the letter itself; every other line is the same.
        const QStringList before = records(loaded.store), after = records(again.store);
        if (summary.value().characterSetName != QLatin1String("ANSEL")
            && QLatin1String(c.name) != QLatin1String("charset-ANSEL.GED") && QLatin1String(c.name) != QLatin1String("TGC55C.ged")) {
            EXPECT_EQ(after, before);
            continue;
        }
        ASSERT_EQ(after.size(), before.size());
        int better = 0;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (after[i] == before[i])
                continue;
            ++better;
            static const QRegularExpression entity(QStringLiteral("&([A-Za-z]+|#[0-9]+);"));
            EXPECT_FALSE(after[i].contains(entity)) << after[i].toStdString();
        }
        EXPECT_GT(better, 0);
    }
}

// An ANSEL file in UTF-8: every special letter and every letter with a diacritic is the character
// itself, not the entity or "?" the program shows it by (Polish and Vietnamese letters, a macron,
// a sign, a diacritic over a letter Latin-1 lacks, two diacritics on one letter).
TEST(GedcomWriteBack, AnAnselFileInUtf8HasItsRealCharacters)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("ansel.ged"));
    ASSERT_TRUE(TestPaths::putFile(source, "0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME \xA1ukasz /W\xB3\xE2nsa/\n"
                                           "1 NOTE Nguy\xE3\xE4" "en \xBC \xE5" "A \xE9z \xC3 \xA7 \xF2\xE8" "a\n0 TRLR\n"));
    Loaded loaded;
    load(source, loaded);
    Options utf8;
    utf8.utf8 = true;
    const QString target = dir.filePath(QStringLiteral("utf8.ged"));
    const auto outcome = GedcomWriteBack::write(loaded.store, target, utf8, loaded.messages);
    ASSERT_TRUE(outcome.status.ok()) << outcome.status.error().toStdString();
    const QString written = QString::fromUtf8(TestPaths::fileBytes(target));
    EXPECT_TRUE(written.contains(QStringLiteral("1 NAME \u0141ukasz /W\u0111\u0144sa/\n"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("1 NOTE Nguy\u1EC5n \u01A1 \u0100 \u017E \u00A9 \u02B9 \u1EA1\u0308\n")))
        << written.toStdString();

    // A line edited in the program holds those letters as it shows them, as references: in UTF-8
    // they are the letters too (other text, "&amp;" typed by the user, stays as it is).
    int name = 0;
    while (name < loaded.store.count() && !loaded.store.line(name).startsWith(QLatin1String("1 NAME")))
        ++name;
    ASSERT_LT(name, loaded.store.count());
    loaded.store.setLine(name, QStringLiteral("1 NAME  &Lstrok;ucja &Bgrave; &#322; &amp; /W&dstrok;/"));
    ASSERT_TRUE(GedcomWriteBack::write(loaded.store, target, utf8, loaded.messages).status.ok());
    EXPECT_TRUE(QString::fromUtf8(TestPaths::fileBytes(target)).contains(QStringLiteral("1 NAME \u0141ucja B\u0300 \u0142 &amp; /W\u0111/\n")))
        << TestPaths::fileBytes(target).toStdString();
}

// The file read is written over only when asked, and then a copy of it is kept first, under the
// next free name; a failed save names the file and leaves the old target as it was.
TEST(GedcomWriteBack, NeverWritesOverUnaskedAndKeepsWhatWasThere)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("family.ged"));
    const QByteArray original("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Roe/\n0 TRLR\n");
    ASSERT_TRUE(TestPaths::putFile(source, original));
    Loaded loaded;
    load(source, loaded);
    loaded.store.setLine(indexOf(loaded.store, "1 NAME  Ann /Roe/"), "1 NAME  Anna /Roe/");

    const auto refused = GedcomWriteBack::write(loaded.store, source, Options(), loaded.messages);
    EXPECT_FALSE(refused.status.ok());
    EXPECT_TRUE(refused.status.error().contains("GedcomSaveOverRead")) << refused.status.error().toStdString();
    EXPECT_EQ(TestPaths::fileBytes(source), original);

    Options over;
    over.replaceOriginal = true;
    ASSERT_TRUE(TestPaths::putFile(source + ".bak", "older copy"));
    const auto saved = GedcomWriteBack::write(loaded.store, source, over, loaded.messages);
    ASSERT_TRUE(saved.status.ok()) << saved.status.error().toStdString();
    EXPECT_EQ(saved.backup, source + ".bak2");
    EXPECT_EQ(TestPaths::fileBytes(source + ".bak2"), original);
    EXPECT_EQ(TestPaths::fileBytes(source + ".bak"), QByteArray("older copy"));
    EXPECT_EQ(TestPaths::fileBytes(source), QByteArray("0 HEAD\n0 @I1@ INDI\n1 NAME Anna /Roe/\n0 TRLR\n"));

    // A target that cannot be written: the message names it, nothing is left behind.
    const QString blocked = dir.filePath(QStringLiteral("no-such-folder/out.ged"));
    const auto failed = GedcomWriteBack::write(loaded.store, blocked, Options(), loaded.messages);
    EXPECT_FALSE(failed.status.ok());
    EXPECT_TRUE(failed.status.error().contains(blocked)) << failed.status.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(blocked));

    // A full disk (here a size limit) says why, as the system does, instead of "Unknown error";
    // the file written before stays as it was.
    {
        const QString earlier = dir.filePath(QStringLiteral("earlier.ged"));
        ASSERT_TRUE(TestPaths::putFile(earlier, "0 HEAD\n"));
        FileSizeLimit limit(16);
        const auto full = GedcomWriteBack::write(loaded.store, earlier, Options(), loaded.messages);
        EXPECT_FALSE(full.status.ok());
        EXPECT_TRUE(full.status.error().contains(earlier)) << full.status.error().toStdString();
        EXPECT_TRUE(full.status.error().contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << full.status.error().toStdString();
        EXPECT_FALSE(full.status.error().contains(QLatin1String("Unknown error")));
        EXPECT_EQ(TestPaths::fileBytes(earlier), QByteArray("0 HEAD\n"));
    }
}

// What cannot be saved as asked is refused whole: a character the file's set lacks, and a file read
// that has changed since (its lines no longer match the store).
TEST(GedcomWriteBack, RefusesWhatItCannotWriteFaithfully)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("ansi.ged"));
    ASSERT_TRUE(TestPaths::putFile(source, "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Ann /Roe/\n0 TRLR\n"));
    const QString target = dir.filePath(QStringLiteral("out.ged"));
    ASSERT_TRUE(TestPaths::putFile(target, "kept"));
    Loaded loaded;
    load(source, loaded);
    loaded.store.setLine(indexOf(loaded.store, "1 NAME  Ann /Roe/"), QString::fromUtf8("1 NAME  Ἀννα /Roe/"));
    const auto greek = GedcomWriteBack::write(loaded.store, target, Options(), loaded.messages);
    EXPECT_FALSE(greek.status.ok());
    EXPECT_TRUE(greek.status.error().contains("GedcomSaveCharacter"));
    EXPECT_EQ(TestPaths::fileBytes(target), QByteArray("kept"));
    Options utf8;
    utf8.utf8 = true;
    EXPECT_TRUE(GedcomWriteBack::write(loaded.store, target, utf8, loaded.messages).status.ok());

    ASSERT_TRUE(TestPaths::putFile(source, "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Roe/\n1 SEX F\n0 TRLR\n"));
    const auto changed = GedcomWriteBack::write(loaded.store, target, Options(), loaded.messages);
    EXPECT_FALSE(changed.status.ok());
    EXPECT_TRUE(changed.status.error().contains("GedcomSaveChanged"));
}
