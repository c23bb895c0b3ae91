/*
 * Keeps a vector of person-to-node hash maps in which a person's n-th stored node sits in map n-1.
 * Store fills the first map still free for the person, Find reads only the first map, and Retrieve
 * walks the maps one per call, using lastPerson and index as a cursor kept between calls.
 */
#include "tableau/node_dictionary.h"

#include <algorithm>

void TnodeDictionary::addMap(int capacity)
{
    refTables.emplace_back();
    refTables.back().reserve(capacity);
    capacities.push_back(capacity);
}

void TnodeDictionary::initialize(int capacity)
{
    refTables.clear();
    capacities.clear();
    lastPerson = nullptr;
    index = 0;
    lastCapacity = capacity;
    addMap(capacity);
}

void TnodeDictionary::Store(const Tindividual *person, TtableauNode *node)
{
    // Store works before any initialize call by making a first map for 100 persons.
    if (refTables.empty())
        initialize(100);
    // One look-up per map: the slot is made when the person is new to the map and filled at once.
    for (auto &map : refTables) {
        // operator[] inserts a null slot for a new person; since stored nodes are never null, a
        // non-null slot means this map is taken.
        TtableauNode *&slot = map[person];
        if (!slot) {
            slot = node;
            return;
        }
    }
    // E.g. a last capacity of 5000 gives 500; 300 gives 100.
    lastCapacity = std::max(lastCapacity / 10, 100);
    addMap(lastCapacity);
    refTables.back().insert(person, node);
}

bool TnodeDictionary::Find(const Tindividual *person, TtableauNode *&node)
{
    // Resets the cursor, so a following Retrieve for the same person starts again at the first
    // node.
    lastPerson = nullptr;
    node = refTables.empty() ? nullptr : refTables.front().value(person, nullptr);
    return node != nullptr;
}

bool TnodeDictionary::Retrieve(const Tindividual *person, TtableauNode *&node)
{
    node = nullptr;
    if (!person) {
        lastPerson = nullptr;
        return false;
    }
    if (person != lastPerson) {
        lastPerson = person;
        index = 0;
    } else {
        ++index;
    }
    if (index >= mapCount())
        return false;
    node = refTables[size_t(index)].value(person, nullptr);
    return node != nullptr;
}
