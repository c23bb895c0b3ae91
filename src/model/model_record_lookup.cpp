/*
 * Answers record questions by ID from the model's lists held by reference, which must outlive this
 * object. Each index question first retrieves the record from the persons, families, NOTE or SOUR
 * list and uses its GedcomIndex; only when the model lacks it and a store was given does it ask
 * the store's own record index. Name and partner questions use the model alone and give an empty
 * string when the record is missing.
 */
#include "model/model_record_lookup.h"

#include "model/family_list.h"
#include "model/individual_list.h"
#include "model/referal_list.h"

#include "gedcom/line_store.h"

ModelRecordLookup::ModelRecordLookup(const TindividualList &persons, const TfamilyList &families,
                                     const TgedcomReferalList &notes, const TgedcomReferalList &sources,
                                     const Tgedcom *store)
    : m_persons(persons), m_families(families), m_notes(notes), m_sources(sources), m_store(store)
{
}

int ModelRecordLookup::personIndex(const QString &id) const
{
    const Tindividual *person = m_persons.Retrieve(id);
    // A person in the model gives its GedcomIndex; one missing from the model with no store gives
    // -1.
    return person ? person->GedcomIndex : m_store ? m_store->ownRecordIndex().personIndex(id) : -1;
}

int ModelRecordLookup::familyIndex(const QString &id) const
{
    const Tfamily *family = m_families.Retrieve(id);
    return family ? family->GedcomIndex : m_store ? m_store->ownRecordIndex().familyIndex(id) : -1;
}

int ModelRecordLookup::noteIndex(const QString &id) const
{
    const TgedcomReferal *note = m_notes.Retrieve(id);
    return note ? note->GedcomIndex : m_store ? m_store->ownRecordIndex().noteIndex(id) : -1;
}

int ModelRecordLookup::sourceIndex(const QString &id) const
{
    const TgedcomReferal *source = m_sources.Retrieve(id);
    return source ? source->GedcomIndex : m_store ? m_store->ownRecordIndex().sourceIndex(id) : -1;
}

QString ModelRecordLookup::givenNames(const QString &personId) const
{
    const Tindividual *person = m_persons.Retrieve(personId);
    // There is no store fallback here: a person that only the store holds gives an empty string.
    return person ? person->name.givenNames : QString();
}

QString ModelRecordLookup::fullName(const QString &personId) const
{
    const Tindividual *person = m_persons.Retrieve(personId);
    return person ? person->GeneralName() : QString();
}

QString ModelRecordLookup::husbandOf(const QString &familyId) const
{
    const Tfamily *family = m_families.Retrieve(familyId);
    // A family without a husband reference gives an empty string, just like a missing family.
    return family && family->husbandREF ? family->husbandREF->ID : QString();
}

QString ModelRecordLookup::wifeOf(const QString &familyId) const
{
    const Tfamily *family = m_families.Retrieve(familyId);
    return family && family->wifeREF ? family->wifeREF->ID : QString();
}

bool ModelRecordLookup::isRecordId(const QString &id) const
{
    // The model lists are checked first, and the store's index is consulted only when none of them
    // holds the ID.
    return m_persons.Retrieve(id) || m_families.Retrieve(id) || m_notes.Retrieve(id) || m_sources.Retrieve(id)
        || (m_store && m_store->ownRecordIndex().isRecordId(id));
}
