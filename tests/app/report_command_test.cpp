// `tellavine-cli report` on the bundled sample and on the report fixtures, and the repair of the
// report texts a project lacks.
#include "cli_runner.h"
#include "test_paths.h"

#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"
#include "settings/parameter_repair.h"

#include "app/program.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ReportCommand, SampleReportReadsAsSentences)
{
    const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));
    const CliRun run = runCli({QStringLiteral("report"), sample, QStringLiteral("I75")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_TRUE(run.out.startsWith(QLatin1String("Keziah Quillfeather\nShe was born on 6 March 1851 in Little Sallow")))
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

    // The sample's man with two marriages, a note and an adopted child, with the sample project.
    const CliRun tobias = runCli({QStringLiteral("report"), sample, QStringLiteral("I79"), QStringLiteral("--project"),
                                  TestPaths::binary(QStringLiteral("samples/harrow-family.txt"))});
    ASSERT_EQ(tobias.status, 0) << tobias.err.toStdString();
    EXPECT_TRUE(tobias.err.isEmpty()) << tobias.err.toStdString();
    for (const char *part : {"[note: Tobias fished out of Oakhollow", "He married (1) Edith Redfern on 26 June 1869",
                             "He married (2) Bridget Lowther on 19 February 1880", "1883 - 1961 Ruth Garland (adopted)",
                             "was a fisherman, died", "in Oakhollow, Fenmark, Albrenia. She was born on 13 April 1845"})
        EXPECT_TRUE(tobias.out.contains(QLatin1String(part))) << part << "\n" << tobias.out.toStdString();
    // The article as English has it, with the sample project as without it.
    for (const QStringList &extra : {QStringList{}, QStringList{QStringLiteral("--project"), TestPaths::binary(QStringLiteral("samples/harrow-family.txt"))}})
        EXPECT_TRUE(runCli(QStringList{QStringLiteral("report"), sample, QStringLiteral("I27")} + extra).out.contains(
            QLatin1String("was an innkeeper")));
}

// The shipped English as a genealogist writes it: a preposition by how exact the date is, the
// occupation as part of the sentence, and a partner's further marriages without a repeated verb.
TEST(ReportCommand, EnglishSentences)
{
    const QString gedcom = TestPaths::fixture(QStringLiteral("report/english.ged"));
    const struct {
        const char *id;
        const char *sentence;
    } rows[] = {
        {"I1", "He was born on 9 December 1846 in Oakhollow, was a fisherman, died on 14 July 1924 there."},
        {"I2", "She was born in December 1846."},
        {"I3", "She was born in 1846 in Oakhollow."},
        {"I4", "He was born about 1846."},
        {"I5", "He was born before 1846."},
        {"I6", "He was born between 1840 and 1846."},
        {"W1", "She married Hugh Dale on 26 June 1869 in Oakhollow. He later married Beth Hill, Cora Ince and Dora Jones."},
        {"W4", "He had earlier been married to Anne Gray, Beth Hill and Cora Ince."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.id);
        const CliRun run = runCli({QStringLiteral("report"), gedcom, QString::fromLatin1(row.id)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(row.sentence))) << run.out.toStdString();
    }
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

// A person the privacy rules hide: the report prints none of the hidden details, in any form, and
// stderr says why (exit status 0). The printed tooltip hides them as the web pages' tooltips do,
// also as the partner in a shown person's tooltip.
TEST(ReportCommand, AHiddenPersonIsSaidOnStderr)
{
    const QString living = TestPaths::fixture(QStringLiteral("report/living_family.ged")); // I2, I4, I7, I9 living
    // What the living persons' records and their marriages hold.
    const QStringList secrets = {"Greta", "Lind", "Ben", "Lena", "Wolf", "Olga", "1950", "1972", "1974",
                                 "Secretville", "Secretchapel", "1970", "1975", "1998"};
    const struct {
        const char *id;
        const char *option;
        bool hidden;
    } rows[] = {
        {"I2", nullptr, true}, {"I2", "--html", true}, {"I2", "--tooltip", true},
        {"I4", "--tooltip", true}, {"I1", "--tooltip", false}, // Karl, married to Greta
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.id) + ' ' + (row.option ? row.option : ""));
        QStringList args{QStringLiteral("report"), living, QString::fromLatin1(row.id)};
        if (row.option)
            args << QString::fromLatin1(row.option);
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 0);
        for (const QString &secret : secrets)
            EXPECT_FALSE(run.out.contains(secret)) << secret.toStdString() << " in\n" << run.out.toStdString();
        if (row.hidden) {
            EXPECT_EQ(run.err, QStringLiteral("tellavine-cli report: The privacy rules hide the person %1: the report "
                                              "leaves out the details.\n")
                                   .arg(QLatin1String(row.id)));
        } else {
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
            EXPECT_TRUE(run.out.contains(QLatin1String("Karl Frost")) && run.out.contains(QLatin1String("Maria Stone")))
                << run.out.toStdString();
        }
    }
}

// A birth phrase written without its female form: a woman's report leaves her birth untold, her
// baptism tells it with its subject, and stderr names the phrase to mend. A man's report is whole.
TEST(ReportCommand, APhraseWithoutItsFemaleFormIsNamed)
{
    QTemporaryDir dir;
    QByteArray project = TestPaths::fileBytes(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")));
    const qsizetype at = project.indexOf("BIRTphrase=");
    ASSERT_GE(at, 0);
    project.replace(at, project.indexOf('\n', at) - at, "BIRTphrase={he was }born @");
    const QString projectFile = dir.filePath(QStringLiteral("project.txt"));
    TestPaths::putFile(projectFile, project);
    const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));
    const CliRun her = runCli({QStringLiteral("report"), sample, QStringLiteral("I100"), QStringLiteral("--project"), projectFile});
    ASSERT_EQ(her.status, 0) << qPrintable(her.err);
    EXPECT_TRUE(her.out.contains(QLatin1String("\nShe was baptised on 26 April 1845"))) << qPrintable(her.out);
    EXPECT_FALSE(her.out.contains(QLatin1String("13 April 1845"))) << qPrintable(her.out); // her birth
    EXPECT_TRUE(her.err.contains(QLatin1String("\"{he was }born @\""))) << qPrintable(her.err);
    const CliRun him = runCli({QStringLiteral("report"), sample, QStringLiteral("I79"), QStringLiteral("--project"), projectFile});
    EXPECT_TRUE(him.out.contains(QLatin1String("He was born on 9 December 1846"))) << qPrintable(him.out);
}

TEST(ReportCommand, RepairFillsOnlyTheEmptyReportTexts)
{
    Cli::ModelSession session;
    Program &p = session.program();
    QString error, warnings;
    QTextStream err(&warnings);
    ASSERT_TRUE(Cli::applyReportSettings(p, QString(), error, err));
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

// The HTML report shows the person's pictures as the page does when given a folder for them.
TEST(ReportCommand, HtmlWithAnOutFolderWritesTheThumbnails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("photos"))));
    ASSERT_TRUE(QImage(100, 300, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("photos/p.png"))));
    const QString gedcom = dir.filePath(QStringLiteral("pics.ged"));
    const QString project = dir.filePath(QStringLiteral("pics.txt"));
    QFile ged(gedcom), proj(project);
    ASSERT_TRUE(ged.open(QIODevice::WriteOnly) && proj.open(QIODevice::WriteOnly));
    // Ann's dates show her long dead, so the privacy rules leave her report (and pictures) alone.
    ged.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n1 BIRT\n2 DATE 1800\n"
              "1 DEAT\n2 DATE 1870\n1 OBJE\n2 FILE /elsewhere/p.png\n0 TRLR\n");
    proj.write(("[report layout/P]\r\nIncludeItems=-1\r\nreportPhotoDir=" + dir.filePath(QStringLiteral("photos")) + "\r\n").toUtf8());
    ged.close();
    proj.close();
    const QString out = dir.filePath(QStringLiteral("page"));
    const CliRun run = runCli({QStringLiteral("report"), gedcom, QStringLiteral("I1"), QStringLiteral("--project"), project,
                               QStringLiteral("--html"), QStringLiteral("--out"), out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("<img src=\"images/I1-1.jpg\""))) << run.out.toStdString();
    EXPECT_EQ(QImage(out + QStringLiteral("/images/I1-1.jpg")).size(), QSize(67, 200));
    // A link at the thumbnail's name leading out of the folder is not the report's own file: the
    // file it leads to stays, and the thumbnail goes beside the link under the next free name.
    const QString victim = dir.filePath(QStringLiteral("victim.jpg"));
    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::WriteOnly) && victimFile.write("VICTIM") == 6);
    victimFile.close();
    const QString linked = dir.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QDir().mkpath(linked + QStringLiteral("/images")));
    ASSERT_TRUE(QFile::link(victim, linked + QStringLiteral("/images/I1-1.jpg")));
    const CliRun trapped = runCli({QStringLiteral("report"), gedcom, QStringLiteral("I1"), QStringLiteral("--project"), project,
                                   QStringLiteral("--html"), QStringLiteral("--out"), linked});
    EXPECT_EQ(trapped.status, 0) << trapped.err.toStdString();
    EXPECT_TRUE(trapped.out.contains(QLatin1String("<img src=\"images/I1-1~2.jpg\""))) << trapped.out.toStdString();
    ASSERT_TRUE(victimFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(victimFile.readAll(), QByteArray("VICTIM"));
    // Without a folder there is nowhere to write them: no pictures, nothing written.
    const CliRun bare = runCli({QStringLiteral("report"), gedcom, QStringLiteral("I1"), QStringLiteral("--project"), project,
                                QStringLiteral("--html")});
    ASSERT_EQ(bare.status, 0) << bare.err.toStdString();
    EXPECT_TRUE(bare.out.contains(QLatin1String("Ann"))) << bare.out.toStdString();
    EXPECT_FALSE(bare.out.contains(QLatin1String("<img")));
    EXPECT_EQ(runCli({QStringLiteral("report"), gedcom, QStringLiteral("I1"), QStringLiteral("--out"), out}).status, 2);
}

// A hand-written project names only a few settings: the rest comes from the report language (not
// the built-in values), and its uniform phrasing applies to the conditional phrases it did not bring.
TEST(ReportCommand, AProjectsMissingTextsComeFromTheReportLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("min.txt"));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[general/P]\r\nparamVersion=2\r\n[phrases]\r\nuniformPhrasing=PARTNERS\r\n"
               "[dates/places]\r\nRepeatNoDatePlace=in the same place\r\n");
    file.close();
    Cli::ModelSession session;
    Program &p = session.program();
    QString error, warnings;
    QTextStream err(&warnings);
    ASSERT_TRUE(Cli::applyReportSettings(p, project, error, err)) << error.toStdString();
    EXPECT_EQ(warnings, QString());
    EXPECT_EQ(p.globals.repeatNoDatePlace, QStringLiteral("in the same place")); // the project's own
    EXPECT_EQ(p.globals.repeatDatePlace, QStringLiteral("@D there"));
    EXPECT_EQ(p.globals.datePlaceStyle, QStringLiteral("@D in @P"));
    EXPECT_FALSE(p.globals.supprCountries.contains(QStringLiteral("NL"))); // not the built-in list
    EXPECT_EQ(p.globals.SOURCEtags.value(0), QStringLiteral("TITL=Title: "));
    ASSERT_TRUE(p.famSituations.forcedUniform());
    EXPECT_EQ(p.famSituations.getItem(0)->convention, QStringLiteral("PARTNERS"));
}

// A project whose report language cannot be read: the command says so on stderr and goes on.
TEST(ReportCommand, AReportLanguageThatCannotBeReadIsSaid)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("other.txt"));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[general/P]\r\nparamVersion=2\r\n[general/D]\r\ndialect=../english\r\n");
    file.close();
    const CliRun run = runCli({QStringLiteral("report"), TestPaths::fixture(QStringLiteral("report/english.ged")),
                               QStringLiteral("I1"), QStringLiteral("--project"), project});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("../english: not a report language of this installation")))
        << run.err.toStdString();
    const CliRun printed = runCli({QStringLiteral("project"), project});
    EXPECT_EQ(printed.status, 0);
    EXPECT_TRUE(printed.err.contains(QLatin1String("not a report language"))) << printed.err.toStdString();

    // A project with every required group that names a language this installation lacks is told too:
    // the texts it leaves out would stay the built-in ones.
    QFile english(TestPaths::binary(QStringLiteral("languages/english/KQdefaults.txt")));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    const QString complete = dir.filePath(QStringLiteral("complete.txt"));
    QFile out(complete);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(english.readAll().replace("dialect=english", "dialect=dutch"));
    out.close();
    const CliRun told = runCli({QStringLiteral("report"), TestPaths::fixture(QStringLiteral("report/english.ged")),
                                QStringLiteral("I1"), QStringLiteral("--project"), complete});
    EXPECT_EQ(told.status, 0);
    EXPECT_TRUE(told.err.contains(QLatin1String("dutch: not a report language"))) << told.err.toStdString();
}

} // namespace

// The project's dictionaries with translate on: the report translates the occupation (in its male
// form) and the place as the program's own report does.
TEST(ReportCommand, AProjectsDictionariesTranslate)
{
    QTemporaryDir dir;
    QByteArray project = TestPaths::fileBytes(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")));
    const qsizetype at = project.indexOf("[dictionaries]");
    ASSERT_GE(at, 0);
    project.insert(at + qsizetype(strlen("[dictionaries]")),
                   "\r\nOYN-english:\"miller <m>=watermill keeper\"\r\nPYN-english:Kestlow=Kestlowe");
    const QString projectFile = dir.filePath(QStringLiteral("project.txt"));
    TestPaths::putFile(projectFile, project);
    const CliRun run = runCli({QStringLiteral("report"), TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
                               QStringLiteral("I7"), QStringLiteral("--project"), projectFile});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_TRUE(run.out.contains(QLatin1String("was a watermill keeper"))) << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains(QLatin1String("in Kestlowe, Eastwold"))) << qPrintable(run.out);
}
