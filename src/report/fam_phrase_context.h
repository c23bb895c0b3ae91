#pragma once
// What choosing and filling family phrases reads besides the family: the line store, the date
// interpreter, the report settings and language rules, and where messages go. The program attaches
// its own objects once; none is owned.
#include "model/event_data.h"

class Tgedcom;
class TdateInterpretor;
class Tglobals;
class TlanguageXlator;
class TfamilyList;
class ModelNotices;

struct FamPhraseContext {
    const Tgedcom *store = nullptr;
    const TdateInterpretor *dates = nullptr;
    const Tglobals *globals = nullptr;       // NNhusband, NNwife, the date and place styles
    const TlanguageXlator *rules = nullptr;  // joins the partner placeholder's replacement
    TfamilyList *families = nullptr;         // their cached phrase indices are reset on changes
    ModelNotices *notices = nullptr;         // messages while reading the phrases; silent when absent
    EventSettings settings;                  // when a partner counts as dead (the ACTIVE condition)
};
