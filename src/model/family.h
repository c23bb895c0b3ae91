#pragma once
// A family (one per FAM record): the index of its record in the line store, its partners and
// children, and a few derived values. Everything else is read from the line store on demand.
#include "model/fam_conventions.h"
#include "model/individual.h"

#include "foundation/string_list.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Tgedcom;

struct EventContext;
struct EventSettings;

enum TmarriageEndType { meDivorce, meDeath, meUnknown };

enum TbloodRelated { relUnchecked, relPartnersRelated, relPartnersUnrelated };

class Tfamily final {
public:
    Tfamily() = default;
    explicit Tfamily(const QString &id, qint32 gedcomIndex = 0) : GedcomIndex(gedcomIndex), ID(id) {}
    Tfamily(const Tfamily &) = delete;
    // Made in large blocks instead of one heap allocation each (see object_blocks.h).
    static void *operator new(std::size_t size);
    static void operator delete(void *object, std::size_t size) noexcept;
    Tfamily &operator=(const Tfamily &) = delete;

    qint32 GedcomIndex = 0;
    qint32 StartEvent = 0; // first ENGA or MAR... line; 0 when none
    qint32 EndEvent = 0;   // first ANUL, CENS, DIV or DIVF line; 0 when none
    qint32 phraseIndex = -1;
    qint64 tag = 0; // scratch number; see TfamilyList::claimTags
    Tindividual *husbandREF = nullptr;
    Tindividual *wifeREF = nullptr;
    bool husbandDropped = false; // set by DeleteHUSB
    bool wifeDropped = false;    // set by DeleteWIFE
    StringList children{Tindividual::idList()}; // child IDs in file order, each with its person attached once resolved
    std::unique_ptr<ReventData> StartRef, EndRef; // owned; nullptr without the event
    QString ID;
    TbloodRelated related = relUnchecked;

    // Forgets the children and the event data.
    void clear();

    int childCount() const { return children.count(); }
    // nullptr past the end or when the child is unresolved.
    Tindividual *getChild(int index) const;
    Tindividual *child(int index) const { return getChild(index); }
    int indexOfChild(const Tindividual *person) const; // -1 when not a child

    // The wife when `person` is the husband, otherwise the husband.
    Tindividual *PartnerOf(const Tindividual *person) const;
    // Forget the partner; the record is not changed. The record's HUSB or WIFE line then no longer
    // names a partner of the model, so a later check run does not take it for one who is missing.
    void DeleteHUSB()
    {
        husbandREF = nullptr;
        husbandDropped = true;
    }
    void DeleteWIFE()
    {
        wifeREF = nullptr;
        wifeDropped = true;
    }

    // Values of the record's HUSB and WIFE lines without "@"; empty when absent.
    QString husbandID(const Tgedcom &store) const;
    QString wifeID(const Tgedcom &store) const;
    // Both, from one walk over the record, written over the strings' earlier texts (a caller that
    // passes the same strings for every family reuses their room).
    void partnerIDs(const Tgedcom &store, QString &husband, QString &wife) const;
    // True when the record names a husband (a wife) that the checks have not dropped from the model.
    bool namesHusband(const Tgedcom &store) const { return !husbandDropped && !husbandID(store).isEmpty(); }
    bool namesWife(const Tgedcom &store) const { return !wifeDropped && !wifeID(store).isEmpty(); }

    // Looks up the start and end events by the family's conventions ("MARR" and "DIV") and refills
    // StartRef and EndRef. A tag that is not found keeps the earlier event line.
    void RecalculateEventData(const EventContext &context,
                              const FamConventions &conventions = FamConventions::standIn());
    const ReventData *startData() const { return StartRef.get(); }
    const ReventData *endData() const { return EndRef.get(); }
    QString StartDate() const;
    QString EndDate() const;
    // The start when it has a year, else the start of the first child (in child order) with a
    // year; nullptr when none.
    const ReventData *firstKnownData() const;
    // The end when it has a year; else the partners' end that may lie first; else the start of the
    // last child with a year; else the start (nullptr without one).
    const ReventData *lastKnownData() const;
    int StartedInYear() const;
    // The year of lastKnownData, minus 2 for "BEF"; 0 when unknown.
    int LastKnownYear() const;
    // The year the family ended at the latest: its end year, else bounded by the partners'
    // estimated death years and the start of their next families, else the current year.
    int EstimateEndYear() const;
    // True by an end event, a dead partner (by event or by age) or later families of a partner.
    bool Ended(const EventSettings &settings, const FamConventions &conventions = FamConventions::standIn()) const;
    TmarriageEndType EndType() const;
};
