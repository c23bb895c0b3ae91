#include "app/cli/cli.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {
struct CliRun {
    int status;
    QString out;
    QString err;
};

CliRun runCli(const QStringList &args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = Cli::run(args, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}
} // namespace

TEST(Cli, VersionHelpAndUsageErrors)
{
    const CliRun version = runCli({QStringLiteral("--version")});
    EXPECT_EQ(version.status, Cli::exitOk);
    EXPECT_TRUE(version.out.startsWith(QLatin1String("Tellavine ")));

    const CliRun help = runCli({QStringLiteral("--help")});
    EXPECT_EQ(help.status, Cli::exitOk);
    EXPECT_TRUE(help.out.contains(QLatin1String("Usage: tellavine-cli")));

    EXPECT_EQ(runCli({}).status, Cli::exitUsage);
    const CliRun unknown = runCli({QStringLiteral("frobnicate")});
    EXPECT_EQ(unknown.status, Cli::exitUsage);
    EXPECT_TRUE(unknown.err.contains(QLatin1String("frobnicate")));
}
