// --project P on the commands that read a GEDCOM: the project's settings are in force before the file
// is read, and a project that cannot be read stops the command.
#include "cli_runner.h"
#include "test_paths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes text to name inside dir, replacing any earlier content, and returns the full path. Each
// row of the first test writes project.txt through this, so a row's project replaces the previous
// row's at the same path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// Returns an empty byte array when the file cannot be opened. Only the nearby row uses this, to
// compare the picture before and after the project is given.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture's dates use the month word FOOBAR, which only this project makes readable. Only the
// months are given: the qualifier words come from the report language, the months must stay.
const QByteArray dateWordProject = "[date interpretation]\r\ngedcomMonths=FOOBAR=MAR\r\n";

// Runs each command twice on the same fixture, once without and once with --project, and checks
// that the project's setting changes the output in the expected direction. Every row is run this
// way, and all rows share one temporary directory.
TEST(CliProjectOption, TheProjectChangesWhatEachCommandShows)
{
    QTemporaryDir dir;
    const QString gedcom = TestPaths::fixture(QStringLiteral("gedcom/project-effects.ged"));
    const QString png = dir.filePath(QStringLiteral("nearby.png"));
    // appears means the marker is absent without the project and present with it. disappears is
    // the reverse. unchanged compares the whole stdout instead of a marker.
    enum Effect { appears, disappears, unchanged };
    struct Row {
        QStringList args;
        QByteArray project;
        Effect effect;
        QString marker; // looked for in stdout; for nearby the picture is compared
    };
    // check turns checkSEX off, so the sex finding vanishes. With dateWordProject, FOOBAR dates
    // become readable, so info loses its date-format warning and the other commands gain years.
    // nearby's project changes malecolor, so it has no text marker.
    const QList<Row> rows = {
        {{QStringLiteral("check"), gedcom, QStringLiteral("--out"), dir.path()},
         "[gedcom checks]\r\ncheckSEX=False\r\n", disappears, QStringLiteral("Partners whose sex is neither M nor F")},
        {{QStringLiteral("info"), gedcom}, dateWordProject, disappears, QStringLiteral("Wrong date formats")},
        {{QStringLiteral("person"), gedcom, QStringLiteral("I1")}, dateWordProject, appears, QStringLiteral("born 1900")},
        {{QStringLiteral("persons"), gedcom}, dateWordProject, appears, QStringLiteral("Miller; John [1900]")},
        {{QStringLiteral("family"), gedcom, QStringLiteral("F1")}, dateWordProject, appears, QStringLiteral("started 1925")},
        {{QStringLiteral("families"), gedcom, QStringLiteral("--json")}, dateWordProject, appears,
         QStringLiteral("\"startYear\": 1925")},
        {{QStringLiteral("search"), gedcom, QStringLiteral("Miller")}, dateWordProject, appears,
         QStringLiteral("Miller; John [1900]")},
        {{QStringLiteral("nearby"), gedcom, QStringLiteral("I1"), QStringLiteral("--png"), png},
         "[colors]\r\nmalecolor=$000000FF\r\n", appears, QString()},
        // Nothing of a project changes the line store.
        {{QStringLiteral("store"), gedcom}, dateWordProject, unchanged, QString()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.args.join(u' ').toStdString());
        // The project is written before both runs, so the plain run never sees it.
        const QString project = writeFile(dir, QStringLiteral("project.txt"), row.project);
        const CliRun plain = runCli(row.args);
        // Taken between the two runs, because the run with the project writes its picture to the
        // same png path.
        const QByteArray plainPicture = readFile(png);
        const CliRun with = runCli(row.args + QStringList{QStringLiteral("--project"), project});
        // The statuses are checked only after both runs, so a failure reports the run's stderr. An
        // ASSERT ends the whole test, including the rows still to come.
        ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
        ASSERT_EQ(with.status, 0) << with.err.toStdString();
        // The png row is found by its arguments rather than by its effect. continue skips the
        // marker checks, since its marker is empty.
        if (row.args.contains(png)) {
            EXPECT_NE(readFile(png), plainPicture) << "the project's colours are not drawn";
            continue;
        }
        switch (row.effect) {
        case appears:
            EXPECT_FALSE(plain.out.contains(row.marker));
            EXPECT_TRUE(with.out.contains(row.marker)) << with.out.toStdString();
            break;
        case disappears:
            EXPECT_TRUE(plain.out.contains(row.marker));
            EXPECT_FALSE(with.out.contains(row.marker)) << with.out.toStdString();
            break;
        case unchanged:
            EXPECT_EQ(with.out, plain.out);
            break;
        }
    }
}

// The project path lies in the fresh temporary directory and is never created, so every command
// receives a project it cannot read.
TEST(CliProjectOption, AProjectThatCannotBeReadStopsEveryCommand)
{
    QTemporaryDir dir;
    const QString gedcom = TestPaths::fixture(QStringLiteral("gedcom/project-effects.ged"));
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    const QString png = dir.filePath(QStringLiteral("nearby.png"));
    const QList<QStringList> commands = {
        {QStringLiteral("check"), gedcom, QStringLiteral("--out"), dir.path()},
        {QStringLiteral("info"), gedcom},
        {QStringLiteral("person"), gedcom, QStringLiteral("I1")},
        {QStringLiteral("persons"), gedcom},
        {QStringLiteral("family"), gedcom, QStringLiteral("F1")},
        {QStringLiteral("families"), gedcom},
        {QStringLiteral("nearby"), gedcom, QStringLiteral("I1"), QStringLiteral("--png"), png},
        {QStringLiteral("search"), gedcom, QStringLiteral("Miller")},
        {QStringLiteral("store"), gedcom},
        {QStringLiteral("name"), gedcom, QStringLiteral("I1")},
        {QStringLiteral("privacy"), gedcom},
    };
    for (const QStringList &args : commands) {
        SCOPED_TRACE(args.first().toStdString());
        // No plain run is made here: only the failure with --project is checked.
        const CliRun run = runCli(args + QStringList{QStringLiteral("--project"), missing});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        // Exactly one line break means the error is a single line.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        // Example: for info, stderr starts with "tellavine-cli info: " followed by the missing
        // path.
        EXPECT_TRUE(run.err.startsWith(QLatin1String("tellavine-cli ") + args.first() + QLatin1String(": ") + missing));
    }
    // Checked once, after the loop: the nearby run with the missing project left no picture at
    // png.
    EXPECT_FALSE(QFile::exists(png)) << "nothing is written for a project that cannot be read";
}

} // namespace
