#pragma once
// One FAM situation: conditions on a family record, the convention whose phrases describe such a
// family, and whether the relation is formal (has a start and an end, recorded or not).
#include "report/fam_conditions.h"

#include "foundation/string_list.h"
#include "model/family.h"

#include <QString>
#include <QStringList>

class TnamedStringlist;

// The four ways a report names a family: the person's own relation and a partner's relation that
// lay before, ran at the same time or came after.
enum class FamPhraseKind { current, concurrent, past, future };

class TfamSituation {
public:
    // The description of the situation that uniform phrasing puts first; refused in a file.
    static QString uniformDescription() { return QStringLiteral("*** UNIFORM PHRASING ***"); }

    QString description;    // for the user; also the identity when phrase sets are merged
    StringList conditions;  // "TAGS=VALUE" and "@STANDARD=PRIVATE" lines, upper case
    QString convention;     // upper case
    const TnamedStringlist *phrases = nullptr; // the resolved convention (not owned); may be absent
    bool thisGedcom = true; // false when a GEDCOM condition excludes the current file
    bool formal = false;
    mutable int applicableDepth = 0; // guards the end-of-relation test inside `applicable`

    // Reads the block that starts at `lines[at]` ("FAMcondition=..."). Returns the position of the
    // first line that does not belong to it.
    int ReadFromList(const QStringList &lines, int at);
    // The block as a file holds it, followed by an empty line.
    void saveToList(StringList &lines) const;
    bool isUniform() const { return description == uniformDescription(); }

    // thisGedcom := no GEDCOM condition names sources, or `sourceName` is one of them.
    void CheckThisGedcom(const QString &sourceName);
    // The private tag that stands for `standardTag` ("@MARR=_NMR" gives "_NMR" for "MARR"); empty
    // when the conditions name none.
    QString translateTAG(const QString &standardTag) const;

    // Whether every condition holds for the subject's family. Inside a nested test (the end of the
    // relation asks again) ACTIVE is disregarded.
    bool applicable(FamConditions::Subject subject) const;

    // The phrase of `kind` for the sex letter (any letter other than "F" takes the male form), as
    // written in the convention: the variant for how the relation ended when it has one, else the
    // plain phrase. Empty without phrases.
    QString rawPhrase(FamPhraseKind kind, QChar sex, bool explicitEnd, bool ended, TmarriageEndType endType) const;
    QString childrenPhrase() const;
};
