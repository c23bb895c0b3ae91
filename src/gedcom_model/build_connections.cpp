// Linking persons and families by ID from both sides. A FAMC link finds its family even when the
// family lacks the CHIL line, and a CHIL line creates no link the person's record lacks; the checks
// report the differences. Lookups go through the lists' ID index. Reading left each link's ID in its
// scratch blocks (LinkIdScratch); linking gives every link its record's ID or a text of its own, so
// that the blocks can go once both sides are linked.
#include "gedcom_model/read_gedcom_file.h"

#include "gedcom/line_store.h"
#include "model/family_list.h"
#include "model/individual_list.h"

namespace GedcomModel {

namespace {

// The text a link keeps: its record's ID when equal, so both share one copy; else a copy of the
// link's own (the scratch blocks it may point into are about to go).
QString settled(const QString &linkId, const QString *recordId)
{
    if (recordId && *recordId == linkId)
        return *recordId;
    return linkId.isEmpty() ? linkId : QString(linkId.constData(), linkId.size());
}

// Attaches `family` to the entry of its ID in the partner's family list.
void attachToPartner(Tindividual *partner, Tfamily *family)
{
    if (!partner)
        return;
    const int at = partner->FAMSlist.indexOf(family->ID);
    if (at >= 0)
        partner->FAMSlist.setObject(at, family);
}

} // namespace

void BuildFamilyConnections(const Tgedcom &store, TfamilyList &families, const TindividualList &persons)
{
    families.SortIDwise();
    QString husband, wife; // reused for every family
    for (Tfamily *family : families) {
        family->partnerIDs(store, husband, wife);
        family->husbandREF = persons.Retrieve(husband);
        attachToPartner(family->husbandREF, family);
        family->wifeREF = persons.Retrieve(wife);
        attachToPartner(family->wifeREF, family);
        for (int c = 0; c < family->children.count(); ++c) {
            Tindividual *child = persons.Retrieve(family->children.at(c));
            family->children.setObject(c, child);
            family->children.set(c, settled(family->children.at(c), child ? &child->ID : nullptr));
            if (!child)
                continue;
            for (Tchild *link : child->FAMClist) {
                if (link->familyID == family->ID) {
                    link->familyREF = family;
                    break;
                }
            }
        }
    }
    families.releaseOrder();
}

void BuildPersonConnections(TindividualList &persons, const TfamilyList &families)
{
    persons.SortIDwise();
    for (Tindividual *person : persons) {
        for (Tchild *link : person->FAMClist) {
            if (!link->familyREF)
                link->familyREF = families.Retrieve(link->familyID);
            link->familyID = settled(link->familyID, link->familyREF ? &link->familyREF->ID : nullptr);
        }
        for (int s = 0; s < person->FAMSlist.count(); ++s) {
            auto *family = person->FAMSlist.objectAs<Tfamily>(s);
            if (!family) {
                family = families.Retrieve(person->FAMSlist.at(s));
                person->FAMSlist.setObject(s, family);
            }
            person->FAMSlist.set(s, settled(person->FAMSlist.at(s), family ? &family->ID : nullptr));
        }
    }
    for (Tindividual *person : persons)
        person->recomputeParents();
    persons.releaseOrder();
}

void RemoveChildLink(Tfamily &family, Tindividual &child)
{
    const int at = family.indexOfChild(&child);
    if (at >= 0)
        family.children.removeAt(at);
    for (int i = 0; i < child.FAMClist.count(); ++i) {
        if (child.FAMClist.getItem(i)->familyREF == &family) {
            child.FAMClist.deleteItem(i); // father and mother follow the remaining links
            break;
        }
    }
}

} // namespace GedcomModel
