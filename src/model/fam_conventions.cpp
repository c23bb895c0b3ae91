#include "model/fam_conventions.h"

#include "model/family.h"

namespace {

class StandInConventions : public FamConventions {
public:
    QString translateTAG(const Tfamily &, const QString &tag) const override { return tag; }
    bool isFormalFAM(const Tfamily &family) const override { return family.StartEvent > 0; }
};

} // namespace

const FamConventions &FamConventions::standIn()
{
    static const StandInConventions conventions;
    return conventions;
}
