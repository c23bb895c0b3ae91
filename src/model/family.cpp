#include "model/family.h"

#include "model/individual.h"

Tfamily *TfamilyList::add(const QString &id)
{
    m_items.push_back(std::make_unique<Tfamily>());
    m_items.back()->id = id;
    return m_items.back().get();
}

void linkFamily(Tfamily *family, Tindividual *husband, Tindividual *wife, const QList<Tindividual *> &children)
{
    family->husband = husband;
    family->wife = wife;
    family->children = children;
    for (Tindividual *partner : {husband, wife})
        if (partner)
            partner->FAMSlist.append(family);
    for (Tindividual *child : children)
        child->parents = family;
}
