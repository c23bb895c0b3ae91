#include "kinship/related_partners.h"

#include "model/family_list.h"
#include "model/individual_list.h"

#include <QString>

#include <vector>

namespace {

// Walks a person and all ancestors through father and mother once each. Persons are numbered by
// their position in the list (kept in their tags while the search runs); `seen[n] == stamp` marks
// a person already reached in this walk, so an ancestor loop in a faulty file cannot hang it.
class AncestorWalk {
public:
    explicit AncestorWalk(int size) : m_seen(size_t(size), 0) {}

    // Calls visit(number) for the person and every ancestor; stops early when visit returns true,
    // and then returns true.
    template <typename Visit>
    bool walk(const Tindividual *start, int stamp, Visit visit)
    {
        m_stack.clear();
        m_stack.push_back(start);
        while (!m_stack.empty()) {
            const Tindividual *p = m_stack.back();
            m_stack.pop_back();
            const auto n = size_t(p->tag);
            if (n >= m_seen.size() || m_seen[n] == stamp)
                continue;
            m_seen[n] = stamp;
            if (visit(n))
                return true;
            if (p->father)
                m_stack.push_back(p->father);
            if (p->mother)
                m_stack.push_back(p->mother);
        }
        return false;
    }

private:
    std::vector<int> m_seen;
    std::vector<const Tindividual *> m_stack;
};

} // namespace

void EstablishPartnerRelations(TindividualList &persons, TfamilyList &families)
{
    persons.claimTags(QStringLiteral("EstablishPartnerRelations"));
    for (int i = 0; i < persons.count(); ++i)
        persons.at(i)->tag = i;

    // For each family: stamp the husband's side (himself and his ancestors) with the family's
    // number, then walk the wife's side until a stamped person turns up. Each walk touches every
    // ancestor once, so the cost is the sum of the ancestor counts of the partners.
    AncestorWalk husbandSide(persons.count());
    AncestorWalk wifeSide(persons.count());
    std::vector<int> husbandStamp(size_t(persons.count()), 0);
    int stamp = 0;
    for (Tfamily *family : families) {
        const Tindividual *husband = family->husbandREF;
        const Tindividual *wife = family->wifeREF;
        if (!husband || !wife || husband == wife) {
            family->related = relPartnersUnrelated;
            continue;
        }
        ++stamp;
        husbandSide.walk(husband, stamp, [&](size_t n) {
            husbandStamp[n] = stamp;
            return false;
        });
        const bool related = wifeSide.walk(wife, stamp, [&](size_t n) { return husbandStamp[n] == stamp; });
        family->related = related ? relPartnersRelated : relPartnersUnrelated;
    }

    persons.ResetTags();
    persons.releaseTags();
}
