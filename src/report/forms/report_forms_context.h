#pragma once
// What the report settings windows edit and read: the live settings, the FAM situations and
// conventions, the genealogy (for the example persons and the dictionaries' phrases) and the UI
// texts. References only; the program hands out one over its own objects.
class TUI;
class Tgedcom;
class TfamSituationList;
class TfamilyList;
class Tglobals;
class TindividualList;

struct ReportFormsContext {
    Tglobals &globals;
    TfamSituationList &situations;
    const TindividualList &persons;
    TfamilyList &families;
    const Tgedcom &gedcom;
    const TUI &ui;
};
