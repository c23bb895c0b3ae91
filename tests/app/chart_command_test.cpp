#include "cli_runner.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));

QJsonObject chartOf(const QStringList &args)
{
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}
} // namespace

TEST(ChartCommand, AncestorsAsJson)
{
    // I156 has the largest ancestry of the sample: 19 boxes over ten generations.
    const QJsonObject chart = chartOf({"chart", "ancestors", sample, "--focus", "@I156@", "--json"});
    EXPECT_EQ(chart.value("kind").toString(), QStringLiteral("ancestors"));
    EXPECT_EQ(chart.value("focus").toString(), QStringLiteral("I156"));
    const QJsonArray nodes = chart.value("nodes").toArray();
    ASSERT_EQ(nodes.size(), 19);
    const QJsonObject proband = nodes.at(0).toObject();
    EXPECT_EQ(proband.value("id").toString(), QStringLiteral("I156"));
    EXPECT_EQ(proband.value("number").toInt(), 1);
    EXPECT_EQ(proband.value("generation").toInt(), 1);
    EXPECT_EQ(proband.value("x").toInt(), 120);
    EXPECT_EQ(proband.value("width").toInt(), 80);
    EXPECT_EQ(proband.value("height").toInt(), 16);
    EXPECT_FALSE(proband.value("repeated").toBool());
    EXPECT_FALSE(proband.value("text").toString().isEmpty());
    int deepest = 0;
    for (const QJsonValue &v : nodes) {
        const QJsonObject n = v.toObject();
        deepest = qMax(deepest, n.value("generation").toInt());
        // Every box lies inside the picture.
        EXPECT_LE(n.value("x").toInt() + 40, chart.value("width").toInt());
        EXPECT_LE(n.value("y").toInt() + 8, chart.value("height").toInt());
    }
    EXPECT_EQ(deepest, 10);
    EXPECT_GT(chart.value("connections").toInt(), 0);

    const QJsonObject three = chartOf({"chart", "ancestors", sample, "--focus", "I156", "--generations", "2", "--json"});
    EXPECT_EQ(three.value("nodes").toArray().size(), 3);
}

TEST(ChartCommand, AncestorsAsPngOfTheSizeTheJsonGives)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("I156.png");
    const CliRun run = runCli({"chart", "ancestors", sample, "--focus", "I156", "--png", png});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    const QJsonObject chart = chartOf({"chart", "ancestors", sample, "--focus", "I156", "--json"});
    EXPECT_EQ(image.width(), chart.value("width").toInt());
    EXPECT_EQ(image.height(), chart.value("height").toInt());
}

TEST(ChartCommand, BadInputAndUsage)
{
    QTemporaryDir dir;
    const QString loops = dir.filePath("loops.ged");
    {
        QFile file(loops);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0 HEAD\n1 CHAR UTF-8\n"
                   "0 @I1@ INDI\n1 NAME A /Loop/\n1 SEX M\n1 FAMC @F2@\n1 FAMS @F1@\n"
                   "0 @I2@ INDI\n1 NAME B /Loop/\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n"
                   "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"
                   "0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n");
    }
    const QString png = dir.filePath("x.png");
    const struct {
        QStringList args;
        int status;
    } rows[] = {
        {{"chart", "ancestors", sample, "--focus", "I9999", "--json"}, 1},
        {{"chart", "ancestors", "/no/such/file.ged", "--focus", "I1", "--json"}, 1},
        {{"chart", "ancestors", loops, "--focus", "I1", "--json"}, 1},
        {{"chart", "ancestors", sample, "--json"}, 2},
        {{"chart", "ancestors", sample, "--focus", "I1"}, 2},
        {{"chart", "ancestors", sample, "--focus", "I1", "--json", "--png", png}, 2},
        {{"chart", "ancestors", sample, "--focus", "I1", "--generations", "many", "--json"}, 2},
        {{"chart", "timelines", sample, "--focus", "I1", "--json"}, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(row.args);
        EXPECT_EQ(run.status, row.status);
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(png));
}

// A picture is never written over what the command reads: the GEDCOM file or the project, however
// OUT spells it. Both picture commands, before anything is read.
TEST(PictureCommands, AnOutputNamingAnInputIsRefused)
{
    QTemporaryDir dir;
    const QString ged = dir.filePath("harrow-family.ged"), project = dir.filePath("harrow-family.txt");
    using TestPaths::fileBytes;
    const QByteArray gedBytes = fileBytes(sample),
                     projectBytes = fileBytes(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")));
    const auto writeFile = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(QFile::link(project, dir.filePath("link.png")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // The GEDCOM is named relative to the current folder, the project absolutely.
    const auto restore = qScopeGuard([previous = QDir::currentPath()] { QDir::setCurrent(previous); });
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QStringList outs = {ged, "./harrow-family.ged", "sub/../harrow-family.txt", dir.filePath("link.png")};
    for (const QStringList &command : {QStringList{"chart", "ancestors", "harrow-family.ged", "--focus", "I156"},
                                       QStringList{"nearby", "harrow-family.ged", "I79"}})
        for (const QString &out : outs) {
            SCOPED_TRACE((command.first() + u' ' + out).toStdString());
            ASSERT_TRUE(writeFile(ged, gedBytes) && writeFile(project, projectBytes));
            const CliRun run = runCli(command + QStringList{"--project", project, "--png", out});
            EXPECT_EQ(run.status, 2);
            EXPECT_TRUE(run.err.contains("would overwrite the input")) << run.err.toStdString();
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            EXPECT_EQ(fileBytes(ged), gedBytes);
            EXPECT_EQ(fileBytes(project), projectBytes);
        }
}
