/*
 * Unlinks families from the model while deferring their freeing. remove takes a family out of the
 * family list, its partners' FAMS lists and the repeated-event list; sweep clears the links other
 * persons still hold; the destructor frees them all. m_set stops a family from being taken twice.
 */
#include "checks/removed_families.h"

#include "checks/check_context.h"

namespace {

void dropFromPartner(Tindividual *partner, const Tfamily *family)
{
    if (!partner)
        return;
    partner->FAMSlist.removeIf([family](const QString &, void *object) { return object == family; });
}

} // namespace

TremovedFamilies::~TremovedFamilies()
{
    for (Tfamily *family : m_families)
        m_p.model.families.freeExtracted(family);
}

void TremovedFamilies::remove(Tfamily *family)
{
    if (!family || m_set.contains(family))
        return;
    TfamilyList &families = m_p.model.families;
    // The ID lookup counts only when it yields this very pointer; otherwise a linear search is
    // made, and a family found by neither is left alone.
    int at = families.RetrieveIndex(family->ID);
    if (at < 0 || families.at(at) != family)
        at = families.indexOf(family);
    if (at < 0)
        return; // not ours to free
    families.extractAt(at);
    m_families.push_back(family);
    m_set.insert(family);
    dropFromPartner(family->husbandREF, family);
    dropFromPartner(family->wifeREF, family);
    TfamilyList &repeated = m_p.model.gedcomRead.repeatedEventFamilies;
    // Backwards, so extracting an entry does not shift entries still to be visited.
    for (int i = repeated.count() - 1; i >= 0; --i)
        if (repeated.at(i) == family)
            repeated.extractAt(i);
}

void TremovedFamilies::sweep()
{
    if (m_set.isEmpty())
        return;
    for (Tindividual *person : m_p.model.persons) {
        person->FAMSlist.removeIf([this](const QString &, void *object) {
            return object && m_set.contains(static_cast<const Tfamily *>(object));
        });
        for (int i = person->FAMClist.count() - 1; i >= 0; --i)
            if (m_set.contains(person->FAMClist.getItem(i)->familyREF))
                person->FAMClist.deleteItem(i);
    }
}
