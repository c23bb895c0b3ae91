/*
 * Keeps pairs of a person and the current reportReference, and fills each pair's number and
 * generation from a numbered node list by passing them through the persons' tag fields, which it
 * holds under the "namelist" claim.
 */
#include "model/name_list.h"

#include "model/individual_list.h"

void TnameList::setItem(int index, TtwoPersons *item)
{
    // Outside the range the item is deleted, so the list takes ownership in either case.
    if (index >= 0 && index < count())
        m_items.replace(index, item);
    else
        delete item;
}

void TnameList::AddName(Tindividual *person)
{
    // Without a reportReference the person is not added.
    if (reportReference)
        m_items.add(new TtwoPersons{person, reportReference});
}

void TnameList::AssignHashNumbers(TindividualList &persons, const QList<TnodeNumber> &nodes)
{
    persons.claimTags(QStringLiteral("namelist"));
    // Persons absent from `nodes` keep tag 0, so their pairs get Pnr 0.
    persons.ResetTags();
    for (const TnodeNumber &node : nodes) {
        if (!node.person)
            continue;
        node.person->tag = node.Pnr;
        // A generation outside 0..255, such as 300 or -1, is stored as 0.
        node.person->generation = node.generation >= 0 && node.generation < 256 ? quint8(node.generation) : 0;
    }
    for (TtwoPersons *item : m_items) {
        if (!item->reference)
            continue;
        item->generation = item->reference->generation;
        item->Pnr = qint32(item->reference->tag);
    }
    // Releasing the claim lets the next user claim the tags without a conflict report.
    persons.releaseTags();
}
