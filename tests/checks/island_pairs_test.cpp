// The island pair search compares only the pairs that can change an island; whatever it leaves
// out, every island must end with the same best pair as when every pair is compared in order.
#include "checks/island_pairs.h"

#include "checks/islands.h"
#include "checks/similarity.h"

#include "check_fixture.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Persons with alike dates in every form the reader knows (a day, a month, a year, about,
// before, between, none; birth or baptism, death or burial).
QString records(quint32 seed, int persons)
{
    quint32 state = seed;
    const auto next = [&state](int n) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(n));
    };
    const char *months[] = {"JAN", "FEB", "MAR"};
    const auto date = [&](int year) -> QString {
        switch (next(7)) {
        case 0: return QString::number(year);
        case 1: return QStringLiteral("ABT %1").arg(year);
        case 2: return QStringLiteral("%1 %2").arg(QLatin1String(months[next(3)])).arg(year);
        case 3: return QStringLiteral("BEF %1").arg(year);
        case 4: return QStringLiteral("BET %1 AND %2").arg(year).arg(year + 2);
        default: return QStringLiteral("%1 %2 %3").arg(1 + next(30)).arg(QLatin1String(months[next(3)])).arg(year);
        }
    };
    QString s;
    for (int i = 0; i < persons; ++i) {
        const int born = 1850 + next(4);
        s += QStringLiteral("0 @I%1@ INDI\n1 NAME John /Smith/\n1 SEX %2\n").arg(i).arg(next(4) ? 'M' : 'F');
        const int kind = next(8); // 5 to 7: no dates at all
        if (kind < 3)
            s += QStringLiteral("1 BIRT\n2 DATE ") + date(born) + QLatin1Char('\n');
        else if (kind == 3)
            s += QStringLiteral("1 BAPM\n2 DATE ") + date(born) + QLatin1Char('\n');
        if (kind != 2 && kind < 5)
            s += QStringLiteral("1 %1\n2 DATE ").arg(next(3) ? QLatin1String("DEAT") : QLatin1String("BURI"))
                + date(born + 60 + next(3)) + QLatin1Char('\n');
    }
    return s.trimmed();
}

struct IslandSet {
    std::vector<std::unique_ptr<Tisland>> owned;
    std::vector<Tisland *> byNumber{nullptr};
    explicit IslandSet(int n)
    {
        for (int k = 1; k <= n; ++k) {
            owned.push_back(std::make_unique<Tisland>());
            owned.back()->number = k;
            byNumber.push_back(owned.back().get());
        }
    }
};

// Every pair of the group in order, as the search was first written.
void everyPair(const std::vector<Tindividual *> &group, const std::vector<Tisland *> &byNumber)
{
    const auto note = [](Tisland &island, int d, Tindividual *own, Tindividual *other) {
        if (d <= island.highSim)
            return;
        island.highSim = d;
        island.inhabitant = own;
        island.doublePerson = other;
    };
    for (size_t i = 0; i < group.size(); ++i)
        for (size_t j = i + 1; j < group.size(); ++j) {
            Tindividual *a = group[i], *b = group[j];
            if (a->tag == b->tag || a->sex != b->sex)
                continue;
            const int d = Similarity::lifeDates(*a, *b);
            if (d < 50)
                continue;
            note(*byNumber[size_t(a->tag)], d, a, b);
            note(*byNumber[size_t(b->tag)], d, b, a);
        }
}

} // namespace

TEST(IslandPairs, TheSameBestPairsAsComparingEveryPair)
{
    for (const quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        CheckFixture f;
        f.open(records(seed, 400));
        constexpr int islands = 150;
        std::vector<Tindividual *> group(f.p.persons.begin(), f.p.persons.end());
        // Estimated years close together whatever the dates say (as a partner's estimate gives
        // a person without dates), a few unknown.
        quint32 state = seed;
        for (size_t i = 0; i < group.size(); ++i) {
            state = state * 1664525u + 1013904223u;
            const int r = int((state >> 8) % 96);
            group[i]->tag = qint64(i % islands) + 1;
            group[i]->LestBirthYr = r == 0 ? 0 : qint16(1850 + r % 24);
            group[i]->LestDeathYr = r == 1 ? 0 : qint16(group[i]->LestBirthYr + 60 + r % 7);
        }
        IslandSet all(islands), searched(islands);
        everyPair(group, all.byNumber);
        IslandPairs::compare(group, searched.byNumber);
        int matched = 0;
        for (int k = 1; k <= islands; ++k) {
            const Tisland &a = *all.byNumber[size_t(k)], &b = *searched.byNumber[size_t(k)];
            SCOPED_TRACE(k);
            EXPECT_EQ(a.highSim, b.highSim);
            EXPECT_EQ(a.inhabitant, b.inhabitant);
            EXPECT_EQ(a.doublePerson, b.doublePerson);
            matched += a.highSim > 0;
        }
        EXPECT_GT(matched, islands / 2); // the fixture does make pairs
        for (Tindividual *x : group)
            x->tag = 0;
    }
}

// Namesakes with the same year-only dates all pair with similarity 100, the most there is: once an
// island has it, the search leaves its members out of the rows of islands that have it too. A
// few other years and islands of several members keep some islands below 100 for a while.
TEST(IslandPairs, NamesakesWithTheSameYearOnlyDatesEndAsComparingEveryPair)
{
    QString s;
    for (int i = 0; i < 300; ++i) {
        const int born = i % 7 == 0 ? 1851 + i % 3 : 1850;
        s += QStringLiteral("0 @I%1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 BIRT\n2 DATE %2\n1 DEAT\n2 DATE %3\n")
                 .arg(i)
                 .arg(born)
                 .arg(i % 11 == 0 ? QStringLiteral("ABT %1").arg(born + 60) : QString::number(born + 60));
    }
    CheckFixture f;
    f.open(s.trimmed());
    constexpr int islands = 120;
    std::vector<Tindividual *> group(f.p.persons.begin(), f.p.persons.end());
    for (size_t i = 0; i < group.size(); ++i) {
        group[i]->tag = qint64((i * 7) % islands) + 1;
        group[i]->LestBirthYr = qint16(group[i]->birthYr());
        group[i]->LestDeathYr = qint16(group[i]->deathYr());
    }
    IslandSet all(islands), searched(islands);
    everyPair(group, all.byNumber);
    IslandPairs::compare(group, searched.byNumber);
    int full = 0;
    for (int k = 1; k <= islands; ++k) {
        const Tisland &a = *all.byNumber[size_t(k)], &b = *searched.byNumber[size_t(k)];
        SCOPED_TRACE(k);
        EXPECT_EQ(a.highSim, b.highSim);
        EXPECT_EQ(a.inhabitant, b.inhabitant);
        EXPECT_EQ(a.doublePerson, b.doublePerson);
        full += a.highSim == 100;
    }
    EXPECT_GT(full, islands / 2);
    for (Tindividual *x : group)
        x->tag = 0;
}
