#include "cli_runner.h"
#include "test_paths.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));
}

TEST(NearbyCommand, DrawsThePersonsFamilyIntoAPng)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("I79.png"));
    const CliRun run = runCli({QStringLiteral("nearby"), sample, QStringLiteral("@I79@"), QStringLiteral("--png"), png,
                               QStringLiteral("--width"), QStringLiteral("300")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // Two families with seven children: the picture grows past the asked width and holds every row.
    EXPECT_GE(image.width(), 408 + 3 * 52.5 + 48);
    EXPECT_GE(image.height(), int((7.25 + 1.5) * 32 + 128)); // last child at y 7.25
}

TEST(NearbyCommand, BadInputAndUsage)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const struct {
        QStringList args;
        int status;
    } rows[] = {
        {{"nearby", sample, "I9999", "--png", png}, 1},
        {{"nearby", "/no/such/file.ged", "I1", "--png", png}, 1},
        {{"nearby", sample, "I1"}, 2},
        {{"nearby", sample, "I1", "--png", png, "--width", "wide"}, 2},
        {{"nearby", sample, "I1", "--png"}, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(row.args);
        EXPECT_EQ(run.status, row.status);
        EXPECT_FALSE(run.err.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(png));
}
