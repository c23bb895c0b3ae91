#pragma once
// Answers the line store's questions about records (where a person, family, NOTE or SOUR record
// starts, names, partners) from the built model instead of scanning the store.
#include "gedcom/record_lookup.h"

class Tgedcom;
class TfamilyList;
class TgedcomReferalList;
class TindividualList;

class ModelRecordLookup : public GedcomRecordLookup {
public:
    // With `store`, a record the model does not hold (a family a check removed, a repository) is
    // still found through the store's own index, and every record ID of the store stays one.
    ModelRecordLookup(const TindividualList &persons, const TfamilyList &families, const TgedcomReferalList &notes,
                      const TgedcomReferalList &sources, const Tgedcom *store = nullptr);

    int personIndex(const QString &id) const override;
    int familyIndex(const QString &id) const override;
    int noteIndex(const QString &id) const override;
    int sourceIndex(const QString &id) const override;
    QString givenNames(const QString &personId) const override;
    QString fullName(const QString &personId) const override;
    QString husbandOf(const QString &familyId) const override;
    QString wifeOf(const QString &familyId) const override;
    bool isRecordId(const QString &id) const override;

private:
    const TindividualList &m_persons;
    const TfamilyList &m_families;
    const TgedcomReferalList &m_notes;
    const TgedcomReferalList &m_sources;
    const Tgedcom *m_store;
};
