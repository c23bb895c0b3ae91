/*
 * Both resets mark phrase indices as pending, so idle work computes them again.
 */
#include "model/family_list.h"

void TfamilyList::clearAll()
{
    TmodelList<Tfamily>::clearAll();
    PhrasesToDo = true;
}

void TfamilyList::ResetPhraseIndices()
{
    for (Tfamily *family : *this)
        family->phraseIndex = -1;
    PhrasesToDo = true;
}
