#include "kinship/relationship_graph.h"

#include "model/family.h"
#include "model/individual.h"

#include <QHash>

#include <algorithm>
#include <climits>


TrelationshipNode *TrelationshipNodes::getItem(int index) const
{
    return index >= 0 && index < count() ? m_nodes[size_t(index)].get() : nullptr;
}

TrelationshipNode *TrelationshipNodes::add(Tindividual *person)
{
    m_nodes.push_back(std::make_unique<TrelationshipNode>());
    m_nodes.back()->person = person;
    return m_nodes.back().get();
}

void TrelationshipNodes::freeAll()
{
    m_nodes.clear();
}

QString TrelationshipNodes::show() const
{
    QString text;
    for (int i = 0; i < count(); ++i) {
        const TrelationshipNode *node = m_nodes[size_t(i)].get();
        text += QString::number(i);
        if (node->person)
            text += QStringLiteral("  %1 %2 %3").arg(node->person->ID).arg(node->x).arg(node->y);
        else
            text += QStringLiteral("  FAILED");
        text += QLatin1Char('\n');
    }
    return text;
}

namespace {

// Adds to `graph` the persons with a negative mark reachable from its nodes, in list order (the
// list grows while it is walked), and fills every node's parent and offspring lists.
void growGraph(TrelationshipNodes &graph, QHash<const Tindividual *, TrelationshipNode *> &nodeOf)
{
    auto nodeFor = [&](Tindividual *person) -> TrelationshipNode * {
        if (!person)
            return nullptr;
        if (TrelationshipNode *node = nodeOf.value(person))
            return node;
        if (person->tag >= 0)
            return nullptr;
        TrelationshipNode *node = graph.add(person);
        nodeOf.insert(person, node);
        return node;
    };
    for (int i = 0; i < graph.count(); ++i) {
        TrelationshipNode *node = graph.getItem(i);
        Tindividual *person = node->person;
        for (Tindividual *parent : {person->father, person->mother == person->father ? nullptr : person->mother})
            if (TrelationshipNode *p = nodeFor(parent))
                node->parents.append(p);
        for (int f = 0; f < person->FAMSlist.count(); ++f) {
            const Tfamily *family = person->getFAMS(f);
            if (!family)
                continue;
            for (int c = 0; c < family->childCount(); ++c) {
                Tindividual *child = family->getChild(c);
                // A child counts only by blood: an adopted child's parent links name others.
                if (!child || (child->father != person && child->mother != person))
                    continue;
                TrelationshipNode *o = nodeFor(child);
                if (o && !node->offspring.contains(o))
                    node->offspring.append(o);
            }
        }
    }
}

} // namespace

TrelationshipNodes BuildRelationshipGraph(Tindividual *person)
{
    TrelationshipNodes graph;
    if (!person || person->tag >= 0)
        return graph;
    QHash<const Tindividual *, TrelationshipNode *> nodeOf;
    nodeOf.insert(person, graph.add(person));
    growGraph(graph, nodeOf);
    return graph;
}

TrelationshipNodes BuildRelationshipGraph(const QList<Tindividual *> &starts)
{
    TrelationshipNodes graph;
    QHash<const Tindividual *, TrelationshipNode *> nodeOf;
    for (Tindividual *person : starts)
        if (person && !nodeOf.contains(person))
            nodeOf.insert(person, graph.add(person));
    growGraph(graph, nodeOf);
    return graph;
}

void LimitRelationshipNodes(int maxNodes, TrelationshipNodes &graph)
{
    const int n = graph.count();
    if (n <= maxNodes)
        return;
    // Longest line up from a node without offspring, by one topological pass from the bottom: a
    // node is taken up once all its offspring are done, so no line is walked twice. Nodes on an
    // ancestor loop are never taken up and keep lvl 0.
    QHash<const TrelationshipNode *, int> waiting;
    std::vector<TrelationshipNode *> ready;
    for (const auto &node : graph) {
        node->lvl = 0;
        waiting.insert(node.get(), int(node->offspring.size()));
        if (node->offspring.isEmpty()) {
            node->lvl = 1;
            ready.push_back(node.get());
        }
    }
    for (size_t i = 0; i < ready.size(); ++i)
        for (TrelationshipNode *parent : ready[i]->parents) {
            parent->lvl = std::max(parent->lvl, ready[i]->lvl + 1);
            if (--waiting[parent] == 0)
                ready.push_back(parent);
        }
    std::vector<TrelationshipNode *> order;
    order.reserve(size_t(n));
    for (const auto &node : graph)
        order.push_back(node.get());
    // The persons the chart is about (marked `target`) come before all others.
    auto rank = [](const TrelationshipNode *node) { return node->target ? 0 : node->lvl > 0 ? node->lvl : INT_MAX; };
    std::stable_sort(order.begin(), order.end(),
                     [&](const TrelationshipNode *a, const TrelationshipNode *b) { return rank(a) < rank(b); });
    for (int i = 0; i < n; ++i) {
        order[size_t(i)]->group = i;
        order[size_t(i)]->visible = i < maxNodes - 1 || order[size_t(i)]->target;
    }
}
