#include "kinship/relationship_network.h"

#include "family_records.h"
#include "../checks/check_fixture.h"

#include <gtest/gtest.h>

namespace {

// The child of first cousins: P's parents F and M are the children of the siblings G1 and G2.
const std::vector<Fam> childOfCousins = {{"GG", "GGF", "GGM", {"G1", "G2"}},
                                         {"A", "G1", "W1", {"F"}},
                                         {"B", "H2", "G2", {"M"}},
                                         {"C", "F", "M", {"P"}}};

std::vector<Fam> plus(std::vector<Fam> fams, const std::vector<Fam> &more)
{
    fams.insert(fams.end(), more.begin(), more.end());
    return fams;
}

// The IDs of the persons with a negative mark, in ID order.
QStringList members(const TindividualList &persons)
{
    QStringList ids;
    for (int i = 0; i < persons.count(); ++i)
        if (persons.at(i)->tag < 0)
            ids << persons.at(i)->ID;
    ids.sort();
    return ids;
}

QList<Tindividual *> personsOf(const TindividualList &persons, const QStringList &ids)
{
    QList<Tindividual *> list;
    for (const QString &id : ids)
        list << persons.Retrieve(id);
    return list;
}

// Every tag set to a leftover positive number, as another search may leave them: the network must
// not take them for its own.
void scribble(TindividualList &persons)
{
    for (int i = 0; i < persons.count(); ++i)
        persons.at(i)->tag = 7;
}

} // namespace

TEST(RelationshipNetwork, SizesAndMembers)
{
    struct Row {
        const char *name;
        std::vector<Fam> fams;
        QStringList starts;
        int limit;
        int size;
        QStringList members;
    } rows[] = {
        {"two full siblings", {{"P", "F", "M", {"S1", "S2"}}}, {"S1", "S2"}, 2, 4, {"F", "M", "S1", "S2"}},
        {"first cousins",
         {{"G", "GF", "GM", {"A1", "B1"}}, {"A", "A1", "X", {"C1"}}, {"B", "Y", "B1", {"C2"}}},
         {"C1", "C2"},
         10,
         6,
         {"A1", "B1", "C1", "C2", "GF", "GM"}},
        {"first cousins beyond the limit",
         {{"G", "GF", "GM", {"A1", "B1"}}, {"A", "A1", "X", {"C1"}}, {"B", "Y", "B1", {"C2"}}},
         {"C1", "C2"},
         1,
         0,
         {}},
        {"unrelated: the start persons alone", {{"A", "F1", "M1", {"H"}}, {"B", "F2", "M2", {"W"}}}, {"H", "W"}, 10, 2, {"H", "W"}},
        {"one start person", {{"P", "F", "M", {"S1", "S2"}}}, {"S1", "S1"}, 10, 0, {}},
        // The grandfather is a start person and an ancestor of the other one: counted once.
        {"a start person above another",
         {{"G", "GF", "GM", {"A1", "B1"}}, {"A", "A1", "X", {"C1"}}},
         {"GF", "C1"},
         10,
         3,
         {"A1", "C1", "GF"}},
        // S1's father's line reaches X in three generations, the mother's line in two; the common
        // ancestors G and GW lie three generations up along the short line only. A walk that took
        // the long line first and stopped at X the second time would miss them.
        {"a short line to an ancestor reached first along a long one",
         {{"FS", "a1", "m1", {"S1"}}, {"FA", "a2", "w2", {"a1"}}, {"FX", "X", "w3", {"a2", "m1"}}, {"FG", "G", "GW", {"X", "S2"}}},
         {"S1", "S2"},
         3,
         8,
         {"G", "GW", "S1", "S2", "X", "a1", "a2", "m1"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(familyRecords(row.fams));
        scribble(f.p.persons);
        EXPECT_EQ(RelationshipNetwork(row.limit, personsOf(f.p.persons, row.starts)), row.size);
        EXPECT_EQ(members(f.p.persons), row.members);
    }
}

TEST(RelationshipNetwork, CommonAncestorsAreMarkedMinusTwoAndLinesMinusOne)
{
    CheckFixture f;
    f.open(familyRecords(childOfCousins));
    f.p.persons.ResetTags();
    const TindividualList &persons = f.p.persons;
    ASSERT_EQ(RelationshipNetwork(100, personsOf(persons, {"F", "M"})), 6);
    for (const char *id : {"GGF", "GGM"})
        EXPECT_EQ(persons.Retrieve(QLatin1String(id))->tag, -2) << id;
    for (const char *id : {"G1", "G2"})
        EXPECT_EQ(persons.Retrieve(QLatin1String(id))->tag, -1) << id;
    // The start persons are reached from the common ancestors: they connect.
    for (const char *id : {"F", "M"})
        EXPECT_EQ(persons.Retrieve(QLatin1String(id))->tag, -2) << id;
    for (const char *id : {"W1", "H2", "P"})
        EXPECT_EQ(persons.Retrieve(QLatin1String(id))->tag, 0) << id;
}

TEST(RelationshipNetwork, Builders)
{
    struct Row {
        const char *name;
        std::vector<Fam> fams;
        int intermarriage;
        QStringList intermarriageMembers;
        int pedigreeLoss;
        QStringList pedigreeLossMembers;
    } rows[] = {
        {"child of first cousins", childOfCousins, 6, {"F", "G1", "G2", "GGF", "GGM", "M", "P"}, 2,
         {"F", "G1", "G2", "GGF", "GGM", "M", "P"}},
        // Every common ancestor is in the network; the pedigree-loss walk does not go on above an
        // ancestor it reaches again, so GGF's parents, reached once, are not repeated ancestors.
        {"the shared great-grandfather has parents", plus(childOfCousins, {{"GGG", "X1", "X2", {"GGF"}}}), 8,
         {"F", "G1", "G2", "GGF", "GGM", "M", "P", "X1", "X2"}, 2, {"F", "G1", "G2", "GGF", "GGM", "M", "P"}},
        {"unrelated parents", {{"A", "F1", "M1", {"F"}}, {"B", "F2", "M2", {"M"}}, {"C", "F", "M", {"P"}}}, 1, {"P"}, 0, {"P"}},
        {"no mother", {{"A", "F1", "M1", {"F"}}, {"C", "F", "", {"P"}}}, 1, {"P"}, 0, {"P"}},
        {"half-siblings", {{"A", "G", "W1", {"F"}}, {"B", "G", "W2", {"M"}}, {"C", "F", "M", {"P"}}}, 3, {"F", "G", "M", "P"}, 1,
         {"F", "G", "M", "P"}},
        // The father is the mother's father: related, though no one stands between them.
        {"father and daughter", {{"A", "F", "W", {"M"}}, {"C", "F", "M", {"P"}}}, 2, {"F", "M", "P"}, 1, {"F", "M", "P"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture f;
        f.open(familyRecords(row.fams));
        Tindividual *proband = f.p.persons.Retrieve(QStringLiteral("P"));
        scribble(f.p.persons);
        EXPECT_EQ(IntermarriageBuilder(0x7fffffff, proband), row.intermarriage);
        EXPECT_EQ(proband->tag, -1);
        EXPECT_EQ(members(f.p.persons), row.intermarriageMembers);
        scribble(f.p.persons);
        EXPECT_EQ(PedigreeLossBuilder(0x7fffffff, proband), row.pedigreeLoss);
        EXPECT_EQ(proband->tag, -1);
        EXPECT_EQ(members(f.p.persons), row.pedigreeLossMembers);
    }
}

TEST(RelationshipNetwork, GenerationLimitOfTheBuilders)
{
    CheckFixture f;
    f.open(familyRecords(childOfCousins));
    Tindividual *proband = f.p.persons.Retrieve(QStringLiteral("P"));
    // The parents' common ancestors are two generations above them, three above the proband.
    f.p.persons.ResetTags();
    EXPECT_EQ(IntermarriageBuilder(1, proband), 1);
    f.p.persons.ResetTags();
    EXPECT_EQ(IntermarriageBuilder(2, proband), 6);
    f.p.persons.ResetTags();
    EXPECT_EQ(PedigreeLossBuilder(2, proband), 0);
    f.p.persons.ResetTags();
    EXPECT_EQ(PedigreeLossBuilder(3, proband), 2);
}

TEST(RelationshipNetwork, AncestorLoopEnds)
{
    CheckFixture f;
    f.open(familyRecords(childOfCousins));
    TindividualList &persons = f.p.persons;
    // GGF made his own great-grandson's son: every walk must still end.
    persons.Retrieve(QStringLiteral("GGF"))->father = persons.Retrieve(QStringLiteral("P"));
    persons.ResetTags();
    EXPECT_GE(IntermarriageBuilder(0x7fffffff, persons.Retrieve(QStringLiteral("P"))), 6);
    persons.ResetTags();
    EXPECT_EQ(PedigreeLossBuilder(0x7fffffff, persons.Retrieve(QStringLiteral("P"))), 2);
}
