#include "charts/intermarriage_tableau.h"

#include "kinship/relationship_graph.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "settings/parameter_source.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

namespace {
const QString crlf = QStringLiteral("\r\n");
const Colors::Color red = Colors::rgb(255, 0, 0);
// Ancestor numbers double with every generation: beyond this the numbering stops.
constexpr int deepestNumbered = 30;

// The ID cell of a matrix row or of its closing row.
QString idCell(const TtableauNode *node)
{
    const QString id = node->reference ? HtmlEscape::text(node->reference->ID) : QString();
    return QStringLiteral("<td><font color=maroon><b>") + id + QStringLiteral("</b></font></td>");
}
} // namespace

TintermarriageTableau::TintermarriageTableau(const TextMetrics &metrics)
    : TintermarriageTableau(QStringLiteral("TintermarriageTableau"), QStringLiteral("intermarriageTableau"),
                            QStringLiteral("RelatedParentsOf"), IntermarriageBuilder, metrics)
{
}

TintermarriageTableau::TintermarriageTableau(QString typeName, QString captionKey, QString titleKey,
                                             TbuilderProc builder, const TextMetrics &metrics)
    : TpedigreeTableau(std::move(typeName), std::move(captionKey), metrics), m_titleKey(std::move(titleKey)),
      m_builder(builder)
{
    // The person texts go into the boxes' tooltips: these charts have no text page of their own
    // (their text file is the kinship page).
    fFrameSetup = fsIntegrate;
}

QString TintermarriageTableau::DefaultTitle() const
{
    if (!m_focus || m_titleKey.isEmpty())
        return QString();
    return TUI::Format1(uiText(m_titleKey), TtableauArea::DefaultTitle());
}

void TintermarriageTableau::assignLabels()
{
    TpedigreeTableau::assignLabels();
    fOutline->enabled = false;
    fStart->enabled = false;
}

void TintermarriageTableau::loadSettings(const TparameterSource &source)
{
    TpedigreeTableau::loadSettings(source);
    // The chart always integrates the texts; the project's choice is written back as it was.
    m_storedFrameSetup = fFrameSetup;
    fFrameSetup = fsIntegrate;
}

void TintermarriageTableau::saveSettings(TparameterSource &destination)
{
    fFrameSetup = m_storedFrameSetup;
    TpedigreeTableau::saveSettings(destination);
    fFrameSetup = fsIntegrate;
}

int TintermarriageTableau::generationLimit() const
{
    return NrOfGenerations > 0 ? NrOfGenerations : INT_MAX;
}

TintermarriageTableau::MarkedPersons::MarkedPersons(TindividualList *persons) : m_persons(persons)
{
    if (!m_persons)
        return;
    m_persons->claimTags(QStringLiteral("RelationshipNetwork"));
    m_persons->ResetTags();
}

TintermarriageTableau::MarkedPersons::~MarkedPersons()
{
    if (m_persons)
        m_persons->releaseTags();
}

void TintermarriageTableau::constructTableau()
{
    fFrameSetup = fsIntegrate;
    if (!m_focus || !m_builder)
        return;
    // The network marks live in the persons' tags while the graph is made of them.
    TrelationshipNodes graph;
    {
        MarkedPersons marks(m_context.persons);
        m_builder(generationLimit(), m_focus);
        graph = BuildRelationshipGraph(m_focus);
    }
    const QString failInsert = QStringLiteral("<font color=maroon>(") + HtmlEscape::text(m_focus->ID) +
                               QStringLiteral(") ") + HtmlEscape::text(TtableauArea::DefaultTitle()) +
                               QStringLiteral("</font>");
    QList<const Tindividual *> sources;
    if (m_focus->father)
        sources << m_focus->father;
    if (m_focus->mother)
        sources << m_focus->mother;
    if (!chartFromGraph(graph, QStringLiteral("LimitGenemixTree"), QStringLiteral("GenemixFailed"), failInsert, sources))
        return;
    if (Nodes.isEmpty())
        return;
    TtableauNode *proband = Nodes.at(0);
    proband->target = true;
    proband->dualTrace = false;
    // The parents were the sources of the lines: they keep the mark only when the line of the
    // other parent reached them (a father who is an ancestor of the mother).
    for (TtableauNode *leaf : proband->Leaves)
        leaf->dualTrace = leaf->border == red;
}

bool TintermarriageTableau::chartFromGraph(TrelationshipNodes &graph, const QString &limitKey, const QString &failKey,
                                           const QString &failInsert, const QList<const Tindividual *> &sources)
{
    const int count = int(graph.size());
    if (count > maxConnectingNodes) {
        if (!limitKey.isEmpty())
            buildMessage = TUI::Format1(uiText(limitKey), qint64(count));
        LimitRelationshipNodes(maxConnectingNodes, graph);
    }
    if (!LayoutRelationshipGraph(graph)) {
        buildError = true;
        buildMessage = TUI::Format1(uiText(failKey), failInsert);
        return false;
    }
    QHash<const TrelationshipNode *, TtableauNode *> nodeOf;
    nodeOf.reserve(count);
    for (const auto &g : graph) {
        Tindividual *person = g->person;
        TtableauNode *node =
            newNode(float(g->x), float(-g->y), sexColor(person->sex), boxName(person), nullptr, person);
        node->suppress = suppressed(person);
        node->visible = g->visible;
        nodeOf.insert(g.get(), node);
    }
    for (const auto &g : graph) {
        TtableauNode *node = nodeOf.value(g.get());
        for (const TrelationshipNode *parent : g->parents) {
            TtableauNode *leaf = nodeOf.value(parent);
            if (!leaf || node->Leaves.indexOf(leaf) >= 0)
                continue;
            node->Leaves.add(leaf);
            if (!leaf->Stem)
                leaf->Stem = node;
        }
    }
    if (Nodes.isEmpty())
        return true;
    numberFrom(Nodes.at(0));
    for (TtableauNode *node : Nodes)
        if (sources.contains(node->reference))
            node->dualTrace = true;
    findMeetingPoints();
    placeAndScale();
    return true;
}

void TintermarriageTableau::numberFrom(TtableauNode *first)
{
    // Breadth first: every node is numbered along a shortest path from the first, in one pass.
    for (TtableauNode *node : Nodes) {
        node->GenNr = 0;
        node->Pnr = 0;
    }
    first->GenNr = 1;
    first->Pnr = 1;
    std::deque<TtableauNode *> queue{first};
    while (!queue.empty()) {
        TtableauNode *node = queue.front();
        queue.pop_front();
        if (node->GenNr >= deepestNumbered)
            continue;
        for (TtableauNode *leaf : node->Leaves) {
            if (leaf->GenNr != 0)
                continue;
            leaf->GenNr = node->GenNr + 1;
            leaf->Pnr = 2 * node->Pnr + (leaf->reference && leaf->reference->sex == u'M' ? 0 : 1);
            queue.push_back(leaf);
        }
    }
}

void TintermarriageTableau::findMeetingPoints()
{
    // Each pass floods the ancestors of every marked node that no flood reached yet with that
    // node's number; a node reached by a second, different flood is a new meeting point, which
    // floods on its own in the next pass. Marked nodes are never entered.
    bool found = true;
    std::vector<TtableauNode *> stack;
    while (found) {
        found = false;
        for (TtableauNode *node : Nodes)
            node->tag = 0;
        for (int i = 0; i < Nodes.count(); ++i) {
            TtableauNode *source = Nodes.at(i);
            if (!source->dualTrace || source->tag != 0)
                continue;
            const int number = i + 1;
            stack.assign(1, source);
            while (!stack.empty()) {
                TtableauNode *node = stack.back();
                stack.pop_back();
                for (TtableauNode *leaf : node->Leaves) {
                    // A marked node is never entered; reached from below, its line is joined
                    // there by another (a father who is an ancestor of the mother).
                    if (leaf->dualTrace)
                        leaf->border = red;
                    if (leaf->dualTrace || leaf->tag == number)
                        continue;
                    if (leaf->tag == 0) {
                        leaf->tag = number;
                        stack.push_back(leaf);
                    } else {
                        leaf->dualTrace = true;
                        leaf->border = red;
                        found = true;
                    }
                }
            }
        }
    }
    for (TtableauNode *node : Nodes)
        node->tag = 0;
}

void TintermarriageTableau::placeAndScale()
{
    if (Nodes.isEmpty())
        return;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const TtableauNode *node : Nodes) {
        if (!node->visible)
            continue;
        if (first) {
            minX = maxX = node->xx;
            minY = maxY = node->yy;
            first = false;
        }
        minX = std::min(minX, node->xx);
        maxX = std::max(maxX, node->xx);
        minY = std::min(minY, node->yy);
        maxY = std::max(maxY, node->yy);
    }
    for (TtableauNode *node : Nodes) {
        node->xx -= minX;
        node->yy -= minY;
    }
    // Straight lines from each box to its parents' boxes; a box whose parents are all cut off by
    // the node limit gets a dotted stub upwards, showing that its line goes on.
    for (TtableauNode *node : Nodes) {
        if (!node->visible)
            continue;
        bool parentShown = false;
        for (TtableauNode *leaf : node->Leaves) {
            if (!leaf->visible)
                continue;
            parentShown = true;
            newLine(node->xx, node->yy, leaf->xx, leaf->yy)->connectType = ctFreeLine;
        }
        if (!parentShown && !node->Leaves.isEmpty()) {
            TdrawConnection *stub = newLine(node->xx, node->yy, node->xx, node->yy - 1);
            stub->connectType = ctFreeLine;
            stub->style = psDot;
        }
    }
    scaleTree({maxX - minX, maxY - minY});
}

QList<const TtableauNode *> TintermarriageTableau::bottomNodes() const
{
    QSet<const TtableauNode *> parents;
    for (const TtableauNode *node : Nodes)
        for (const TtableauNode *leaf : node->Leaves)
            parents.insert(leaf);
    QList<const TtableauNode *> bottom;
    for (const TtableauNode *node : Nodes)
        if (!parents.contains(node))
            bottom << node;
    return bottom;
}

namespace {
// r(a, b) with one table of the pairs met: a chain of cousin marriages reaches the same pair along
// ever more paths, which a plain recursion walks again and again. The lower of two nodes is the one
// with more generations of parents above it among the chart's nodes, hidden ones included (their
// places on the drawing say nothing: the node limit leaves them unplaced).
class Coefficients {
public:
    double of(const TtableauNode *a, const TtableauNode *b)
    {
        if (a == b)
            return 1;
        if (depth(b) > depth(a))
            std::swap(a, b);
        const auto key = std::make_pair(a, b);
        if (auto it = m_known.find(key); it != m_known.end())
            return it->second;
        m_known[key] = 0; // a pair met again on its own way down (only in a file with loops)
        double sum = 0;
        for (const TtableauNode *parent : a->Leaves)
            sum += 0.5 * of(parent, b);
        m_known[key] = sum;
        return sum;
    }

private:
    // The longest line of parents above the node (0 without any), remembered per node.
    int depth(const TtableauNode *node)
    {
        if (auto it = m_depth.find(node); it != m_depth.end())
            return it->second;
        m_depth[node] = 0; // a node met again on its own way up (only in a file with loops)
        int deepest = 0;
        for (const TtableauNode *parent : node->Leaves)
            deepest = std::max(deepest, depth(parent) + 1);
        m_depth[node] = deepest;
        return deepest;
    }

    std::map<std::pair<const TtableauNode *, const TtableauNode *>, double> m_known;
    std::unordered_map<const TtableauNode *, int> m_depth;
};
} // namespace

double TintermarriageTableau::relationship(const TtableauNode *a, const TtableauNode *b)
{
    return Coefficients().of(a, b);
}

QString TintermarriageTableau::percentage(double share)
{
    return QLocale().toString(100 * share, 'f', 2) + u'%';
}

QString TintermarriageTableau::nameOf(const TtableauNode &node) const
{
    if (!node.reference)
        return QString();
    // The statement is published on the kinship page: a hidden person is named by the stand-in.
    if (!m_rulesRead)
        readRules();
    if (!Privacy::publishedName(suppressed(node.reference), m_privacy))
        return HtmlEscape::text(Privacy::suppressedNamePhrase(*node.reference, m_privacy));
    return HtmlEscape::text(node.reference->GeneralName());
}

QString TintermarriageTableau::wrapped(const QString &text)
{
    return QStringLiteral("<table><tr><td>") + text + QStringLiteral("</td></tr></table>");
}

QString TintermarriageTableau::statement(const QString &key, const TtableauNode &node, double share) const
{
    return wrapped(TUI::Format1(uiText(key), nameOf(node)) + QStringLiteral(" = ") + percentage(share));
}

QString TintermarriageTableau::kinshipText(const QList<const TtableauNode *> &nodes) const
{
    if (nodes.isEmpty())
        return QString();
    Coefficients r;
    if (nodes.size() == 1) {
        const TtableauNode *proband = nodes.first();
        if (proband->Leaves.count() < 2)
            return QString();
        return statement(QStringLiteral("RelatedParentsOf"), *proband,
                         r.of(proband->Leaves.at(0), proband->Leaves.at(1)));
    }
    if (nodes.size() == 2)
        return wrapped(TUI::FormatN(uiText(QStringLiteral("KinshipCoefficient")),
                                    {nameOf(*nodes[0]), nameOf(*nodes[1]), percentage(r.of(nodes[0], nodes[1]))}));
    QString text = uiText(QStringLiteral("KinshipMatrix")) + QStringLiteral("&nbsp;<br>") + crlf +
                   QStringLiteral("<table>") + crlf;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        text += QStringLiteral("<tr>") + idCell(nodes[i]);
        for (qsizetype j = 0; j < i; ++j)
            text += QStringLiteral("<td align     =right>") + percentage(r.of(nodes[i], nodes[j])) +
                    QStringLiteral("</td>");
        text += QStringLiteral("<td align     =center>-</td></tr>") + crlf;
    }
    text += QStringLiteral("<tr><td style=\"border-right:1pt maroon\">&nbsp;</td>");
    for (const TtableauNode *node : nodes)
        text += idCell(node);
    return text + QStringLiteral("</tr></table>") + crlf;
}

TpedigreelossTableau::TpedigreelossTableau(const TextMetrics &metrics)
    : TintermarriageTableau(QStringLiteral("TpedigreelossTableau"), QStringLiteral("pedigreelossTableau"),
                            QStringLiteral("PedigreeLossOf"), PedigreeLossBuilder, metrics)
{
}

QString TpedigreelossTableau::kinshipText(const QList<const TtableauNode *> &nodes) const
{
    if (nodes.isEmpty())
        return QString();
    const TtableauNode *proband = nodes.first();
    // The children of every node in the chart, and how many of them name it as a parent.
    QHash<const TtableauNode *, QList<const TtableauNode *>> children;
    for (const TtableauNode *node : Nodes)
        for (const TtableauNode *leaf : node->Leaves)
            children[leaf] << node;
    // The longest path up from the proband to every node, in one topological pass over the
    // proband's ancestors: a node is taken once all of its children among them are done.
    QHash<const TtableauNode *, int> waiting, depth;
    std::vector<const TtableauNode *> stack{proband};
    QSet<const TtableauNode *> seen{proband};
    while (!stack.empty()) {
        const TtableauNode *node = stack.back();
        stack.pop_back();
        for (const TtableauNode *leaf : node->Leaves) {
            ++waiting[leaf];
            if (!seen.contains(leaf)) {
                seen.insert(leaf);
                stack.push_back(leaf);
            }
        }
    }
    depth[proband] = 0;
    std::vector<const TtableauNode *> ready{proband};
    while (!ready.empty()) {
        const TtableauNode *node = ready.back();
        ready.pop_back();
        for (const TtableauNode *leaf : node->Leaves) {
            depth[leaf] = std::max(depth.value(leaf, 0), depth.value(node) + 1);
            if (--waiting[leaf] == 0)
                ready.push_back(leaf);
        }
    }
    double loss = 0;
    for (const TtableauNode *node : Nodes) {
        const QList<const TtableauNode *> kids = children.value(node);
        if (kids.size() < 2)
            continue;
        // The child nearest the proband is the first occurrence; every other one repeats it.
        qsizetype firstChild = 0;
        for (qsizetype i = 1; i < kids.size(); ++i)
            if (depth.value(kids[i]) < depth.value(kids[firstChild]))
                firstChild = i;
        for (qsizetype i = 0; i < kids.size(); ++i)
            if (i != firstChild)
                loss += std::ldexp(1.0, -(depth.value(kids[i]) + 1));
    }
    return statement(QStringLiteral("PedigreeLossOf"), *proband, loss);
}
