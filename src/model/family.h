#pragma once
// A family (one per FAM record): the index of its record in the line store, its partners and
// children, and a few derived values. Everything else is read from the line store on demand.
#include "model/individual.h"

#include "foundation/string_list.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Tgedcom;
struct ReventData;

enum TbloodRelated { relUnchecked, relPartnersRelated, relPartnersUnrelated };

class Tfamily {
public:
    Tfamily() = default;
    explicit Tfamily(const QString &id, qint32 gedcomIndex = 0) : GedcomIndex(gedcomIndex), ID(id) {}
    Tfamily(const Tfamily &) = delete;
    Tfamily &operator=(const Tfamily &) = delete;

    qint32 GedcomIndex = 0;
    qint32 StartEvent = 0; // first ENGA or MAR... line; 0 when none
    qint32 EndEvent = 0;   // first ANUL, CENS, DIV or DIVF line; 0 when none
    qint32 phraseIndex = -1;
    qint64 tag = 0; // scratch number; see TfamilyList::claimTags
    Tindividual *husbandREF = nullptr;
    Tindividual *wifeREF = nullptr;
    StringList children{Tindividual::idList()}; // child IDs in file order, each with its person attached once resolved
    std::shared_ptr<ReventData> StartRef, EndRef;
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
    // Forget the partner reference; the record is not changed.
    void DeleteHUSB() { husbandREF = nullptr; }
    void DeleteWIFE() { wifeREF = nullptr; }

    // Values of the record's HUSB and WIFE lines without "@"; empty when absent.
    QString husbandID(const Tgedcom &store) const;
    QString wifeID(const Tgedcom &store) const;
};
