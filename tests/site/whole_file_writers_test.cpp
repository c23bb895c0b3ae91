// The writers that replace a whole file (settings and text files, the check pages, the saved GEDCOM,
// the background picture, the command-line tool's pictures): when the disk fills up part-way, the
// old file stays and the failure is reported with the file's name, never as success.
#include "site_world.h"

#include "../cli_runner.h"
#include "../file_size_limit.h"
#include "../test_paths.h"

#include "checks/check_report.h"
#include "checks/check_run.h"
#include "foundation/text_file.h"
#include "platform/headless_shell.h"
#include "settings/parameter_files.h"
#include "site/background_picture.h"
#include "site/site_output.h"

#include <functional>

namespace {

using TestPaths::fileBytes;

TEST(WholeFileWriters, AWriteCutOffByAFullDiskKeepsTheOldFileAndNamesIt)
{
    const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));
    SiteWorld w;
    // I4 points at a family that is not there: the check run has findings and writes its pages.
    w.open(threePersons() + QStringLiteral("\n0 @I4@ INDI\n1 NAME Lost /One/\n1 FAMC @F9@"));
    w.build("I1");
    w.chart->paintSize = QSize(400, 300);
    const QString folder = w.out.path();
    const struct {
        const char *name, *file;
        // Writes the file; false with `error` naming it on failure.
        std::function<bool(const QString &path, QString &error)> write;
    } rows[] = {
        {"text file", "settings.txt",
         [](const QString &path, QString &error) {
             const Status s = TextFile::writeText(path, QString(4000, u'x'));
             error = s.ok() ? QString() : s.error();
             return s.ok();
         }},
        {"check pages", "GedcomErrors.htm",
         [&](const QString &, QString &error) {
             w.f.session.shell().messages.clear();
             const CheckRunResult run = CheckRun::RunAllChecks(w.f.p, folder);
             error = w.f.session.shell().messages.join(u'\n');
             return run.pagesWritten.size() == 2;
         }},
        {"saved GEDCOM", "saved.ged",
         [&](const QString &path, QString &error) {
             const Tgedcom::SaveResult r = w.f.p.gedcom.SaveFormattedToFile(path);
             error = r.error;
             return r.ok;
         }},
        {"background picture", "background.png",
         [&](const QString &path, QString &error) { return BackgroundPicture::write(*w.chart, {}, path, w.f.p.ui, error); }},
        {"chart --png", "chart.png",
         [&](const QString &path, QString &error) {
             const CliRun run = runCli({"chart", "ancestors", sample, "--focus", "I156", "--png", path});
             error = run.err;
             return run.status == 0;
         }},
        {"nearby --png", "nearby.png",
         [&](const QString &path, QString &error) {
             const CliRun run = runCli({"nearby", sample, "I79", "--png", path});
             error = run.err;
             return run.status == 0;
         }},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const QString path = QDir(folder).filePath(QLatin1String(r.file));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("OLD") == 3);
        old.close();
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QString error;
        bool written;
        {
            FileSizeLimit limit(64);
            written = r.write(path, error);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.contains(path)) << qPrintable(error);
        EXPECT_EQ(fileBytes(path), QByteArray("OLD"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before) << "no file left half-written";
    }
}

// A file name is text, not mark-up: the messages that name a file show it as it is written.
TEST(WholeFileWriters, MessagesShowAFileNameAsItIsWritten)
{
    SiteWorld w;
    w.open(threePersons() + QStringLiteral("\n0 @I4@ INDI\n1 NAME Lost /One/\n1 FAMC @F9@"));
    w.build("I1");
    w.chart->paintSize = QSize(40, 30);
    const QString odd = QStringLiteral("a<b>&amp;c");
    const QString folder = w.out.path();
    QFile plain(QDir(folder).filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString unreachable = plain.fileName() + u'/' + odd; // below a file: nothing can be made there
    ASSERT_TRUE(QDir(folder).mkdir(odd + QStringLiteral(".htm"))); // a folder blocks the page of its name
    const struct {
        const char *name;
        std::function<QString()> message;
    } rows[] = {
        {"site page", [&] {
             TsiteOutput out(folder, w.f.p.ui);
             out.write(odd + QStringLiteral(".htm"), QStringLiteral("x"));
             return out.errors().value(0);
         }},
        {"refused page name", [&] {
             TsiteOutput out(folder, w.f.p.ui);
             out.write(QStringLiteral("../") + odd + QStringLiteral(".htm"), QStringLiteral("x"));
             return out.errors().value(0);
         }},
        {"background picture", [&] {
             QString error;
             BackgroundPicture::write(*w.chart, {}, unreachable + QStringLiteral(".png"), w.f.p.ui, error);
             return error;
         }},
        {"check pages", [&] {
             w.f.p.messages.clear();
             CheckRun::RunAllChecks(w.f.p, unreachable);
             return w.f.p.messages.lines().join(u'\n');
         }},
        {"parameter file", [&] {
             w.f.p.messages.clear();
             LoadParameterFile(unreachable + QStringLiteral(".txt"), w.f.p);
             return w.f.p.messages.lines().join(u'\n');
         }},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const QString message = r.message();
        EXPECT_TRUE(plainMessageText(message).contains(odd)) << qPrintable(message);
        EXPECT_FALSE(message.contains(QLatin1String("<b>"))) << qPrintable(message);
    }
}

} // namespace
