#pragma once
// The list of persons: lookup by ID in any order, the sort orders, the claims on order and tags,
// and the operations over all persons (names, explicit name styles, run marks).
#include "model/individual.h"
#include "model/model_list.h"

class StringList;
class Tgedcom;
class TnameSplitter;

class TindividualList : public TmodelList<Tindividual> {
public:
    // A non-owning list holds persons that another list owns.
    explicit TindividualList(bool owning = true) : TmodelList<Tindividual>("INDI", owning) {}
    ~TindividualList() = default;

    // By surname, then sort name (both ignoring case, by the locale's rules), then estimated birth
    // year; SortNAMEandTAGwise then by tag.
    void SortNAMEwise();
    void SortNAMEandTAGwise();

    void ResetLastUsed();
    // A fresh stamp for the lastUsed marks of one tableau build (a person met twice in a build
    // carries the build's stamp). Before the stamps would wrap around, every mark is cleared and
    // counting starts again, so a mark left by an old build never equals a new stamp.
    qint16 NewRun();
    qint16 lastRunStamp = 0; // the stamp NewRun gave last
    // Constructs every person's name in list order, with a status text while it runs.
    void ConstructNames(const Tgedcom &store, const TnameSplitter &splitter);
    // Lines "ID=style": every person gets -1, then each known ID with a style of 0 or more its style.
    void ApplyExplicitNameStyles(const StringList &list);
    // Empties `list` and adds "ID=style" for every person with a style of 0 or more, in list order.
    void extractExplicitNameStyles(StringList &list) const;

private:
    void sortByName(Tsortorder order, bool thenTag);
};
