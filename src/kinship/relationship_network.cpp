#include "kinship/relationship_network.h"

#include "model/family.h"
#include "model/individual.h"

#include <QHash>

#include <vector>

namespace {

// The children of `person` by blood: children of its families whose father or mother it is (a
// child adopted into the family, whose parent links name someone else, is left out).
template <typename Visit>
void forBloodChildren(const Tindividual *person, Visit visit)
{
    for (int f = 0; f < person->FAMSlist.count(); ++f) {
        const Tfamily *family = person->getFAMS(f);
        if (!family)
            continue;
        for (int c = 0; c < family->childCount(); ++c) {
            Tindividual *child = family->getChild(c);
            if (child && (child->father == person || child->mother == person))
                visit(child);
        }
    }
}

// What the walks know of a person they reached.
struct Reach {
    int first = 0;       // number (from 1) of the first walk that reached the person
    int lastWalk = 0;    // number of the last walk that reached it, so no walk enters it twice
    bool start = false;  // one of the start persons
    bool member = false; // in the network (a common ancestor or a person on a connecting line)
};

// The working state of one network computation, kept apart from the persons' tags.
class Network {
public:
    Reach &at(Tindividual *person)
    {
        auto it = m_reach.find(person);
        if (it == m_reach.end())
            it = m_reach.insert(person, Reach{});
        return *it;
    }
    bool walked(Tindividual *person) const
    {
        auto it = m_reach.constFind(person);
        return it != m_reach.constEnd() && it->first != 0;
    }

    // Walks up from `from` breadth first, so that every ancestor is reached first along its
    // shortest line and the limit cuts no line that a longer one happened to reach first. An
    // ancestor reached by an earlier walk is a meeting point: `meet` is called once per walk for it.
    // The walk does not pass a start person (its own walk covers its ancestors); `onStart` is told.
    template <typename Meet, typename OnStart>
    void walkUp(Tindividual *from, int walk, int limit, Meet meet, OnStart onStart)
    {
        std::vector<Tindividual *> level{from}, next;
        at(from).lastWalk = walk;
        if (at(from).first == 0)
            at(from).first = walk;
        for (int depth = 1; depth <= limit && !level.empty(); ++depth) {
            next.clear();
            for (Tindividual *person : level)
                for (Tindividual *parent : {person->father, person->mother}) {
                    if (!parent)
                        continue;
                    Reach &r = at(parent);
                    if (r.lastWalk == walk)
                        continue;
                    r.lastWalk = walk;
                    if (r.start) {
                        onStart(parent);
                        continue;
                    }
                    if (r.first == 0)
                        r.first = walk;
                    else
                        meet(parent, r);
                    next.push_back(parent);
                }
            level.swap(next);
        }
    }

    // From each of `tops` down through walked persons: every walked child is on a line that leads
    // to a start person (it was reached from one); it joins the network with -1 and is followed
    // further. Start persons met this way are connected (-2). Returns the persons added.
    std::vector<Tindividual *> connectDown(const std::vector<Tindividual *> &tops)
    {
        std::vector<Tindividual *> added, queue(tops.begin(), tops.end());
        for (size_t i = 0; i < queue.size(); ++i)
            forBloodChildren(queue[i], [&](Tindividual *child) {
                if (!walked(child))
                    return;
                Reach &r = at(child);
                if (r.start) {
                    child->tag = -2;
                    return;
                }
                if (r.member)
                    return;
                r.member = true;
                child->tag = -1;
                added.push_back(child);
                queue.push_back(child);
            });
        return added;
    }

    // Sets the tags of every person reached back to 0 (before the network's marks are written).
    void clearTags()
    {
        for (auto it = m_reach.keyBegin(); it != m_reach.keyEnd(); ++it)
            (*it)->tag = 0;
    }

private:
    QHash<Tindividual *, Reach> m_reach;
};

struct NetworkResult {
    int size = 0;
    bool connected = false; // a common ancestor was found, or a start person above another
};

NetworkResult buildNetwork(int generationLimit, const QList<Tindividual *> &persons)
{
    Network net;
    std::vector<Tindividual *> starts;
    for (Tindividual *person : persons)
        if (person && !net.at(person).start) {
            net.at(person).start = true;
            starts.push_back(person);
        }
    if (starts.size() < 2 || generationLimit < 2) {
        net.clearTags();
        return {};
    }

    // Every ancestor within the limit of two different start persons is a common ancestor; all of
    // them are found, not only the nearest, since each walk goes on above a meeting point.
    std::vector<Tindividual *> tops; // common ancestors and start persons above another, in order found
    int walk = 0;
    for (Tindividual *start : starts) {
        ++walk;
        net.walkUp(
            start, walk, generationLimit,
            [&](Tindividual *ancestor, Reach &r) {
                if (!r.member) {
                    r.member = true;
                    tops.push_back(ancestor);
                }
            },
            [&](Tindividual *other) {
                Reach &r = net.at(other);
                if (!r.member) {
                    r.member = true;
                    tops.push_back(other);
                }
            });
    }

    net.clearTags();
    for (Tindividual *start : starts)
        start->tag = -1;
    if (tops.empty())
        return {int(starts.size()), false};
    for (Tindividual *top : tops)
        top->tag = -2;
    const std::vector<Tindividual *> lines = net.connectDown(tops);

    // Start persons that no line reached are not part of the network.
    int size = int(lines.size());
    for (Tindividual *top : tops)
        if (!net.at(top).start)
            ++size;
    for (Tindividual *start : starts) {
        if (start->tag == -1)
            start->tag = 0;
        else
            ++size;
    }
    return {size, true};
}

} // namespace

int RelationshipNetwork(int generationLimit, const QList<Tindividual *> &persons)
{
    return buildNetwork(generationLimit, persons).size;
}

int IntermarriageBuilder(int generationLimit, Tindividual *person)
{
    if (!person)
        return 0;
    int size = 1;
    if (person->father && person->mother && person->father != person->mother) {
        const NetworkResult result = buildNetwork(generationLimit, {person->father, person->mother});
        if (result.connected) {
            size = result.size;
        } else {
            person->father->tag = 0;
            person->mother->tag = 0;
        }
    }
    person->tag = -1;
    return size;
}

int PedigreeLossBuilder(int generationLimit, Tindividual *person)
{
    if (!person)
        return 0;
    // Breadth first: every ancestor is taken up at its shortest line and walked on from once; each
    // further line that reaches it makes it a repeated ancestor, and the walk ends there (its
    // ancestors were walked when it was first reached).
    Network net;
    net.at(person).start = true;
    net.at(person).first = 1;
    std::vector<Tindividual *> repeated, level{person}, next;
    for (int depth = 1; depth <= generationLimit && !level.empty(); ++depth) {
        next.clear();
        for (Tindividual *child : level)
            for (Tindividual *parent : {child->father, child->mother == child->father ? nullptr : child->mother}) {
                if (!parent)
                    continue;
                Reach &r = net.at(parent);
                if (r.start)
                    continue;
                if (r.first == 0) {
                    r.first = 1;
                    next.push_back(parent);
                } else if (!r.member) {
                    r.member = true;
                    repeated.push_back(parent);
                }
            }
        level.swap(next);
    }
    net.clearTags();
    for (Tindividual *ancestor : repeated)
        ancestor->tag = -2;
    net.connectDown(repeated);
    person->tag = -1;
    return int(repeated.size());
}
