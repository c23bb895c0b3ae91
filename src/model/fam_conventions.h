#pragma once
// Which events start and end a family, and whether it is a formal union. The program's FAM
// conventions will implement this; until then the stand-in takes MARR as the start and DIV as the
// end event of every family, and a family with a start event as a formal union.
#include <QString>

class Tfamily;

class FamConventions {
public:
    virtual ~FamConventions() = default;
    // The tag that stands for `tag` ("MARR" or "DIV") in this family; empty when the family's
    // convention is not known.
    virtual QString translateTAG(const Tfamily &family, const QString &tag) const = 0;
    virtual bool isFormalFAM(const Tfamily &family) const = 0;

    // The stand-in described above.
    static const FamConventions &standIn();
};
