/*
 * Splits the persons into islands of connected persons, finds for each island the most alike
 * person on another island, and lists the islands largest first, with a merge proposal where one
 * holds. Island numbers live in the persons' tags. MarkClaim reserves those tags for the run,
 * NameOrder uses them to sort by name and island, and byNumber maps a tag back to its island.
 * findDoubles must fill each island's highSim and doublePerson before listIslands reads them.
 */
#include "checks/loose_ends.h"

#include "checks/check_report.h"
#include "checks/error_list.h"
#include "checks/error_page_links.h"
#include "checks/island_pairs.h"
#include "checks/islands.h"
#include "checks/similarity.h"

#include "checks/check_context.h"
#include "foundation/html_escape.h"

#include <vector>

namespace {

// Rows from this index of the size-sorted list on are folded into one closing row, unless the
// island carries a proposal.
constexpr int listedIslands = 101;

// The person and family marks for the duration of the check, cleared on both ends.
class MarkClaim {
public:
    // Claims the tags before clearing them; the destructor clears before releasing, so the next
    // claimer also starts from zero, early returns included.
    explicit MarkClaim(const CheckContext &p) : m_p(p)
    {
        m_p.model.persons.claimTags(QStringLiteral("LooseEnds"));
        m_p.model.families.claimTags(QStringLiteral("LooseEnds"));
        m_p.model.persons.ResetTags();
        m_p.model.families.ResetTags();
    }
    ~MarkClaim()
    {
        m_p.model.persons.ResetTags();
        m_p.model.families.ResetTags();
        m_p.model.persons.releaseTags();
        m_p.model.families.releaseTags();
    }
    MarkClaim(const MarkClaim &) = delete;
    MarkClaim &operator=(const MarkClaim &) = delete;

private:
    const CheckContext &m_p;
};

// The persons in order of name and island for the duration of the search; the list goes back to
// the order of identifiers when it was in it before.
class NameOrder {
public:
    explicit NameOrder(TindividualList &persons) : m_persons(persons), m_before(persons.sortOrder)
    {
        m_persons.sortOrder = soUnknown; // the marks are new: sort even when the order says name and mark
        m_persons.SortNAMEandTAGwise();
    }
    // Any earlier order other than identifiers is only released, not restored.
    ~NameOrder()
    {
        m_persons.releaseOrder();
        if (m_before == soID) {
            m_persons.SortIDwise();
            m_persons.releaseOrder();
        }
    }
    NameOrder(const NameOrder &) = delete;
    NameOrder &operator=(const NameOrder &) = delete;

private:
    TindividualList &m_persons;
    Tsortorder m_before;
};

// Only ASCII letters count, so a surname written wholly in other scripts is skipped by the search.
bool hasLatinLetter(const QString &text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            return true;
    }
    return false;
}

// Persons of different islands with alike names and life dates: the best pair of each island.
void findDoubles(const CheckContext &p, const std::vector<Tisland *> &byNumber)
{
    NameOrder order(p.model.persons);
    const std::vector<Tindividual *> list(p.model.persons.begin(), p.model.persons.end());
    const size_t n = list.size();
    size_t i = 1;
    // Persons are in name then island order, so alike names on different islands meet where one
    // island's run ends. A window spans the earlier island's alike persons before i and every
    // alike person after it, and the loop resumes after the window. Example: A and B on island 2,
    // then C on island 3, all alike: at i = 2, low falls to 0 and high rises to 3, comparing A, B
    // and C.
    while (i < n) {
        p.shell.stopIfInterrupted();
        Tindividual *x = list[i];
        const Tindividual *previous = list[i - 1];
        if (x->tag == previous->tag || !hasLatinLetter(x->name.surname) || Similarity::names(*x, *previous) < 50) {
            ++i;
            continue;
        }
        size_t low = i - 1;
        while (low > 0 && list[low - 1]->tag == previous->tag && Similarity::names(*list[low - 1], *x) > 50)
            --low;
        size_t high = i + 1;
        while (high < n && Similarity::names(*list[high], *x) > 50)
            ++high;
        IslandPairs::compare(std::vector<Tindividual *>(list.begin() + qsizetype(low), list.begin() + qsizetype(high)),
                             byNumber);
        i = high;
    }
    // IslandPairs' rough score is rechecked with the full similarity; a score under 50 on either
    // pass clears highSim. One memo serves every island, and slot 0 is the null placeholder.
    Similarity::AncestryMemo memo;
    for (size_t k = 1; k < byNumber.size(); ++k) {
        p.shell.stopIfInterrupted();
        Tisland &island = *byNumber[k];
        if (island.highSim >= 50) {
            const int s = Similarity::full(*island.inhabitant, *island.doublePerson, memo);
            island.highSim = s >= 50 ? s : 0;
        } else {
            island.highSim = 0;
        }
    }
}

QString suggestion(const CheckContext &p, const Tisland &island, const std::vector<Tisland *> &byNumber)
{
    // Proposals need a score above 60.
    if (island.highSim <= 60 || !island.doublePerson)
        return QString();
    const Tisland &other = *byNumber[size_t(island.doublePerson->tag)];
    // Only the smaller island proposes, the lower number winning on equal size, so two islands
    // naming each other give one proposal.
    if (island.population > other.population || (island.population == other.population && island.number > other.number))
        return QString();
    return QLatin1String("<A HREF=\"")
        + HtmlEscape::text(ErrorPageLinks::instructionsLink(island.inhabitant->ID, island.doublePerson->ID))
        + QLatin1String("\">") + p.uiText(QStringLiteral("equal?"))
        + QLatin1String(" : </A>");
}

void listIslands(const CheckContext &p, const TislandList &islands, const std::vector<Tisland *> &byNumber, TerrorList &rows,
                 QList<DuplicateSuggestion> *suggestions)
{
    int otherPersons = 0, otherGroups = 0;
    for (int k = 0; k < islands.count(); ++k) {
        const Tisland &island = *islands.getItem(k);
        // The largest island, first after the sort, never proposes.
        const QString proposal = k > 0 ? suggestion(p, island, byNumber) : QString();
        if (suggestions && !proposal.isEmpty())
            suggestions->append({island.inhabitant->ID, island.doublePerson->ID, island.highSim});
        if (k >= listedIslands && proposal.isEmpty()) {
            otherPersons += island.population;
            ++otherGroups;
            continue;
        }
        QStringList columns{QString(), CheckHtml::personCell(*island.inhabitant, p.model.gedcom),
                            TUI::Format1(p.uiText(island.population == 1 ? QStringLiteral("groupSizeOne")
                                                                         : QStringLiteral("groupSize")),
                                         island.population)};
        if (!proposal.isEmpty())
            columns << proposal << CheckHtml::personCell(*island.doublePerson, p.model.gedcom);
        rows.addRow(columns);
    }
    if (otherGroups > 0)
        rows.addRow({p.uiText(QStringLiteral("IslandsMore")),
                     TUI::Format1(p.uiText(QStringLiteral("IslandsMorePersons")), otherPersons),
                     TUI::Format1(p.uiText(QStringLiteral("islandsMoreGroups")), otherGroups)});
}

} // namespace

namespace LooseEnds {

int run(const CheckContext &p, TcheckReport &report, QList<DuplicateSuggestion> *suggestions)
{
    if (!p.globals.checkLooseEnds)
        return 0;
    p.shell.ShowStatus(TUI::Format1(p.uiText(QStringLiteral("VerifyGedcom")), QStringLiteral("LOOSE ENDS")));
    MarkClaim claim(p);
    TislandList islands;
    Islands::numberAll(p.model.persons, islands);
    if (islands.count() < 2)
        return islands.count();
    // Slot 0 is null so that an island's number, as held in its persons' tags, indexes it
    // directly.
    std::vector<Tisland *> byNumber{nullptr}; // by island number, from 1
    for (Tisland *island : islands)
        byNumber.push_back(island);
    // findDoubles does not depend on the list's order, but it must run before the listing, which
    // reads its results.
    findDoubles(p, byNumber);
    islands.sort([](const Tisland *a, const Tisland *b) { return a->population > b->population; });
    TerrorList rows(report.folder());
    listIslands(p, islands, byNumber, rows, suggestions);
    report.flush(false, rows, 10, p.uiText(QStringLiteral("GedcomHasUnconnectedParts")));
    return islands.count();
}

} // namespace LooseEnds
