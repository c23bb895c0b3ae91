#pragma once
// Which events start and end a family, and whether it is a formal union. The program's FAM
// situations (report/fam_situation_list.h) implement this; a model used without them (model tests,
// a family described on its own) takes the simple conventions of `standIn`: MARR starts and DIV ends
// every family whose convention is known, and a family with a start event is a formal union.
#include <QString>

class Tfamily;

class FamConventions {
public:
    virtual ~FamConventions() = default;
    // The tag that stands for `tag` ("MARR" or "DIV") in this family; empty when the family's
    // convention is not known.
    virtual QString translateTAG(const Tfamily &family, const QString &tag) const = 0;
    virtual bool isFormalFAM(const Tfamily &family) const = 0;

    // The simple conventions described above.
    static const FamConventions &standIn();
};
