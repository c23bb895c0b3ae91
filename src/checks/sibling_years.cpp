/*
 * Builds, on the first question about a family, one array of running birth-year limits plus, for
 * large families, a hash from child to first position, and caches both in m_families. position,
 * latestBefore and earliestAfter all go through of(), so every later question about that family is
 * a lookup until clear() is called.
 */
#include "checks/sibling_years.h"

#include "model/family.h"

#include <climits>

const SiblingYears::Family &SiblingYears::of(const Tfamily &family)
{
    if (const auto it = m_families.constFind(&family); it != m_families.cend())
        return it.value();
    Family f;
    const int n = family.childCount();
    // 2(n+1) slots with every slot at INT_MIN. The first half keeps INT_MIN at [0], so that means
    // "no earlier child".
    f.years.assign(2 * (size_t(n) + 1), INT_MIN);
    int *latestBefore = f.years.data();
    int *earliestFrom = latestBefore + n + 1;
    // The second half is all INT_MAX, so its last slot [n+1+n] stays as the "no later child"
    // value.
    std::fill(earliestFrom, earliestFrom + n + 1, INT_MAX);
    const bool hashed = n > scannedChildren;
    for (int i = 0; i < n; ++i) {
        const Tindividual *child = family.getChild(i);
        // A missing child counts as year 0, the same as a child without a year.
        earliestFrom[i] = child ? child->birthYr() : 0; // the year itself, until the pass below
        // The contains test keeps the first position of a child listed twice.
        if (hashed && child && !f.first.contains(child))
            f.first.insert(child, i);
        // Running maximum. With years 1900, 0, 1905 the first half becomes INT_MIN, 1900, 1900,
        // 1905.
        latestBefore[i + 1] = qMax(latestBefore[i], earliestFrom[i]);
    }
    for (int i = n - 1; i >= 0; --i) {
        const int y = earliestFrom[i];
        // Running minimum from the end that skips years of 0. The same years give 1900, 1905,
        // 1905, INT_MAX.
        earliestFrom[i] = y > 0 ? qMin(earliestFrom[i + 1], y) : earliestFrom[i + 1];
    }
    return m_families.insert(&family, std::move(f)).value();
}

int SiblingYears::position(const Tfamily &family, const Tindividual *child)
{
    const Family &f = of(family);
    // The children as they were when the family was first asked about, like the years.
    const int n = int(f.years.size() / 2) - 1;
    if (n > scannedChildren)
        return f.first.value(child, -1);
    for (int i = 0; i < n; ++i)
        if (family.getChild(i) == child)
            return i;
    return -1;
}

int SiblingYears::latestBefore(const Tfamily &family, int position)
{
    const Family &f = of(family);
    const int last = int(f.years.size() / 2) - 1;
    // Positions past the end are clamped to n. With 3 children, position 7 gives the maximum over
    // all three.
    return position <= 0 ? INT_MIN : f.years[size_t(qMin(position, last))];
}

int SiblingYears::earliestAfter(const Tfamily &family, int position)
{
    const Family &f = of(family);
    const int n1 = int(f.years.size() / 2);
    // Position -1 gives from = 0, which covers every child. Lower values are clamped to 0 as well.
    const int from = qMax(0, position + 1);
    // from = n reads the INT_MAX slot, and anything above n returns INT_MAX directly.
    return from >= n1 ? INT_MAX : f.years[size_t(n1 + from)];
}
