/*
 * Checks how opening a GEDCOM detects and reports ancestry loops, where a person turns up among
 * their own ancestors. openFile copies a source file over the fixture's GEDCOM path, points the
 * working folder at the fixture directory and opens the session, which runs the checks. Each test
 * then reads the loop count, the loop state, the report page, the summary and the shell messages.
 * loopList finds the loop check in the last run by its title, and that title is built from the
 * loop count. The tests cover a three-person loop, a corpus loop that the link repairs remove, and
 * files with no loop.
 */
#include "checks/check_run.h"

#include "settings/globals.h"

#include "check_fixture.h"
#include "test_paths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

void openFile(CheckFixture &f, const QString &path)
{
    // QFile::copy refuses to overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(f.gedcomPath());
    ASSERT_TRUE(QFile::copy(path, f.gedcomPath()));
    // The working folder is given with a trailing separator, in the fixture's temporary directory.
    f.p.folders.working = f.dir.path() + QLatin1Char('/');
    QString error;
    // On failure, the session's error text is printed with the assertion.
    ASSERT_TRUE(f.session.open(f.gedcomPath(), error)) << qPrintable(error);
}

// The title holds the loop count, so it must be formatted with lastCheckRun.loops to match, for
// example with 3 here. The function returns a pointer into lastCheckRun.checks, or null when no
// check has that title.
const CheckFindings *loopList(const Program &p)
{
    const QString title = TUI::Format1(p.uiText(QStringLiteral("GedcomHasLoops")), p.lastCheckRun.loops);
    for (const CheckFindings &c : p.lastCheckRun.checks)
        if (c.title == title)
            return &c;
    return nullptr;
}

} // namespace

TEST(LoopCheck, ThreeGenerationsOfOwnAncestors)
{
    CheckFixture f;
    openFile(f, TestPaths::fixture(QStringLiteral("checks/loop-three.ged")));
    const Program &p = f.p;
    EXPECT_EQ(p.lastCheckRun.loops, 3);
    EXPECT_EQ(p.gedcom.loopsDetected, Tgedcom::ldLOOPSdetected);
    EXPECT_EQ(p.lastCheckRun.inconsistentLinks, 0);
    ASSERT_NE(loopList(p), nullptr);
    // The loop is walked from its first person through the fathers back to that person.
    const QString page = f.page(TcheckReport::fullPageName());
    // Each search starts at the previous hit, so all four finds succeed only if the links appear
    // in the order I1, I2, I3 and then I1 again.
    const qsizetype i1 = page.indexOf(QLatin1String("<A HREF=\"INDI-I1\">"));
    const qsizetype i2 = page.indexOf(QLatin1String("<A HREF=\"INDI-I2\">"), i1);
    const qsizetype i3 = page.indexOf(QLatin1String("<A HREF=\"INDI-I3\">"), i2);
    const qsizetype back = page.indexOf(QLatin1String("<A HREF=\"INDI-I1\">"), i3);
    EXPECT_TRUE(i1 >= 0 && i2 > i1 && i3 > i2 && back > i3);
    // Three father steps close the three-person loop, one row each.
    EXPECT_EQ(page.count(p.uiText(QStringLiteral("Father"))), 3);
    // Carl (1800) has Adam (1900) as father: the one suspect row.
    EXPECT_EQ(page.count(p.uiText(QStringLiteral("SuspectForLoop"))), 1);
    EXPECT_TRUE(p.lastCheckRun.summary.contains(TUI::Format1(p.uiText(QStringLiteral("GedcomHasLoops")), 3)));
    // Opening a file with loops also tells the user that tableaus are disabled.
    EXPECT_TRUE(f.session.shell().messages.join(QLatin1Char('\n')).contains(p.uiText(QStringLiteral("TableausDisabled"))));
    EXPECT_TRUE(p.persons.tagHolder().isEmpty()) << "the checks hand the persons' tags back";
}

TEST(LoopCheck, CorpusLoopIsFoundWhenTheLinksAreTakenAsTheyStand)
{
    // The corpus is optional, and without it the test is skipped rather than failed.
    if (!TestPaths::haveCorpus())
        GTEST_SKIP() << "no corpus";
    // The file's child and family links do not agree; with the link checks on, their repairs drop
    // the links that close the loop.
    for (const bool repair : {false, true}) {
        SCOPED_TRACE(repair ? "link checks on" : "link checks off");
        CheckFixture f;
        Tglobals &g = f.p.globals;
        // The chained assignment turns all six link checks on or off together.
        g.checkFAMC = g.checkFAMS = g.checkCHIL = g.checkHUSBWIFE = g.checkHUSBWIFEsex = g.checkSEX = repair;
        openFile(f, TestPaths::corpus(QStringLiteral("loop-circular.ged")));
        EXPECT_EQ(f.p.lastCheckRun.loops, repair ? 0 : 3);
        EXPECT_EQ(f.p.gedcom.loopsDetected, repair ? Tgedcom::ldNOloops : Tgedcom::ldLOOPSdetected);
        EXPECT_EQ(loopList(f.p) != nullptr, !repair);
        // With repair off, no inconsistent links are counted, and the loop is reported as the file
        // states it.
        EXPECT_EQ(f.p.lastCheckRun.inconsistentLinks > 0, repair);
    }
}

TEST(LoopCheck, FilesWithoutLoops)
{
    struct Row {
        const char *name;
        const char *records;
    };
    // In the cousins row, I7's parents share grandparents I1 and I2. Reaching one ancestor twice
    // along different lines must not count as a loop.
    const Row rows[] = {
        {"empty", ""},
        {"three generations",
         "0 @I1@ INDI\n1 FAMS @F1@\n1 SEX M\n0 @I2@ INDI\n1 FAMC @F1@\n1 FAMS @F2@\n1 SEX M\n0 @I3@ INDI\n1 FAMC @F2@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I3@"},
        {"cousins married (pedigree collapse)",
         "0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @I2@ INDI\n1 SEX F\n1 FAMS @F1@\n"
         "0 @I3@ INDI\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n0 @I4@ INDI\n1 SEX F\n1 FAMC @F1@\n1 FAMS @F3@\n"
         "0 @I5@ INDI\n1 SEX M\n1 FAMC @F2@\n1 FAMS @F4@\n0 @I6@ INDI\n1 SEX F\n1 FAMC @F3@\n1 FAMS @F4@\n"
         "0 @I7@ INDI\n1 FAMC @F4@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n0 @F2@ FAM\n1 HUSB @I3@\n1 CHIL @I5@\n"
         "0 @F3@ FAM\n1 WIFE @I4@\n1 CHIL @I6@\n0 @F4@ FAM\n1 HUSB @I5@\n1 WIFE @I6@\n1 CHIL @I7@"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(QLatin1String(row.records));
        EXPECT_EQ(f.p.lastCheckRun.loops, 0);
        EXPECT_EQ(f.p.gedcom.loopsDetected, Tgedcom::ldNOloops);
        EXPECT_EQ(loopList(f.p), nullptr);
        EXPECT_EQ(f.p.lastCheckRun.inconsistentLinks, 0);
    }
}
