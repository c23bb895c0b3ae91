/*
 * Checks TextFile decoding, line splitting, writing and reading against raw bytes. decode tries a
 * byte-order mark first, then UTF-8, and falls back to Windows-1252. The writers produce UTF-8
 * with a mark and CR LF endings, which the readers take back. A failed read or write must report
 * an error that starts with the path and must leave any existing file untouched.
 */
#include "foundation/text_file.h"
#include "foundation/windows1252.h"

#include "foundation/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Returns an empty array when the file cannot be opened, so a missing file just compares unequal
// to the expected bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes fixture bytes without going through TextFile, and returns true only if the file opened
// and every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

TEST(TextFile, DecodesByMarkThenUtf8ThenWindows1252)
{
    const QString sample = QStringLiteral("Grüße €");
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : sample) {
        // Low byte first for little-endian: € (U+20AC) adds 0xAC then 0x20 here, and the
        // big-endian array gets the same two bytes reversed.
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    // The rows from "overlong" on are not valid UTF-8, so each is read as Windows-1252 byte by
    // byte; in "cut off" the two bytes of the broken tail become two characters after "ok".
    const struct {
        const char *name;
        QByteArray bytes;
        QString text;
    } rows[] = {
        {"UTF-8 with mark", "\xEF\xBB\xBF" + sample.toUtf8(), sample},
        {"UTF-16 LE", le, sample},
        {"UTF-16 BE", be, sample},
        {"UTF-8 without mark", sample.toUtf8(), sample},
        {"plain ASCII", "abc", QStringLiteral("abc")},
        {"Windows-1252", "Gr\xFC\xDF" "e \x80", sample},
        // Every byte of 0x80-0x9F has its own character; unassigned ones stay distinct controls.
        {"Windows-1252 high table", "\x80\x81\x82\x8A\x8C\x8D\x91\x92\x93\x94\x96\x97\x99\x9F",
         QString::fromUtf16(u"\u20AC\u0081\u201A\u0160\u0152\u008D\u2018\u2019\u201C\u201D\u2013\u2014\u2122\u0178")},
        // Not valid UTF-8: overlong form, encoded surrogate, a sequence cut off at the end.
        {"overlong", "a\xC0\xAF", QString::fromUtf16(u"a\u00C0\u00AF")},
        {"surrogate", "\xED\xA0\x80", QString::fromUtf16(u"\u00ED\u00A0\u20AC")},
        {"cut off", "ok\xE2\x82", QString::fromUtf16(u"ok\u00E2\u201A")},
        {"empty", "", QString()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextFile::decode(row.bytes), row.text);
    }
    // decodeWindows1252 can be called on its own, skipping the mark and UTF-8 checks: 0xE9 gives é
    // and 0x9C gives œ.
    EXPECT_EQ(decodeWindows1252("\xE9\x9C"), QString::fromUtf16(u"\u00E9\u0153"));
}

TEST(TextFile, SplitsEveryLineEnding)
{
    // A break ends a line rather than separating two lines. So a trailing break adds no empty
    // line, a lone break gives one empty line, empty text gives none, and LF CR counts as one
    // break.
    const struct {
        const char *name;
        const char *text;
        QStringList lines;
    } rows[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"LF CR", "a\n\rb\n\r", {"a", "b"}},
        {"empty lines kept", "a\r\n\r\nb\n\nc", {"a", "", "b", "", "c"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"only a break", "\r\n", {""}},
        {"nothing", "", {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextFile::splitLines(QString::fromLatin1(row.text)), row.lines);
    }
}

TEST(TextFile, WritesUtf8WithMarkAndCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(TextFile::writeLines(path, {QStringLiteral("€1"), QString(), QStringLiteral("z")}).ok());
    // Expected bytes: the mark, € as three UTF-8 bytes, then every line closed by CR LF, including
    // the empty line and the last one.
    EXPECT_EQ(readAll(path), QByteArray("\xEF\xBB\xBF\xE2\x82\xAC" "1\r\n\r\nz\r\n"));
    Result<QStringList> back = TextFile::readLines(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), (QStringList{"€1", "", "z"}));

    // writeText rewrites each LF and each lone CR as CR LF, while an existing CR LF stays a single
    // break.
    ASSERT_TRUE(TextFile::writeText(path, QStringLiteral("a\nb\rc\r\n")).ok());
    EXPECT_EQ(readAll(path), QByteArray("\xEF\xBB\xBF" "a\r\nb\r\nc\r\n"));
    Result<QString> text = TextFile::readText(path);
    ASSERT_TRUE(text.ok());
    // readText strips only the mark, so the converted CR LF endings come back as written.
    EXPECT_EQ(text.value(), QStringLiteral("a\r\nb\r\nc\r\n"));
}

TEST(TextFile, FailuresNameTheFileAndKeepTheOldOne)
{
    QTemporaryDir dir;
    const QString absent = dir.filePath(QStringLiteral("absent.txt"));
    Result<QStringList> read = TextFile::readLines(absent);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.error().startsWith(absent)) << read.error().toStdString();
    EXPECT_FALSE(TextFile::readText(dir.path()).ok()); // a folder is not a file

    // A write that cannot finish must not touch the file that is there.
    const QString target = dir.filePath(QStringLiteral("keep.txt"));
    ASSERT_TRUE(writeBytes(target, "old contents"));
    const QString blocker = dir.filePath(QStringLiteral("plainfile"));
    ASSERT_TRUE(writeBytes(blocker, "x"));
    const QString intoFile = blocker + QStringLiteral("/new.txt"); // parent is a file
    const QString intoMissing = dir.filePath(QStringLiteral("no/such/folder/new.txt"));
    // Three targets that cannot be created: below a regular file, below missing folders, and the
    // folder itself. Each must fail, report its own path and leave keep.txt as it was.
    for (const QString &path : {intoFile, intoMissing, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        const Status s = TextFile::writeText(path, QStringLiteral("new"));
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error().startsWith(path)) << s.error().toStdString();
    }
    EXPECT_EQ(readAll(target), QByteArray("old contents"));

    // A read-only file is not replaced behind the user's back (only checkable where permissions
    // bind, that is, not when the tests run as the superuser).
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    if (!QFile(target).open(QIODevice::WriteOnly | QIODevice::Append)) {
        EXPECT_FALSE(TextFile::writeText(target, QStringLiteral("new")).ok());
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readAll(target), QByteArray("old contents"));
    // Hidden files are counted too, so a temporary file left by any failed or refused write would
    // push the count past keep.txt and plainfile.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no leftovers
}
