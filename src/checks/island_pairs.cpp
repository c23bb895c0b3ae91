#include "checks/island_pairs.h"

#include "checks/islands.h"
#include "checks/similarity.h"

#include "model/event_data.h"
#include "model/individual.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <set>

namespace {

// What a birth (or death) date allows when compared with another within 3 days: nothing to compare
// (no year: the comparison gives 50), a span of day numbers the date lies in, or a date this
// filter leaves to the full comparison (a qualifier, an error).
struct DateSpan {
    enum Kind { none, span, open };
    Kind kind = none;
    qint64 low = 0, high = 0;
};

// The widest span: a year without month and day.
constexpr qint64 widestSpan = 11 * 30 + 29;

const RdateRecord *recordOf(const ReventData *e) { return e && !e->date.original.isEmpty() ? &e->date : nullptr; }

// The date the comparison takes: the first event's, else the second's. Day numbers count 365 days
// a year and 30 a month, as the comparison within 3 days does.
DateSpan spanOf(const ReventData *first, const ReventData *second)
{
    const RdateRecord *d = recordOf(first) ? recordOf(first) : recordOf(second);
    if (!d || d->year == 0)
        return {};
    if (!d->isCorrect() || !d->qualifier().isEmpty() || d->month < 0 || d->month > 12 || d->day < 0 || d->day > 31
        || (d->month == 0 && d->day != 0))
        return {DateSpan::open, 0, 0};
    const qint64 y = qint64(d->year) * 365;
    return {DateSpan::span, y + (d->month ? d->month : 1) * 30 + (d->day ? d->day : 1),
            y + (d->month ? d->month : 12) * 30 + (d->day ? d->day : 30)};
}

// False only when the two dates cannot lie within 3 days of each other.
bool mayMeet(const DateSpan &a, const DateSpan &b)
{
    if (a.kind != DateSpan::span || b.kind != DateSpan::span)
        return true;
    return qMax(a.low, b.low) - qMin(a.high, b.high) <= 3;
}

struct Member {
    Tindividual *person;
    int island;
    int birthEst, deathEst;
    DateSpan birth, death;
    bool yearless; // neither date has a year: every comparison with it gives 50
};

qint64 bucketKey(QChar sex, int year) { return (qint64(sex.unicode()) << 32) | quint32(year); }

class Search {
public:
    Search(const std::vector<Tindividual *> &group, const std::vector<Tisland *> &byNumber) : m_byNumber(byNumber)
    {
        m_members.reserve(group.size());
        for (Tindividual *x : group) {
            Member m{x, int(x->tag), x->LestBirthYr, x->LestDeathYr, spanOf(x->birthData(), x->baptiseData()),
                     spanOf(x->deathData(), x->burialData()), false};
            m.yearless = m.birth.kind == DateSpan::none && m.death.kind == DateSpan::none;
            m_members.push_back(m);
        }
        for (int i = 0; i < int(m_members.size()); ++i) {
            const Member &m = m_members[size_t(i)];
            const qint64 key = bucketKey(m.person->sex, m.birthEst);
            m_all[key].push_back(i);
            m_islandMembers[m.island].push_back(i);
            if (m.yearless) {
                m_yearless[key].push_back(i);
            } else {
                m_dated[key].push_back(i);
                if (m.birth.kind == DateSpan::span)
                    (m.birth.low == m.birth.high ? m_exactDay : m_wideSpan)[m.person->sex.unicode()].push_back({m.birth.low, i});
                else
                    m_looseBirth[key].push_back(i);
            }
            if (hungry(m.island)) {
                m_hungryAll[key].insert(i);
                if (m.yearless)
                    m_hungryYearless[key].insert(i);
            }
        }
        for (auto *spans : {&m_exactDay, &m_wideSpan})
            for (auto &list : *spans)
                std::sort(list.begin(), list.end());
        m_openExactDay = m_exactDay;
        m_openWideSpan = m_wideSpan;
        m_openLooseBirth = m_looseBirth;
        m_openDated = m_dated;
    }

    void run()
    {
        std::vector<int> candidates;
        for (int i = 0; i < int(m_members.size()); ++i) {
            const Member &a = m_members[size_t(i)];
            if (a.birthEst == 0 || a.deathEst == 0)
                continue; // every comparison with a person listed after it gives 0
            candidates.clear();
            gather(i, candidates);
            std::sort(candidates.begin(), candidates.end());
            candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
            for (const int j : candidates) {
                const Member &b = m_members[size_t(j)];
                if (finished(a.island) && finished(b.island))
                    continue; // neither island can get more
                const int d = Similarity::lifeDates(*a.person, *b.person);
                if (d < 50)
                    continue;
                note(a.island, d, a.person, b.person);
                note(b.island, d, b.person, a.person);
            }
        }
    }

private:
    bool hungry(int island) const { return m_byNumber[size_t(island)]->highSim == 0; }
    // An island whose best pair has the highest similarity there is: no later pair replaces it.
    bool finished(int island) const { return m_byNumber[size_t(island)]->highSim >= 100; }

    // The entries of `list` in [from, to) whose island is not finished, in order, for `each`; those
    // of finished islands are taken out of the list for good. The open lists serve the rows of
    // finished islands, for which only pairs with an unfinished island count: among thousands of
    // namesakes with the same year-only dates, every island is soon finished, and the rows after
    // that need not look at them all again.
    template <typename Entry, typename MemberOf, typename Each>
    void visitOpen(std::vector<Entry> &list, qsizetype from, qsizetype to, MemberOf memberOf, Each each)
    {
        qsizetype kept = from;
        for (qsizetype k = from; k < to; ++k) {
            const Entry entry = list[size_t(k)];
            if (finished(m_members[size_t(memberOf(entry))].island))
                continue;
            list[size_t(kept++)] = entry;
            each(memberOf(entry));
        }
        list.erase(list.begin() + kept, list.begin() + to);
    }

    // A pair the comparison can give more than 0: after `i`, the same sex, another island,
    // estimated years within 5, dates that may meet.
    bool fits(int i, int j) const
    {
        const Member &a = m_members[size_t(i)], &b = m_members[size_t(j)];
        return j > i && a.island != b.island && a.person->sex == b.person->sex && qAbs(a.birthEst - b.birthEst) <= 5
            && qAbs(a.deathEst - b.deathEst) <= 5 && mayMeet(a.birth, b.birth) && mayMeet(a.death, b.death);
    }

    template <typename Each>
    void inWindow(const QHash<qint64, std::vector<int>> &buckets, const Member &a, int i, Each each) const
    {
        for (int y = a.birthEst - 5; y <= a.birthEst + 5; ++y) {
            const auto it = buckets.constFind(bucketKey(a.person->sex, y));
            if (it == buckets.cend())
                continue;
            for (auto j = std::upper_bound(it->begin(), it->end(), i); j != it->end(); ++j)
                if (!each(*j))
                    break;
        }
    }

    void gather(int i, std::vector<int> &out)
    {
        const Member &a = m_members[size_t(i)];
        const auto take = [&](int j) {
            if (fits(i, j))
                out.push_back(j);
            return true;
        };
        if (!a.yearless && finished(a.island)) {
            gatherOpen(i, take);
        } else if (!a.yearless) {
            if (a.birth.kind == DateSpan::span) {
                // Spans ordered by their first day: a day lies within 3 days of a's span when it
                // starts there; a wider span may start up to its width earlier.
                for (const auto &[spans, width] : {std::pair{&m_exactDay, qint64(0)}, std::pair{&m_wideSpan, widestSpan}}) {
                    const auto listIt = spans->constFind(a.person->sex.unicode());
                    if (listIt == spans->cend())
                        continue;
                    const auto &list = *listIt;
                    auto it = std::lower_bound(list.begin(), list.end(), std::pair<qint64, int>{a.birth.low - 3 - width, -1});
                    for (; it != list.end() && it->first <= a.birth.high + 3; ++it)
                        take(it->second);
                }
                inWindow(m_looseBirth, a, i, take);
            } else {
                inWindow(m_dated, a, i, take);
            }
        }
        // Pairs with a person without years give 50 exactly: they count only for an island that has
        // nothing yet. The first such pair of the row feeds the row's own island; later ones can
        // only feed the other island.
        const auto &partners = a.yearless ? m_all : m_yearless;
        if (hungry(a.island)) {
            int first = -1;
            inWindow(partners, a, i, [&](int j) {
                if (first >= 0 && j > first)
                    return false;
                if (fits(i, j)) {
                    first = j;
                    return false;
                }
                return true;
            });
            if (first >= 0)
                out.push_back(first);
        }
        const auto &hungrySets = a.yearless ? m_hungryAll : m_hungryYearless;
        for (int y = a.birthEst - 5; y <= a.birthEst + 5; ++y) {
            const auto it = hungrySets.constFind(bucketKey(a.person->sex, y));
            if (it == hungrySets.cend())
                continue;
            for (auto j = it->upper_bound(i); j != it->end(); ++j)
                if (fits(i, *j))
                    out.push_back(*j);
        }
    }

    // The dated pairs of `gather` for a row whose island is finished, from the open lists.
    template <typename Take>
    void gatherOpen(int i, Take take)
    {
        const Member &a = m_members[size_t(i)];
        const auto second = [](const std::pair<qint64, int> &e) { return e.second; };
        const auto itself = [](int j) { return j; };
        const auto openWindow = [&](QHash<qint64, std::vector<int>> &buckets) {
            for (int y = a.birthEst - 5; y <= a.birthEst + 5; ++y) {
                const auto it = buckets.find(bucketKey(a.person->sex, y));
                if (it == buckets.end())
                    continue;
                std::vector<int> &list = *it;
                visitOpen(list, std::upper_bound(list.begin(), list.end(), i) - list.begin(), qsizetype(list.size()), itself, take);
            }
        };
        if (a.birth.kind == DateSpan::span) {
            for (const auto &[spans, width] : {std::pair{&m_openExactDay, qint64(0)}, std::pair{&m_openWideSpan, widestSpan}}) {
                const auto listIt = spans->find(a.person->sex.unicode());
                if (listIt == spans->end())
                    continue;
                auto &list = *listIt;
                const auto from = std::lower_bound(list.begin(), list.end(), std::pair<qint64, int>{a.birth.low - 3 - width, -1});
                const auto to = std::upper_bound(from, list.end(), std::pair<qint64, int>{a.birth.high + 3, std::numeric_limits<int>::max()});
                visitOpen(list, from - list.begin(), to - list.begin(), second, take);
            }
            openWindow(m_openLooseBirth);
        } else {
            openWindow(m_openDated);
        }
    }

    void note(int island, int similarity, Tindividual *own, Tindividual *other)
    {
        Tisland &x = *m_byNumber[size_t(island)];
        if (similarity <= x.highSim)
            return;
        const bool wasHungry = x.highSim == 0;
        x.highSim = similarity;
        x.inhabitant = own;
        x.doublePerson = other;
        if (!wasHungry)
            return;
        const auto members = m_islandMembers.constFind(island);
        if (members == m_islandMembers.cend())
            return;
        for (const int k : *members) {
            const Member &m = m_members[size_t(k)];
            const qint64 key = bucketKey(m.person->sex, m.birthEst);
            m_hungryAll[key].erase(k);
            if (m.yearless)
                m_hungryYearless[key].erase(k);
        }
    }

    const std::vector<Tisland *> &m_byNumber;
    std::vector<Member> m_members;
    // Positions in the group, ascending, by sex and estimated birth year.
    // m_dated: with a year in either date; m_looseBirth: those of them whose birth is no span.
    QHash<qint64, std::vector<int>> m_all, m_yearless, m_dated, m_looseBirth;
    // Members whose birth is a span of days, by sex, ordered by the span's first day: a single day,
    // or a wider span (month or day unknown).
    QHash<char16_t, std::vector<std::pair<qint64, int>>> m_exactDay, m_wideSpan;
    // The same four lists for the rows of finished islands, members of finished islands taken out
    // as they are met.
    QHash<qint64, std::vector<int>> m_openLooseBirth, m_openDated;
    QHash<char16_t, std::vector<std::pair<qint64, int>>> m_openExactDay, m_openWideSpan;
    QHash<int, std::vector<int>> m_islandMembers;
    // Members whose island has nothing yet.
    QHash<qint64, std::set<int>> m_hungryAll, m_hungryYearless;
};

} // namespace

namespace IslandPairs {

void compare(const std::vector<Tindividual *> &group, const std::vector<Tisland *> &byNumber)
{
    Search search(group, byNumber);
    search.run();
}

} // namespace IslandPairs
