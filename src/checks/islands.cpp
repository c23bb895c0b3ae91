/*
 * Groups the persons into islands by breadth-first flooding. flood marks the start person and
 * walks a queue that only grows. For each person, visit takes every family the person is a child
 * or partner in, marks the family 1 so it is expanded once, and queues its unmarked husband, wife
 * and children with the island number. numberAll starts a new island at each person still
 * unmarked, in list order.
 */
#include "checks/islands.h"

#include "model/family_list.h"
#include "model/individual_list.h"

#include <vector>

namespace {

void visit(Tfamily *family, qint64 number, std::vector<Tindividual *> &queue)
{
    if (!family || family->tag != 0)
        return;
    family->tag = 1;
    const auto enqueue = [&queue, number](Tindividual *x) {
        if (x && x->tag == 0) {
            x->tag = number;
            queue.push_back(x);
        }
    };
    enqueue(family->husbandREF);
    enqueue(family->wifeREF);
    for (int i = 0; i < family->childCount(); ++i)
        enqueue(family->getChild(i));
}

} // namespace

namespace Islands {

int flood(Tindividual *start, qint64 number)
{
    if (!start || start->tag != 0)
        return 0;
    start->tag = number;
    std::vector<Tindividual *> queue{start};
    // Persons are marked when queued, so each is queued once; the queue only grows.
    for (size_t next = 0; next < queue.size(); ++next) {
        const Tindividual *x = queue[next];
        for (const Tchild *link : x->FAMClist)
            visit(link->familyREF, number, queue);
        for (int i = 0; i < x->FAMSlist.count(); ++i)
            visit(x->getFAMS(i), number, queue);
    }
    return int(queue.size());
}

void numberAll(const TindividualList &persons, TislandList &islands)
{
    for (Tindividual *person : persons) {
        if (person->tag != 0)
            continue;
        auto *island = new Tisland;
        // Numbered before add, so the first island is 1 and no island gets the 0 that marks a
        // person as not yet reached.
        island->number = islands.count() + 1;
        island->inhabitant = person;
        island->population = flood(person, island->number);
        islands.add(island);
    }
}

} // namespace Islands
