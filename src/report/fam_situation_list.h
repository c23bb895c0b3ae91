#pragma once
// The wording of a family in a report: which FAM situation applies to a family and the phrase of
// that situation for the person's own relation (FOCUS), a partner's earlier (PAST), concurrent
// (CONCURRENT) and later (FUTURE) relation, and the children heading (CHILDREN).
//
// Stand-in until the conditional phrases are read from the parameter files: every family is a
// formal marriage with phrase index 0 and plain English phrases. The phrases leave "$" for the
// partner's name and "#" for the relation number, as the real ones do.
#include <QString>

class Tfamily;

class TfamSituationList {
public:
    // The index of the first applicable situation, stored in the family (-1 when none applies).
    int recalcPhraseIndex(Tfamily *family);
    // The cached index, computed when still -1.
    int getPhraseIndex(Tfamily *family);
    // The formal flag of the family's situation; false when none applies.
    bool isFormalFAM(const Tfamily &family) const;

    // Phrases for the sex "M", "F" or "U" of the person described. With noDetails every field
    // reference ("@MARR.DATE" ...) is removed instead of filled.
    QString showCurrentPhrase(const QString &sex, Tfamily &family, bool noDetails);
    QString showConcurrentPhrase(const QString &sex, Tfamily &family, bool noDetails);
    QString showPastPhrase(const QString &sex, Tfamily &family, bool noDetails);
    QString showFuturePhrase(const QString &sex, Tfamily &family, bool noDetails);
    // The "CHILDREN" phrase of the family's convention ("children" in the stand-in).
    QString showChildrenPhrase(Tfamily &family);
};
