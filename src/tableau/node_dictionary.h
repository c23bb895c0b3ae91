#pragma once
// Finds the nodes of a person in constant time. Map k holds the (k+1)-th node of each person, so a
// person who occurs n times in a tableau is in the first n maps.
#include <QHash>

#include <vector>

class Tindividual;
class TtableauNode;

class TnodeDictionary {
public:
    // Forgets every node; the first map gets room for `capacity` persons.
    void initialize(int capacity);
    // Adds the node to the first map that does not hold the person yet; a new map (a tenth of the
    // last capacity, at least 100) when every map holds the person. `node` is never null.
    void Store(const Tindividual *person, TtableauNode *node);
    // The person's first node; false (node nullptr) when the person has none.
    bool Find(const Tindividual *person, TtableauNode *&node);
    // Iterates over a person's nodes: a new person starts at the first node, a repeated call moves
    // on; false (node nullptr) past the last. A call with no person ends the iteration.
    bool Retrieve(const Tindividual *person, TtableauNode *&node);

    int lastCapacity = 0;
    int mapCount() const { return int(refTables.size()); }
    // The capacity asked for when map `k` was made.
    int capacityOf(int k) const { return capacities[size_t(k)]; }

private:
    const Tindividual *lastPerson = nullptr;
    int index = 0;
    std::vector<QHash<const Tindividual *, TtableauNode *>> refTables;
    std::vector<int> capacities;
    void addMap(int capacity);
};
