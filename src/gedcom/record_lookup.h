#pragma once
// Finding records of the line store by their cross-reference ID. The model (persons, families and the
// NOTE and SOUR referral lists) answers these questions once it is built; until then, and for a store
// read on its own, StoreRecordIndex answers them from the store's level-0 lines.
#include <QHash>
#include <QString>
#include <QStringList>

class Tgedcom;

class GedcomRecordLookup {
public:
    virtual ~GedcomRecordLookup() = default;
    // Store index of the record's first line, -1 when there is no such record.
    virtual int personIndex(const QString &id) const = 0;
    virtual int familyIndex(const QString &id) const = 0;
    virtual int noteIndex(const QString &id) const = 0;
    virtual int sourceIndex(const QString &id) const = 0;
    // A person's given names, and the full name (given names, prefixes, surname, third name joined by
    // blanks); empty when unknown.
    virtual QString givenNames(const QString &personId) const = 0;
    virtual QString fullName(const QString &personId) const = 0;
    // The IDs of a family's husband and wife; empty when absent.
    virtual QString husbandOf(const QString &familyId) const = 0;
    virtual QString wifeOf(const QString &familyId) const = 0;
    // True when `id` is the ID of any level-0 record (used to write pointers back as "@ID@").
    virtual bool isRecordId(const QString &id) const = 0;
};

// Answers from the store itself: every level-0 line with an ID is indexed once, on construction.
class StoreRecordIndex : public GedcomRecordLookup {
public:
    explicit StoreRecordIndex(const Tgedcom &store);

    int personIndex(const QString &id) const override { return find(m_persons, id); }
    int familyIndex(const QString &id) const override { return find(m_families, id); }
    int noteIndex(const QString &id) const override { return find(m_notes, id); }
    int sourceIndex(const QString &id) const override { return find(m_sources, id); }
    QString givenNames(const QString &personId) const override;
    QString fullName(const QString &personId) const override;
    QString husbandOf(const QString &familyId) const override;
    QString wifeOf(const QString &familyId) const override;
    bool isRecordId(const QString &id) const override { return m_all.contains(id); }

private:
    static int find(const QHash<QString, int> &map, const QString &id) { return map.value(id, -1); }
    QString personName(const QString &personId, bool givenOnly) const;

    const Tgedcom &m_store;
    QHash<QString, int> m_persons, m_families, m_notes, m_sources, m_all;
};
