/*
 * Keeps an ordered, duplicate-free list of target persons and draws how they are related, in the
 * intermarriage chart's manner. The list is stored as comma-separated identifiers in its own
 * settings section. Identifiers read while no persons are loaded wait in m_pendingIDs until
 * resolvePendingTargets can look them up. Every change to the list goes through changed, which
 * runs onTargetsChanged when it is set. constructTableau needs at least two targets; it builds the
 * relationship graph while a MarkedPersons object for the persons exists, then hands the graph to
 * chartFromGraph with the targets as sources.
 */
#include "charts/relationship_tableau.h"

#include "kinship/relationship_graph.h"
#include "kinship/relationship_network.h"

#include "foundation/string_list.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "settings/parameter_source.h"

#include <QHash>

TrelationshipTableau::TrelationshipTableau(const TextMetrics &metrics)
    : TintermarriageTableau(QStringLiteral("TrelationshipTableau"), QStringLiteral("relationshipTableau"), QString(),
                            nullptr, metrics)
{
}

void TrelationshipTableau::assignLabels()
{
    TintermarriageTableau::assignLabels();
    // The chart has no text label of its own.
    fTextual->enabled = false;
}

QString TrelationshipTableau::targetSection() const { return QStringLiteral("relationship:") + typeName(); }

QStringList TrelationshipTableau::sectionNames() const
{
    return TintermarriageTableau::sectionNames() << targetSection();
}

void TrelationshipTableau::loadSettings(const TparameterSource &source)
{
    TintermarriageTableau::loadSettings(source);
    // Old targets and waiting identifiers are dropped first, so a source without the section
    // leaves the chart with no targets.
    m_targets.clear();
    m_pendingIDs.clear();
    if (const StringList *section = source.findSection(targetSection()))
        m_pendingIDs = section->value(QStringLiteral("relationships"));
    // With persons loaded the identifiers become targets at once; otherwise they wait for the next
    // build or load.
    resolvePendingTargets();
    changed();
}

void TrelationshipTableau::resolvePendingTargets()
{
    // Read before any GEDCOM, the identifiers wait for the persons (and are written back as
    // they were meanwhile).
    if (m_pendingIDs.isEmpty() || !m_context.persons || m_context.persons->count() == 0)
        return;
    // Each identifier is trimmed before lookup; addTarget skips null results and repeats, so an
    // identifier listed twice yields one target.
    StringList ids;
    ids.setCommaText(m_pendingIDs);
    m_pendingIDs.clear();
    // Persons of another GEDCOM (or no longer in this one) are dropped without a word.
    for (int i = 0; i < ids.count(); ++i)
        addTarget(m_context.persons->Retrieve(ids.at(i).trimmed()));
}

void TrelationshipTableau::saveSettings(TparameterSource &destination)
{
    TintermarriageTableau::saveSettings(destination);
    StringList list;
    for (const Tindividual *person : m_targets)
        list.add(person->ID);
    // While unresolved identifiers wait and no target exists, they are written back as read; when
    // both are empty, no section is written.
    const QString ids = m_targets.isEmpty() ? m_pendingIDs : list.commaText();
    if (ids.isEmpty())
        return;
    StringList &section = destination.appendSection(targetSection());
    section.add(QStringLiteral("relationships=") + ids);
    section.add(QString());
}

void TrelationshipTableau::clearReferences()
{
    TintermarriageTableau::clearReferences();
    m_targets.clear();
    changed();
}

bool TrelationshipTableau::addTarget(Tindividual *person)
{
    if (!person || m_targets.contains(person))
        return false;
    m_targets << person;
    changed();
    return true;
}

bool TrelationshipTableau::insertTargetSorted(Tindividual *person)
{
    if (!person || m_targets.contains(person))
        return false;
    const QString key = person->name.sortName();
    // A linear scan; with <= 0, a person whose sort name equals existing ones goes after them.
    // Example: with sort names A, B, B, a new B lands at index 3.
    qsizetype at = 0;
    while (at < m_targets.size() && QString::localeAwareCompare(m_targets[at]->name.sortName(), key) <= 0)
        ++at;
    m_targets.insert(at, person);
    changed();
    return true;
}

void TrelationshipTableau::removeTarget(int index)
{
    if (index < 0 || index >= m_targets.size())
        return;
    m_targets.removeAt(index);
    changed();
}

void TrelationshipTableau::setTargets(const QList<Tindividual *> &persons)
{
    m_targets.clear();
    for (Tindividual *person : persons)
        if (person && !m_targets.contains(person))
            m_targets << person;
    changed();
}

void TrelationshipTableau::changed()
{
    if (onTargetsChanged)
        onTargetsChanged();
}

void TrelationshipTableau::constructTableau()
{
    fFrameSetup = fsIntegrate;
    resolvePendingTargets();
    // With fewer than two targets there is no relation to draw, so nothing is built.
    if (m_targets.size() < 2)
        return;
    QList<const Tindividual *> sources(m_targets.begin(), m_targets.end());
    TrelationshipNodes graph;
    {
        MarkedPersons marks(m_context.persons);
        RelationshipNetwork(generationLimit(), m_targets);
        graph = BuildRelationshipGraph(m_targets);
    }
    // The targets come first in the graph; the node limit never hides them.
    for (const auto &node : graph)
        node->target = sources.contains(node->person);
    if (!chartFromGraph(graph, QString(), QStringLiteral("RelationshipFailed"), QString(), sources))
        return;
    // A person may have more than one node; each node of a target is marked as a target and loses
    // dualTrace.
    for (TtableauNode *node : Nodes) {
        if (sources.contains(node->reference)) {
            node->target = true;
            node->dualTrace = false;
        }
    }
}

QList<const TtableauNode *> TrelationshipTableau::bottomNodes() const
{
    // QHash::insert replaces an existing entry, so a target with several nodes maps to the last
    // one in Nodes.
    QHash<const Tindividual *, const TtableauNode *> nodeOf;
    for (const TtableauNode *node : Nodes)
        if (node->target)
            nodeOf.insert(node->reference, node);
    QList<const TtableauNode *> nodes;
    // A target without a node is left out of the list.
    for (const Tindividual *person : m_targets)
        if (const TtableauNode *node = nodeOf.value(person))
            nodes << node;
    return nodes;
}
