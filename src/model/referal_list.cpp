#include "model/referal_list.h"

#include "model/id_order.h"

int TgedcomReferalList::add(TgedcomReferal *referal)
{
    referal->ID = referal->ID.toUpper();
    const int index = m_items.add(referal);
    if (!m_byID.contains(referal->ID))
        m_byID.insert(referal->ID, referal);
    if (m_positionsValid)
        m_positions.insert(referal, index);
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
    return m_byID.value(id.toUpper(), nullptr);
}

int TgedcomReferalList::RetrieveIndex(const QString &id) const
{
    const TgedcomReferal *referal = Retrieve(id);
    if (!referal)
        return -1;
    if (!m_positionsValid)
        rebuildPositions();
    return m_positions.value(referal, -1);
}

void TgedcomReferalList::SortIDwise()
{
    m_items.reorder(IdOrder::positionsInOrder(count(), [this](int i) -> const QString & { return m_items.at(i)->ID; }));
    m_positionsValid = false;
}

void TgedcomReferalList::ClearAll()
{
    m_items.clear();
    m_byID.clear();
    m_positions.clear();
    m_positionsValid = true;
}

void TgedcomReferalList::rebuildPositions() const
{
    m_positions.clear();
    m_positions.reserve(m_items.count());
    for (int i = 0; i < m_items.count(); ++i)
        m_positions.insert(m_items.at(i), i);
    m_positionsValid = true;
}
