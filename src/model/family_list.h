#pragma once
// The list of families: lookup by ID in any order, the sort orders, the claims on order and tags,
// and the phrase indices that idle work fills in.
#include "model/family.h"
#include "model/model_list.h"

class TfamilyList : public TmodelList<Tfamily> {
public:
    explicit TfamilyList(bool owning = true) : TmodelList<Tfamily>("FAM", owning) {}
    ~TfamilyList() = default;

    // Some family still needs its phrase index.
    bool PhrasesToDo = true;

    Tfamily *getFamily(int index) const { return GetItem(index); }
    void SortTagWise() { SortTAGwise(); }
    // Frees every family and marks all phrase indices as to be done.
    void clearAll();
    // Every phrase index becomes unknown (-1), to be computed again.
    void ResetPhraseIndices();
};
