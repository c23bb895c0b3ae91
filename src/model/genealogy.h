#pragma once
// What a loaded genealogy is: the line store of its GEDCOM file with what the read left besides
// (the file's facts, the repeated events, the dropped links), the persons and families built from
// it, the NOTE and SOUR records by ID, and the focus with its history. Reading a GEDCOM fills one;
// the program owns one, and the checks and the model building are handed it.
#include "gedcom/line_store.h"
#include "model/family_list.h"
#include "model/focus_manager.h"
#include "model/gedcom_read_state.h"
#include "model/history.h"
#include "model/individual_list.h"
#include "model/model_record_lookup.h"
#include "model/referal_list.h"

class Genealogy {
public:
    // The focus and the history follow the persons and families that are freed.
    Genealogy();
    ~Genealogy();
    Genealogy(const Genealogy &) = delete;
    Genealogy &operator=(const Genealogy &) = delete;

    Tgedcom gedcom;             // every line of the file
    GedcomReadState gedcomRead; // what the last read left besides the model
    TindividualList persons;
    TfamilyList families;
    TgedcomReferalList sourReferals;
    TgedcomReferalList noteReferals;
    // Where the line store finds records once the model is built: the model's own persons and
    // families, so that of two records with one ID the store shows the one the model holds.
    ModelRecordLookup modelLookup{persons, families, noteReferals, sourReferals, &gedcom};
    TfocusManager focus;
    Thistory history{focus};
};
