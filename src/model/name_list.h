#pragma once
// The names mentioned in report texts, each paired with the tableau person whose text mentions it,
// so the names index can point back to that person's place in the tableau.
#include "foundation/pointer_list.h"

#include <QList>
#include <QtGlobal>

class Tindividual;
class TindividualList;

struct TtwoPersons {
    Tindividual *principal = nullptr;
    Tindividual *reference = nullptr;
    qint32 Pnr = 0;
    quint8 generation = 0;
    bool showYears = false;
};

// The number and generation of one person's node in the current tableau.
struct TnodeNumber {
    Tindividual *person = nullptr;
    qint32 Pnr = 0;
    int generation = 0;
};

class TnameList {
public:
    TnameList() = default;
    TnameList(const TnameList &) = delete;
    TnameList &operator=(const TnameList &) = delete;

    // The tableau person whose report text is being written; nullptr: names are not collected.
    Tindividual *reportReference = nullptr;

    int count() const { return m_items.count(); }
    // nullptr when `index` is out of range.
    TtwoPersons *getItem(int index) const { return index >= 0 && index < count() ? m_items.at(index) : nullptr; }
    // Replaces (and frees) the item at `index`; out of range, `item` itself is freed.
    void setItem(int index, TtwoPersons *item);
    void Clear() { m_items.clear(); }

    // Adds (person, reportReference) when a report reference is set.
    void AddName(Tindividual *person);
    // Under the tag claim "namelist": gives every node's person its number and generation (0 from
    // generation 256 on), then copies both from each item's reference person into the item.
    void AssignHashNumbers(TindividualList &persons, const QList<TnodeNumber> &nodes);

private:
    PointerList<TtwoPersons> m_items;
};
