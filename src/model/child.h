#pragma once
// A person's link to a family in which he or she is a child (one per FAMC line), and the person's
// list of them. The list belongs to its person: removing or reordering links recomputes the
// person's `father` and `mother` from the first link, so they never point through a dropped link.
#include "foundation/pointer_list.h"

#include <QString>

class Tfamily;
class Tindividual;

struct Tchild {
    QString familyID;
    Tfamily *familyREF = nullptr; // empty until resolved
    QString linkageType;          // "BIRT", "ADOP", "FOST", "SEAL", "LEGI" or empty
};

class TchildList {
public:
    explicit TchildList(Tindividual *owner = nullptr) : m_owner(owner) {}

    int count() const { return m_items.count(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    // nullptr when `index` is out of range.
    Tchild *getItem(int index) const { return index >= 0 && index < count() ? m_items.at(index) : nullptr; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Takes ownership and returns the index.
    int add(Tchild *child);
    // Frees the link; nothing when `index` is out of range.
    void deleteItem(int index);
    // Frees every link.
    void clear();
    // Stable sort with a strict weak order `less(a, b)` on link pointers.
    template <typename Less>
    void sortStable(Less less)
    {
        m_items.sort(less);
        changed();
    }

private:
    void changed();

    PointerList<Tchild> m_items;
    Tindividual *m_owner;
};
