#include "model_fixture.h"

#include "model/event_data.h"
#include "model/family.h"
#include "model/individual.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

const char *kNames = R"(0 @I1@ INDI
1 NAME John /Doe/
2 SPFX van
2 NICK  Jack 
1 NOTE @N1@
0 @I2@ INDI
1 NAME /Doe/
2 SPFX van
0 @I3@ INDI
1 SEX F
0 @I4@ INDI
1 NAME Jan /VAN DIJK/ Jr
0 @N1@ NOTE
1 CONT Met him once)";

} // namespace

TEST(Individual, NamesFromTheStore)
{
    struct Row {
        const char *id;
        const char *sortName, *indexName, *generalName, *gedcomName;
    };
    const Row rows[] = {
        {"I1", "Doe, van; John", " John", "John van Doe", "John /Doe/"},
        {"I2", "Doe, van", "?", "van Doe", "/Doe/"},
        {"I3", "", "?", "", ""},
        {"I4", "Dijk, van; Jan", " Jan", "Jan van Dijk Jr", "Jan /VAN DIJK/ Jr"},
    };
    ModelFixture m;
    m.load(kNames);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        Tindividual *p = m.person(row.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name.sortName(), row.sortName);
        EXPECT_EQ(p->indexName(), row.indexName);
        EXPECT_EQ(p->GeneralName(), row.generalName);
        EXPECT_EQ(p->gedcomName(m.store), row.gedcomName);
    }
    EXPECT_EQ(m.person("I1")->name.nickName(), "Jack");
    EXPECT_EQ(m.person("I3")->name.gedcomRef, -1);
    EXPECT_EQ(m.person("I1")->NOTE(m.store), "Met him once");
    EXPECT_EQ(m.person("I2")->NOTE(m.store), "");
}

TEST(Individual, EqualNamePartsOfDifferentPersonsShareOneCopy)
{
    ModelFixture m;
    m.load("0 @I1@ INDI\n1 NAME John /Doe/\n0 @I2@ INDI\n1 NAME John /Doe/\n0 @I3@ INDI\n1 NAME Mary /Doe/");
    const RindiName &a = m.person("I1")->name, &b = m.person("I2")->name, &c = m.person("I3")->name;
    EXPECT_EQ(b.sortName(), "Doe; John");
    EXPECT_EQ(a.givenNames.constData(), b.givenNames.constData());
    EXPECT_EQ(a.surname.constData(), b.surname.constData());
    EXPECT_EQ(a.surname.constData(), c.surname.constData());
    EXPECT_EQ(c.givenNames, "Mary");
}

// The store keeps a line with characters beyond Latin-1 in UTF-16, others in Latin-1: names read the
// same from both, and equal parts share one copy across the two.
TEST(Individual, NamesFromLatin1AndWideLinesReadAlikeAndShare)
{
    ModelFixture m;
    m.load(QString::fromUtf8("0 @I1@ INDI\n1 NAME Anna Zo\u00eb /\u0141\u00f3d\u017a/\n"
                             "0 @I2@ INDI\n1 NAME Anna Zo\u00eb /M\u00fcller/ Jr\n2 SPFX van der\n"
                             "0 @I3@ INDI\n1 NAME \u017bofia /M\u00fcller/\n"));
    const RindiName &a = m.person("I1")->name, &b = m.person("I2")->name, &c = m.person("I3")->name;
    EXPECT_EQ(a.sortName(), QString::fromUtf8("\u0141\u00f3d\u017a; Anna Zo\u00eb"));
    EXPECT_EQ(b.sortName(), QString::fromUtf8("M\u00fcller, van der; Anna Zo\u00eb"));
    EXPECT_EQ(b.name3(), "Jr");
    EXPECT_EQ(c.givenNames, QString::fromUtf8("\u017bofia"));
    EXPECT_EQ(a.givenNames.constData(), b.givenNames.constData());
    EXPECT_EQ(b.surname.constData(), c.surname.constData());
}

TEST(Individual, IndexNameCarriesTheBirthYearAndFollowsAnEditedName)
{
    ModelFixture m;
    m.load(kNames);
    Tindividual *p = m.person("I1");
    p->LestBirthYr = 1849;
    EXPECT_EQ(p->indexName(), " John [~1849]");
    p->LbirthYr = 1850;
    EXPECT_EQ(p->indexName(), " John [1850]");

    // An edited NAME line shows once the name is constructed again.
    m.store.setLine(p->name.gedcomRef, QStringLiteral("1 NAME  Peter /Doe/"));
    p->ConstructName(m.store, TnameSplitter());
    EXPECT_EQ(p->indexName(), " Peter [1850]");
    EXPECT_EQ(p->name.sortName(), "Doe, van; Peter");
}

// Prefixes, suffix and nickname are held apart from the other name parts; building the name again
// from an edited line must not keep those of the old name.
TEST(Individual, RebuiltNameDropsThePartsTheNewLineLacks)
{
    ModelFixture m;
    m.load("0 @I1@ INDI\n1 NAME Jan /VAN DIJK/ Jr\n2 NICK Janneke");
    Tindividual *p = m.person("I1");
    EXPECT_EQ(p->name.prefixes(), "van");
    EXPECT_EQ(p->name.name3(), "Jr");
    EXPECT_EQ(p->name.nickName(), "Janneke");

    m.store.setLine(p->name.gedcomRef, QStringLiteral("1 NAME  Jan /Dijk/"));
    m.store.setLine(p->name.gedcomRef + 1, QStringLiteral("2 NOTE x"));
    p->ConstructName(m.store, TnameSplitter());
    EXPECT_EQ(p->name.prefixes(), "");
    EXPECT_EQ(p->name.name3(), "");
    EXPECT_EQ(p->name.nickName(), "");
    EXPECT_EQ(p->GeneralName(), "Jan Dijk");
}

namespace {

// I10 is the husband of F2 and F1, in that order. I13 is a child of both, first listed in F1.
// I20 is born in F5 and adopted in F6; I40 has the adoption first. I30 (sex unknown) is F7's husband.
const char *kLinks = R"(0 @I10@ INDI
1 SEX M
1 FAMS @F2@
1 FAMS @F1@
0 @I11@ INDI
1 SEX F
1 FAMS @F1@
0 @I12@ INDI
1 SEX F
1 FAMS @F2@
0 @I13@ INDI
1 FAMC @F1@
2 PEDI birth
1 FAMC @F2@
2 PEDI birth
0 @I20@ INDI
1 FAMC @F5@
1 FAMC @F6@
2 PEDI adopted
0 @I40@ INDI
1 FAMC @F6@
2 PEDI adopted
1 FAMC @F5@
0 @I21@ INDI
1 FAMS @F5@
0 @I22@ INDI
1 FAMS @F5@
0 @I23@ INDI
1 FAMS @F6@
0 @I30@ INDI
1 SEX U
1 FAMS @F7@
0 @I31@ INDI
1 SEX F
1 FAMS @F7@
0 @F1@ FAM
1 HUSB @I10@
1 WIFE @I11@
1 CHIL @I13@
0 @F2@ FAM
1 HUSB @I10@
1 WIFE @I12@
1 CHIL @I13@
0 @F5@ FAM
1 HUSB @I21@
1 WIFE @I22@
1 CHIL @I20@
1 CHIL @I40@
0 @F6@ FAM
1 HUSB @I23@
1 CHIL @I20@
1 CHIL @I40@
0 @F7@ FAM
1 HUSB @I30@
1 WIFE @I31@)";

QStringList linkSummary(const Tindividual *p)
{
    QStringList out;
    for (const Tchild *link : p->FAMClist)
        out << link->familyID + ':' + link->linkageType;
    return out;
}

} // namespace

TEST(Individual, CompleteLinkageTypes)
{
    ModelFixture m;
    m.load(kLinks);
    // Both links "BIRT", families sharing the husband: his order of families decides (F2 first),
    // the later link becomes "LEGI", and the parents follow the new first link.
    Tindividual *twice = m.person("I13");
    ASSERT_EQ(twice->mother, m.person("I11"));
    twice->CompleteLinkageTypes();
    EXPECT_EQ(linkSummary(twice), (QStringList{"F2:BIRT", "F1:LEGI"}));
    EXPECT_EQ(twice->father, m.person("I10"));
    EXPECT_EQ(twice->mother, m.person("I12"));

    // Birth and adoptive families share nobody: the order stays, an empty first type becomes "BIRT".
    Tindividual *adopted = m.person("I20");
    adopted->CompleteLinkageTypes();
    EXPECT_EQ(linkSummary(adopted), (QStringList{"F5:BIRT", "F6:ADOP"}));
    EXPECT_EQ(adopted->father, m.person("I21"));
    EXPECT_EQ(m.person("I20")->TypeOfFamilyLink(m.family("F6")), "ADOP");
    EXPECT_EQ(m.person("I20")->TypeOfFamilyLink(m.family("F7")), "");

    Tindividual *adoptionFirst = m.person("I40");
    adoptionFirst->CompleteLinkageTypes();
    EXPECT_EQ(linkSummary(adoptionFirst), (QStringList{"F6:ADOP", "F5:"}));
    EXPECT_EQ(adoptionFirst->father, m.person("I23"));
    EXPECT_EQ(adoptionFirst->mother, nullptr);

    // Unresolved families and a lone link.
    Tindividual loose(QStringLiteral("X"));
    loose.FAMClist.add(Tchild{QStringLiteral("F98"), nullptr, QString()});
    loose.CompleteLinkageTypes();
    EXPECT_EQ(linkSummary(&loose), QStringList{"F98:BIRT"});
    loose.FAMClist.add(Tchild{QStringLiteral("F99"), nullptr, QStringLiteral("BIRT")});
    loose.CompleteLinkageTypes();
    EXPECT_EQ(linkSummary(&loose), (QStringList{"F98:BIRT", "F99:LEGI"}));
}

TEST(Individual, ChildLinksFollowBothPartnersOrderOfFamilies)
{
    // FA(H1,W1), FB(H1,W2), FC(H2,W1): H1 lists FB before FA, W1 lists FC before FA, so FA goes after
    // both although FB and FC share nobody. FD(H3,W3), FE(H4,W3), FF(H4,W4), FG(H3,W4) contradict
    // each other around a circle; every link is kept and the earliest of the circle goes first.
    const char *records = R"(0 @H1@ INDI
1 FAMS @FB@
1 FAMS @FA@
0 @W1@ INDI
1 FAMS @FC@
1 FAMS @FA@
0 @W2@ INDI
1 FAMS @FB@
0 @H2@ INDI
1 FAMS @FC@
0 @H3@ INDI
1 FAMS @FG@
1 FAMS @FD@
0 @W3@ INDI
1 FAMS @FD@
1 FAMS @FE@
0 @H4@ INDI
1 FAMS @FE@
1 FAMS @FF@
0 @W4@ INDI
1 FAMS @FF@
1 FAMS @FG@
0 @K1@ INDI
1 FAMC @FA@
1 FAMC @FB@
1 FAMC @FC@
0 @K2@ INDI
1 FAMC @FD@
1 FAMC @FE@
1 FAMC @FF@
1 FAMC @FG@
0 @FA@ FAM
1 HUSB @H1@
1 WIFE @W1@
0 @FB@ FAM
1 HUSB @H1@
1 WIFE @W2@
0 @FC@ FAM
1 HUSB @H2@
1 WIFE @W1@
0 @FD@ FAM
1 HUSB @H3@
1 WIFE @W3@
0 @FE@ FAM
1 HUSB @H4@
1 WIFE @W3@
0 @FF@ FAM
1 HUSB @H4@
1 WIFE @W4@
0 @FG@ FAM
1 HUSB @H3@
1 WIFE @W4@)";
    ModelFixture m;
    m.load(records);
    Tindividual *child = m.person("K1");
    child->CompleteLinkageTypes();
    EXPECT_EQ(linkSummary(child), (QStringList{"FB:BIRT", "FC:", "FA:"}));
    EXPECT_EQ(child->father, m.person("H1"));
    EXPECT_EQ(child->mother, m.person("W2"));

    Tindividual *circle = m.person("K2");
    circle->CompleteLinkageTypes();
    EXPECT_EQ(linkSummary(circle), (QStringList{"FD:BIRT", "FE:", "FF:", "FG:"}));
}

TEST(Individual, ParentsFollowTheFirstRemainingChildLink)
{
    ModelFixture m;
    m.load(kLinks);
    Tindividual *p = m.person("I20");
    ASSERT_EQ(p->father, m.person("I21"));
    p->FAMClist.deleteItem(0);
    EXPECT_EQ(p->father, m.person("I23"));
    EXPECT_EQ(p->mother, nullptr);
    p->FAMClist.deleteItem(5); // out of range: nothing
    EXPECT_EQ(p->FAMClist.count(), 1);
    p->FAMClist.deleteItem(0);
    EXPECT_EQ(p->father, nullptr);
    EXPECT_EQ(p->BirthFamily(), nullptr);
}

TEST(Individual, PartnersAndIndexedAccessStayInRange)
{
    ModelFixture m;
    m.load(kLinks);
    Tindividual *unknownSex = m.person("I30");
    Tindividual *wife = m.person("I31");
    EXPECT_EQ(unknownSex->partner(0), wife); // not himself
    EXPECT_EQ(wife->partner(0), unknownSex);
    EXPECT_EQ(m.person("I10")->partner(1), m.person("I11"));
    EXPECT_EQ(unknownSex->partner(1), nullptr);
    EXPECT_EQ(unknownSex->partner(-1), nullptr);
    EXPECT_EQ(unknownSex->FAMS(1), nullptr);
    EXPECT_EQ(unknownSex->FAMC(0), nullptr);
    EXPECT_EQ(m.family("F5")->child(1), m.person("I40"));
    EXPECT_EQ(m.family("F5")->child(2), nullptr);
    EXPECT_EQ(m.family("F5")->child(-1), nullptr);
    EXPECT_EQ(m.family("F5")->indexOfChild(m.person("I20")), 0);
    EXPECT_EQ(m.family("F5")->indexOfChild(nullptr), -1);
    EXPECT_EQ(m.family("F6")->PartnerOf(m.person("I23")), nullptr);
    EXPECT_EQ(m.family("F7")->husbandID(m.store), "I30");
    EXPECT_EQ(m.person("I10")->NrOfChildren(), 2);
    EXPECT_EQ(m.person("I21")->NrOfChildren(), 2);
}

TEST(Individual, StillBorn)
{
    ModelFixture m;
    m.load(R"(0 @I1@ INDI
1 BIRT
2 TYPE Stillborn child
0 @I2@ INDI
1 EVEN dead at birth
0 @I3@ INDI
1 BIRT Y)");
    struct Row {
        const char *name;
        const char *id;
        StillBornRule rule;
        bool expected;
    };
    const Row rows[] = {
        {"birth type", "I1", {}, true},
        {"no rule", "I2", {}, false},
        {"rule value contained", "I2", {"EVEN", "DEAD AT"}, true},
        {"rule value compared in capitals", "I2", {"EVEN", "Birth"}, true},
        {"rule value not contained", "I2", {"EVEN", "stillborn"}, false},
        {"empty rule value marks nobody", "I2", {"EVEN", ""}, false},
        {"birth without type", "I3", {"EVEN", "x"}, false},
    };
    // Refilling the event data finds the birth's TYPE in the walk over the birth's lines.
    const TdateInterpretor dates;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Tindividual *p = m.person(row.id);
        EXPECT_EQ(p->StillBorn(m.store, row.rule), row.expected);
        p->RecalculateEventData(EventContext{m.store, dates, EventSettings{row.rule}});
        EXPECT_EQ(p->LstillBorn, row.expected);
    }
}

TEST(Individual, FamilyIdsCompareByCharacterCode)
{
    Tindividual p(QStringLiteral("I1"));
    p.FAMSlist.add(QStringLiteral("f1"));
    EXPECT_EQ(p.FAMSlist.indexOf(QStringLiteral("F1")), -1);
    Tfamily f(QStringLiteral("F1"));
    f.children.add(QStringLiteral("i1"));
    EXPECT_EQ(f.children.indexOf(QStringLiteral("I1")), -1);
}

// Both partners from one walk read what the single look-ups read: the first line of each tag, after
// any other lines, with "@" removed, nothing for a missing line.
TEST(Individual, PartnerIdsFromOneWalkMatchTheSingleLookups)
{
    ModelFixture m;
    m.load(R"(0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
0 @F2@ FAM
1 CHIL @I3@
1 MARR
2 DATE 1900
1 WIFE @I2@
1 HUSB @I1@
1 HUSB @I9@
0 @F4@ FAM
1 WIFE I7
2 HUSB @I8@
0 @F5@ FAM)");
    struct Row {
        const char *family, *husband, *wife;
    };
    for (const Row &row : {Row{"F1", "I1", "I2"}, Row{"F2", "I1", "I2"}, Row{"F4", "", "I7"}, Row{"F5", "", ""}}) {
        SCOPED_TRACE(row.family);
        const Tfamily *family = m.family(row.family);
        ASSERT_NE(family, nullptr);
        QString husband = "x", wife = "x";
        family->partnerIDs(m.store, husband, wife);
        EXPECT_EQ(husband, row.husband);
        EXPECT_EQ(wife, row.wife);
        EXPECT_EQ(husband, family->husbandID(m.store));
        EXPECT_EQ(wife, family->wifeID(m.store));
    }
}
