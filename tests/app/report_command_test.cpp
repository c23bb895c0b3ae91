// `tellavine-cli report` on the bundled sample and on the report fixtures, and the repair of the
// report texts a project lacks.
#include "cli_runner.h"
#include "test_paths.h"

#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"
#include "settings/parameter_repair.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportCommand, SampleReportReadsAsSentences)
{
    const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));
    const CliRun run = runCli({QStringLiteral("report"), sample, QStringLiteral("I75")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_TRUE(run.out.startsWith(QLatin1String("Keziah Quillfeather\nShe was born 6 March 1851 in Little Sallow")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("Wendell Tansley (adopted)"))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(u'<'));

    const CliRun html = runCli({QStringLiteral("report"), sample, QStringLiteral("I162"), QStringLiteral("--html")});
    ASSERT_EQ(html.status, 0);
    EXPECT_TRUE(html.out.contains(QLatin1String("Taken in by his aunt's family"))) << html.out.toStdString();
    EXPECT_TRUE(html.out.contains(QLatin1String("<span class=d>")));

    const CliRun tip = runCli({QStringLiteral("report"), sample, QStringLiteral("I75"), QStringLiteral("--tooltip")});
    ASSERT_EQ(tip.status, 0);
    EXPECT_FALSE(tip.out.contains(u'<') || tip.out.contains(QLatin1String("Children")));
}

TEST(ReportCommand, UsageAndBadInput)
{
    const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));
    EXPECT_EQ(runCli({QStringLiteral("report"), sample}).status, 2);
    EXPECT_EQ(runCli({QStringLiteral("report"), sample, QStringLiteral("I1"), QStringLiteral("--pdf")}).status, 2);
    const CliRun missing = runCli({QStringLiteral("report"), sample, QStringLiteral("I99999")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(QLatin1String("no person with ID I99999")));
    EXPECT_TRUE(runCli({QStringLiteral("report"), QStringLiteral("--help")}).out.startsWith(QLatin1String("Usage: tellavine-cli report")));
}

TEST(ReportCommand, RepairFillsOnlyTheEmptyReportTexts)
{
    Cli::ModelSession session;
    Program &p = session.program();
    QString error;
    ASSERT_TRUE(Cli::applyReportSettings(p, QString(), error));
    p.globals.BIRTphrase = QStringLiteral("{he }came into the world @");
    p.globals.NNhusband.clear();
    p.globals.continuation.clear();
    p.globals.SOURCEphrase.clear();
    p.preferences.defaultDialect = QStringLiteral("english");
    ASSERT_FALSE(missingParameterGroups(p).isEmpty());
    RepairParameters(p);
    EXPECT_EQ(p.globals.BIRTphrase, QStringLiteral("{he }came into the world @"));
    EXPECT_EQ(p.globals.NNhusband, QStringLiteral("an unknown man"));
    EXPECT_EQ(p.globals.continuation, QStringLiteral("and %"));
    EXPECT_EQ(p.globals.SOURCEphrase, QStringLiteral("[source: %]"));
}

} // namespace
