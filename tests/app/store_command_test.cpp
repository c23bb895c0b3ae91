#include "app/cli/cli.h"

#include "test_paths.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace {


// What an ANSEL diacritic over a letter should become, judged by Unicode composition: a letter that
// Latin-1 has (or Ÿ), else the entity made from the mark's name.
QString expectedComposition(QChar letter, char16_t combining, const QString &entityName)
{
    const QString composed = (QString(letter) + QChar(combining)).normalized(QString::NormalizationForm_C);
    if (composed.size() == 1 && (composed[0].unicode() <= 0xFF || composed[0].unicode() == 0x178))
        return composed;
    const QString entity = QLatin1Char('&') + letter + entityName + QLatin1Char(';');
    return entity == QLatin1String("&nacute;") ? QStringLiteral("&#324;") : entity;
}

} // namespace

TEST(StoreCommand, ReadsTheWholeCorpus)
{
    if (!TestPaths::haveCorpus())
        GTEST_SKIP() << "no corpus";
    const QStringList files = QDir(TestPaths::corpus(QString())).entryList({"*.ged", "*.GED"}, QDir::Files);
    ASSERT_GE(files.size(), 17);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const CliRun text = runCli({"store", TestPaths::corpus(name)});
        EXPECT_EQ(text.status, 0);
        EXPECT_TRUE(text.out.startsWith("0 HEAD\n"));
        const CliRun json = runCli({"store", "--json", TestPaths::corpus(name)});
        ASSERT_EQ(json.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        EXPECT_EQ(o.value("lines").toInt(), text.lines().size() - 1);
        EXPECT_EQ(o.value("corruptLines").toInt(), 0);
        EXPECT_TRUE(o.contains("characterSet") && o.contains("characterSetName") && o.contains("sourceProgram"));
    }
}

TEST(StoreCommand, AnselLettersOfTheCorpus)
{
    if (!TestPaths::haveCorpus())
        GTEST_SKIP() << "no corpus";
    const CliRun run = runCli({"store", TestPaths::corpus("charset-ANSEL.GED")});
    ASSERT_EQ(run.status, 0);
    const QStringList lines = run.lines();
    struct Mark {
        const char *code;
        char16_t combining;
        const char *entity;
    };
    const Mark marks[] = {{"E1", 0x300, "grave"}, {"E2", 0x301, "acute"}, {"E3", 0x302, "circ"},
                          {"E4", 0x303, "tilde"}, {"E5", 0x304, "macr"},  {"E6", 0x306, "breve"},
                          {"E7", 0x307, "dot"},   {"E8", 0x308, "uml"},   {"E9", 0x30C, "caron"},
                          {"EA", 0x30A, "ring"},  {"EE", 0x30B, "dblac"}, {"F0", 0x327, "cedil"},
                          {"F1", 0x328, "ogon"}};
    for (const Mark &mark : marks) {
        SCOPED_TRACE(mark.code);
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^1 NAME  code: ") + mark.code + " .*"));
        ASSERT_GE(at, 0);
        QStringList places;
        for (qsizetype i = at + 1; i < lines.size() && places.size() < 2; ++i)
            if (lines[i].startsWith("2 PLAC  "))
                places << lines[i].mid(8);
        ASSERT_EQ(places.size(), 2);
        QString upper, lower;
        for (char c = 'A'; c <= 'Z'; ++c) {
            upper += expectedComposition(QLatin1Char(c), mark.combining, mark.entity);
            lower += expectedComposition(QLatin1Char(char(c + 32)), mark.combining, mark.entity);
        }
        EXPECT_EQ(places[0], upper);
        EXPECT_EQ(places[1], lower);
    }
    EXPECT_TRUE(run.out.contains(u"slash l - uppercase (&Lstrok;), slash o - uppercase (\u00D8)"_qs));
}

TEST(StoreCommand, Utf16FilesGiveTheSameLinesAsUtf8)
{
    if (!TestPaths::haveCorpus())
        GTEST_SKIP() << "no corpus";
    auto withoutChar = [](const CliRun &run) {
        QStringList l = run.lines();
        l.removeIf([](const QString &s) { return s.startsWith("1 CHAR "); });
        return l;
    };
    const CliRun utf8 = runCli({"store", TestPaths::corpus("555SAMPLE.GED")});
    ASSERT_TRUE(utf8.out.contains("1 NAME  Robert Eugene /Williams/\n"));
    for (const char *name : {"555SAMPLE16LE.GED", "555SAMPLE16BE.GED"}) {
        SCOPED_TRACE(name);
        const CliRun utf16 = runCli({"store", TestPaths::corpus(name)});
        ASSERT_EQ(utf16.status, 0);
        EXPECT_EQ(withoutChar(utf16), withoutChar(utf8));
        EXPECT_TRUE(utf16.err.isEmpty()) << "a clean read prints nothing on stderr";
        const CliRun json = runCli({"store", "--json", TestPaths::corpus(name)});
        EXPECT_TRUE(json.out.contains("\"UNICODE\"")) << json.out.left(300).toStdString();
    }
}

TEST(StoreCommand, UsageAndBadInput)
{
    EXPECT_EQ(runCli({"store"}).status, Cli::exitUsage);
    EXPECT_EQ(runCli({"store", "a.ged", "b.ged"}).status, Cli::exitUsage);
    const CliRun missing = runCli({"store", "/nonexistent/file.ged"});
    EXPECT_EQ(missing.status, Cli::exitBadInput);
    EXPECT_TRUE(missing.err.contains("/nonexistent/file.ged"));
    EXPECT_EQ(runCli({"store", "--help"}).status, Cli::exitOk);
}
