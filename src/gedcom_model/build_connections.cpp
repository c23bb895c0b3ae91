// Linking persons and families by ID from both sides. A FAMC link finds its family even when the
// family lacks the CHIL line, and a CHIL line creates no link the person's record lacks; the checks
// report the differences. Lookups go through the lists' ID index. A link found by its ID takes the
// found record's ID text in place of its own equal copy: the two then share their characters, so
// the many links of a file cost no text of their own.
#include "gedcom_model/read_gedcom_file.h"

#include "gedcom/line_store.h"
#include "model/family_list.h"
#include "model/individual_list.h"

namespace GedcomModel {

namespace {

// Attaches `family` to the entry of its ID in the partner's family list.
void attachToPartner(Tindividual *partner, Tfamily *family)
{
    if (!partner)
        return;
    const int at = partner->FAMSlist.indexOf(family->ID);
    if (at >= 0) {
        partner->FAMSlist.set(at, family->ID);
        partner->FAMSlist.setObject(at, family);
    }
}

} // namespace

void BuildFamilyConnections(const Tgedcom &store, TfamilyList &families, const TindividualList &persons)
{
    families.SortIDwise();
    QString husband, wife;
    for (Tfamily *family : families) {
        family->partnerIDs(store, husband, wife);
        family->husbandREF = persons.Retrieve(husband);
        attachToPartner(family->husbandREF, family);
        family->wifeREF = persons.Retrieve(wife);
        attachToPartner(family->wifeREF, family);
        for (int c = 0; c < family->children.count(); ++c) {
            Tindividual *child = persons.Retrieve(family->children.at(c));
            family->children.setObject(c, child);
            if (!child)
                continue;
            family->children.set(c, child->ID);
            for (Tchild *link : child->FAMClist) {
                if (link->familyID == family->ID) {
                    link->familyID = family->ID;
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
            if (link->familyREF)
                continue;
            link->familyREF = families.Retrieve(link->familyID);
            if (link->familyREF)
                link->familyID = link->familyREF->ID;
        }
        for (int s = 0; s < person->FAMSlist.count(); ++s) {
            if (person->FAMSlist.object(s))
                continue;
            Tfamily *family = families.Retrieve(person->FAMSlist.at(s));
            person->FAMSlist.setObject(s, family);
            if (family)
                person->FAMSlist.set(s, family->ID);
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
