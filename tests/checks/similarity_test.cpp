/*
 * Checks the Similarity scores on records built by hand, without opening a file. The scores cover
 * dates, names, life dates, persons, families, ancestry and the full comparison, each a number
 * from 0 to 100. The helper date fills an RdateRecord, event wraps it in an owned ReventData, and
 * People creates and owns the individuals. Each date case is tried in both argument orders, so a
 * test fails if the score depends on the order. The ancestry tests also check that cyclic and
 * heavily shared parent links end with a result.
 */
#include "checks/similarity.h"

#include "model/event_data.h"
#include "model/family.h"
#include "model/individual.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A month or day of 0 leaves that part unknown. The original text is written as "day month year",
// so date(1850, 3, 4) gives "4 3 1850".
RdateRecord date(int year, int month = 0, int day = 0, const char *qualifier = "")
{
    RdateRecord d;
    d.year = qint16(year);
    d.month = qint16(month);
    d.day = qint16(day);
    d.setQualifier(QLatin1String(qualifier));
    d.original = QStringLiteral("%1 %2 %3").arg(day).arg(month).arg(year);
    return d;
}

std::unique_ptr<ReventData> event(const RdateRecord &d)
{
    auto e = std::make_unique<ReventData>();
    e->date = d;
    return e;
}

// Persons made by hand: name, sex, estimates and birth and death dates.
struct People {
    // The vector owns every person it makes. The pointers handed out stay valid while the People
    // lives, because growing the vector moves only the unique_ptrs, not the persons.
    std::vector<std::unique_ptr<Tindividual>> all;

    Tindividual *make(const char *given, const char *surname, char sex = 'M', int born = 1800, int died = 1860)
    {
        // Identifiers follow the count, so the first person made is I1.
        auto x = std::make_unique<Tindividual>(QStringLiteral("I%1").arg(all.size() + 1));
        x->name.givenNames = QLatin1String(given);
        x->name.surname = QLatin1String(surname);
        x->sex = QLatin1Char(sex);
        // The estimated years are set even when no event is made. A born or died of 0 gives an
        // estimate of 0 and no event.
        x->LestBirthYr = qint16(born);
        x->LestDeathYr = qint16(died);
        if (born)
            x->birthRef = event(date(born));
        if (died)
            x->deathRef = event(date(died));
        all.push_back(std::move(x));
        return all.back().get();
    }
};

} // namespace

TEST(Similarity, Dates)
{
    struct Row {
        const char *name;
        RdateRecord a, b;
        bool aMissing;
        int expected;
    };
    // A missing date is passed as a null pointer and scores 50, the same as an unknown year. March
    // 31 against April 1 is one day apart and scores 75, just like two days within a month. Three
    // days apart score 0.
    const Row rows[] = {
        {"unknown year", date(0), date(1850), false, 50},
        {"missing date", date(1850), date(1850), true, 50},
        {"equal", date(1850, 3, 4), date(1850, 3, 4), false, 100},
        {"two days apart", date(1850, 3, 4), date(1850, 3, 6), false, 75},
        {"three days apart", date(1850, 3, 4), date(1850, 3, 7), false, 0},
        {"over a month end", date(1850, 3, 31), date(1850, 4, 1), false, 75},
        {"other year", date(1850, 3, 4), date(1852, 3, 4), false, 0},
        {"year against month of that year", date(1850), date(1850, 3, 4), false, 75},
        {"year only, years apart", date(1850), date(1855), false, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Similarity::dates(row.aMissing ? nullptr : &row.a, &row.b), row.expected);
        EXPECT_EQ(Similarity::dates(&row.b, row.aMissing ? nullptr : &row.a), row.expected);
    }
}

TEST(Similarity, Names)
{
    struct Row {
        const char *name;
        const char *givenA, *surnameA, *givenB, *surnameB;
        int expected;
    };
    // The Millar/Miller case scores 87, an extra given name 95, and a shared initial only 55. A
    // given name of "?" counts as no name, so it scores 100, while a surname of "?" scores 0.
    const Row rows[] = {
        {"same", "John Peter", "Miller", "John Peter", "Miller", 100},
        {"surname case", "John", "MILLER", "John", "Miller", 100},
        {"surname sounds alike", "John", "Miller", "John", "Millar", 87},
        {"different surnames", "John", "Miller", "John", "Baker", 50},
        {"surname without letters", "John", "?", "John", "?", 0},
        {"extra given name", "John", "Miller", "John Peter", "Miller", 95},
        {"same initial", "John", "Miller", "Jacob", "Miller", 55},
        {"other given name", "John", "Miller", "Peter", "Miller", 50},
        {"no given names", "", "Miller", "", "Miller", 100},
        {"given name without letters", "?", "Miller", "John", "Miller", 100},
    };
    // One People serves all rows, so each row's persons get new identifiers.
    People people;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Tindividual *a = people.make(row.givenA, row.surnameA);
        const Tindividual *b = people.make(row.givenB, row.surnameB);
        EXPECT_EQ(Similarity::names(*a, *b), row.expected);
    }
}

TEST(Similarity, LifeDatesAndPersons)
{
    People people;
    Tindividual *john = people.make("John", "Miller", 'M', 1800, 1860);
    struct Row {
        const char *name;
        Tindividual *other;
        int lifeDates, person;
    };
    // This person has only a baptism dated 1800, which must count in place of the missing birth.
    Tindividual *baptised = people.make("John", "Miller", 'M', 1800, 1860);
    baptised->birthRef.reset();
    baptised->baptiseRef = event(date(1800));
    // This person has no events, only estimates one year off (1801 and 1861). That gives 50 for
    // life dates and 66 for the person.
    Tindividual *noDates = people.make("John", "Miller", 'M', 1801, 1861);
    noDates->birthRef.reset();
    noDates->deathRef.reset();
    const Row rows[] = {
        {"same dates", people.make("John", "Miller", 'M', 1800, 1860), 100, 100},
        {"baptism for birth", baptised, 100, 100},
        {"no dates: estimates only", noDates, 50, 66},
        {"birth estimate 6 years off", people.make("John", "Miller", 'M', 1806, 1860), 0, 0},
        {"death years apart", people.make("John", "Miller", 'M', 1800, 1863), 0, 0},
        {"other sex", people.make("John", "Miller", 'F', 1800, 1860), 100, 0},
        {"other name", people.make("Peter", "Baker", 'M', 1800, 1860), 100, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Similarity::lifeDates(*john, *row.other), row.lifeDates);
        EXPECT_EQ(Similarity::persons(*john, *row.other), row.person);
    }
    // A birth estimate of 0 means the birth year is unknown, and the life dates score 0.
    Tindividual *unknown = people.make("John", "Miller", 'M', 0, 1860);
    EXPECT_EQ(Similarity::lifeDates(*unknown, *john), 0);
}

TEST(Similarity, Families)
{
    // Families with no events score 50. A matching start date raises the score to 75, and end
    // years ten years apart bring it back to 50.
    Tfamily a(QStringLiteral("F1")), b(QStringLiteral("F2"));
    EXPECT_EQ(Similarity::families(a, b), 50);
    a.StartRef = event(date(1850, 5, 1));
    b.StartRef = event(date(1850, 5, 1));
    EXPECT_EQ(Similarity::families(a, b), 75);
    a.EndRef = event(date(1870));
    b.EndRef = event(date(1880));
    EXPECT_EQ(Similarity::families(a, b), 50);
}

TEST(Similarity, AncestryAndFull)
{
    People people;
    Tindividual *a = people.make("John", "Miller", 'M', 1800, 1860);
    Tindividual *b = people.make("John", "Miller", 'M', 1800, 1860);
    EXPECT_EQ(Similarity::ancestry(*a, *b), 100); // no parents: nothing against
    a->father = people.make("Tom", "Miller", 'M', 1770, 1830);
    b->father = people.make("Tom", "Miller", 'M', 1770, 1830);
    EXPECT_EQ(Similarity::ancestry(*a, *b), 100);
    b->father->LestBirthYr = 1760;
    EXPECT_EQ(Similarity::ancestry(*a, *b), 0);
    EXPECT_EQ(Similarity::full(*a, *b), 0);
    b->father->LestBirthYr = 1770;
    // Without partners the person similarity is averaged with 50.
    EXPECT_EQ(Similarity::full(*a, *b), 75);
    Tindividual *other = people.make("Peter", "Baker", 'M', 1800, 1860);
    EXPECT_EQ(Similarity::full(*a, *other), 0);
}

TEST(Similarity, AncestryEndsOnLoopsAndCollapsedPedigrees)
{
    People people;
    // Two persons who are their own grandfathers: the comparison ends.
    Tindividual *a = people.make("John", "Miller");
    Tindividual *b = people.make("John", "Miller");
    Tindividual *fa = people.make("John", "Miller");
    Tindividual *fb = people.make("John", "Miller");
    // Each person is their own grandfather, so the ancestry walk must stop on a revisit instead of
    // looping.
    a->father = fa;
    fa->father = a;
    b->father = fb;
    fb->father = b;
    EXPECT_EQ(Similarity::ancestry(*a, *b), 100);
    // Sixty generations with both parents the same two persons: 2^60 paths, few pairs.
    Tindividual *x = people.make("Ann", "Root", 'F');
    Tindividual *y = people.make("Ann", "Root", 'F');
    // In each generation both parents are the previous person. That makes 2^60 ancestor paths but
    // only 61 distinct pairs, so the comparison must finish without following every path.
    for (int i = 0; i < 60; ++i) {
        Tindividual *nx = people.make("Ann", "Root", 'F');
        Tindividual *ny = people.make("Ann", "Root", 'F');
        nx->father = x;
        nx->mother = x;
        ny->father = y;
        ny->mother = y;
        x = nx;
        y = ny;
    }
    EXPECT_EQ(Similarity::ancestry(*x, *y), 100);
}
