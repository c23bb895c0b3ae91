#pragma once
// Families and the family list.
// Minimal until the real data model is built: partners, children and the FAM phrase index.
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Tindividual;

class Tfamily {
public:
    QString id;
    Tindividual *husband = nullptr;
    Tindividual *wife = nullptr;
    QList<Tindividual *> children;
    int phraseIndex = -1; // below 0 until the FAM phrase of the family is known
};

class TfamilyList {
public:
    Tfamily *add(const QString &id);
    qsizetype count() const { return qsizetype(m_items.size()); }
    Tfamily *at(qsizetype i) const { return m_items[size_t(i)].get(); }
    void clear() { m_items.clear(); PhrasesToDo = false; }
    bool PhrasesToDo = false; // some family still waits for its phrase index

private:
    std::vector<std::unique_ptr<Tfamily>> m_items;
};

// Links a family: partners get it in their FAMS lists, children get it as their parents.
void linkFamily(Tfamily *family, Tindividual *husband, Tindividual *wife, const QList<Tindividual *> &children);
