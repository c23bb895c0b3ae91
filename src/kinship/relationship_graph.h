#pragma once
// A graph of persons joined by parent and child edges, built from the marks of the relationship
// network (relationship_network.h), cut down to a number of nodes and laid out in two dimensions:
// y is the generation height (ancestors higher), x the horizontal position in box widths, so that
// lines of descent of different lengths can be drawn with few crossings.
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Tindividual;

// One person of the graph. The node lists do not own the nodes in them.
struct TrelationshipNode {
    double x = 0;  // horizontal position: 0 = centre, 1 = one box width
    double y = 0;  // generation height: ancestors higher, descendants lower
    double xT = 0; // working value: desired shift or previous x
    int group = 0; // working value: block number, rank in the node limit's order
    int lvl = 0;   // integer generation level
    int GenNr = 0; // junction number; 0 for a chain node (exactly one parent and one child)
    bool target = false;  // a person the chart is about: the node limit keeps it visible
    bool source = false;  // working flag
    bool visible = true;  // drawn and laid out
    Tindividual *person = nullptr;
    QList<TrelationshipNode *> parents;   // nodes of the father and mother present in the graph
    QList<TrelationshipNode *> offspring; // nodes of the children present in the graph
};

// An ordered list that owns its nodes; move-only. Iterating yields the owning pointers.
class TrelationshipNodes {
public:
    TrelationshipNodes() = default;
    TrelationshipNodes(const TrelationshipNodes &) = delete;
    TrelationshipNodes &operator=(const TrelationshipNodes &) = delete;
    TrelationshipNodes(TrelationshipNodes &&other) noexcept = default;
    TrelationshipNodes &operator=(TrelationshipNodes &&other) noexcept = default;
    ~TrelationshipNodes() = default;

    int count() const { return int(m_nodes.size()); }
    qsizetype size() const { return qsizetype(m_nodes.size()); }
    bool isEmpty() const { return m_nodes.empty(); }
    // nullptr outside 0..count()-1.
    TrelationshipNode *getItem(int index) const;
    // Appends a new node for the person and returns it.
    TrelationshipNode *add(Tindividual *person);
    // Frees every node and empties the list.
    void freeAll();
    // One line per node: index, two blanks, person ID, blank, x, blank, y; a node without person
    // gives its index followed by "  FAILED".
    QString show() const;

    using Nodes = std::vector<std::unique_ptr<TrelationshipNode>>;
    Nodes::const_iterator begin() const { return m_nodes.begin(); }
    Nodes::const_iterator end() const { return m_nodes.end(); }

private:
    Nodes m_nodes;
};

// The graph of the person and of every person reachable from it through parent and child links
// whose mark is negative (the network marks); empty when the person's own mark is not negative.
// The person's node comes first. Child edges count a child only when the person is its father or
// mother. Marks are not changed.
TrelationshipNodes BuildRelationshipGraph(Tindividual *person);
// The graph of the start persons (in their order, each once, whatever their marks) and of every
// person with a negative mark reachable from them.
TrelationshipNodes BuildRelationshipGraph(const QList<Tindividual *> &starts);

// With more than `maxNodes` nodes, keeps the first maxNodes - 1 nodes of the order by ascending
// longest path from a node without offspring (`lvl`: 1 for those, else 1 + the largest `lvl` of its
// offspring; ties in list order) visible and hides the rest; nodes marked `target` come first of
// all and are never hidden, even when there are more of them than the limit. `group` holds each node's rank in that
// order. The list order is not changed. Nodes on an ancestor loop get no `lvl` and are hidden last.
void LimitRelationshipNodes(int maxNodes, TrelationshipNodes &graph);

// Lays out the visible nodes (x, y; see TrelationshipNode). Returns false when no layout with every
// parent above its children was found (an ancestor loop, for instance); x and y then are not usable.
bool LayoutRelationshipGraph(TrelationshipNodes &graph);
