#include "checks/sibling_years.h"

#include "model/family.h"

#include <climits>

const SiblingYears::Family &SiblingYears::of(const Tfamily &family)
{
    if (const auto it = m_families.constFind(&family); it != m_families.cend())
        return it.value();
    Family f;
    const int n = family.childCount();
    f.latestBefore.assign(size_t(n) + 1, INT_MIN);
    f.earliestFrom.assign(size_t(n) + 1, INT_MAX);
    std::vector<int> years(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const Tindividual *child = family.getChild(i);
        years[size_t(i)] = child ? child->birthYr() : 0;
        if (child && !f.first.contains(child))
            f.first.insert(child, i);
        f.latestBefore[size_t(i) + 1] = qMax(f.latestBefore[size_t(i)], years[size_t(i)]);
    }
    for (int i = n - 1; i >= 0; --i) {
        const int y = years[size_t(i)];
        f.earliestFrom[size_t(i)] = y > 0 ? qMin(f.earliestFrom[size_t(i) + 1], y) : f.earliestFrom[size_t(i) + 1];
    }
    return m_families.insert(&family, std::move(f)).value();
}

int SiblingYears::position(const Tfamily &family, const Tindividual *child)
{
    return of(family).first.value(child, -1);
}

int SiblingYears::latestBefore(const Tfamily &family, int position)
{
    const Family &f = of(family);
    return position <= 0 ? INT_MIN : f.latestBefore[size_t(qMin(position, int(f.latestBefore.size()) - 1))];
}

int SiblingYears::earliestAfter(const Tfamily &family, int position)
{
    const Family &f = of(family);
    const int from = qMax(0, position + 1);
    return from >= int(f.earliestFrom.size()) ? INT_MAX : f.earliestFrom[size_t(from)];
}
