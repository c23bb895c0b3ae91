#pragma once
// The position of each child in its family and the birth years of the siblings before and after
// it, worked out once per family on first use: walking every child of a family then costs as much
// as the family is big, however many children it has. Valid while no family's children change.
#include <QHash>

#include <vector>

class Tfamily;
class Tindividual;

class SiblingYears {
public:
    // The first position of `child` among the children of `family`; -1 when not listed.
    int position(const Tfamily &family, const Tindividual *child);
    // The highest birth year (0 for a child without one) of the children listed before
    // `position`; INT_MIN when none are.
    int latestBefore(const Tfamily &family, int position);
    // The lowest birth year above 0 of the children listed after `position` (all children for
    // -1); INT_MAX when none has one.
    int earliestAfter(const Tfamily &family, int position);
    // Forgets every family (call when children may have changed).
    void clear() { m_families.clear(); }

private:
    // Families with more children than this find a child's position through a hash; the usual
    // small family looks through its children, which costs less than a hash of its own.
    static constexpr int scannedChildren = 32;
    struct Family {
        // For n children: [k] is the latest year over positions 0 .. k-1, [n + 1 + k] the earliest
        // over positions k .. n-1 (k from 0 to n).
        std::vector<int> years;
        QHash<const Tindividual *, int> first; // large families only; empty, it allocates nothing
    };
    const Family &of(const Tfamily &family);
    QHash<const Tfamily *, Family> m_families;
};
