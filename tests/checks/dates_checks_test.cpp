// The date-format, future-date and DATES checks on small GEDCOMs read as the program reads them.
#include "checks/future_date_check.h"

#include "app/cli/cli.h"

#include "check_fixture.h"
#include "gedcom_records.h"

#include <gtest/gtest.h>

using GedcomRecords::family;
using GedcomRecords::findings;
using GedcomRecords::person;

namespace {

// Joins record texts with newlines, so that several persons and families become one GEDCOM text
// for a single `f.open`.
QString join(const QStringList &records) { return records.join(QLatin1Char('\n')); }

} // namespace

// Each row is a small GEDCOM and the ordered findings of the DubiousDates group. The pairs bracket
// each limit: a 105-year life from 1790 is reported while a 110-year life from 1850 is not. A
// baptism 66 years after birth is reported and one 64 years after is not. A burial 45 days after
// death is reported and one 7 days after is not. A birth eleven months after the father's death is
// reported and one eight months after is not.
TEST(DatesChecks, EachCheckReportsItsContradictionOnce)
{
    // `name` labels the row in failure output, `records` is the GEDCOM text, and `expected` lists
    // the finding strings in the order the group gives them; an empty list means no finding.
    struct Row {
        const char *name;
        QString records;
        QStringList expected;
    };
    // "ABT 1800" to 1925 spans 125 years but passes, because the about year may stand for up to
    // 1830, which leaves 95 years. In the "reported person" row, the burial before death adds no
    // second row. So once a person is reported, that person is skipped by the later checks.
    const Row rows[] = {
        {"death before birth", person("I1", {"BIRT 1850", "DEAT 1840"}), {"I1#14"}},
        {"death before the birth year", person("I1", {"BIRT 1820", "DEAT BEF 1820"}), {"I1#14"}},
        {"older than the maximum age of 1790", person("I1", {"BIRT 1790", "DEAT 1895"}), {"I1#14"}},
        {"old but possible after 1800", person("I1", {"BIRT 1850", "DEAT 1960"}), {}},
        {"an about year may lie 30 years later", person("I1", {"BIRT ABT 1800", "DEAT 1925"}), {}},
        {"baptised 66 years after birth", person("I1", {"BIRT 1 JAN 1800", "BAPM 1 JAN 1866"}), {"I1#15"}},
        {"baptised 64 years after birth", person("I1", {"BIRT 1 JAN 1800", "BAPM 1 JAN 1864"}), {}},
        {"baptised after death", person("I1", {"BIRT 1800", "BAPM 1850", "DEAT 1840"}), {"I1#15"}},
        {"buried before death", person("I1", {"BIRT 1800", "DEAT 1850", "BURI 1849"}), {"I1#16"}},
        {"buried 45 days after death", person("I1", {"DEAT 1 JAN 1850", "BURI 16 FEB 1850"}), {"I1#16"}},
        {"buried a week after death", person("I1", {"DEAT 1 JAN 1850", "BURI 8 JAN 1850"}), {}},
        {"married at ten",
         join({person("I1", {"BIRT 1840"}, {"FAMS F1"}), person("I2", {}, {"FAMS F1"}),
               family("F1", "I1", "I2", {}, {"MARR 1850"})}),
         {"I1#17"}},
        {"married after death",
         join({person("I1", {"BIRT 1800", "DEAT 1840"}, {"FAMS F1"}), person("I2", {}, {"FAMS F1"}),
               family("F1", "I1", "I2", {}, {"MARR 1850"})}),
         {"I1#17"}},
        {"separated after death",
         join({person("I1", {"BIRT 1800", "DEAT 1840"}, {"FAMS F1"}), person("I2", {}, {"FAMS F1"}),
               family("F1", "I1", "I2", {}, {"MARR 1830", "DIV 1845"})}),
         {"I1#17"}},
        {"marriages 105 years apart",
         join({person("I1", {}, {"FAMS F1", "FAMS F2"}), person("I2", {}, {"FAMS F1"}), person("I3", {}, {"FAMS F2"}),
               family("F1", "I1", "I2", {}, {"MARR 1800"}), family("F2", "I1", "I3", {}, {"MARR 1905"})}),
         {"I1#17"}},
        {"remarried before the divorce",
         join({person("I1", {}, {"FAMS F1", "FAMS F2"}), person("I2", {}, {"FAMS F1"}), person("I3", {}, {"FAMS F2"}),
               family("F1", "I1", "I2", {}, {"MARR 1850", "DIV 1860"}), family("F2", "I1", "I3", {}, {"MARR 1855"})}),
         {"I1#18"}},
        {"mother ten at the birth",
         join({person("M", {"BIRT 1850"}, {"FAMS F1"}), person("C", {"BIRT 1860"}, {"FAMC F1"}),
               family("F1", "", "M", {"C"})}),
         {"M#19"}},
        {"father 115 at the birth",
         join({person("H", {"BIRT 1800"}, {"FAMS F1"}), person("C", {"BIRT 1915"}, {"FAMC F1"}),
               family("F1", "H", "", {"C"})}),
         {"H#19"}},
        {"born the day after the mother's death",
         join({person("M", {"BIRT 1820", "DEAT 1 MAY 1850"}, {"FAMS F1"}), person("C", {"BIRT 2 MAY 1850"}, {"FAMC F1"}),
               family("F1", "", "M", {"C"})}),
         {"M#20"}},
        {"born eight months after the father's death",
         join({person("H", {"BIRT 1820", "DEAT 15 MAY 1850"}, {"FAMS F1"}), person("C", {"BIRT 10 JAN 1851"}, {"FAMC F1"}),
               family("F1", "H", "", {"C"})}),
         {}},
        {"born eleven months after the father's death",
         join({person("H", {"BIRT 1820", "DEAT 1 JAN 1850"}, {"FAMS F1"}), person("C", {"BIRT 1 DEC 1850"}, {"FAMC F1"}),
               family("F1", "H", "", {"C"})}),
         {"H#20"}},
        {"both parents five at the birth",
         join({person("H", {"BIRT 1900"}, {"FAMS F1"}), person("W", {"BIRT 1900"}, {"FAMS F1"}),
               person("C", {"BIRT 1905"}, {"FAMC F1"}), family("F1", "H", "W", {"C"})}),
         {"H#19", "W#19"}},
        {"born after the death of both parents",
         join({person("H", {"BIRT 1870", "DEAT MAY 1900"}, {"FAMS F1"}), person("W", {"BIRT 1870", "DEAT MAY 1900"}, {"FAMS F1"}),
               person("C", {"BIRT 1 JAN 1902"}, {"FAMC F1"}), family("F1", "H", "W", {"C"})}),
         {"H#20", "W#20"}},
        {"died too young to have married",
         join({person("I1", {"BIRT 1850", "DEAT 1855"}, {"FAMS F1"}), person("I2", {}, {"FAMS F1"}),
               family("F1", "I1", "I2")}),
         {"I1#14"}},
        {"a reported person is passed over by the later checks",
         person("I1", {"BIRT 1850", "DEAT 1840", "BURI 1830"}), {"I1#14"}},
        {"each check's rows come together, in check order, whatever the persons' order",
         join({person("I1", {"DEAT 1850", "BURI 1849"}), person("I2", {"BIRT 1800", "BAPM 1850", "DEAT 1840"}),
               person("I3", {"BIRT 1850", "DEAT 1840"}), person("I4", {"DEAT 1850", "BURI 1849"})}),
         {"I3#14", "I2#15", "I1#16", "I4#16"}},
        {"a person with an unreadable date is left out", person("I1", {"BIRT 1850", "DEAT 1840", "BURI when the war ended"}),
         {}},
        {"a person with a future date is left out", person("I1", {"BIRT 2999", "DEAT 2990"}), {}},
    };
    // Every row gets a fresh fixture, so settings and findings from one row cannot leak into the
    // next.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(row.records);
        // The lists are compared with their order, which is what the "in check order, whatever the
        // persons' order" row depends on: I3's row comes before I2's, and I2's before I1's and
        // I4's.
        EXPECT_EQ(findings(f.p, "DubiousDates"), row.expected);
    }
}

// Looks for substrings of the full HTML report page rather than comparing whole pages. 1 JAN to 16
// FEB 1850 is 45 days and shows as 2 months. 1 JAN 1850 to 6 FEB 1851 is 400 days and shows as 1
// year. Birth 1850 and death 1840 give -10 years.
TEST(DatesChecks, RowsShowTheDatesAndTheInterval)
{
    // `texts` holds fragments that must each occur somewhere on the page; their order on the page
    // is not checked.
    struct Row {
        const char *name;
        QString records;
        QStringList texts;
    };
    // The last row uses the ID "C&1" to show that the ID is HTML-escaped both in the link target
    // and in the link text. The written "?\?\?" keeps the three question marks from being read as
    // a trigraph.
    const Row rows[] = {
        {"45 days are two months", person("I1", {"DEAT 1 JAN 1850", "BURI 16 FEB 1850"}),
         {">2</font> months", ">1 JAN 1850<", ">16 FEB 1850<"}},
        {"400 days are a year", person("I1", {"DEAT 1 JAN 1850", "BURI 6 FEB 1851"}), {">1</font> years"}},
        {"burial before death", person("I1", {"DEAT 1850", "BURI 1849"}), {"&lt;0 !"}},
        {"born and died in the same year", person("I1", {"BIRT 1850", "DEAT BEF 1850"}), {"???"}},
        {"years between birth and death", person("I1", {"BIRT 1850", "DEAT 1840"}),
         {">Born</font>", ">Died</font>", ">-10</font> years"}},
        // Whole rows after the person cell, one for each kind of row the checks write.
        {"baptised before birth", person("I1", {"BIRT 1850", "BAPM 1845"}),
         {"</td><td><font color=\"maroon\">Born</font></td><td>1850</td><td><font color=\"maroon\">Baptised</font></td>"
          "<td>1845</td><td><font color=\"maroon\">-5</font> years</td></tr>"}},
        {"baptised after burial", person("I1", {"BAPM 1850", "BURI 1849"}),
         {"</td><td><font color=\"maroon\">Baptised</font></td><td>1850</td><td><font color=\"maroon\">Buried</font></td>"
          "<td>1849</td><td><font color=\"maroon\">?\?\?</font></td></tr>"}},
        {"died too young to have married",
         join({person("I1", {"BIRT 1850", "DEAT 1855"}, {"FAMS F1"}), person("I2", {}, {"FAMS F1"}), family("F1", "I1", "I2")}),
         {"</td><td><font color=\"maroon\">Born</font></td><td>1850</td><td><font color=\"maroon\">FAMS</font></td>"
          "<td>1855</td><td><font color=\"maroon\">5</font> years</td></tr>"}},
        {"married after death",
         join({person("I1", {"BIRT 1800", "DEAT 1840"}, {"FAMS F1"}), person("I2", {}, {"FAMS F1"}),
               family("F1", "I1", "I2", {}, {"MARR 1850"})}),
         {"</td><td><font color=\"maroon\">Died</font></td><td>1840</td><td><font color=\"maroon\">Married</font></td>"
          "<td>1850</td><td><font color=\"maroon\">10</font> years</td></tr>"}},
        {"marriages 105 years apart",
         join({person("I1", {}, {"FAMS F1", "FAMS F2"}), person("I2", {}, {"FAMS F1"}), person("I3", {}, {"FAMS F2"}),
               family("F1", "I1", "I2", {}, {"MARR 1800"}), family("F2", "I1", "I3", {}, {"MARR 1905"})}),
         {"</td><td><font color=\"maroon\">Married</font></td><td>1800</td><td><font color=\"maroon\">Remarried</font></td>"
          "<td>1905</td><td><font color=\"maroon\">105</font> years</td></tr>"}},
        {"born after the mother's death",
         join({person("M", {"BIRT 1820", "DEAT 1 MAY 1850"}, {"FAMS F1"}), person("C&1", {"BIRT 2 MAY 1850"}, {"FAMC F1"}),
               family("F1", "", "M", {"C&1"})}),
         {"</td><td><font color=\"maroon\">Child</font></td><td>2 MAY 1850&nbsp;<A HREF=\"INDI-C&amp;1\">C&amp;1</A></td>"
          "<td><font color=\"maroon\">Died</font></td><td>1 MAY 1850</td><td><font color=\"maroon\">?\?\?</font></td></tr>"}},
    };
    // Every row opens its own fixture, and the page is read from that fixture's run.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(row.records);
        const QString page = f.page(TcheckReport::fullPageName());
        // Each fragment is tested on its own, and a failure prints the missing fragment.
        for (const QString &text : row.texts)
            EXPECT_TRUE(page.contains(text)) << qPrintable(text);
    }
}

// The person's birth, death and burial all contradict one another. With both switches off, not one
// DubiousDates finding remains for that person.
TEST(DatesChecks, SwitchesTurnSingleChecksOff)
{
    CheckFixture f;
    Tglobals &g = f.p.globals;
    // The switches are set before `f.open`, and the test then reads the findings straight after
    // opening, so the settings must already be in place when the file is read.
    g.checkBIRT = false;
    g.checkDEAT = false;
    f.open(person("I1", {"BIRT 1850", "DEAT 1840", "BURI 1830"}));
    EXPECT_TRUE(findings(f.p, "DubiousDates").isEmpty());
}

// I1's "Deceased young" and F1's "in spring" are unreadable dates. When deliberate texts are
// suppressed, "deceased" in the list is enough to pass "Deceased young", so the match here ignores
// case and the trailing word. "in spring" is still reported either way.
TEST(DateFormatCheck, UnreadableDatesExcludeTheirPersonsUnlessDeliberate)
{
    struct Row {
        const char *name;
        bool suppress;
        QStringList expected;
    };
    // The first row expects both findings; the second expects only the family's, because I1's text
    // is accepted as deliberate.
    const Row rows[] = {{"reported", false, {"I1#29", "F1#29"}}, {"deliberate texts pass", true, {"F1#29"}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.p.globals.suppressDATEformatExplicit = row.suppress;
        // The list of deliberate texts is set in both rows; only `suppressDATEformatExplicit`
        // decides whether it is used.
        f.p.globals.explicitDateFormats = {QStringLiteral("deceased")};
        f.open(join({person("I1", {"BIRT 1850", "DEAT Deceased young"}, {"FAMS F1"}),
                     person("I2", {"BIRT 1850", "DEAT 1840"}, {"FAMS F1"}),
                     family("F1", "I1", "I2", {}, {"MARR in spring"})}));
        EXPECT_EQ(findings(f.p, "DateFormatErrors"), row.expected);
        // The run's count of wrong date formats equals the number of listed findings: 2 in the
        // first row and 1 in the second.
        EXPECT_EQ(f.p.lastCheckRun.wrongDateFormats, row.expected.size());
        // The family's unreadable date leaves both partners out of the date checks.
        EXPECT_TRUE(findings(f.p, "DubiousDates").isEmpty());
    }
}

// These rows must all be read without a finding: FROM/TO spans, a dual year 1851/52, INT with a
// phrase, a bare phrase in brackets, the @#DJULIAN@ and @#DGREGORIAN@ escapes, the JULIAN word,
// BCE, and BET…AND.
TEST(DateFormatCheck, StandardGedcomDateFormsAreNoFindings)
{
    CheckFixture f;
    f.open(join({person("I1", {"BIRT FROM 1779 TO 1787", "CHR FROM 1779", "DEAT TO 1850", "BURI 1 JAN 1851/52"}),
                 person("I2", {"BIRT INT 1755 (from the age at death)", "CHR (date illegible in the register)",
                               "DEAT @#DJULIAN@ 29 FEB 1800", "BURI @#DGREGORIAN@ 3 MAR 1800"}),
                 person("I3", {"BIRT JULIAN 1500", "CHR 1500 BCE", "DEAT BET 1850 AND 1860"}, {"FAMS F1"}),
                 person("I4", {"BIRT @#DHEBREW@ 1 TSH 5600"}, {"FAMS F1"}),
                 family("F1", "I3", "I4", {}, {"MARR FROM 1830 TO 1840", "DIV @#DFRENCH R@ 1 VEND 11"})}));
    // Only the dates of calendars that are not converted remain unread.
    EXPECT_EQ(findings(f.p, "DateFormatErrors"), (QStringList{"I4#29", "F1#29"}));
}

// `isAfter` compares only as far as the date is given. A month or day of 0 is left out of the
// comparison, so 2026 with no month is not after 15 June 2026, but July 2026 is. A date whose
// `error` is `dateERROR` is never after, even when its year is 2999.
TEST(FutureDateCheck, LaterYearMonthOrDayOnly)
{
    // A fixed "today" keeps the results independent of the clock the test runs on.
    const QDate today(2026, 6, 15);
    struct Row {
        const char *name;
        int year, month, day;
        drError error;
        bool after;
    };
    const Row rows[] = {
        {"next year", 2027, 0, 0, dateCORRECT, true},
        {"this year without month", 2026, 0, 0, dateCORRECT, false},
        {"next month", 2026, 7, 0, dateCORRECT, true},
        {"this month without day", 2026, 6, 0, dateCORRECT, false},
        {"tomorrow", 2026, 6, 16, dateCORRECT, true},
        {"today", 2026, 6, 15, dateCORRECT, false},
        {"last year in a later month", 2025, 12, 31, dateCORRECT, false},
        {"before the common era", -3000, 1, 1, dateCORRECT, false},
        {"a typo far in the future", 30000, 0, 0, dateCORRECT, true},
        {"unreadable", 2999, 0, 0, dateERROR, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RdateRecord d;
        d.original = QStringLiteral("text");
        // Each year in the table lies within the qint16 range of -32768 to 32767, so 30000 and
        // -3000 reach `isAfter` unchanged.
        d.year = qint16(row.year);
        d.month = qint16(row.month);
        d.day = qint16(row.day);
        d.error = row.error;
        EXPECT_EQ(FutureDateCheck::isAfter(d, today), row.after);
    }
}

// The death in 2999 and the marriage in 2998 each give one FutureDateErrors row: one on the person
// and one on the family.
TEST(FutureDateCheck, FutureEventsOfPersonsAndFamilies)
{
    CheckFixture f;
    f.open(join({person("I1", {"BIRT 1850", "DEAT 2999"}, {"FAMS F1"}), person("I2", {"BIRT 1850"}, {"FAMS F1"}),
                 family("F1", "I1", "I2", {}, {"MARR 2998"})}));
    EXPECT_EQ(findings(f.p, "FutureDateErrors"), (QStringList{"I1#30", "F1#30"}));
    // The group is empty because persons with a future date are left out of the date checks, even
    // though I1 has no other contradiction here.
    EXPECT_TRUE(findings(f.p, "DubiousDates").isEmpty());
    // The run's `dubiousDates` counter is 2 while the DubiousDates group itself lists nothing, so
    // here the counter matches the two future-date rows.
    EXPECT_EQ(f.p.lastCheckRun.dubiousDates, 2);
}

// "BEF 30000" is a typo year, and the interval from 1850 must come out as 30000 − 1850 = 28150
// years. With the future check on, the person is reported as a future date only. With it off, the
// person gets a DubiousDates row and the page shows the 28150-year interval.
TEST(DatesChecks, YearTyposAreComputedInFullIntegers)
{
    struct Row {
        const char *name;
        bool future;
        const char *title;
        QStringList expected;
    };
    const Row rows[] = {
        {"a future date", true, "FutureDateErrors", {"I1#30"}},
        {"without the future check", false, "DubiousDates", {"I1#14"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.p.globals.checkFUTUREdates = row.future;
        // 30000 still fits in the qint16 year field used by the date records, so the typo reaches
        // the checks as written.
        f.open(person("I1", {"BIRT 1850", "DEAT BEF 30000"}));
        EXPECT_EQ(findings(f.p, row.title), row.expected);
        EXPECT_EQ(f.page(TcheckReport::fullPageName()).contains(QLatin1String(">28150</font> years")), !row.future);
    }
}

// Runs the plain `check` command without `--json`. Each group prints as "title (Nx): findings",
// with the title taken from `uiText` for the group's key. Each of the three persons falls into a
// different group: I3 for format, I2 for future and I1 for dubious dates.
TEST(DatesChecks, CheckCommandListsTheFindings)
{
    CheckFixture f;
    // `write` only puts the file on disk; the command reads it from `gedcomPath()` on its own.
    f.write(join({person("I1", {"BIRT 1850", "DEAT 1840"}), person("I2", {"BIRT 2999"}), person("I3", {"BIRT sometime"})}));
    QString out, err;
    QTextStream o(&out), e(&err);
    ASSERT_EQ(Cli::run({QStringLiteral("check"), f.gedcomPath(), QStringLiteral("--out"), f.dir.path()}, o, e), 0);
    // The stream is flushed so that `out` holds everything the command wrote before it is
    // searched.
    o.flush();
    EXPECT_TRUE(out.contains(f.p.uiText(QStringLiteral("DateFormatErrors")) + QLatin1String(" (1x): I3#29"))) << qPrintable(out);
    EXPECT_TRUE(out.contains(f.p.uiText(QStringLiteral("FutureDateErrors")) + QLatin1String(" (1x): I2#30")));
    EXPECT_TRUE(out.contains(f.p.uiText(QStringLiteral("DubiousDates")) + QLatin1String(" (1x): I1#14")));
}
