#include "model/child.h"

#include "model/individual.h"

int TchildList::add(Tchild *child)
{
    const int index = m_items.add(child);
    if (index == 0)
        changed();
    return index;
}

void TchildList::deleteItem(int index)
{
    if (index < 0 || index >= count())
        return;
    m_items.removeAt(index);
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
