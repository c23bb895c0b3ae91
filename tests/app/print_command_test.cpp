// `tellavine-cli print`: every chart kind and the nearby family into a PDF or an SVG, the poster's
// pages by scale, and the exit statuses.
#include "cli_runner.h"
#include "test_paths.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The sample family file every printing test reads; it is not changed.
const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));

// Counts page objects by "/Type /Page" followed by a line end, ">" or a space, which leaves out
// the "/Type /Pages" tree node because there an "s" follows.
int pdfPages(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page>") + pdf.count("/Type /Page "));
}
} // namespace

TEST(PrintCommand, EveryChartKindAndTheNearbyFamilyGoIntoAPdfAndAnSvg)
{
    QTemporaryDir dir;
    for (const char *kind : {"ancestors", "descendants", "timelines", "ancestorcircle", "descendantcircle", "ancestortree",
                             "descendanttree", "showall", "nearby"}) {
        // The descendant charts and the timelines are focused on I1, the others on I156.
        const QString focus = QLatin1String(kind).startsWith(QLatin1String("desc")) || QLatin1String(kind) == QLatin1String("timelines")
                                  ? QStringLiteral("I1")
                                  : QStringLiteral("I156");
        const QString pdf = dir.filePath(QLatin1String(kind) + QStringLiteral(".pdf"));
        const QString svg = dir.filePath(QLatin1String(kind) + QStringLiteral(".svg"));
        const CliRun printed = runCli({"print", kind, sample, "--focus", focus, "--pdf", pdf});
        EXPECT_EQ(printed.status, 0) << kind << ": " << printed.err.toStdString();
        // Without --poster every kind fits one page.
        EXPECT_EQ(pdfPages(TestPaths::fileBytes(pdf)), 1) << kind;
        const CliRun drawn = runCli({"print", kind, sample, "--focus", focus, "--svg", svg});
        EXPECT_EQ(drawn.status, 0) << kind << ": " << drawn.err.toStdString();
        const QByteArray picture = TestPaths::fileBytes(svg);
        EXPECT_TRUE(picture.contains("<svg")) << kind;
        // The names must stay text elements and not become outlines.
        EXPECT_TRUE(picture.contains("</text>")) << kind << ": the names stay text";
    }
}

TEST(PrintCommand, APosterGrowsWithItsScaleAndTheIndexFollowsIt)
{
    QTemporaryDir dir;
    // Page counts may not fall as the scale grows from small to large.
    int previous = 0;
    for (const char *scale : {"small", "regular", "large"}) {
        const QString pdf = dir.filePath(QLatin1String(scale) + QStringLiteral(".pdf"));
        const CliRun run = runCli({"print", "ancestors", sample, "--focus", "I156", "--pdf", pdf, "--poster", "--scale", scale});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const int pages = pdfPages(TestPaths::fileBytes(pdf));
        EXPECT_GE(pages, previous) << scale;
        previous = pages;
    }
    // At the large scale the poster needs more than one page.
    EXPECT_GT(previous, 1);
    const QString withIndex = dir.filePath(QStringLiteral("index.pdf"));
    ASSERT_EQ(runCli({"print", "ancestors", sample, "--focus", "I156", "--pdf", withIndex, "--index", "--bw", "--paper", "letter"}).status, 0);
    // Without --poster the chart is one page, and its 19 names take a second page.
    EXPECT_EQ(pdfPages(TestPaths::fileBytes(withIndex)), 2); // the chart, then the 19 names
}

TEST(PrintCommand, FaultsOfTheInputEndWithOneAndUsageErrorsWithTwo)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // Two men, each the other's father: no chart, while the nearby family is drawn as the program shows it.
    const QString loops = dir.filePath(QStringLiteral("loops.ged"));
    QFile loopFile(loops);
    ASSERT_TRUE(loopFile.open(QIODevice::WriteOnly));
    loopFile.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Adam /Loop/\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n"
                   "0 @I2@ INDI\n1 NAME Bert /Loop/\n1 SEX M\n1 FAMC @F2@\n1 FAMS @F1@\n"
                   "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F2@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 TRLR\n");
    loopFile.close();
    // The nearby case succeeds, so it writes to a file of its own; pdf must stay unwritten by
    // every case.
    const QString nearby = dir.filePath(QStringLiteral("nearby.pdf"));
    const struct {
        QStringList args;
        int status;
        const char *says;
    } cases[] = {
        {{"print", "ancestors", loops, "--focus", "I1", "--pdf", pdf}, 1, "loops"},
        {{"print", "descendantcircle", loops, "--focus", "I1", "--svg", pdf}, 1, "loops"},
        {{"print", "nearby", loops, "--focus", "I1", "--pdf", nearby}, 0, ""},
        {{"print", "ancestors", sample, "--focus", "I999", "--pdf", pdf}, 1, "no person with ID I999"},
        {{"print", "ancestors", sample + QStringLiteral(".missing"), "--focus", "I1", "--pdf", pdf}, 1, ".missing"},
        {{"print", "ancestors", sample, "--focus", "I1", "--pdf", dir.filePath(QStringLiteral("no/such/folder/x.pdf"))}, 1, "x.pdf"},
        {{"print", "nosuchchart", sample, "--focus", "I1", "--pdf", pdf}, 2, "cannot be printed"},
        {{"print", "ancestors", sample, "--focus", "I1"}, 2, "--pdf OUT or --svg OUT"},
        {{"print", "ancestors", sample, "--focus", "I1", "--pdf", pdf, "--svg", pdf + ".svg"}, 2, "--pdf OUT or --svg OUT"},
        {{"print", "ancestors", sample, "--focus", "I1", "--svg", pdf, "--poster"}, 2, "are for --pdf"},
        {{"print", "ancestors", sample, "--focus", "I1", "--pdf", pdf, "--poster", "--scale", "huge"}, 2, "huge"},
        {{"print", "ancestors", sample, "--focus", "I1", "--pdf", pdf, "--paper", "a3"}, 2, "a3"},
        {{"print", "nearby", sample, "--focus", "I1", "--pdf", pdf, "--generations", "3"}, 2, "are for the charts"},
        {{"print", "nearby", sample, "--focus", "I1", "--pdf", pdf, "--poster"}, 2, "are for the charts"},
        {{"print", "nearby", sample, "--focus", "I1", "--pdf", pdf, "--poster", "--scale", "large"}, 2, "are for the charts"},
        {{"print", "ancestors", sample, "--focus", "I1", "--pdf", pdf, "--generations", "x"}, 2, "whole number"},
        {{"print", "ancestors", sample, "--focus", "I1", "--pdf", sample}, 2, "overwrite"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(u' ').toStdString() << "\n" << run.err.toStdString();
        // Each message must name the fault, such as the bad value or the path.
        EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << run.err.toStdString();
    }
    // Every case aimed at pdf failed, so no file may be left there.
    EXPECT_FALSE(QFile::exists(pdf));
}

// The charts that draw their persons themselves: in black and white no colour is left, neither the
// sex colours of the fills nor a repeated person's red frame (the descendant circle of the
// founder has one) nor the timelines' red year lines and green marriage bands.
TEST(PrintCommand, InBlackAndWhiteACircleOrTheTimelinesComeOutWithoutColour)
{
    // The test is skipped where pdftoppm is not installed, since it needs the pages as pictures.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to look at the pages";
    QTemporaryDir dir;
    for (const auto &[kind, focus] : {std::pair{"ancestorcircle", "I156"}, std::pair{"descendantcircle", "I1"},
                                      std::pair{"timelines", "I1"}}) {
        for (const bool blackWhite : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (blackWhite ? " in black and white" : " in colour"));
            const QString pdf = dir.filePath(QLatin1String(kind) + (blackWhite ? QStringLiteral("-bw.pdf") : QStringLiteral(".pdf")));
            QStringList args = {"print", kind, sample, "--focus", focus, "--pdf", pdf};
            if (blackWhite)
                args << "--bw";
            ASSERT_EQ(runCli(args).status, 0);
            QProcess p;
            // At 40 dpi the image is small enough to scan pixel by pixel; with no output root,
            // pdftoppm writes the PNG to standard output.
            p.start(tool, {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf});
            p.waitForFinished(60000);
            const QImage page = QImage::fromData(p.readAllStandardOutput(), "PNG");
            ASSERT_FALSE(page.isNull());
            int coloured = 0; // pixels of a colour bright enough to tell (nearly black ones are not)
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    const QColor c = page.pixelColor(x, y);
                    // Counts only pixels that are both saturated and bright enough, so greys and
                    // near-black dark tones do not count.
                    coloured += c.hsvSaturation() > 20 && c.value() > 40;
                }
            if (blackWhite)
                EXPECT_EQ(coloured, 0);
            else
                EXPECT_GT(coloured, 100) << "the colours of the screen";
        }
    }
}

// The sample's living children of Edwin Ashdown (born 1967 on, no death): the printout hides them in
// the drawing, so its index of names leaves them out too, while the long-dead founder is listed.
TEST(PrintCommand, TheIndexOfNamesLeavesOutWhomThePrivacyRulesHide)
{
    // pdftotext with "-" as the output writes the text of the pages to standard output.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the pages";
    QTemporaryDir dir;
    for (const char *kind : {"nearby", "descendants"}) {
        SCOPED_TRACE(kind);
        const QString pdf = dir.filePath(QLatin1String(kind) + QStringLiteral(".pdf"));
        // The nearby family is focused on I128 and the descendant chart on the founder I1.
        const char *focus = QLatin1String(kind) == QLatin1String("nearby") ? "I128" : "I1";
        const CliRun run = runCli({"print", kind, sample, "--focus", focus, "--pdf", pdf, "--index"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        QProcess text;
        text.start(tool, {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString pages = QString::fromUtf8(text.readAllStandardOutput());
        // The long-dead founder must appear.
        EXPECT_TRUE(pages.contains(QLatin1String("Josiah"))) << pages.left(400).toStdString();
        EXPECT_FALSE(pages.contains(QLatin1String("Ashdown; Barnaby"))) << "a living son named in the index";
        EXPECT_FALSE(pages.contains(QLatin1String("Barnaby Ashdown"))) << "a living son named in the drawing";
    }
}

// A living family (born after 1950, no deaths): the privacy rules hide everybody, so the index has
// no names, yet the chart has boxes and is printed, alone.
TEST(PrintCommand, AnIndexWithNobodyToNameLeavesTheChartPrinted)
{
    QTemporaryDir dir;
    const QString living = dir.filePath(QStringLiteral("living.ged"));
    // Every birth is after 1950 and nobody has a death, so all three persons are treated as
    // living.
    ASSERT_TRUE(TestPaths::putFile(living, "0 HEAD\n1 CHAR UTF-8\n"
                                           "0 @I1@ INDI\n1 NAME Ann /Living/\n1 SEX F\n1 BIRT\n2 DATE 1960\n1 FAMS @F1@\n"
                                           "0 @I2@ INDI\n1 NAME Bob /Living/\n1 SEX M\n1 BIRT\n2 DATE 1958\n1 FAMS @F1@\n"
                                           "0 @I3@ INDI\n1 NAME Cid /Living/\n1 SEX M\n1 BIRT\n2 DATE 1990\n1 FAMC @F1@\n"
                                           "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n0 TRLR\n"));
    for (const char *kind : {"descendants", "nearby"}) {
        SCOPED_TRACE(kind);
        const QString pdf = dir.filePath(QLatin1String(kind) + QStringLiteral(".pdf"));
        const CliRun run = runCli({"print", kind, living, "--focus", "I1", "--pdf", pdf, "--index"});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // The index has no names, so only the chart page is printed.
        EXPECT_EQ(pdfPages(TestPaths::fileBytes(pdf)), 1);
    }
}
