/*
 * Tests of the link checks that run when a model is opened: each test builds GEDCOM records, opens
 * them through CheckFixture, and then reads both the findings stored in p.lastCheckRun and the
 * model as the checks left it. A finding is a tick-box name made of the record id, "#" and the
 * number of the check that gave it, such as I1#1 for a child link to a missing family. The helpers
 * find those names by check title, collect the rows of the link checks as one set, and compare a
 * second run on the repaired model with the first. A recheck must add no link row.
 */
#include "checks/check_run.h"

#include "model/event_data.h"
#include "settings/globals.h"

#include "check_fixture.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Returns an empty QString when the fixture file can't be opened, so the test then opens no
// records and its expectations fail rather than the helper.
QString fixtureText(const char *name)
{
    QFile file(TestPaths::fixture(QStringLiteral("checks/") + QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    // The fixture is a whole file; the check fixture adds its own header and trailer.
    text.remove(QStringLiteral("0 HEAD\n1 CHAR UTF-8\n"));
    text.remove(QStringLiteral("0 TRLR\n"));
    // Trimming drops the newline left by the trailer, so the text ends on the last record line as
    // the check fixture expects.
    return text.trimmed();
}

// The rows (tick-box names) a check gave, by its title key; empty when it gave none.
QStringList rowsOf(CheckFixture &f, const char *key)
{
    // Checks are matched by their shown title, not by key, so the key must exist in the UI texts;
    // the first check with that title wins.
    const QString title = f.p.uiText(QLatin1String(key));
    for (const CheckFindings &c : f.p.lastCheckRun.checks)
        if (c.title == title)
            return c.tickNames;
    return {};
}

// The rows of the link checks (1 to 13) of a run, as "title: tick-box name".
QSet<QString> linkRows(const Program &p, const CheckRunResult &run)
{
    // Seventeen title keys cover check numbers 1 to 13, because several checks report under two
    // titles: HUSBmissing and WIFEmissing both tick #9, HUSBwrong and WIFEwrong both tick #10.
    static const char *const keys[] = {"FAMCmissing",   "FAMClinkError", "FAMSmissing", "FAMSlinkError", "FAMSdouble",
                                       "SexError",      "CHILmissing",   "CHILlinkError", "HUSBmissing", "WIFEmissing",
                                       "HUSBwrong",     "WIFEwrong",     "HUSBwrongSex", "WIFEwrongSex", "ADOPambiguous",
                                       "BIRTdouble",    "BIRTextraFile"};
    QSet<QString> titles;
    for (const char *key : keys)
        titles.insert(p.uiText(QLatin1String(key)));
    QSet<QString> rows;
    for (const CheckFindings &c : run.checks)
        if (titles.contains(c.title))
            for (const QString &name : c.tickNames)
                rows.insert(c.title + QLatin1String(": ") + name);
    return rows;
}

// What a second run on the repaired model reported that the first did not.
QStringList rowsOnlyInRecheck(CheckFixture &f)
{
    // The first run's rows must be read before the recheck, because the result of the recheck
    // replaces p.lastCheckRun below.
    const QSet<QString> first = linkRows(f.p, f.p.lastCheckRun);
    const CheckRunResult again = CheckRun::RunAllChecks(f.p, f.dir.path());
    QStringList added;
    for (const QString &row : linkRows(f.p, again))
        if (!first.contains(row))
            added << row;
    // Keeping the recheck's result lets the caller assert on its counts, for example that
    // inconsistentLinks is then 0.
    f.p.lastCheckRun = again;
    return added;
}

// Lists the child links in their stored order as "family:linkage", such as "F1:BIRT", so a test
// can check both which family comes first and how each link was typed.
QStringList familyIDs(const Tindividual &person)
{
    QStringList ids;
    for (const Tchild *link : person.FAMClist)
        ids << link->familyID + QLatin1Char(':') + link->linkageType;
    return ids;
}

} // namespace

TEST(LinkChecks, BrokenLinksAreReportedAndRepaired)
{
    CheckFixture f;
    f.open(fixtureText("broken-links.ged"));
    Program &p = f.p;
    // A child link to a family that does not list the child: dropped, the parents go with it.
    EXPECT_EQ(rowsOf(f, "FAMClinkError"), QStringList{QStringLiteral("I3#2")});
    const Tindividual *tom = p.persons.Retrieve(QStringLiteral("I3"));
    EXPECT_TRUE(tom->FAMClist.isEmpty());
    EXPECT_EQ(tom->father, nullptr);
    EXPECT_EQ(tom->mother, nullptr);
    // A wife of unknown sex becomes female.
    EXPECT_EQ(rowsOf(f, "SexError"), QStringList{QStringLiteral("I2#6")});
    EXPECT_EQ(p.persons.Retrieve(QStringLiteral("I2"))->sex, QLatin1Char('F'));
    // A child entry without the child's link: dropped from the family.
    EXPECT_EQ(rowsOf(f, "CHILlinkError"), QStringList{QStringLiteral("F1#8")});
    EXPECT_EQ(p.families.Retrieve(QStringLiteral("F1"))->childCount(), 0);
    // The three repairs above (the child link, the sex, the child entry) are what the summary
    // reports as "(3x)".
    EXPECT_EQ(p.lastCheckRun.inconsistentLinks, 3);
    EXPECT_TRUE(p.lastCheckRun.summary.contains(QStringLiteral("(3x)")));
    // The two loose persons make three islands.
    EXPECT_EQ(p.lastCheckRun.islands, 3);
    // The full report page anchors each finding by its tick name and links the family record, so
    // the user can jump from the row to F1.
    const QString page = f.page(TcheckReport::fullPageName());
    EXPECT_TRUE(page.contains(QLatin1String("name=\"I3#2\"")));
    EXPECT_TRUE(page.contains(p.uiText(QStringLiteral("DisregardFAMClink"))));
    EXPECT_TRUE(page.contains(QLatin1String("<A HREF=\"FAM-F1\">F1</A>")));
}

TEST(LinkChecks, AChildLinkToAFamilyOfAnySizeThatDoesNotListTheChild)
{
    // Small families are walked, large ones looked up: both find the one child not listed.
    for (const int children : {3, 40}) {
        SCOPED_TRACE(children);
        QStringList records{QStringLiteral("0 @F1@ FAM")};
        for (int i = 1; i <= children; ++i)
            records << QStringLiteral("1 CHIL @C%1@").arg(i);
        for (int i = 1; i <= children; ++i)
            records << QStringLiteral("0 @C%1@ INDI\n1 FAMC @F1@").arg(i);
        // X claims F1 as its birth family, but F1 lists only C1 to Cn; only X is reported, and the
        // family keeps its listed children.
        records << QStringLiteral("0 @X@ INDI\n1 FAMC @F1@");
        CheckFixture f;
        f.open(records.join(QLatin1Char('\n')));
        EXPECT_EQ(rowsOf(f, "FAMClinkError"), QStringList{QStringLiteral("X#2")});
        EXPECT_EQ(f.p.families.Retrieve(QStringLiteral("F1"))->childCount(), children);
    }
}

TEST(LinkChecks, EachCheckFindsItsFault)
{
    struct Row {
        const char *name;
        const char *records;
        const char *titleKey;
        const char *tick;
    };
    // Each row holds exactly one fault, so exactly one finding and an inconsistentLinks count of 1
    // are expected; the tick number differs by check, not by which partner is at fault.
    const Row rows[] = {
        {"child link to a missing family", "0 @I1@ INDI\n1 FAMC @F9@", "FAMCmissing", "I1#1"},
        {"family link to a missing family", "0 @I1@ INDI\n1 FAMS @F9@", "FAMSmissing", "I1#3"},
        {"family link without the partner", "0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I2@",
         "FAMSlinkError", "I1#4"},
        {"family link twice", "0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I1@", "FAMSdouble",
         "I1#5"},
        {"child who does not exist", "0 @F1@ FAM\n1 CHIL @I9@", "CHILmissing", "F1#7"},
        {"husband who does not exist", "0 @F1@ FAM\n1 HUSB @I9@", "HUSBmissing", "F1#9"},
        {"wife who does not exist", "0 @F1@ FAM\n1 WIFE @I9@", "WIFEmissing", "F1#9"},
        {"husband without the family link", "0 @I1@ INDI\n1 SEX M\n0 @F1@ FAM\n1 HUSB @I1@", "HUSBwrong", "F1#10"},
        {"wife without the family link", "0 @I1@ INDI\n1 SEX F\n0 @F1@ FAM\n1 WIFE @I1@", "WIFEwrong", "F1#10"},
        {"female husband", "0 @I1@ INDI\n1 SEX F\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I1@", "HUSBwrongSex", "F1#11"},
        {"male wife", "0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @F1@ FAM\n1 WIFE @I1@", "WIFEwrongSex", "F1#11"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(QLatin1String(row.records));
        EXPECT_EQ(rowsOf(f, row.titleKey), QStringList{QLatin1String(row.tick)});
        EXPECT_EQ(f.p.lastCheckRun.inconsistentLinks, 1);
    }
}

TEST(LinkChecks, RepairsLeaveNoDanglingReferences)
{
    CheckFixture f;
    // I1 links to the missing families F9 and F8, F1 lists the missing child I7, and I2 is named
    // as wife without a FAMS link back: each dangling reference has to be removed rather than kept
    // pointing at nothing.
    f.open(QStringLiteral("0 @I1@ INDI\n1 SEX M\n1 FAMS @F9@\n1 FAMS @F1@\n1 FAMC @F8@\n"
                          "0 @I2@ INDI\n1 SEX F\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I7@"));
    const Tindividual *i1 = f.p.persons.Retrieve(QStringLiteral("I1"));
    const Tfamily *f1 = f.p.families.Retrieve(QStringLiteral("F1"));
    EXPECT_EQ(i1->FAMSlist.count(), 1);
    EXPECT_EQ(i1->getFAMS(0), f1);
    EXPECT_TRUE(i1->FAMClist.isEmpty());
    EXPECT_EQ(f1->childCount(), 0);
    EXPECT_EQ(f1->husbandREF, i1);
    EXPECT_EQ(f1->wifeREF, nullptr); // I2 lacks the family link
}

TEST(LinkChecks, SwitchedOffChecksLeaveTheLinks)
{
    CheckFixture f;
    f.p.globals.checkFAMC = false;
    f.p.globals.checkCHIL = false;
    f.open(fixtureText("broken-links.ged"));
    EXPECT_TRUE(rowsOf(f, "FAMClinkError").isEmpty());
    EXPECT_TRUE(rowsOf(f, "CHILlinkError").isEmpty());
    EXPECT_EQ(f.p.persons.Retrieve(QStringLiteral("I3"))->FAMClist.count(), 1);
    EXPECT_EQ(f.p.families.Retrieve(QStringLiteral("F1"))->childCount(), 1);
    // With the child and family checks off, the only repair left in the fixture is the wife's
    // missing sex.
    EXPECT_EQ(f.p.lastCheckRun.inconsistentLinks, 1); // the sex
}

// Either one-parent family may be listed first: both links go. The persons' own link checks,
// switched off, take no part.
TEST(LinkChecks, AdoptionByTwoOneParentFamiliesBecomesOneByTheCouple)
{
    // Four runs: both orders of the two adoption links, each with the persons' own link checks on
    // and off.
    for (const bool personChecks : {true, false}) {
        for (const char *adoptions : {"1 FAMC @F2@\n2 PEDI adopted\n1 FAMC @F3@\n2 PEDI adopted\n",
                                      "1 FAMC @F3@\n2 PEDI adopted\n1 FAMC @F2@\n2 PEDI adopted\n"}) {
            SCOPED_TRACE(adoptions);
            SCOPED_TRACE(personChecks);
            CheckFixture f;
            // The chained assignment sets all three person checks to the same value.
            f.p.globals.checkFAMC = f.p.globals.checkFAMS = f.p.globals.checkSEX = personChecks;
            f.open(QStringLiteral("0 @I1@ INDI\n1 NAME Kim /Child/\n1 FAMC @F1@\n") + QLatin1String(adoptions)
                   + QStringLiteral("0 @I2@ INDI\n1 SEX M\n1 FAMS @F2@\n1 FAMS @F4@\n"
                                    "0 @I3@ INDI\n1 SEX F\n1 FAMS @F3@\n1 FAMS @F4@\n"
                                    "0 @I4@ INDI\n1 SEX M\n1 FAMS @F1@\n"
                                    "0 @F1@ FAM\n1 HUSB @I4@\n1 CHIL @I1@\n"
                                    "0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n"
                                    "0 @F3@ FAM\n1 WIFE @I3@\n1 CHIL @I1@\n"
                                    "0 @F4@ FAM\n1 HUSB @I2@\n1 WIFE @I3@"));
            Program &p = f.p;
            EXPECT_EQ(rowsOf(f, "ADOPambiguous"), QStringList{QStringLiteral("I1#12")});
            const Tindividual *kim = p.persons.Retrieve(QStringLiteral("I1"));
            // After the merge, Kim keeps F1 as birth family and is adopted by F4, the couple's
            // shared family; F2 and F3 lose their single parent and the child.
            EXPECT_EQ(familyIDs(*kim), (QStringList{QStringLiteral("F1:BIRT"), QStringLiteral("F4:ADOP")}));
            const Tfamily *couple = p.families.Retrieve(QStringLiteral("F4"));
            EXPECT_GE(couple->indexOfChild(kim), 0);
            EXPECT_EQ(p.families.Retrieve(QStringLiteral("F2"))->husbandREF, nullptr);
            EXPECT_EQ(p.families.Retrieve(QStringLiteral("F3"))->wifeREF, nullptr);
            EXPECT_EQ(p.families.Retrieve(QStringLiteral("F2"))->childCount(), 0);
            EXPECT_FALSE(p.persons.Retrieve(QStringLiteral("I2"))->FAMSlist.contains(QStringLiteral("F2")));
            EXPECT_FALSE(p.persons.Retrieve(QStringLiteral("I3"))->FAMSlist.contains(QStringLiteral("F3")));
            EXPECT_EQ(kim->father, p.persons.Retrieve(QStringLiteral("I4")));
        }
    }
}

TEST(LinkChecks, OneBirthFamilyOtherLinksAdoptedFosterDropped)
{
    struct Row {
        const char *name;
        const char *secondHusband; // husband of the later-started birth family
        const char *secondType;
    };
    const Row rows[] = {
        {"another father: adoption", "I5", "ADOP"},
        {"the same father: legitimation", "I2", "LEGI"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        // The FAMS line for F2 goes to whichever person the row names as F2's husband, so each
        // family's husband has a matching link back.
        const bool sameFather = QLatin1String(row.secondHusband) == QLatin1String("I2");
        const QString secondFamily = QStringLiteral("1 FAMS @F2@\n");
        // I1 lists F2 first, but F1 was married in 1850 and F2 in 1860; the earlier family becomes
        // the birth family, and F2 is kept as an adoption or, with the same father, as a
        // legitimation.
        f.open(QStringLiteral("0 @I1@ INDI\n1 FAMC @F2@\n1 FAMC @F1@\n1 FAMC @F3@\n2 PEDI foster\n"
                              "0 @I2@ INDI\n1 SEX M\n1 FAMS @F1@\n")
               + (sameFather ? secondFamily : QString()) + QStringLiteral("0 @I3@ INDI\n1 SEX F\n1 FAMS @F1@\n")
               + QStringLiteral("0 @I5@ INDI\n1 SEX M\n") + (sameFather ? QString() : secondFamily)
               + QStringLiteral("0 @I6@ INDI\n1 SEX F\n1 FAMS @F3@\n"
                                "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n1 MARR\n2 DATE 1850\n"
                                "0 @F2@ FAM\n1 HUSB @")
               + QLatin1String(row.secondHusband)
               + QStringLiteral("@\n1 CHIL @I1@\n1 MARR\n2 DATE 1860\n0 @F3@ FAM\n1 WIFE @I6@\n1 CHIL @I1@"));
        Program &p = f.p;
        const Tindividual *child = p.persons.Retrieve(QStringLiteral("I1"));
        ASSERT_NE(child, nullptr) << p.persons.count();
        EXPECT_EQ(familyIDs(*child), (QStringList{QStringLiteral("F1:BIRT"), QStringLiteral("F2:") + QLatin1String(row.secondType)}));
        EXPECT_EQ(rowsOf(f, "BIRTextraFile"), QStringList{QStringLiteral("I1#13")});
        // The foster family, left without children and without a husband, is gone from the model.
        EXPECT_EQ(p.families.Retrieve(QStringLiteral("F3")), nullptr);
        EXPECT_TRUE(p.persons.Retrieve(QStringLiteral("I6"))->FAMSlist.isEmpty());
        // The dropped foster link is recorded as one child and parent pair, with the foster mother
        // I6 as the parent.
        ASSERT_EQ(p.gedcomRead.droppedLinks.size(), 1u);
        EXPECT_EQ(p.gedcomRead.droppedLinks[0].child, child);
        EXPECT_EQ(p.gedcomRead.droppedLinks[0].parent, p.persons.Retrieve(QStringLiteral("I6")));
        EXPECT_EQ(child->father, p.persons.Retrieve(QStringLiteral("I2")));
    }
}

TEST(LinkChecks, AFamilyWithoutPartnersNeverBecomesTheBirthFamily)
{
    // The parents' family (married 1090) and a family listing the child alone, in either order:
    // the parents stay the birth family, so the ancestors are not lost.
    const char *const parents = "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 MARR\n2 DATE 1090\n1 CHIL @I1@\n";
    const char *const empty = "0 @F2@ FAM\n1 CHIL @I1@\n";
    for (const bool emptyFirst : {false, true}) {
        SCOPED_TRACE(emptyFirst);
        CheckFixture f;
        // The empty family may come first in the child's links; the test requires F1, the family
        // with partners, to stay the first link and give the parents.
        f.open(QStringLiteral("0 @I1@ INDI\n1 SEX M\n") +
               (emptyFirst ? QStringLiteral("1 FAMC @F2@\n1 FAMC @F1@\n") : QStringLiteral("1 FAMC @F1@\n1 FAMC @F2@\n")) +
               QStringLiteral("0 @I2@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @I3@ INDI\n1 SEX F\n1 FAMS @F1@\n") +
               QLatin1String(parents) + QLatin1String(empty));
        const Tindividual *child = f.p.persons.Retrieve(QStringLiteral("I1"));
        ASSERT_NE(child, nullptr);
        ASSERT_FALSE(child->FAMClist.isEmpty());
        EXPECT_EQ(child->FAMClist.getItem(0)->familyID, QStringLiteral("F1"));
        EXPECT_EQ(child->father, f.p.persons.Retrieve(QStringLiteral("I2")));
        EXPECT_EQ(child->mother, f.p.persons.Retrieve(QStringLiteral("I3")));
    }
}

TEST(LinkChecks, ARepeatedLaterChildLinkIsReportedAndRemoved)
{
    CheckFixture f;
    // I1 links to F2 twice after its link to F1; the repeated link is reported by check 13 and
    // removed, leaving two links.
    f.open(QStringLiteral("0 @I1@ INDI\n1 FAMC @F1@\n1 FAMC @F2@\n1 FAMC @F2@\n"
                          "0 @F1@ FAM\n1 CHIL @I1@\n0 @F2@ FAM\n1 CHIL @I1@"));
    EXPECT_EQ(rowsOf(f, "BIRTdouble"), QStringList{QStringLiteral("I1#13")});
    EXPECT_EQ(f.p.persons.Retrieve(QStringLiteral("I1"))->FAMClist.count(), 2);
}

TEST(LinkChecks, ARecheckKeepsWhatTheFirstRunRepaired)
{
    // An adoption by the father of the birth family becomes a legitimation; checking again must
    // neither drop it nor remove its family.
    CheckFixture f;
    f.open(QStringLiteral("0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F2@\n0 @I2@ INDI\n1 SEX F\n1 FAMS @F1@\n"
                          "0 @I3@ INDI\n1 FAMC @F1@\n1 FAMC @F2@\n1 ADOP\n2 FAMC @F2@\n"
                          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 @F2@ FAM\n1 HUSB @I1@\n1 CHIL @I3@"));
    Program &p = f.p;
    const Tindividual *child = p.persons.Retrieve(QStringLiteral("I3"));
    const QStringList links = familyIDs(*child);
    EXPECT_EQ(links.size(), 2);
    EXPECT_EQ(p.families.count(), 2);
    // The result of the recheck is kept in a local here, so p.lastCheckRun still holds the first
    // run, and the repaired links and families must come through unchanged.
    const CheckRunResult again = CheckRun::RunAllChecks(p, f.dir.path());
    EXPECT_EQ(familyIDs(*child), links);
    EXPECT_EQ(p.families.count(), 2);
    EXPECT_EQ(again.inconsistentLinks, 0);
}

TEST(LinkChecks, PartnersOfTheWrongSexAreLeftOutOfTheDateChecks)
{
    // Both partners died before they were born; the wrong sex of the husband keeps both out of the
    // life-span rules, so no conflict is reported for them.
    for (const bool wrongSex : {false, true}) {
        SCOPED_TRACE(wrongSex ? "female husband" : "male husband");
        CheckFixture f;
        f.p.globals.checkAI = true;
        // With check 14 switched off, only the life-span rules can report the death before birth,
        // so the test sees whether the partners took part in them.
        f.p.globals.checkBIRT = false; // the date-order check would report them before the rules
        f.open(QStringLiteral("0 @I1@ INDI\n1 SEX %1\n1 FAMS @F1@\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1840\n"
                              "0 @I2@ INDI\n1 SEX F\n1 FAMS @F1@\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1840\n"
                              "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@")
                   .arg(wrongSex ? QLatin1Char('F') : QLatin1Char('M')));
        // With correct sexes each partner gives one row; a female husband keeps both out of the
        // rules, leaving only the sex finding.
        EXPECT_EQ(rowsOf(f, "AIerrors").size(), wrongSex ? 0 : 2);
        EXPECT_EQ(rowsOf(f, "HUSBwrongSex").size(), wrongSex ? 1 : 0);
    }
}

TEST(LinkChecks, ARecheckReportsNoPartnerTheFirstRunDropped)
{
    struct Row {
        const char *name;
        const char *records;
    };
    const Row rows[] = {
        {"husband and wife without the family link",
         "0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX F\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@"},
        {"husband and wife who do not exist", "0 @F1@ FAM\n1 HUSB @I8@\n1 WIFE @I9@"},
        {"adoption by two one-parent families",
         "0 @I1@ INDI\n1 FAMC @F2@\n2 PEDI adopted\n1 FAMC @F3@\n2 PEDI adopted\n"
         "0 @I2@ INDI\n1 SEX M\n1 FAMS @F2@\n1 FAMS @F4@\n0 @I3@ INDI\n1 SEX F\n1 FAMS @F3@\n1 FAMS @F4@\n"
         "0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F3@ FAM\n1 WIFE @I3@\n1 CHIL @I1@\n"
         "0 @F4@ FAM\n1 HUSB @I2@\n1 WIFE @I3@"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(QLatin1String(row.records));
        // The first run must have found something, or the comparison with the recheck would prove
        // nothing.
        EXPECT_FALSE(linkRows(f.p, f.p.lastCheckRun).isEmpty());
        // Joining the added rows into one string makes a failure show every extra row; an empty
        // string means the recheck added none.
        EXPECT_EQ(rowsOnlyInRecheck(f).join(QLatin1String("; ")).toStdString(), "");
        EXPECT_EQ(f.p.lastCheckRun.inconsistentLinks, 0); // the repaired model has nothing left to report
    }
}

TEST(LinkChecks, ARecheckOfEveryCorpusFileAddsNoLinkRow)
{
    // The corpus is optional: without it the test is skipped rather than failed.
    if (!TestPaths::haveCorpus())
        GTEST_SKIP() << "no corpus";
    const QStringList files = QDir(TestPaths::corpus(QString())).entryList({"*.ged", "*.GED"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        CheckFixture f;
        // The working folder is set to the fixture's temporary directory with a trailing separator
        // before the corpus file is opened.
        f.p.folders.working = f.dir.path() + QLatin1Char('/');
        QString error;
        // Opening goes through the session with the corpus path, not through the fixture's record
        // text, so each file is read as a whole GEDCOM file.
        if (!f.session.open(TestPaths::corpus(name), error))
            continue; // a file the reader refuses has no model to check again
        EXPECT_EQ(rowsOnlyInRecheck(f).join(QLatin1String("; ")).toStdString(), "");
    }
}
