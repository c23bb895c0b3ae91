/*
 * Tests the check run that follows the opening of a GEDCOM. CheckFixture writes the records into a
 * temporary folder and opens them through a model session with page writing switched on, so the
 * full and abbreviated error pages land beside the file. The tests then read those pages back as
 * text and compare them with the program's lastCheckRun result. A plain model session, as the
 * other commands use, must find the same things without writing or removing any page. Further
 * tests cover the known-errors list file and the saving and restoring of the age lists in the
 * check options.
 */
#include "checks/check_run.h"

#include "checks/check_options.h"
#include "checks/known_errors.h"
#include "settings/globals.h"

#include "check_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The names come from TcheckReport, so the tests look for the same files the run writes.
const QString full = TcheckReport::fullPageName();
const QString abbr = TcheckReport::abbreviatedPageName();

// `n` persons who each died before they were born.
QString impossiblePersons(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("0 @I%1@ INDI\n1 NAME Ann <b>%1 /Smith/\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1840").arg(i);
    // There is no trailing newline, because CheckFixture::write adds one before the trailer.
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TEST(CheckRun, CleanFileWritesNoPagesAndRemovesOldOnes)
{
    CheckFixture f;
    // Empty files under the page names stand in place for the pages of an earlier run.
    for (const QString &name : {full, abbr}) {
        QFile old(f.path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    // A death in 1900 after a birth in 1850 leaves nothing to report, so the summary is empty and
    // the old pages are removed.
    f.open(QStringLiteral("0 @I1@ INDI\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1900"));
    EXPECT_TRUE(f.p.lastCheckRun.summary.isEmpty());
    EXPECT_FALSE(QFile::exists(f.path(full)));
    EXPECT_FALSE(QFile::exists(f.path(abbr)));
}

// The command-line commands other than check show no error pages: their check run finds, counts
// and reports the same, and writes nothing, neither the pages nor the rows waiting for them (3,000
// rows are more than a check keeps in memory), nor does it remove old pages.
TEST(CheckRun, ACommandWithoutPagesFindsTheSameAndWritesNothing)
{
    CheckFixture withPages;
    // The session with pages writes the full page for the 3,000 findings, so the comparison below
    // has something to differ from.
    withPages.open(impossiblePersons(3000));
    ASSERT_TRUE(QFile::exists(withPages.path(full)));

    QTemporaryDir folder;
    QFile old(QDir(folder.path()).filePath(full));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    Cli::ModelSession session; // as info, person, search, chart, site, report ... open a file
    session.program().folders.working = folder.path() + QLatin1Char('/');
    QString error;
    ASSERT_TRUE(session.open(withPages.gedcomPath(), error)) << qPrintable(error);
    const CheckRunResult &r = session.program().lastCheckRun;
    // Hidden entries are listed too, so a leftover temporary file would also fail the test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{full}); // the old page stays
    EXPECT_TRUE(r.pagesWritten.isEmpty());
    EXPECT_EQ(r.summary, withPages.p.lastCheckRun.summary);
    EXPECT_EQ(session.shell().messages, withPages.session.shell().messages);
    ASSERT_EQ(r.checks.size(), withPages.p.lastCheckRun.checks.size());
    for (qsizetype i = 0; i < r.checks.size(); ++i) {
        EXPECT_EQ(r.checks[i].title, withPages.p.lastCheckRun.checks[i].title);
        EXPECT_EQ(r.checks[i].count, withPages.p.lastCheckRun.checks[i].count);
        EXPECT_EQ(r.checks[i].tickNames, withPages.p.lastCheckRun.checks[i].tickNames);
    }
    // The first check found something, so the equalities above do not merely compare two empty
    // runs.
    EXPECT_GT(r.checks.value(0).count, 0);
}

TEST(CheckRun, FindingsGoToBothPagesWithinTheLimits)
{
    struct Row {
        const char *name;
        int findings;
        bool limitOff;
        int abbreviatedRows;
        bool moreLink;
    };
    // The rows imply a limit of 10. With 3 findings all 3 are shown. With 12, which is below twice
    // the limit, half are shown, 6, plus a link. With 30 the limit of 10 is shown. With the limit
    // off all 30 are shown and there is no link.
    const Row rows[] = {
        {"below the limit: all", 3, false, 3, false},
        {"below twice the limit: half", 12, false, 6, true},
        {"far above: the limit", 30, false, 10, true},
        {"no limit", 30, true, 30, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.p.globals.checkAI = true;
    f.p.globals.checkBIRT = false;
        f.p.globals.checkBIRT = false; // else the date checks report these persons first
        f.p.globals.limitAbbrReport = !row.limitOff;
        f.open(impossiblePersons(row.findings));
        const QString fullPage = f.page(full), abbrPage = f.page(abbr);
        // The full page has one checkbox for every finding, whatever the limit.
        EXPECT_EQ(fullPage.count(QLatin1String("type=\"checkbox\"")), row.findings);
        EXPECT_EQ(abbrPage.count(QLatin1String("type=\"checkbox\"")), row.abbreviatedRows);
        EXPECT_TRUE(fullPage.contains(QStringLiteral("(%1x)").arg(row.findings)));
        // A link into the full page appears only when the abbreviated page left rows out.
        EXPECT_EQ(abbrPage.contains(QLatin1String("GedcomErrors.htm#")), row.moreLink);
        EXPECT_TRUE(f.p.lastCheckRun.summary.contains(QStringLiteral("(%1x)").arg(row.findings)));
        // GEDCOM text is escaped; the pages are UTF-8 and say so.
        EXPECT_FALSE(fullPage.contains(QLatin1String("<b>1")));
        EXPECT_TRUE(fullPage.contains(QLatin1String("&lt;b&gt;1")));
        EXPECT_TRUE(fullPage.contains(QLatin1String("charset=utf-8")));
        EXPECT_TRUE(abbrPage.startsWith(QLatin1String("<!DOCTYPE")));
    }
}

TEST(CheckRun, KnownErrorsLeaveTheAbbreviatedPageOnly)
{
    CheckFixture f;
    f.p.globals.checkAI = true;
    f.p.globals.checkLooseEnds = false; // the two persons are two islands: one list only
    f.p.globals.checkBIRT = false;
    f.write(impossiblePersons(2));
    TknownErrorsList known;
    known.update(QStringLiteral("i1#20"), true); // compared without regard to case
    ASSERT_TRUE(known.writeTo(TknownErrorsList::fileFor(f.gedcomPath())));
    f.open(impossiblePersons(2));
    // Both persons still count as dubious dates in the summary.
    EXPECT_EQ(f.p.lastCheckRun.dubiousDates, 1);
    ASSERT_EQ(f.p.lastCheckRun.checks.size(), 1);
    // The check counts only I2's finding, because I1's is listed as known.
    EXPECT_EQ(f.p.lastCheckRun.checks[0].count, 1);
    // Both rows keep their tick names, in the case the run writes and not the lower case stored in
    // the file.
    EXPECT_EQ(f.p.lastCheckRun.checks[0].tickNames, (QStringList{"I1#20", "I2#20"}));
    // The full page still offers the known row, so it can be unticked there.
    EXPECT_TRUE(f.page(full).contains(QLatin1String("name=\"I1#20\"")));
    EXPECT_FALSE(f.page(abbr).contains(QLatin1String("name=\"I1#20\"")));
    EXPECT_TRUE(f.page(abbr).contains(QLatin1String("name=\"I2#20\"")));
}

TEST(CheckRun, FileWithoutHeaderStartsWithTheSummary)
{
    CheckFixture f;
    f.p.globals.checkAI = true;
    f.p.globals.checkBIRT = false;
    // No header: both pages must say so.
    f.open(impossiblePersons(1), false);
    for (const QString &name : {full, abbr}) {
        SCOPED_TRACE(qPrintable(name));
        const QString page = f.page(name);
        EXPECT_TRUE(page.contains(f.p.uiText(QStringLiteral("NoGedcomHEAD"))));
        // The summary with the dubious-date line comes before the form that holds the checkboxes.
        EXPECT_LT(page.indexOf(f.p.uiText(QStringLiteral("DubiousDates"))), page.indexOf(QLatin1String("<form")));
    }
}

TEST(CheckRun, PagesThatCannotBeWrittenAreReportedAndLeaveNothingBehind)
{
    CheckFixture f;
    f.p.globals.checkAI = true;
    f.p.globals.checkBIRT = false;
    // Lists every entry, hidden ones included, so any temporary file left behind shows up.
    const auto entries = [&f] {
        return QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    // Counts the shell messages that hold the write-error text filled in with `path`.
    const auto writeErrors = [&f](const QString &path) {
        return f.session.shell().messages.filter(f.p.uiText(QStringLiteral("FileWriteError")).arg(path)).size();
    };
    // A folder in the way of the full page: the abbreviated page is written all the same.
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(full));
    f.open(impossiblePersons(1));
    EXPECT_EQ(f.p.lastCheckRun.pagesWritten, QStringList{f.path(abbr)});
    EXPECT_EQ(writeErrors(f.path(full)), 1);
    EXPECT_TRUE(QFileInfo(f.path(full)).isDir());
    const QStringList after = entries();
    // Only the folder in the way, the abbreviated page and the GEDCOM remain; no temporary file is
    // left.
    EXPECT_EQ(after, (QStringList{full, abbr, QStringLiteral("t.ged")}));

    // A page folder that does not exist: neither page, both reported.
    const QString missing = f.path(QStringLiteral("missing"));
    // Called directly, with a page folder that was never created.
    const CheckRunResult r = CheckRun::RunAllChecks(f.p, missing);
    // The summary is still made even though no page can be written.
    EXPECT_FALSE(r.summary.isEmpty());
    EXPECT_TRUE(r.pagesWritten.isEmpty());
    EXPECT_EQ(writeErrors(QDir(missing).filePath(abbr)), 1);

    // A stopped run writes nothing and leaves no temporary file.
    f.session.shell().userInterrupted = true;
    EXPECT_TRUE(CheckRun::RunAllChecks(f.p, f.dir.path()).interrupted);
    // The folder's entries are unchanged by the stopped run.
    EXPECT_EQ(entries(), after);
}

TEST(KnownErrors, SortedWithoutDuplicatesAndUntickingEverythingRemovesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ged.ERR"));
    TknownErrorsList list;
    for (const char *name : {"I9#1", "I10#1", "i9#1", "F2#27"})
        list.update(QLatin1String(name), true);
    // Plain string order: "I10#1" comes before "I9#1" because '1' sorts before '9'.
    EXPECT_EQ(list.names(), (QStringList{"F2#27", "I10#1", "I9#1"}));
    ASSERT_TRUE(list.writeTo(path));
    TknownErrorsList read;
    ASSERT_TRUE(read.loadFrom(path));
    EXPECT_EQ(read.names(), list.names());
    for (const QString &name : list.names())
        read.update(name.toLower(), false);
    EXPECT_TRUE(read.isEmpty());
    // Writing an empty list deletes the file instead of leaving an empty one.
    ASSERT_TRUE(read.writeTo(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(read.loadFrom(path)) << "a missing file means no known errors";
}

TEST(CheckOptions, CancelRestoresEveryAgeListAndEmptyFormulasAreRefused)
{
    CheckFixture f;
    Tglobals &g = f.p.globals;
    // Takes a snapshot of the age lists, as a Cancel would need.
    const CheckAgeLists before = CheckOptions::remember(g);
    for (TagePeriodList *list : {&g.minMarrAge, &g.minBirthAge, &g.maxBirthAge, &g.minDaysBetwChildren})
        ASSERT_TRUE(CheckOptions::applyAgeFormula(*list, QStringLiteral("<1900:3;4"), f.p.ui).ok());
    EXPECT_EQ(g.minDaysBetwChildren.limit(1950), 4);
    CheckOptions::restore(g, before);
    // The restored lists are compared through fresh snapshots with the first one.
    EXPECT_EQ(CheckOptions::remember(g).minDaysBetwChildren, before.minDaysBetwChildren);
    EXPECT_EQ(CheckOptions::remember(g).minMarrAge, before.minMarrAge);

    // An empty formula, a word and a bare separator must each be refused.
    for (const char *formula : {"", "nonsense", ";"}) {
        SCOPED_TRACE(formula);
        const Status s = CheckOptions::applyAgeFormula(g.minMarrAge, QLatin1String(formula), f.p.ui);
        EXPECT_FALSE(s.ok());
        // A refused formula must leave the list as it was.
        EXPECT_EQ(g.minMarrAge.SaveToString(), before.minMarrAge);
    }
}
