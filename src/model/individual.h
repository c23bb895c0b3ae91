#pragma once
// A person (one per INDI record): the index of its record in the line store, the indices of a few
// key events, the links to its families, its name parts and some derived values. Everything else
// (notes, sources, places) is read from the line store on demand.
#include "foundation/string_list.h"
#include "model/child.h"
#include "model/event_record.h"
#include "model/rindi_name.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <memory>

class Tfamily;
class Tgedcom;
class TnameSplitter;
class TextIndex;
struct EventContext;

// The settings that make a person still-born by the value of a level-1 line of its record.
struct StillBornRule {
    QString tag;   // empty: no such line
    QString value; // compared in capitals; empty: nobody is still-born by value
};

class Tindividual final {
public:
    Tindividual() = default;
    explicit Tindividual(const QString &id, qint32 gedcomIndex = 0) : GedcomIndex(gedcomIndex), ID(id) {}
    Tindividual(const Tindividual &) = delete;
    // Made in large blocks instead of one heap allocation each (see object_blocks.h).
    static void *operator new(std::size_t size);
    static void operator delete(void *object, std::size_t size) noexcept;
    Tindividual &operator=(const Tindividual &) = delete;

    // The small members come first and together, so that they share words instead of each padding
    // one out: a file of a million persons holds a million of these.
    qint32 GedcomIndex = 0;
    qint32 BirthEvent = 0;   // first BIRT line; 0 when none
    qint32 BaptiseEvent = 0; // first BAPM or CHR line
    qint32 DeathEvent = 0;   // first DEAT line
    qint32 BurialEvent = 0;  // first BURI or CREM line
    qint16 nameStyle = -1;   // explicit box name style; -1 for none
    qint16 lastUsed = 0;     // run number of the last tableau that used the person
    // Year caches, 0 until known; filled on first use, cleared by RecalculateEventData.
    mutable qint16 LbirthYr = 0, LdeathYr = 0;
    qint16 LestBirthYr = 0, LestDeathYr = 0; // estimates from the life-span checks; 0 for none
    QChar sex = QLatin1Char(' '); // "M", "F", "?" (SEX line empty or other), blank: no SEX line
    quint8 revealLevel = 0;
    bool reported = false;
    quint8 generation = 0;
    bool LstillBorn = false; // still-born, as of the last RecalculateEventData
    QString ID;
    TchildList FAMClist{this};
    StringList FAMSlist{idList()}; // family IDs in file order, each with its family attached once resolved
    Tindividual *father = nullptr; // husband of the family of the first child link
    Tindividual *mother = nullptr; // its wife
    qint64 tag = 0;                // scratch number; see TindividualList::claimTags
    RindiName name;
    // Each record has this person as its only owner; nullptr without the event.
    std::unique_ptr<ReventData> birthRef, baptiseRef, deathRef, burialRef;

    // Values of the record's last REFN and RIN lines; empty without such a line.
    const QString &REFN() const;
    const QString &RIN() const;
    void setREFN(const QString &value) { extras().REFN = value; }
    void setRIN(const QString &value) { extras().RIN = value; }

    // Frees the child links, the family list and the event data.
    void clear();

    // Fills `name` from the NAME line and its SPFX and NICK lines. With `texts`, the given names,
    // surname and sort name share the characters of equal texts handed out before.
    void ConstructName(const Tgedcom &store, const TnameSplitter &splitter, TextIndex *texts = nullptr);
    // The NAME line's text as written (slashes included); empty without a NAME line.
    QString gedcomName(const Tgedcom &store) const;

    // Families by position; nullptr past the end or when unresolved.
    Tfamily *getFAMS(int index) const;
    Tfamily *getFAMC(int index) const;
    Tfamily *FAMS(int index) const { return getFAMS(index); }
    Tfamily *FAMC(int index) const { return getFAMC(index); }
    Tfamily *BirthFamily() const { return getFAMC(0); }
    // The linkage type of the first child link to `family`; empty when none.
    QString TypeOfFamilyLink(const Tfamily *family) const;
    QString FAMlinkage(const Tfamily *family) const { return TypeOfFamilyLink(family); }
    // The other partner of the index-th FAMS family; nullptr past the end.
    Tindividual *partner(int index) const;
    int NrOfChildren() const;

    // Given names, prefixes, surname and third name joined by single blanks.
    QString GeneralName() const;
    // The part of `sortName` after its ";" ("?" when none), followed by the birth-year indication.
    QString indexName() const;
    // " [birthYr]", " [~estimated birth year]" or empty.
    QString birthyrIndication() const;

    // Refills the four event records from the four event lines, notes whether the person is
    // still-born and clears the year caches.
    void RecalculateEventData(const EventContext &context);
    // Event records; nullptr without the event.
    const ReventData *birthData() const { return birthRef.get(); }
    const ReventData *baptiseData() const { return baptiseRef.get(); }
    const ReventData *deathData() const { return deathRef.get(); }
    const ReventData *burialData() const { return burialRef.get(); }
    // Birth when its date was read correctly and is not empty, else baptism; likewise death, else
    // burial.
    const ReventData *startData() const;
    const ReventData *endData() const;
    // Birth year (else baptism year) of a correctly read date; 0 when unknown. Cached.
    qint16 birthYr() const;
    // The birth year for a still-born person; else the death year (else burial year) whatever the
    // date's error, minus 2 for "BEF"; 0 when unknown. Cached.
    qint16 deathYr() const;
    qint16 estimateBirthYr() const { return LestBirthYr; }
    qint16 estimateDeathYr() const { return LestDeathYr; }
    // The date texts as written; empty without the event.
    QString BirthDate() const;
    QString BaptiseDate() const;
    QString DeathDate() const;
    QString BurialDate() const;
    // birthYr and deathYr as decimal text ("0" when unknown).
    QString BirthYear() const { return QString::number(birthYr()); }
    QString DeathYear() const { return QString::number(deathYr()); }

    // Text of the first NOTE (inline or from its record) and of the first SOUR of the record.
    QString NOTE(const Tgedcom &store) const;
    QString SOUR(const Tgedcom &store) const;

    // TYPE of the BIRT event containing "STILLBORN", or the value of the rule's line containing the
    // rule's value, both in capitals.
    bool StillBorn(const Tgedcom &store, const StillBornRule &rule) const;

    // Orders the child links of families that share a partner by that partner's order of families,
    // then marks the first link "BIRT" when it has no type and later "BIRT" links "LEGI".
    void CompleteLinkageTypes();

    // father and mother := husband and wife of the first child link's family (none without).
    void recomputeParents();

    // An empty list of IDs, which compare by character code.
    static StringList idList()
    {
        StringList list;
        list.setCaseSensitive(true);
        return list;
    }

private:
    // Values few persons have, held apart so that a person without them pays one pointer.
    struct Extras {
        QString REFN;
        QString RIN;
    };
    Extras &extras();
    // StillBorn with the birth event's first TYPE line already found (-1 when none).
    bool StillBorn(const Tgedcom &store, const StillBornRule &rule, int birthTypeLine) const;

    std::unique_ptr<Extras> m_extras; // nullptr until one of its values is set
};
