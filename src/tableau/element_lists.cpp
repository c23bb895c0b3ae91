#include "tableau/element_lists.h"

#include "model/individual.h"

#include <QSet>

#include <vector>

void TtableauNodes::destroy(TtableauNode *node)
{
    // A pool node's memory belongs to the pool: it is only destroyed here.
    if (node->fromPool)
        node->~TtableauNode();
    else
        delete node;
}

void TtableauNodes::clearAll()
{
    while (!isEmpty())
        destroy(extractAt(count() - 1));
    m_pool.release();
}

TtableauNode *TtableauNodes::withID(const QString &id) const
{
    for (TtableauNode *node : *this)
        if (node->reference && node->reference->ID == id)
            return node;
    return nullptr;
}

TtableauNode *TtableauNodes::withRef(const Tindividual *person) const
{
    for (TtableauNode *node : *this)
        if (node->reference == person)
            return node;
    return nullptr;
}

void TtableauNodes::removeBranch(TtableauNode *node)
{
    if (node)
        removeBranches({node});
}

void TtableauNodes::removeBranches(const std::vector<TtableauNode *> &nodes)
{
    for (TtableauNode *node : nodes)
        if (node->Stem)
            node->Stem->Leaves.extract(node);
    // The branches are collected first and taken out of the list in one pass, so large or many
    // branches cost no repeated searches; a node reached twice through a faulty tree is freed once.
    QSet<TtableauNode *> branch;
    std::vector<TtableauNode *> pending(nodes);
    while (!pending.empty()) {
        TtableauNode *n = pending.back();
        pending.pop_back();
        if (branch.contains(n))
            continue;
        branch.insert(n);
        for (TtableauNode *leaf : n->Leaves)
            pending.push_back(leaf);
    }
    std::vector<TtableauNode *> kept;
    kept.reserve(size_t(count()));
    for (TtableauNode *n : *this)
        if (!branch.contains(n))
            kept.push_back(n);
    while (!isEmpty())
        extractAt(count() - 1);
    for (TtableauNode *n : kept)
        add(n);
    for (TtableauNode *n : branch)
        destroy(n);
}

void TtableauNodes::resetReported()
{
    for (TtableauNode *node : *this)
        if (node->reference)
            node->reference->reported = false;
}

void TdrawFormatTxtList::clearInternal()
{
    for (int i = count() - 1; i >= 0; --i)
        if (at(i)->internal)
            delete extractAt(i);
}
