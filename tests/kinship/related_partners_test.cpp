/*
 * Checks that a family's related mark tells whether its two partners share blood. The first test
 * reads GEDCOM text built from family rows through the check fixture; the second calls
 * EstablishPartnerRelations on hand-made lists. Each row is read with its records in written order
 * and in reversed order, so the result cannot depend on which record the reader meets first. The
 * hand-made case makes two persons each other's father, so the decision has to end on an ancestor
 * loop.
 */
#include "kinship/related_partners.h"

#include "family_records.h"
#include "../checks/check_fixture.h"

#include <gtest/gtest.h>

TEST(RelatedPartners, CouplesAfterReading)
{
    struct Row {
        const char *name;
        std::vector<Fam> fams; // the couple's family is "C"
        // Expected true when the partners share an ancestor or one descends from the other, as in
        // the granddaughter row.
        bool related;
    } rows[] = {
        {"first cousins through the fathers",
         {{"G", "GF", "GM", {"F1", "F2"}}, {"A", "F1", "M1", {"H"}}, {"B", "F2", "M2", {"W"}}, {"C", "H", "W", {}}},
         true},
        {"first cousins through the mothers",
         {{"G", "GF", "GM", {"M1", "M2"}}, {"A", "F1", "M1", {"H"}}, {"B", "F2", "M2", {"W"}}, {"C", "H", "W", {}}},
         true},
        {"cousins through his father and her mother",
         {{"G", "GF", "GM", {"F1", "M2"}}, {"A", "F1", "M1", {"H"}}, {"B", "F2", "M2", {"W"}}, {"C", "H", "W", {}}},
         true},
        {"cousins through his mother and her father, one grandparent known",
         {{"G", "", "GM", {"M1", "F2"}}, {"A", "F1", "M1", {"H"}}, {"B", "F2", "M2", {"W"}}, {"C", "H", "W", {}}},
         true},
        {"uncle and niece",
         {{"G", "GF", "GM", {"H", "S"}}, {"B", "S", "SW", {"W"}}, {"C", "H", "W", {}}},
         true},
        {"a man and his granddaughter",
         {{"A", "H", "M1", {"D"}}, {"B", "DH", "D", {"W"}}, {"C", "H", "W", {}}},
         true},
        {"cousins eight generations apart",
         {{"G", "GF", "GM", {"a1", "b1"}}, {"a", "a1", "x1", {"a2"}}, {"b", "y1", "b1", {"b2"}},
          {"a2f", "a2", "x2", {"a3"}}, {"b2f", "y2", "b2", {"b3"}}, {"a3f", "a3", "x3", {"a4"}},
          {"b3f", "y3", "b3", {"b4"}}, {"a4f", "a4", "x4", {"H"}}, {"b4f", "y4", "b4", {"b5"}},
          {"b5f", "b5", "x5", {"b6"}}, {"b6f", "y6", "b6", {"b7"}}, {"b7f", "b7", "x7", {"W"}},
          {"C", "H", "W", {}}},
         true},
        {"unrelated, both with parents",
         {{"A", "F1", "M1", {"H"}}, {"B", "F2", "M2", {"W"}}, {"C", "H", "W", {}}},
         false},
        {"half-siblings through the father",
         {{"A", "F1", "M1", {"H"}}, {"B", "F1", "M2", {"W"}}, {"C", "H", "W", {}}},
         true},
        {"one partner missing", {{"A", "F1", "M1", {"H"}}, {"C", "H", "", {}}}, false},
    };
    for (const Row &row : rows) {
        // Reversing puts the family records before the person records, with the last family first.
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (reversed ? ", records reversed" : ""));
            CheckFixture f;
            f.open(familyRecords(row.fams, reversed));
            const Tfamily *couple = f.p.families.Retrieve(QStringLiteral("C"));
            ASSERT_TRUE(couple);
            // A family with only one partner counts as unrelated, as the last row shows.
            EXPECT_EQ(couple->related, row.related ? relPartnersRelated : relPartnersUnrelated);
            // After reading, the persons' tag holder is expected to be empty.
            EXPECT_TRUE(f.p.persons.tagHolder().isEmpty());
        }
    }
}

TEST(RelatedPartners, EveryFamilyIsDecidedAndLoopsEnd)
{
    // Two persons who are each other's father: the walk must end. Their family is a loop, so the
    // partners "descend" from each other.
    TindividualList persons;
    TfamilyList families;
    auto *a = new Tindividual(QStringLiteral("A"));
    auto *b = new Tindividual(QStringLiteral("B"));
    auto *c = new Tindividual(QStringLiteral("C"));
    persons.add(a);
    persons.add(b);
    persons.add(c);
    a->father = b;
    b->father = a;
    auto *loop = new Tfamily(QStringLiteral("F1"));
    loop->husbandREF = a;
    loop->wifeREF = c;
    auto *single = new Tfamily(QStringLiteral("F2"));
    single->husbandREF = c;
    families.add(loop);
    families.add(single);
    // Before c has a mother, a and c share no ancestor. The walk around the a–b father loop must
    // still end, leaving F1 unrelated. F2 has only a husband and is unrelated.
    EstablishPartnerRelations(persons, families);
    EXPECT_EQ(loop->related, relPartnersUnrelated);
    EXPECT_EQ(single->related, relPartnersUnrelated);
    // b is a's father, so making b c's mother gives a and c a common ancestor. The second call
    // must then mark F1 related, so an earlier result is not kept.
    c->mother = b;
    EstablishPartnerRelations(persons, families);
    EXPECT_EQ(loop->related, relPartnersRelated);
}
