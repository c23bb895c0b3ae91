/*
 * Changes to the link list report to the owning person, when there is one, so it recomputes its
 * parents.
 */
#include "model/child.h"

#include "model/individual.h"

int TchildList::add(Tchild child)
{
    m_items.push_back(std::move(child));
    const int index = count() - 1;
    // Only a new first link moves the parents.
    if (index == 0)
        changed();
    return index;
}

void TchildList::deleteItem(int index)
{
    if (index < 0 || index >= count())
        return;
    m_items.erase(m_items.begin() + index);
    changed();
}

void TchildList::clear()
{
    m_items.clear();
    changed();
}

void TchildList::changed()
{
    if (m_owner)
        m_owner->recomputeParents();
}
