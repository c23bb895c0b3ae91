#include "cli_runner.h"
#include "picture_ink.h"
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

#include <algorithm>
#include <utility>
#include <vector>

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

// The picture is a file users hand out: the persons the privacy rules hide are empty boxes in it,
// as on the site, and a hidden proband is named in the title by the site's stand-in. (The
// program's own view still shows their names, in grey.)
TEST(ChartCommand, PngDrawsHiddenPersonsAsTheSiteDoes)
{
    const QString living = TestPaths::fixture("report/living_family.ged"); // I2, I4, I7, I9 living
    QTemporaryDir dir;
    const QString siblings = dir.filePath("siblings.txt");
    {
        QFile file(siblings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[tableau layout:TpedigreeTableau]\r\nProbandStyle=1\r\n");
    }
    const auto picture = [&](const QString &focus, const QStringList &options) {
        const QString png = dir.filePath(focus + ".png");
        const CliRun run = runCli(QStringList{"chart", "ancestors", living, "--focus", focus, "--png", png} + options);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return QImage(png);
    };
    const struct {
        const char *focus;
        bool siblings;
        // Per box, in the order of the JSON's nodes: its ID and, line by line, whether a name is drawn.
        std::vector<std::pair<QString, std::vector<bool>>> boxes;
    } rows[] = {
        {"I4", false, {{"I4", {false}}, {"I1", {true}}, {"I2", {false}}, {"I5", {true}}, {"I6", {true}}}},
        // The siblings box names Karl and Chris, and leaves the line of their living sister Olga blank.
        {"I1", true, {{"I1", {true, true, false}}, {"I5", {true}}, {"I6", {true}}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.focus);
        const QStringList options = row.siblings ? QStringList{"--project", siblings} : QStringList();
        const QImage image = picture(row.focus, options);
        ASSERT_FALSE(image.isNull());
        const QJsonArray nodes = chartOf(QStringList{"chart", "ancestors", living, "--focus", row.focus, "--json"} + options)
                                     .value("nodes")
                                     .toArray();
        ASSERT_EQ(nodes.size(), qsizetype(row.boxes.size()));
        for (qsizetype i = 0; i < nodes.size(); ++i) {
            const QJsonObject n = nodes.at(i).toObject();
            const auto &[id, named] = row.boxes[i];
            ASSERT_EQ(n.value("id").toString(), id);
            const int w = n.value("width").toInt(), h = n.value("height").toInt(), lineH = h / int(named.size());
            const int left = n.value("x").toInt() - w / 2, top = n.value("y").toInt() - h / 2;
            for (size_t line = 0; line < named.size(); ++line)
                EXPECT_EQ(inkIn(image, QRect(left, top + int(line) * lineH, w, lineH)) > 0, named[line])
                    << id.toStdString() << " line " << line;
        }
    }
    // Ben's and Lena's titles both read "Ancestors of a private person"; Karl's names him.
    const QImage ben = picture("I4", {}), lena = picture("I7", {}), karl = picture("I1", {});
    const QRect title(0, 0, std::min({ben.width(), lena.width(), karl.width()}), 40);
    EXPECT_EQ(ben.copy(title), lena.copy(title));
    EXPECT_NE(ben.copy(title), karl.copy(title));
}

// The first start opens the shipped English defaults as its project: the boxes name given name and
// surname, and the chart stands right of the fixed labels and the legend (centred at x 50 and 70,
// at most 130 px wide together).
TEST(ChartCommand, TheShippedDefaultsNameWholeNamesAndKeepTheChartClearOfTheLabels)
{
    QTemporaryDir dir;
    QByteArray project = TestPaths::fileBytes(TestPaths::binary(QStringLiteral("languages/english/KQdefaults.txt")));
    ASSERT_FALSE(project.isEmpty());
    project += "\r\n[general/P]\r\ngedcom=" + sample.toUtf8() + "\r\nfocusID=I128\r\n";
    const QString projectFile = dir.filePath(QStringLiteral("first.txt"));
    ASSERT_TRUE(TestPaths::putFile(projectFile, project));
    const QJsonObject chart = chartOf({"chart", "ancestors", sample, "--focus", "I128", "--project", projectFile, "--json"});
    const QJsonArray nodes = chart.value("nodes").toArray();
    ASSERT_FALSE(nodes.isEmpty());
    EXPECT_EQ(nodes.at(0).toObject().value("text").toString(), QStringLiteral("Edwin Ashdown"));
    for (const QJsonValue &n : nodes) {
        const QJsonObject node = n.toObject();
        EXPECT_GE(node.value("x").toInt() - node.value("width").toInt() / 2, 140) << qPrintable(node.value("id").toString());
        EXPECT_FALSE(node.value("text").toString().endsWith(QLatin1String(".."))) << qPrintable(node.value("text").toString());
    }
}

TEST(ChartCommand, DescendantsAsJsonNumberedByGenerationWithTheProjectsLabels)
{
    const QString project = TestPaths::binary(QStringLiteral("samples/harrow-family.txt"));
    const QJsonObject chart = chartOf({"chart", "descendants", sample, "--focus", "I1", "--project", project, "--json"});
    const QJsonArray nodes = chart.value("nodes").toArray();
    ASSERT_GT(nodes.size(), 100);
    EXPECT_EQ(nodes.at(0).toObject().value("number").toString(), QStringLiteral("1.1"));
    EXPECT_EQ(nodes.at(1).toObject().value("number").toString(), QStringLiteral("2.1"));
    EXPECT_EQ(nodes.at(1).toObject().value("generation").toInt(), 2);

    // The project's labels (texts, links, visibility) are every chart's, not only the one it
    // shows: the legend and the link labels look the same beside the descendant chart as beside
    // the ancestor chart.
    QTemporaryDir dir;
    const QString ancestors = dir.filePath("a.png"), descendants = dir.filePath("d.png");
    ASSERT_EQ(runCli({"chart", "ancestors", sample, "--focus", "I128", "--project", project, "--png", ancestors}).status, 0);
    ASSERT_EQ(runCli({"chart", "descendants", sample, "--focus", "I1", "--project", project, "--png", descendants}).status, 0);
    const QRect labels(0, 40, 100, 175);
    EXPECT_EQ(QImage(ancestors).copy(labels), QImage(descendants).copy(labels));
}

TEST(ChartCommand, TimelinesAsJsonAndTheirBuildErrorAsAMessage)
{
    // Josiah Harrow (I1), the sample's founder: every descendant dated, the chart from 1700 on.
    const QJsonObject chart = chartOf({"chart", "timelines", sample, "--focus", "I1", "--json"});
    EXPECT_EQ(chart.value("kind").toString(), QStringLiteral("timelines"));
    const QJsonArray nodes = chart.value("nodes").toArray();
    ASSERT_GT(nodes.size(), 100);
    EXPECT_EQ(nodes.at(0).toObject().value("number").toString(), QStringLiteral("1.1"));
    EXPECT_GT(chart.value("width").toInt(), (2000 - 1700) * 4);

    // A proband without any date has no estimated birth year: no chart, the list on stderr.
    QTemporaryDir dir;
    const QString undated = dir.filePath(QStringLiteral("undated.ged"));
    QFile file(undated);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Undated/\n1 SEX F\n1 FAMS @F1@\n"
               "0 @I2@ INDI\n1 NAME Bob /Undated/\n1 SEX M\n1 FAMC @F1@\n0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n0 TRLR\n");
    file.close();
    const CliRun run = runCli({"chart", "timelines", undated, "--focus", "I1", "--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QLatin1String("no estimated birth year"))) << qPrintable(run.err);
    // One person after the other, kept apart on the line.
    EXPECT_TRUE(run.err.contains(QLatin1String("I2 Bob /Undated/; I1 Ann /Undated/"))) << qPrintable(run.err);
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
        const char *says = ""; // a part of the message
    } rows[] = {
        {{"chart", "ancestors", sample, "--focus", "I9999", "--json"}, 1, "I9999"},
        {{"chart", "ancestors", "/no/such/file.ged", "--focus", "I1", "--json"}, 1},
        {{"chart", "ancestors", loops, "--focus", "I1", "--json"}, 1},
        {{"chart", "ancestors", sample, "--json"}, 2},
        {{"chart", "ancestors", sample, "--focus", "I1"}, 2},
        {{"chart", "ancestors", sample, "--focus", "I1", "--json", "--png", png}, 2},
        {{"chart", "ancestors", sample, "--focus", "I1", "--generations", "many", "--json"}, 2,
         "--generations takes a whole number of generations from 1 to 999, or 0 for all, not \"many\""},
        {{"chart", "ancestors", sample, "--focus", "I1", "--json", "--generations"}, 2, "--generations needs a value"},
        {{"chart", "circles", sample, "--focus", "I1", "--json"}, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(row.args);
        EXPECT_EQ(run.status, row.status);
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_TRUE(run.err.contains(QLatin1String(row.says))) << qPrintable(run.err);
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

TEST(ChartCommand, BloodRelationshipChartsOfTheSamplesChildOfFirstCousins)
{
    // I165's parents I10 and I17 are first cousins: their common grandparents I1 and I2 are where
    // the lines meet, and the statements give the parents' coefficient, the pedigree loss and the
    // coefficient of I165 and her sister I166.
    const struct {
        QStringList args;
        const char *statement;
        QStringList meeting;
    } cases[] = {
        {{"intermarriage"}, "Related parents of Imogen Harrow = 12.50%", {"I1", "I2"}},
        {{"pedigreeloss"}, "Pedigree loss of Imogen Harrow = 25.00%", {"I1", "I2"}},
        // The sisters' lines meet first in their parents, whose lines meet in I1 and I2.
        {{"relationship", "--targets", "I165,I166"},
         "Coefficient of relationship of Imogen Harrow and Lavinia Harrow = 56.25%",
         {"I1", "I10", "I17", "I2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QJsonObject chart = chartOf(QStringList{"chart", c.args[0], sample, "--focus", "I165", "--json"} + c.args.mid(1));
        EXPECT_EQ(chart.value("statement").toString(), QLatin1String(c.statement));
        QStringList meeting;
        for (const QJsonValue &n : chart.value("nodes").toArray())
            if (n.toObject().value("repeated").toBool())
                meeting << n.toObject().value("id").toString();
        meeting.sort();
        EXPECT_EQ(meeting, c.meeting);
    }
    // The targets go with the relationship chart only, and must be persons of the file.
    EXPECT_EQ(runCli({"chart", "relationship", sample, "--focus", "I165", "--json"}).status, 2);
    // Without --targets the relationship chart says that it needs them, for the chart and the site.
    QTemporaryDir out;
    for (const QStringList &command : {QStringList{"chart", "--json"}, QStringList{"site", "--out", out.path()}}) {
        const CliRun missing = runCli(QStringList{command[0], "relationship", sample, "--focus", "I165"} + command.mid(1));
        EXPECT_EQ(missing.status, 2) << command[0].toStdString();
        EXPECT_TRUE(missing.err.contains("the relationship chart needs --targets")) << missing.err.toStdString();
    }
    EXPECT_EQ(runCli({"chart", "intermarriage", sample, "--focus", "I165", "--targets", "I1,I2", "--json"}).status, 2);
    const CliRun unknown = runCli({"chart", "relationship", sample, "--focus", "I165", "--targets", "I165,I99999", "--json"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains("I99999")) << unknown.err.toStdString();
}
