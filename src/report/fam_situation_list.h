#pragma once
// FAM conventions: the phrase index of a family.
// Minimal until the real phrases are built: every family gets phrase 0.
#include "model/family.h"

class TfamSituationList {
public:
    void recalcPhraseIndex(Tfamily *family) { family->phraseIndex = 0; }
};
