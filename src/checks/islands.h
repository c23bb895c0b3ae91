#pragma once
// Islands: the groups of persons that family links connect, found by flooding from a person
// through the partners and children of its families.
#include "foundation/pointer_list.h"

#include <QtGlobal>

class Tindividual;
class TindividualList;

struct Tisland {
    int number = 0;     // 1-based, in the order found
    int highSim = 0;    // best similarity (0-100) with a person of another island
    int population = 0; // persons in the island
    Tindividual *inhabitant = nullptr; // first person found; later the person of the best pair
    Tindividual *doublePerson = nullptr; // ("double") the person of another island most like `inhabitant`
};

class TislandList {
public:
    int count() const { return m_items.count(); }
    Tisland *getItem(int index) const { return index >= 0 && index < count() ? m_items.at(index) : nullptr; }
    int add(Tisland *island) { return m_items.add(island); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    template <typename Less>
    void sort(Less less) { m_items.sort(less); }

private:
    PointerList<Tisland> m_items;
};

namespace Islands {

// Gives every person connected with `start` (start included) the mark `number` and every family on
// the way a non-zero mark; persons and families whose mark is not 0 are passed over. The caller
// holds the claims on both lists' marks and clears them first. Iterative: any depth. Returns the
// number of persons marked.
int flood(Tindividual *start, qint64 number);

// Numbers the islands of the persons in list order (marks: the island number on persons, 1 on
// visited families) and adds them to `islands`; the caller holds the claims and cleared the marks.
void numberAll(const TindividualList &persons, TislandList &islands);

} // namespace Islands
