#include "model/individual.h"

#include "model/family.h"

Tindividual *Tindividual::father() const { return parents ? parents->husband : nullptr; }
Tindividual *Tindividual::mother() const { return parents ? parents->wife : nullptr; }

Tindividual *TindividualList::add(const QString &id)
{
    m_items.push_back(std::make_unique<Tindividual>());
    m_items.back()->id = id;
    return m_items.back().get();
}

Tindividual *TindividualList::find(const QString &id) const
{
    for (const auto &p : m_items)
        if (p->id == id)
            return p.get();
    return nullptr;
}

void TindividualList::ResetLastUsed()
{
    for (const auto &p : m_items)
        p->lastUsed = 0;
}
