/*
 * Keeps the records in the order added in m_items, with m_byID holding their positions and reading
 * IDs back through idsOf. Every change to m_items must therefore be matched in m_byID, and in the
 * same order.
 */
#include "model/referal_list.h"

#include "model/id_order.h"

namespace {

auto idsOf(const PointerList<TgedcomReferal> &items)
{
    return [&items](int index) -> const QString & { return items.at(index)->ID; };
}

} // namespace

int TgedcomReferalList::add(TgedcomReferal *referal)
{
    // Capitals make lookups match regardless of case, because RetrieveIndex capitalises the ID it
    // is asked for: "n12" finds "N12".
    referal->ID = referal->ID.toUpper();
    const int index = m_items.add(referal);
    m_byID.insert(referal->ID, index, idsOf(m_items)); // a repeated ID keeps the first record
    return index;
}

TgedcomReferal *TgedcomReferalList::add(const QString &id, qint32 gedcomIndex)
{
    auto *referal = new TgedcomReferal{gedcomIndex, id};
    add(referal);
    return referal;
}

TgedcomReferal *TgedcomReferalList::Retrieve(const QString &id) const
{
    const int index = RetrieveIndex(id);
    return index < 0 ? nullptr : m_items.at(index);
}

int TgedcomReferalList::RetrieveIndex(const QString &id) const { return m_byID.find(id.toUpper(), idsOf(m_items)); }

void TgedcomReferalList::SortIDwise()
{
    const std::vector<int> order =
        IdOrder::positionsInOrder(count(), [this](int i) -> const QString & { return m_items.at(i)->ID; });
    // Both lists take the same order, so each index position still names the same record.
    m_items.reorder(order);
    m_byID.reorder(order);
}

void TgedcomReferalList::ClearAll()
{
    m_items.clear();
    m_byID.clear();
}
