#include "kinship/kinship_coefficient.h"

#include "model/individual_list.h"

#include <gtest/gtest.h>

namespace {

struct Link {
    const char *child, *father, *mother; // "" for an unknown parent
};

// Persons joined by nothing but their parent links.
struct Pedigree {
    TindividualList persons;

    explicit Pedigree(const std::vector<Link> &links)
    {
        for (const Link &l : links) {
            Tindividual *child = get(l.child);
            child->father = *l.father ? get(l.father) : nullptr;
            child->mother = *l.mother ? get(l.mother) : nullptr;
        }
    }
    Tindividual *get(const char *id)
    {
        const QString key = QLatin1String(id);
        if (Tindividual *p = persons.Retrieve(key))
            return p;
        auto *p = new Tindividual(key);
        persons.add(p);
        return p;
    }
};

const std::vector<Link> firstCousins = {{"A1", "GF", "GM"}, {"B1", "GF", "GM"}, {"C1", "A1", "X"}, {"C2", "Y", "B1"}, {"P", "C1", "C2"}};

} // namespace

TEST(KinshipCoefficient, PairsOfRelatives)
{
    struct Row {
        const char *name;
        std::vector<Link> links;
        const char *a, *b;
        double r;
    } rows[] = {
        {"the same person", {{"S1", "F", "M"}}, "S1", "S1", 1},
        {"parent and child", {{"S1", "F", "M"}}, "F", "S1", 0.5},
        {"full siblings", {{"S1", "F", "M"}, {"S2", "F", "M"}}, "S1", "S2", 0.5},
        {"half-siblings", {{"S1", "F", "M1"}, {"S2", "F", "M2"}}, "S1", "S2", 0.25},
        {"uncle and nephew", {{"U", "GF", "GM"}, {"F", "GF", "GM"}, {"N", "F", "X"}}, "U", "N", 0.25},
        {"nephew and uncle", {{"U", "GF", "GM"}, {"F", "GF", "GM"}, {"N", "F", "X"}}, "N", "U", 0.25},
        {"first cousins", firstCousins, "C1", "C2", 0.125},
        {"double first cousins",
         {{"A", "GF1", "GM1"}, {"B", "GF1", "GM1"}, {"C", "GF2", "GM2"}, {"D", "GF2", "GM2"}, {"K1", "A", "C"}, {"K2", "D", "B"}},
         "K1",
         "K2",
         0.25},
        // The grandfather is reached through the parent and directly: 1/4 + 1/2 * 1/2.
        {"a child of a father and his daughter", {{"D", "F", "W"}, {"K", "F", "D"}}, "K", "F", 0.75},
        {"unrelated", {{"S1", "F1", "M1"}, {"S2", "F2", "M2"}}, "S1", "S2", 0},
        {"parents unknown", {{"S1", "", ""}, {"S2", "", ""}}, "S1", "S2", 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Pedigree tree(row.links);
        KinshipCoefficient kinship(tree.persons);
        EXPECT_DOUBLE_EQ(kinship.relationship(tree.get(row.a), tree.get(row.b)), row.r);
        EXPECT_DOUBLE_EQ(kinship.relationship(tree.get(row.b), tree.get(row.a)), row.r);
    }
}

TEST(KinshipCoefficient, ParentsRelatedAndPedigreeLoss)
{
    struct Row {
        const char *name;
        std::vector<Link> links;
        double parentsRelated, pedigreeLoss;
    } rows[] = {
        {"child of first cousins", firstCousins, 0.125, 0.25},
        {"child of half-siblings", {{"F", "G", "W1"}, {"M", "G", "W2"}, {"P", "F", "M"}}, 0.25, 0.25},
        // G is reached through one child at depth 1 and through another at depth 2: 2^-3.
        {"one ancestor at two depths", {{"F", "G", "W"}, {"X", "G", "W2"}, {"M", "X", "Y"}, {"P", "F", "M"}}, 0.125, 0.125},
        {"unrelated parents", {{"F", "F1", "M1"}, {"M", "F2", "M2"}, {"P", "F", "M"}}, 0, 0},
        {"one parent", {{"F", "F1", "M1"}, {"P", "F", ""}}, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Pedigree tree(row.links);
        KinshipCoefficient kinship(tree.persons);
        Tindividual *p = tree.get("P");
        EXPECT_DOUBLE_EQ(kinship.parentsRelated(p), row.parentsRelated);
        EXPECT_DOUBLE_EQ(kinship.inbreeding(p), row.parentsRelated / 2);
        EXPECT_DOUBLE_EQ(kinship.pedigreeLoss(p), row.pedigreeLoss);
    }
}

// Sixty generations of two couples whose partners are double first cousins in every generation:
// the number of lines doubles with each generation, so only remembering pairs ends in time. The
// values follow the recurrence of the ladder: with r(n) the relationship of a couple's partners in
// generation n and s(n) that of two siblings, s(n) = (1 + r(n - 1)) / 2 and
// r(n) = (s(n - 1) + r(n - 1)) / 2.
TEST(KinshipCoefficient, CousinLadderOfSixtyGenerations)
{
    std::vector<std::string> ids;
    std::vector<Link> links;
    auto id = [&](char kind, int g) {
        ids.push_back(kind + std::to_string(g));
        return ids.back().c_str();
    };
    ids.reserve(1000);
    const int generations = 60;
    for (int g = 1; g < generations; ++g) {
        // Couple P = (a, b), couple Q = (c, d); P's children a' and c', Q's children b' and d'.
        links.push_back({id('a', g), id('a', g - 1), id('b', g - 1)});
        links.push_back({id('c', g), id('a', g - 1), id('b', g - 1)});
        links.push_back({id('b', g), id('c', g - 1), id('d', g - 1)});
        links.push_back({id('d', g), id('c', g - 1), id('d', g - 1)});
    }
    Pedigree tree(links);
    KinshipCoefficient kinship(tree.persons);
    // Generation 0 is unrelated founders.
    std::vector<double> couple(generations, 0), siblings(generations, 0);
    for (int g = 1; g < generations; ++g) {
        siblings[size_t(g)] = (1 + couple[size_t(g - 1)]) / 2;
        couple[size_t(g)] = (siblings[size_t(g - 1)] + couple[size_t(g - 1)]) / 2;
    }
    const Tindividual *a = tree.get(("a" + std::to_string(generations - 1)).c_str());
    const Tindividual *b = tree.get(("b" + std::to_string(generations - 1)).c_str());
    EXPECT_NEAR(kinship.relationship(a, b), couple[size_t(generations - 1)], 1e-12);
    EXPECT_GT(kinship.pedigreeLoss(a), 0.5);
}

TEST(KinshipCoefficient, AncestorLoopsEnd)
{
    Pedigree tree({{"A", "B", ""}, {"B", "C", ""}, {"C", "A", ""}, {"P", "A", "B"}});
    KinshipCoefficient kinship(tree.persons);
    EXPECT_GE(kinship.depth(tree.get("P")), 1);
    const double r = kinship.parentsRelated(tree.get("P"));
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 1);
    EXPECT_GE(kinship.pedigreeLoss(tree.get("P")), 0);
}
