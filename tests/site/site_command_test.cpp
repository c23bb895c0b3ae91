// `tellavine-cli site`: the sample's ancestor site written into a folder and listed.
#include "../cli_runner.h"
#include "../test_paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList sampleArguments(const QString &out)
{
    return {QStringLiteral("site"),    QStringLiteral("ancestors"),
            TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
            QStringLiteral("--focus"), QStringLiteral("I128"),
            QStringLiteral("--project"), TestPaths::binary(QStringLiteral("samples/harrow-family.txt")),
            QStringLiteral("--out"),   out};
}

TEST(SiteCommand, WritesTheSamplesSiteAndListsTheFiles)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("site"));
    QStringList args = sampleArguments(out);
    args << QStringLiteral("--json");
    const CliRun run = runCli(args);
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    // Notes only (the sample's Home label has no address of its own), none about the Info label.
    for (const QString &line : run.err.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith(QLatin1String("tellavine-cli site: note: "))) << qPrintable(line);
    EXPECT_FALSE(run.err.contains(QLatin1String("label Info"))) << qPrintable(run.err);
    const QJsonObject o = run.json();
    EXPECT_EQ(o.value(QStringLiteral("focus")).toString(), QStringLiteral("I128"));
    QStringList files;
    for (const QJsonValue &v : o.value(QStringLiteral("files")).toArray())
        files << v.toString();
    EXPECT_EQ(files, (QStringList{"KQframesPC.htm", "KQchartPC.htm", "KQoutlinePC.htm", "KQtextPC.htm",
                                   "KQreportPC.htm", "KQnamesPC.htm", "KQgendexPC.txt", "KQ.css"}));
    for (const QString &f : files)
        EXPECT_TRUE(QFile::exists(QDir(out).filePath(f))) << qPrintable(f);
    QFile text(QDir(out).filePath(QStringLiteral("KQtextPC.htm")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral("Edwin Ashdown")));
    // The Info label links the address the settings give it (and so nothing is noted on stderr).
    QFile chart(QDir(out).filePath(QStringLiteral("KQchartPC.htm")));
    ASSERT_TRUE(chart.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(chart.readAll()).contains(QStringLiteral("href=\"https://tellavine.example.org/\"")));
}

TEST(SiteCommand, UsageAndInputErrors)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QStringList args;
        int status;
    } rows[] = {
        {"no --out", {"site", "ancestors", TestPaths::binary("samples/harrow-family.ged"), "--focus", "I1"}, 2},
        {"unknown kind", {"site", "circles", "x.ged", "--focus", "I1", "--out", dir.path()}, 2},
        {"unknown person",
         {"site", "ancestors", TestPaths::binary("samples/harrow-family.ged"), "--focus", "I999", "--out", dir.path()},
         1},
        {"missing file", {"site", "ancestors", dir.filePath("none.ged"), "--focus", "I1", "--out", dir.path()}, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const CliRun run = runCli(r.args);
        EXPECT_EQ(run.status, r.status);
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(SiteCommand, AFileThatCannotBeWrittenIsNamedAndTheRestIsWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("KQchartPC.htm")));
    const CliRun run = runCli(sampleArguments(dir.path()));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("KQchartPC.htm"))) << qPrintable(run.err);
    EXPECT_TRUE(run.out.contains(QStringLiteral("KQtextPC.htm")));
}

} // namespace
