#include "report/fam_situation_list.h"

#include "model/family.h"

int TfamSituationList::recalcPhraseIndex(Tfamily *family)
{
    family->phraseIndex = 0;
    return 0;
}

int TfamSituationList::getPhraseIndex(Tfamily *family)
{
    return family->phraseIndex < 0 ? recalcPhraseIndex(family) : family->phraseIndex;
}

bool TfamSituationList::isFormalFAM(const Tfamily &) const
{
    return true;
}

QString TfamSituationList::showCurrentPhrase(const QString &, Tfamily &family, bool)
{
    getPhraseIndex(&family);
    return QStringLiteral("# married $");
}

QString TfamSituationList::showConcurrentPhrase(const QString &, Tfamily &family, bool)
{
    getPhraseIndex(&family);
    return QStringLiteral("was at the same time married to $");
}

QString TfamSituationList::showPastPhrase(const QString &, Tfamily &family, bool)
{
    getPhraseIndex(&family);
    return QStringLiteral("was earlier married to $");
}

QString TfamSituationList::showFuturePhrase(const QString &, Tfamily &family, bool)
{
    getPhraseIndex(&family);
    return QStringLiteral("was later married to $");
}

QString TfamSituationList::showChildrenPhrase(Tfamily &family)
{
    getPhraseIndex(&family);
    return QStringLiteral("children");
}
