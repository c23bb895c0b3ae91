#pragma once
// Families that a check removed from the model. A removed family is unlinked at once (out of the
// family list, its partners' family lists and the read state's lists) but freed only when this
// object goes, at the end of the check run, so that no check still holding the pointer reads freed
// memory.
#include "checks/check_context.h"

#include <QSet>

#include <vector>

class Tfamily;

class TremovedFamilies {
public:
    explicit TremovedFamilies(const CheckContext &p) : m_p(p) {}
    ~TremovedFamilies();
    TremovedFamilies(const TremovedFamilies &) = delete;
    TremovedFamilies &operator=(const TremovedFamilies &) = delete;

    // Takes `family` out of the model; nothing when it was removed before.
    void remove(Tfamily *family);
    // Drops the FAMS entries and child links of every person that still point at a removed family
    // (possible when the checks that would have removed them are switched off).
    void sweep();
    bool contains(const Tfamily *family) const { return m_set.contains(family); }
    int count() const { return int(m_families.size()); }

private:
    CheckContext m_p; // a copy: the context is a handful of references
    std::vector<Tfamily *> m_families;
    QSet<const Tfamily *> m_set;
};
