// The site's file writer: a write that fails part-way keeps the old page, and nothing leaves the
// output folder.
#include "site/site_output.h"

#include "../file_size_limit.h"

#include "foundation/ui_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file matches only an
// expected empty content.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE here returns only from this helper, not from the calling test, which carries on
// after a failed open.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The 4000-character page is over the 1024 limit while "small" is under it, so only the first
// write may fail.
TEST(SiteOutput, AWriteThatFailsPartWayKeepsTheOldPageAndIsReported)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("page.htm"));
    writeBytes(old, "OLD PAGE");
    TUI ui;
    ui.LoadFromFile(QStringLiteral(TELLAVINE_DATA_DIR "/languages/english/UID.EN"));
    TsiteOutput output(dir.path(), ui);
    // Each flag starts at the opposite of its expected result, so an expectation passes only if
    // write actually returned that value.
    bool pageWritten = true, smallWritten = false;
    {
        // Small enough to stay in the write buffer, so the failure only shows when it is flushed.
        FileSizeLimit limit(1024);
        pageWritten = output.write(QStringLiteral("page.htm"), QString(4000, u'x'));
        smallWritten = output.write(QStringLiteral("small.htm"), QStringLiteral("small"));
    }
    EXPECT_FALSE(pageWritten);
    EXPECT_EQ(fileBytes(old), QByteArray("OLD PAGE"));
    // Exactly one error, the page's: the small file's write must add none.
    ASSERT_EQ(output.errors().size(), 1);
    // The message names the full path of the old page, not the relative name given to write.
    EXPECT_EQ(output.errors()[0], TUI::Format1(ui.getValue(QStringLiteral("FileWriteError")), old));
    EXPECT_TRUE(smallWritten);
    // written() holds only the writes that succeeded, by their relative names.
    EXPECT_EQ(output.written(), QStringList{QStringLiteral("small.htm")});
    // The listing must hold exactly these two names, so any extra file left in the folder fails
    // the check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("page.htm"), QStringLiteral("small.htm")}))
        << "no temporary file is left behind";
}

// A lone CR, a lone LF and a CR LF each become one CR LF, and text not ending in a line break gets
// one: "" gives "\r\n", and "\r\r\n\n" gives three line ends.
TEST(SiteOutput, PagesEndEveryLineWithCrLf)
{
    QTemporaryDir dir;
    TUI ui;
    TsiteOutput output(dir.path(), ui);
    const struct {
        const char *text;
        QByteArray bytes;
    } cases[] = {
        {"a\nb\r\nc\rd", "a\r\nb\r\nc\r\nd\r\n"},
        {"x\r\n", "x\r\n"},
        {"", "\r\n"},
        {"\r\r\n\n", "\r\n\r\n\r\n"},
        {"\xc3\xa6\n", "\xc3\xa6\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Every case rewrites the same p.htm, so each check reads only what the latest write left.
        ASSERT_TRUE(output.write(QStringLiteral("p.htm"), QString::fromUtf8(c.text)));
        EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("p.htm"))), c.bytes);
    }
}

TEST(SiteOutput, SymbolicLinksInsideTheFolderCannotLeadWritesOrDeletesOutside)
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("out/real")) && root.mkpath(QStringLiteral("outside")));
    writeBytes(root.filePath(QStringLiteral("outside/names.htm")), "KEEP");
    writeBytes(root.filePath(QStringLiteral("outside/target.htm")), "KEEP");
    // Four links: a folder outside, a page outside, a missing file outside, and a folder inside
    // out.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside")), root.filePath(QStringLiteral("out/lnk"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside/target.htm")), root.filePath(QStringLiteral("out/page.htm"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside/none.htm")), root.filePath(QStringLiteral("out/dangling.htm"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("out/real")), root.filePath(QStringLiteral("out/inside"))));
    TUI ui;
    ui.LoadFromFile(QStringLiteral(TELLAVINE_DATA_DIR "/languages/english/UID.EN"));
    TsiteOutput output(root.filePath(QStringLiteral("out")), ui);

    // Removing through the folder link must leave outside/names.htm in place.
    output.remove(QStringLiteral("lnk/names.htm"));
    EXPECT_FALSE(output.write(QStringLiteral("lnk/new.htm"), QStringLiteral("x")));
    EXPECT_FALSE(output.write(QStringLiteral("page.htm"), QStringLiteral("x")));
    EXPECT_FALSE(output.write(QStringLiteral("dangling.htm"), QStringLiteral("x")));
    EXPECT_EQ(fileBytes(root.filePath(QStringLiteral("outside/names.htm"))), QByteArray("KEEP"));
    EXPECT_EQ(fileBytes(root.filePath(QStringLiteral("outside/target.htm"))), QByteArray("KEEP"));
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("outside/new.htm"))));
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("outside/none.htm"))));
    // One error for each of the four calls above; the first is the remove's, naming its relative
    // path.
    ASSERT_EQ(output.errors().size(), 4);
    EXPECT_EQ(output.errors()[0], TUI::Format1(ui.getValue(QStringLiteral("OutputNameLinkLeads")), QStringLiteral("lnk/names.htm")));

    // A link that stays inside the folder is followed.
    EXPECT_TRUE(output.write(QStringLiteral("inside/a.htm"), QStringLiteral("x")));
    // The file lands in the link's target folder, out/real.
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("out/real/a.htm"))));
}

} // namespace
