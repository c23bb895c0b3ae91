#pragma once
// NOTE and SOUR records by ID: the index of each record's first line in the line store. IDs are
// kept in capitals and looked up without regard to the case they are asked with.
#include "model/id_index.h"

#include "foundation/pointer_list.h"

#include <QString>
#include <QtGlobal>

struct TgedcomReferal {
    qint32 GedcomIndex = 0;
    QString ID;
};

class TgedcomReferalList {
public:
    TgedcomReferalList() = default;
    TgedcomReferalList(const TgedcomReferalList &) = delete;
    TgedcomReferalList &operator=(const TgedcomReferalList &) = delete;

    int count() const { return m_items.count(); }
    // nullptr when `index` is out of range.
    TgedcomReferal *GetItem(int index) const { return index >= 0 && index < count() ? m_items.at(index) : nullptr; }
    // Takes ownership; the ID is stored in capitals.
    int add(TgedcomReferal *referal);
    TgedcomReferal *add(const QString &id, qint32 gedcomIndex);

    // Lookups work in any order; the first record added wins when an ID is repeated.
    TgedcomReferal *Retrieve(const QString &id) const;
    int RetrieveIndex(const QString &id) const;
    // Ordinal order of the IDs.
    void SortIDwise();
    void ClearAll();

private:
    PointerList<TgedcomReferal> m_items;
    IdIndex m_byID; // capitalised ID -> position
};
