// The French report language: a project that names it gets its wording, its dates and its
// contractions, also when it has no language rules of its own.
#include "cli_runner.h"
#include "test_paths.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A project that names the report language and nothing else.
QString frenchProject(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("fr.txt"));
    EXPECT_TRUE(TestPaths::putFile(path, "[general/D]\ndialect=french\n"));
    return path;
}

TEST(FrenchReport, TheSamplesReportReadsAsFrench)
{
    QTemporaryDir dir;
    const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));
    const CliRun run = runCli({QStringLiteral("report"), sample, QStringLiteral("I79"), QStringLiteral("--project"),
                               frenchProject(dir)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList expected = {
        QStringLiteral("Il est né le 9 décembre 1846 à Oakhollow, Fenmark, Albrenia [source : Titre : "),
        QStringLiteral("est décédé le 14 juillet 1924 au même endroit, fils d'Emmett Ashdown et d'Agnes Marrowby."),
        QStringLiteral("Il a épousé (1) Edith Redfern le 26 juin 1869 à Oakhollow, Fenmark, Albrenia."),
        QStringLiteral("Elle est née le 13 avril 1845 à Oakhollow"),
        QStringLiteral("Enfants de ce mariage :"),
        QStringLiteral("Il a épousé (2) Bridget Lowther le 19 février 1880"),
        QStringLiteral("Ruth Garland (adoptée)"),
    };
    for (const QString &sentence : expected)
        EXPECT_TRUE(run.out.contains(sentence)) << qPrintable(sentence) << "\n" << run.out.toStdString();
    // No English wording is left between the file's own words (the note is the file's, in English).
    for (const char *english : {"was born", "died on", "son of", "He married", "in the same place", "Children"})
        EXPECT_FALSE(run.out.contains(QLatin1String(english))) << english;
}

// The sample's ancestor site in French: the narrative pages and the chart's fixed labels (the
// project names none of its own, so they come from the language as its phrases do).
TEST(FrenchReport, TheAncestorSiteOfTheSample)
{
    QTemporaryDir dir;
    const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));
    const QString out = dir.filePath(QStringLiteral("site"));
    const CliRun run = runCli({QStringLiteral("site"), QStringLiteral("ancestors"), sample, QStringLiteral("--focus"),
                               QStringLiteral("I79"), QStringLiteral("--out"), out, QStringLiteral("--project"),
                               frenchProject(dir)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(TestPaths::fileBytes(QDir(out).filePath(QStringLiteral("KQtextPC.htm"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Génération")));
    EXPECT_TRUE(text.contains(QLatin1String("fils d'Emmett Ashdown")));
    const QString chart = QString::fromUtf8(TestPaths::fileBytes(QDir(out).filePath(QStringLiteral("KQchartPC.htm"))));
    for (const char *label : {">Accueil<", ">Plan<", ">Rapport<", ">Début<", ">Homme<", ">Femme<"})
        EXPECT_TRUE(chart.contains(QString::fromUtf8(label))) << label;
    EXPECT_FALSE(chart.contains(QLatin1String(">Home<")));
}

// Contractions of "à" and "de" with an article, elision before a vowel (accented too), the first of
// the month, a period and an approximate date.
TEST(FrenchReport, ContractionsElisionAndDates)
{
    QTemporaryDir dir;
    const QString ged = dir.filePath(QStringLiteral("t.ged"));
    ASSERT_TRUE(TestPaths::putFile(ged, "0 HEAD\n1 CHAR UTF-8\n"
                                        "0 @I1@ INDI\n1 NAME \xC3\x89mile /Lebrun/\n1 SEX M\n"
                                        "1 BIRT\n2 DATE 1 MAR 1850\n2 PLAC Le Havre\n"
                                        "1 DEAT\n2 DATE ABT 1900\n2 PLAC Les Andelys\n1 FAMC @F1@\n1 FAMS @F2@\n"
                                        "0 @I2@ INDI\n1 NAME Ernest /Lebrun/\n1 SEX M\n1 FAMS @F1@\n"
                                        "0 @I3@ INDI\n1 NAME Odile /Martin/\n1 SEX F\n1 FAMS @F1@\n"
                                        "0 @I4@ INDI\n1 NAME Anne /Dupont/\n1 SEX F\n"
                                        "1 BIRT\n2 DATE APR 1852\n2 PLAC La Rochelle\n1 FAMS @F2@\n"
                                        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
                                        "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I4@\n"
                                        "1 MARR\n2 DATE BET 1870 AND 1872\n2 PLAC Le Havre\n0 TRLR\n"));
    const CliRun run = runCli({QStringLiteral("report"), ged, QStringLiteral("I1"), QStringLiteral("--project"),
                               frenchProject(dir)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              QStringLiteral("Émile Lebrun\n"
                             "Il est né le 1er mars 1850 au Havre, est décédé vers 1900 aux Andelys, fils d'Ernest "
                             "Lebrun et d'Odile Martin.\n"
                             "Il a épousé Anne Dupont entre 1870 et 1872 au Havre. Elle est née en avril 1852 à La "
                             "Rochelle.\n"));
}

// Periods with days, the first of the month as an ordinal in both ("du 1er ... au ...", "entre le
// 1er et le 21 janvier"), and the elision before a mute h that the language rules list.
TEST(FrenchReport, PeriodsWithDaysAndAMuteH)
{
    QTemporaryDir dir;
    const QString ged = dir.filePath(QStringLiteral("t.ged"));
    ASSERT_TRUE(TestPaths::putFile(ged, "0 HEAD\n1 CHAR UTF-8\n"
                                        "0 @I1@ INDI\n1 NAME Paul /Lebrun/\n1 SEX M\n"
                                        "1 BIRT\n2 DATE BET 1 JAN 1801 AND 21 JAN 1801\n"
                                        "1 DEAT\n2 DATE FROM 1 MAR 1850 TO 3 APR 1851\n1 FAMC @F1@\n"
                                        "0 @I2@ INDI\n1 NAME Henri /Lebrun/\n1 SEX M\n1 FAMS @F1@\n"
                                        "0 @I3@ INDI\n1 NAME H\xC3\xA9l\xC3\xA8ne /Martin/\n1 SEX F\n1 FAMS @F1@\n"
                                        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n0 TRLR\n"));
    const CliRun run = runCli({QStringLiteral("report"), ged, QStringLiteral("I1"), QStringLiteral("--project"),
                               frenchProject(dir)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("entre le 1er et le 21 janvier 1801"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("du 1er mars 1850 au 3 avril 1851"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("fils d'Henri Lebrun et d'Hélène Martin"))) << run.out.toStdString();
}

} // namespace
