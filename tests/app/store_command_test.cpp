/*
 * Runs the command-line store command through runCli and checks the files it writes byte for byte.
 * One ANSI GEDCOM file in a temporary folder is copied back unchanged and then as UTF-8. After
 * that, each refused argument set must fail with its own status and an error text, and the source
 * must stay as it was.
 */
#include "cli_runner.h"
#include "test_paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// `store FILE --out NEW` writes the file back as read, or in UTF-8 on request; NEW never names the
// file read, and what cannot be written is named.
TEST(StoreCommand, WritesTheStoreBackIntoANewFile)
{
    QTemporaryDir dir;
    const QString gedcom = dir.filePath("ansi.ged");
    // The CHAR line, the single byte above 127 and the empty line before TRLR are what a rewrite
    // could change; the plain copy keeps all three.
    const QByteArray bytes("0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME J\xF6rg /Roe/\r\n\r\n0 TRLR\r\n");
    ASSERT_TRUE(TestPaths::putFile(gedcom, bytes));

    const QString same = dir.filePath("same.ged");
    const CliRun kept = runCli({"store", gedcom, "--out", same});
    ASSERT_EQ(kept.status, 0) << kept.err.toStdString();
    EXPECT_TRUE(kept.out.isEmpty());
    EXPECT_EQ(TestPaths::fileBytes(same), bytes);

    const QString utf8 = dir.filePath("utf8.ged");
    ASSERT_EQ(runCli({"store", gedcom, "--out", utf8, "--charset", "UTF-8"}).status, 0);
    // The UTF-8 copy starts with the byte order mark, names UTF-8 in its CHAR line and carries the
    // high byte as two bytes.
    EXPECT_EQ(TestPaths::fileBytes(utf8),
              QByteArray("\xEF\xBB\xBF" "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME J\xC3\xB6rg /Roe/\r\n\r\n0 TRLR\r\n"));

    struct Refused {
        const char *name;
        QStringList args;
        int status;
    };
    // Wrong argument combinations end with status 2, a target that cannot be created with 1.
    const Refused refused[] = {
        {"the file read as NEW", {"store", gedcom, "--out", gedcom}, 2},
        {"another character set", {"store", gedcom, "--out", same, "--charset", "ansel"}, 2},
        {"--charset without --out", {"store", gedcom, "--charset", "utf-8"}, 2},
        {"--json with --out", {"store", gedcom, "--out", same, "--json"}, 2},
        {"a NEW that cannot be written", {"store", gedcom, "--out", dir.filePath("no-such-folder/x.ged")}, 1},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.name);
        const CliRun run = runCli(r.args);
        EXPECT_EQ(run.status, r.status);
        EXPECT_FALSE(run.err.isEmpty());
    }
    // Even the run naming the source as NEW left it byte for byte as before.
    EXPECT_EQ(TestPaths::fileBytes(gedcom), bytes);
    EXPECT_TRUE(runCli({"store", gedcom, "--out", dir.filePath("no-such-folder/x.ged")}).err.contains("no-such-folder/x.ged"));
}
