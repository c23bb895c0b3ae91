#pragma once
// Persons and the person list.
// Minimal until the real data model is built: identity, parent and partner links, the lastUsed mark.
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Tfamily;

class Tindividual {
public:
    QString id;
    Tfamily *parents = nullptr;  // the family the person is a child of
    QList<Tfamily *> FAMSlist;   // families in which the person is a partner, in order
    int lastUsed = 0;

    Tindividual *father() const;
    Tindividual *mother() const;
};

class TindividualList {
public:
    Tindividual *add(const QString &id);
    Tindividual *find(const QString &id) const;
    qsizetype count() const { return qsizetype(m_items.size()); }
    void clear() { m_items.clear(); }
    void ResetLastUsed();

private:
    std::vector<std::unique_ptr<Tindividual>> m_items;
};
