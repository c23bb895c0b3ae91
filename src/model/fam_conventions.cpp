#include "model/fam_conventions.h"

#include "model/family.h"

namespace {

class StandInConventions : public FamConventions {
public:
    // Until a family's convention is known (its phrase index is set), its events stay where the
    // reader found them.
    QString translateTAG(const Tfamily &family, const QString &tag) const override
    {
        return family.phraseIndex >= 0 ? tag : QString();
    }
    bool isFormalFAM(const Tfamily &family) const override { return family.StartEvent > 0; }
};

} // namespace

const FamConventions &FamConventions::standIn()
{
    static const StandInConventions conventions;
    return conventions;
}
