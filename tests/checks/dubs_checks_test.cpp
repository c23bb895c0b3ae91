// The DUBS checks (family make-ups) on small GEDCOMs read as the program reads them.
#include "checks/proper_name.h"

#include "check_fixture.h"
#include "gedcom_records.h"

#include "model/event_data.h"

#include <gtest/gtest.h>

using GedcomRecords::family;
using GedcomRecords::findings;
using GedcomRecords::person;

namespace {

// Joins record texts with newlines, so that several persons and families become one GEDCOM text
// for `f.open`.
QString join(const QStringList &records) { return records.join(QLatin1Char('\n')); }

// A mother, and her children in one family, each with the given events and name.
QString motherOf(const QList<std::pair<QStringList, QString>> &children)
{
    // The mother M is born 1800 and is the wife in F1. The children get the IDs C1, C2 and so on
    // in list order, and F1 lists them in that same order without a husband. For example, two
    // children give C1 and C2.
    QStringList records{person("M", {"BIRT 1800"}, {"FAMS F1"})};
    QStringList ids;
    for (int i = 0; i < children.size(); ++i) {
        const QString id = QStringLiteral("C%1").arg(i + 1);
        ids << id;
        // The pair's second member is passed on as the child's name: `{}` in most rows, and "NN"
        // where an unnamed child is tested.
        records << person(id, children[i].first, {"FAMC F1"}, children[i].second);
    }
    records << family("F1", "", "M", ids);
    return join(records);
}

// Copies the person's FAMS list in its stored order, so a test can see whether the run reordered
// the marriages.
QStringList familyIDs(const Tindividual *person)
{
    QStringList ids;
    for (int i = 0; i < person->FAMSlist.count(); ++i)
        ids << person->FAMSlist.at(i);
    return ids;
}

// Copies the family's children in their stored order, so a test can see whether the run sorted
// them.
QStringList childIDs(const Tfamily *f)
{
    QStringList ids;
    for (int i = 0; i < f->childCount(); ++i)
        ids << f->children.at(i);
    return ids;
}

} // namespace

// Each row names the finding group to read and the findings expected in it. H dies in 1810 and W
// is born in 1805, so their lives overlap by five years: reported, unless a marriage date says
// they met. Siblings born 200 days apart are reported on the mother, while twins and siblings ten
// months apart pass. A still-born child passes at 200 days but not at 100 days.
TEST(DubsChecks, FindingsPerCheck)
{
    struct Row {
        const char *name;
        const char *title;
        QString records;
        QStringList expected;
    };
    // These are the persons for a husband with two wives; the row that uses them appends its own
    // families.
    const QString twoWives = join({person("H", {}, {"FAMS F1", "FAMS F2"}), person("W1", {}, {"FAMS F1"}),
                                   person("W2", {}, {"FAMS F2"})});
    // The baptism gaps of 0, 0, 0 and 5 years are reported on the family, while a steady gap of 0
    // is not. The FAMSidentical rows show that a family with no husband still matches one with the
    // same wife and a husband. Two families that both lack a husband do not match, and a different
    // marriage year keeps a couple's two families apart.
    const Row rows[] = {
        {"lives overlap five years", "Overlap",
         join({person("H", {"BIRT 1800", "DEAT 1810"}, {"FAMS F1"}), person("W", {"BIRT 1805"}, {"FAMS F1"}),
               family("F1", "H", "W")}),
         {"F1#22"}},
        {"a marriage date says they met", "Overlap",
         join({person("H", {"BIRT 1800", "DEAT 1810"}, {"FAMS F1"}), person("W", {"BIRT 1805"}, {"FAMS F1"}),
               family("F1", "H", "W", {}, {"MARR ABT 1809"})}),
         {}},
        {"a child born 200 days after its sibling", "9months",
         motherOf({{{"BIRT 1 JAN 1830"}, {}}, {{"BIRT 20 JUL 1830"}, {}}}), {"M#24"}},
        {"twins", "9months", motherOf({{{"BIRT 1 JAN 1830"}, {}}, {{"BIRT 1 JAN 1830"}, {}}}), {}},
        {"ten months apart", "9months", motherOf({{{"BIRT 1 JAN 1830"}, {}}, {{"BIRT 1 NOV 1830"}, {}}}), {}},
        {"an unnamed child is not checked", "9months",
         motherOf({{{"BIRT 1 JAN 1830"}, {}}, {{"BIRT 20 JUL 1830"}, QStringLiteral("NN")}}), {}},
        {"a still-born child 200 days later", "9months",
         motherOf({{{"BIRT 1 JAN 1830"}, {}}, {{"BIRT 20 JUL 1830", "+TYPE stillborn"}, {}}}), {}},
        {"a still-born child 100 days later", "9months",
         motherOf({{{"BIRT 1 JAN 1830"}, {}}, {{"BIRT 10 APR 1830", "+TYPE stillborn"}, {}}}), {"M#24"}},
        {"children 30 years apart", "MissingWife",
         join({person("H", {}, {"FAMS F1"}), person("C1", {"BIRT 1800"}, {"FAMC F1"}),
               person("C2", {"BIRT 1830"}, {"FAMC F1"}), family("F1", "H", "", {"C1", "C2"})}),
         {"F1#25"}},
        {"an undated child breaks the chain", "MissingWife",
         join({person("H", {}, {"FAMS F1"}), person("C1", {"BIRT 1800"}, {"FAMC F1"}), person("C2", {}, {"FAMC F1"}),
               person("C3", {"BIRT 1830"}, {"FAMC F1"}), family("F1", "H", "", {"C1", "C2", "C3"})}),
         {}},
        {"one child baptised years later than its siblings", "BaptPractDubious",
         motherOf({{{"BIRT 1801", "BAPM 1801"}, {}},
                   {{"BIRT 1803", "BAPM 1803"}, {}},
                   {{"BIRT 1805", "BAPM 1805"}, {}},
                   {{"BIRT 1807", "BAPM 1812"}, {}}}),
         {"F1#26"}},
        {"an elder child baptised after the youngest", "BaptPractDubious",
         motherOf({{{"BIRT 1801", "BAPM 1812"}, {}}, {{"BIRT 1803", "BAPM 1803"}, {}}, {{"BIRT 1805", "BAPM 1805"}, {}}}),
         {"F1#26"}},
        {"a steady practice", "BaptPractDubious",
         motherOf({{{"BIRT 1801", "BAPM 1801"}, {}}, {{"BIRT 1803", "BAPM 1803"}, {}}, {{"BIRT 1805", "BAPM 1805"}, {}}}),
         {}},
        {"the same couple twice, a row for each partner", "FAMSidentical",
         join({person("H", {}, {"FAMS F1", "FAMS F2"}), person("W", {}, {"FAMS F1", "FAMS F2"}), family("F1", "H", "W"),
               family("F2", "H", "W")}),
         {"H#27", "W#27"}},
        {"a husband missing in one of them", "FAMSidentical",
         join({person("H", {}, {"FAMS F1"}), person("W", {}, {"FAMS F1", "FAMS F2"}), family("F1", "H", "W"),
               family("F2", "", "W")}),
         {"W#27"}},
        {"two families without a husband share none", "FAMSidentical",
         join({person("W", {}, {"FAMS F1", "FAMS F2"}), family("F1", "", "W"), family("F2", "", "W")}), {}},
        {"different wives", "FAMSidentical", twoWives + "\n" + join({family("F1", "H", "W1"), family("F2", "H", "W2")}),
         {}},
        {"same couple, different years", "FAMSidentical",
         join({person("H", {}, {"FAMS F1", "FAMS F2"}), person("W", {}, {"FAMS F1", "FAMS F2"}),
               family("F1", "H", "W", {}, {"MARR 1850"}), family("F2", "H", "W", {}, {"MARR 1851"})}),
         {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh fixture for every row keeps each row's settings and findings apart.
        CheckFixture f;
        f.open(row.records);
        EXPECT_EQ(findings(f.p, row.title), row.expected);
    }
}

// F1's year, taken from its child, is 1880, while F2 was married in 1850. So H lists the later
// marriage first. `checkMARRorder` controls the finding, `correctMARRorder` controls the
// reordering of H's FAMS list, and the page's "OrderChanged" note appears only when both are on.
TEST(DubsChecks, MarriagesOutOfOrderAreReportedAndCorrected)
{
    struct Row {
        const char *name;
        bool check, correct;
        QStringList expected, order;
    };
    // `order` is H's FAMS list after the run: swapped to F2, F1 only when correction is on.
    const Row rows[] = {
        {"report and correct", true, true, {"H#21"}, {"F2", "F1"}},
        {"report only", true, false, {"H#21"}, {"F1", "F2"}},
        {"correct silently", false, true, {}, {"F2", "F1"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.p.globals.checkMARRorder = row.check;
        f.p.globals.correctMARRorder = row.correct;
        // The first family's year comes from its child.
        f.open(join({person("H", {}, {"FAMS F1", "FAMS F2"}), person("W1", {}, {"FAMS F1"}), person("W2", {}, {"FAMS F2"}),
                     person("C", {"BIRT 1880"}, {"FAMC F1"}), family("F1", "H", "W1", {"C"}),
                     family("F2", "H", "W2", {}, {"MARR 1850"})}));
        EXPECT_EQ(findings(f.p, "FAMOrder"), row.expected);
        // This reads H's FAMS list from the loaded person after the run, which is where any
        // correction shows.
        EXPECT_EQ(familyIDs(f.p.persons.Retrieve(QStringLiteral("H"))), row.order);
        EXPECT_EQ(f.page(TcheckReport::fullPageName()).contains(f.p.uiText(QStringLiteral("OrderChanged"))),
                  row.check && row.correct);
    }
}

TEST(DubsChecks, ChildrenOutOfOrderAreSortedByBirthYear)
{
    // A (1860), B (1850), U (no year) and D (baptised 1855) are listed out of order, so F1 gets
    // one finding.
    CheckFixture f;
    f.open(join({person("H", {}, {"FAMS F1"}), person("A", {"BIRT 1860"}, {"FAMC F1"}),
                 person("B", {"BIRT 1850"}, {"FAMC F1"}), person("U", {}, {"FAMC F1"}),
                 person("D", {"BAPM 1855"}, {"FAMC F1"}), family("F1", "H", "", {"A", "B", "U", "D"})}));
    EXPECT_EQ(findings(f.p, "ChildOrder"), QStringList{"F1#23"});
    // Children without a year go first; a baptism year stands in for a birth year.
    EXPECT_EQ(childIDs(f.p.families.Retrieve(QStringLiteral("F1"))), (QStringList{"U", "B", "D", "A"}));
    // On the page, B's birth year 1850 is followed by a red asterisk.
    EXPECT_TRUE(f.page(TcheckReport::fullPageName()).contains(QLatin1String("1850<font color=\"red\">*</font>")));
}

// Across the first run and the re-check, F1's civil and church marriages on the same date are
// never listed as doubles. F2's two civil marriages, whose TYPEs differ only in case, are. So the
// "2x MARR" cell belongs to F2, and F1's row is due only to its two DIV events.
TEST(DubsChecks, EventsRecordedTwice)
{
    CheckFixture f;
    f.open(join({person("I1", {"BIRT", "BIRT 1850", "DEAT 1900", "DEAT 1901"}, {"FAMS F1"}), person("I2", {}, {"FAMS F1"}),
                 person("I3", {}, {"FAMS F2"}),
                 family("F1", "I1", "I2", {}, {"MARR 1870", "+TYPE civil", "MARR 1870", "+TYPE church", "DIV", "DIV 1880"}),
                 family("F2", "I3", "", {}, {"MARR 1870", "+TYPE civil", "MARR 1871", "+TYPE Civil"})}));
    EXPECT_EQ(findings(f.p, "DoubleEvents"), (QStringList{"I1#31", "F1#31", "F2#31"}));
    const QString page = f.page(TcheckReport::fullPageName());
    EXPECT_TRUE(page.contains(QLatin1String("2x BIRT; 2x DEAT; ")));
    EXPECT_TRUE(page.contains(QLatin1String("<td>2x DIV; </td>")));
    EXPECT_TRUE(page.contains(QLatin1String("<td>2x MARR; </td>")));
    // A bare repetition leaves the store, and the dated one becomes the event; repetitions with
    // details stay.
    const Tindividual *i1 = f.p.persons.Retrieve(QStringLiteral("I1"));
    ASSERT_NE(i1->birthData(), nullptr);
    EXPECT_EQ(i1->birthData()->date.year, 1850);
    // The line two below I1's record line now reads as shown.
    EXPECT_EQ(f.p.gedcom.line(i1->GedcomIndex + 2), QStringLiteral("1 KQ REMOVED BIRT"));
    EXPECT_TRUE(f.p.gedcom.modified) << "the repaired store is not saved yet: the title shows the mark";
    EXPECT_EQ(i1->deathData()->date.year, 1900);
    const Tfamily *f1 = f.p.families.Retrieve(QStringLiteral("F1"));
    ASSERT_NE(f1->endData(), nullptr);
    EXPECT_EQ(f1->endData()->date.year, 1880);

    // A re-check finds what is still repeated; the bare repetitions are gone.
    f.p.lastCheckRun = CheckRun::RunAllChecks(f.p, f.dir.path());
    // F1 drops out because its only double, the DIV, lost its bare line. I1 keeps its two dated
    // deaths, and F2 keeps its two marriages.
    EXPECT_EQ(findings(f.p, "DoubleEvents"), (QStringList{"I1#31", "F2#31"}));
    EXPECT_TRUE(f.page(TcheckReport::fullPageName()).contains(QLatin1String("<td>2x DEAT; </td>")));
}

// Names are written as "surname; given". The rows show that "?", "NN", "N.N.", "N" and "Nn." are
// placeholders while "NNA" and "?Smith" are names. A placeholder word in the given part, as in
// "Smith; stillborn son", makes the whole name improper. A surname "Dood" with a given name "Jan"
// is still a proper name, though "dood" alone is not.
TEST(ProperName, PlaceholdersAreNotNames)
{
    struct Row {
        const char *name;
        bool proper;
    };
    const Row rows[] = {
        {"Smith; John", true}, {"", false},          {"[unknown]", false},   {"?", false},
        {"?Smith", true},      {"NN", false},        {"N.N.", false},        {"N", false},
        {"Nn.", false},        {"NNA", true},        {"Nelson; Ann", true},  {"Stillborn", false},
        {"Smith; stillborn son", false}, {"dood", false}, {"Doodgeboren", false}, {"Dood; Jan", true},
        {"levenloos", false},  {"Onbekend", false},  {"Lee; Ann", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ProperName::isProper(QLatin1String(row.name)), row.proper);
    }
}
