#include "kinship/related_partners.h"

#include "model/family_list.h"
#include "model/individual_list.h"

#include <QString>

#include <vector>

namespace {

// One partner's side of the search: the partner and the ancestors found so far, a generation at a
// time. Persons are numbered by their position in the list (kept in their tags while the search
// runs); `seen[n] == stamp` marks a person this side has reached for the current family, so the
// array is reused for every family without clearing, and an ancestor loop cannot hang the walk.
class AncestorSide {
public:
    explicit AncestorSide(int size) : m_seen(size_t(size), 0) {}

    void start(const Tindividual *partner, int stamp)
    {
        m_stamp = stamp;
        m_level.clear();
        m_next.clear();
        if (reach(partner))
            m_level.push_back(partner);
    }

    bool exhausted() const { return m_level.empty(); }
    bool reached(const Tindividual *p) const
    {
        const auto n = size_t(p->tag);
        return n < m_seen.size() && m_seen[n] == m_stamp;
    }

    // Reaches the parents of the current generation; true as soon as one of them has already been
    // reached by `other`.
    bool stepUp(const AncestorSide &other)
    {
        m_next.clear();
        for (const Tindividual *p : m_level)
            for (const Tindividual *parent : {p->father, p->mother})
                if (parent && reach(parent)) {
                    if (other.reached(parent))
                        return true;
                    m_next.push_back(parent);
                }
        m_level.swap(m_next);
        return false;
    }

private:
    // Marks `p` as reached; false when it was reached before (or lies outside the list).
    bool reach(const Tindividual *p)
    {
        const auto n = size_t(p->tag);
        if (n >= m_seen.size() || m_seen[n] == m_stamp)
            return false;
        m_seen[n] = m_stamp;
        return true;
    }

    std::vector<int> m_seen;
    int m_stamp = 0;
    std::vector<const Tindividual *> m_level;
    std::vector<const Tindividual *> m_next;
};

// Walks both partners' ancestries together, a generation of one side and then of the other, and
// stops at the first person reached from both. A partner counts as his or her own ancestor, so one
// descending from the other is found as well. Related couples usually meet a few generations back,
// so in a closed population (where every ancestry is large) the search ends long before either
// ancestry has been walked; an unrelated couple walks both ancestries once.
bool partnersMeet(AncestorSide &husbandSide, AncestorSide &wifeSide, const Tindividual *husband,
                  const Tindividual *wife, int stamp)
{
    husbandSide.start(husband, stamp);
    wifeSide.start(wife, stamp);
    while (!husbandSide.exhausted() || !wifeSide.exhausted()) {
        if (!husbandSide.exhausted() && husbandSide.stepUp(wifeSide))
            return true;
        if (!wifeSide.exhausted() && wifeSide.stepUp(husbandSide))
            return true;
    }
    return false;
}

} // namespace

void EstablishPartnerRelations(TindividualList &persons, TfamilyList &families)
{
    persons.claimTags(QStringLiteral("EstablishPartnerRelations"));
    for (int i = 0; i < persons.count(); ++i)
        persons.at(i)->tag = i;

    AncestorSide husbandSide(persons.count());
    AncestorSide wifeSide(persons.count());
    int stamp = 0;
    for (Tfamily *family : families) {
        const Tindividual *husband = family->husbandREF;
        const Tindividual *wife = family->wifeREF;
        if (!husband || !wife || husband == wife) {
            family->related = relPartnersUnrelated;
            continue;
        }
        ++stamp;
        family->related = partnersMeet(husbandSide, wifeSide, husband, wife, stamp) ? relPartnersRelated
                                                                                   : relPartnersUnrelated;
    }

    persons.ResetTags();
    persons.releaseTags();
}
