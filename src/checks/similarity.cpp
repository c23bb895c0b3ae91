/*
 * Scores pairs of persons and families from 0 to 100. Each level returns 0 early, so the costlier
 * comparisons run only for pairs that survive the cheaper ones. full() builds on persons(),
 * partner comparisons and AncestryMemo, which walks fathers and mothers recursively and caches the
 * result of each ordered pair.
 */
#include "checks/similarity.h"

#include "foundation/sound_alike.h"
#include "model/date_limits.h"
#include "model/event_data.h"
#include "model/family.h"
#include "model/individual.h"

#include <QStringList>

#include <tuple>

namespace {

// A surname or given name with no letter at all is treated as absent.
bool hasLetter(const QString &text)
{
    for (const QChar ch : text)
        if (ch.isLetter())
            return true;
    return false;
}

// The dated record of an event; nullptr without the event or without a date text.
const RdateRecord *dateOf(const ReventData *event)
{
    return event && !event->date.original.isEmpty() ? &event->date : nullptr;
}

int wordScore(const QString &a, const QString &b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return 100;
    if (SoundAlike::soundsAlike(a, b))
        return 50;
    // Callers pass only words from split with SkipEmptyParts, so at(0) exists.
    if (a.at(0).toCaseFolded() == b.at(0).toCaseFolded())
        return 10;
    // -1 stops the given-name comparison in names().
    return -1;
}

// Birth against birth (else baptism), death against death (else burial); 50 without a pair.
int eventPair(const ReventData *a1, const ReventData *a2, const ReventData *b1, const ReventData *b2)
{
    // The second event is used only when the first has no date text.
    const RdateRecord *a = dateOf(a1) ? dateOf(a1) : dateOf(a2);
    const RdateRecord *b = dateOf(b1) ? dateOf(b1) : dateOf(b2);
    return a && b ? Similarity::dates(a, b) : 50;
}

} // namespace

namespace Similarity {

int dates(const RdateRecord *a, const RdateRecord *b)
{
    // Year 0 counts as an unknown date.
    if (!a || !b || a->year == 0 || b->year == 0)
        return 50;
    if (a->year == b->year && a->month == b->month && a->day == b->day)
        return 100;
    if (a->year == b->year && a->month == b->month)
        return qAbs(a->day - b->day) < 3 ? 75 : 0;
    // Orders the two dates by year, month, day so that canBeWithin receives the earlier one first.
    const bool aFirst = std::tie(a->year, a->month, a->day) < std::tie(b->year, b->month, b->day);
    return DateLimits::canBeWithin(aFirst ? a : b, aFirst ? b : a, 3) ? 75 : 0;
}

int names(const Tindividual &a, const Tindividual &b)
{
    const QString &sa = a.name.surname, &sb = b.name.surname;
    if (!hasLetter(sa) || !hasLetter(sb))
        return 0;
    int surname = 0;
    if (sa.compare(sb, Qt::CaseInsensitive) == 0)
        surname = 100;
    else if (SoundAlike::soundsAlike(sa, sb))
        surname = 75;
    const auto words = [](const QString &given) {
        return hasLetter(given) ? given.split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
    };
    const QStringList wa = words(a.name.givenNames), wb = words(b.name.givenNames);
    int total = 0, compared = 0;
    qsizetype i = 0;
    for (; i < wa.size() && i < wb.size(); ++i) {
        const int score = wordScore(wa[i], wb[i]);
        // A mismatching word is still counted, so it pulls the average down.
        ++compared;
        if (score < 0) {
            // Consumes the mismatched position, so only words beyond it count as leftover.
            ++i;
            break;
        }
        total += score;
    }
    // Leftover given names on either side cost 10. For example, "Anna" against "Anna Maria" with
    // equal surnames gives (90/1 + 100)/2 = 95.
    if (i < wa.size() || i < wb.size())
        total -= 10;
    // With no given names compared, the surname score stands alone.
    return compared ? (total / compared + surname) / 2 : surname;
}

int lifeDates(const Tindividual &a, const Tindividual &b)
{
    // An estimate of 0 on a's side gives 0. Birth years 1850 and 1856 also give 0.
    if (a.LestBirthYr == 0 || qAbs(a.LestBirthYr - b.LestBirthYr) > 5 || a.LestDeathYr == 0
        || qAbs(a.LestDeathYr - b.LestDeathYr) > 5)
        return 0;
    const int births = eventPair(a.birthData(), a.baptiseData(), b.birthData(), b.baptiseData());
    if (births == 0)
        return 0;
    const int deaths = eventPair(a.deathData(), a.burialData(), b.deathData(), b.burialData());
    return deaths == 0 ? 0 : (births + deaths) / 2;
}

int persons(const Tindividual &a, const Tindividual &b)
{
    if (a.sex != b.sex)
        return 0;
    const int name = names(a, b);
    if (name == 0)
        return 0;
    const int d = lifeDates(a, b);
    // Life dates weigh twice. A name score of 90 with dates of 75 gives (90 + 150)/3 = 80.
    return d == 0 ? 0 : (name + 2 * d) / 3;
}

int families(const Tfamily &a, const Tfamily &b)
{
    // A missing start or end date contributes 50.
    return (dates(dateOf(a.startData()), dateOf(b.startData())) + dates(dateOf(a.endData()), dateOf(b.endData()))) / 2;
}

int AncestryMemo::ancestry(const Tindividual *a, const Tindividual *b)
{
    const Pair pair{a, b};
    if (const auto it = m_known.constFind(pair); it != m_known.cend())
        return it.value();
    // A pair met again while it is still being compared scores 100, which ends ancestor loops.
    if (m_inProgress.contains(pair))
        return 100;
    m_inProgress.insert(pair);
    // One side: the parents' person similarity averaged with their own ancestry; 100 when either
    // parent is unknown; -1 when the side ends the whole comparison with 0.
    const auto side = [this](const Tindividual *pa, const Tindividual *pb) {
        if (!pa || !pb)
            return 100;
        const int s = persons(*pa, *pb);
        if (s == 0)
            return -1;
        const int up = ancestry(pa, pb);
        return up == 0 ? -1 : (s + up) / 2;
    };
    int result = 0;
    const int fathers = side(a->father, b->father);
    // The mothers are compared only when the fathers' side did not end the comparison. Otherwise
    // result stays 0.
    if (fathers >= 0) {
        const int mothers = side(a->mother, b->mother);
        if (mothers >= 0)
            result = (fathers + mothers) / 2;
    }
    m_inProgress.remove(pair);
    m_known.insert(pair, result);
    return result;
}

int ancestry(const Tindividual &a, const Tindividual &b)
{
    AncestryMemo memo;
    return memo.ancestry(&a, &b);
}

int full(const Tindividual &a, const Tindividual &b, AncestryMemo &memo)
{
    const int s = persons(a, b);
    // Scores below 50 are returned without looking at ancestry or partners.
    if (s < 50)
        return s;
    if (memo.ancestry(&a, &b) == 0)
        return 0;
    const Tfamily *other = nullptr;
    const Tindividual *otherPartner = nullptr;
    // Only b's first family with a known partner is used.
    for (int j = 0; j < b.FAMSlist.count() && !other; ++j)
        if (const Tindividual *partner = b.partner(j)) {
            other = b.getFAMS(j);
            otherPartner = partner;
        }
    int total = 0, pairs = 0;
    // Each of a's families with a partner is compared against that one family of b.
    for (int i = 0; other && i < a.FAMSlist.count(); ++i) {
        const Tindividual *partner = a.partner(i);
        if (!partner)
            continue;
        ++pairs;
        const int ps = persons(*partner, *otherPartner);
        const int as = ps == 0 ? 0 : memo.ancestry(partner, otherPartner);
        if (ps != 0 && as != 0)
            total += (families(*a.getFAMS(i), *other) + 2 * as) / 3;
    }
    // With no partner pair, including when b has none, s is averaged with a neutral 50.
    if (pairs == 0)
        return (s + 50) / 2;
    const int m = total / pairs;
    // A mean above 54 adds 30, capped at 100. For example, s = 80 and m = 60 give 70 + 30, which
    // is 100.
    return qMin(100, (s + m) / 2 + (m > 54 ? 30 : 0));
}

int full(const Tindividual &a, const Tindividual &b)
{
    AncestryMemo memo;
    return full(a, b, memo);
}

} // namespace Similarity
