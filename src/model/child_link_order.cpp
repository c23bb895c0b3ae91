#include "model/child_link_order.h"

#include "model/child.h"
#include "model/family.h"
#include "model/individual.h"

#include <functional>
#include <queue>

namespace ChildLinkOrder {

namespace {

struct LinkFacts {
    const Tindividual *husband = nullptr, *wife = nullptr;
    int husbandPosition = -1, wifePosition = -1; // the family's place in that partner's FAMS list
};

LinkFacts factsOf(const Tchild *link)
{
    LinkFacts f;
    const Tfamily *family = link->familyREF;
    if (!family)
        return f;
    f.husband = family->husbandREF;
    f.wife = family->wifeREF;
    if (f.husband)
        f.husbandPosition = f.husband->FAMSlist.indexOfObject(family);
    if (f.wife)
        f.wifePosition = f.wife->FAMSlist.indexOfObject(family);
    return f;
}

// Negative when `a` goes before `b`, positive when after, 0 when the pair is free. A shared husband
// decides alone, even when his list lacks one of the families; only otherwise can a shared wife.
int compare(const LinkFacts &a, const LinkFacts &b)
{
    if (a.husband && a.husband == b.husband)
        return a.husbandPosition < 0 || b.husbandPosition < 0 ? 0 : a.husbandPosition - b.husbandPosition;
    if (a.wife && a.wife == b.wife)
        return a.wifePosition < 0 || b.wifePosition < 0 ? 0 : a.wifePosition - b.wifePosition;
    return 0;
}

} // namespace

std::vector<Tchild *> byPartners(const std::vector<Tchild *> &links)
{
    const size_t n = links.size();
    std::vector<LinkFacts> facts;
    facts.reserve(n);
    for (const Tchild *link : links)
        facts.push_back(factsOf(link));

    // The pair rules as edges "i before j". Only pairs that share a partner can have one, and a person
    // is the child of a handful of families, so comparing the pairs is cheap.
    std::vector<std::vector<size_t>> after(n);
    std::vector<int> waitingFor(n, 0);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const int c = compare(facts[i], facts[j]);
            if (c == 0)
                continue;
            const size_t first = c < 0 ? i : j, second = c < 0 ? j : i;
            after[first].push_back(second);
            ++waitingFor[second];
        }
    }

    // Of the links whose predecessors are all placed, the earliest in the list goes next, so free links
    // keep their places.
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> ready;
    for (size_t i = 0; i < n; ++i)
        if (waitingFor[i] == 0)
            ready.push(i);
    std::vector<bool> placed(n, false);
    std::vector<Tchild *> order;
    order.reserve(n);
    size_t earliestUnplaced = 0;
    while (order.size() < n) {
        size_t next;
        if (!ready.empty()) {
            next = ready.top();
            ready.pop();
            if (placed[next])
                continue;
        } else {
            // Contradicting rules: the earliest link not yet placed breaks the circle.
            while (placed[earliestUnplaced])
                ++earliestUnplaced;
            next = earliestUnplaced;
        }
        placed[next] = true;
        order.push_back(links[next]);
        for (size_t later : after[next])
            if (--waitingFor[later] == 0 && !placed[later])
                ready.push(later);
    }
    return order;
}

} // namespace ChildLinkOrder
