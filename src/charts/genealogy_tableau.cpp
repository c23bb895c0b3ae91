/*
 * Builds and lays out the descendant chart. buildDescendants creates one node per shown
 * descendant, breadth-first from the focus person, and numbers each by generation and running
 * number. constructTableau then lays the tree out and normalises it, adds the highlighted trace
 * and the branch lines, and scales the result to its extent. branchColor greys branches outside
 * the prime branch only while name-tree highlighting is on.
 */
#include "charts/genealogy_tableau.h"

#include "charts/branch_connections.h"

#include "model/family.h"
#include "model/individual.h"
#include "report/report.h"
#include "settings/globals.h"

#include <QSet>

#include <vector>

const Colors::Color TgenealogyTableau::black = Colors::rgb(0, 0, 0);
const Colors::Color TgenealogyTableau::grey = Colors::rgb(128, 128, 128);

TgenealogyTableau::TgenealogyTableau(const TextMetrics &metrics)
    : TgenealogyTableau(QStringLiteral("TgenealogyTableau"), QStringLiteral("descendantChart"), metrics)
{
}

TgenealogyTableau::TgenealogyTableau(QString typeName, QString captionKey, const TextMetrics &metrics)
    : TtreeChart(std::move(typeName), std::move(captionKey), QStringLiteral("DescendantsOf"), metrics)
{
}

QString TgenealogyTableau::numberLabel(const TtableauNode &node)
{
    // Generation 3, person 2 gives "3.2".
    return QString::number(node.GenNr) + u'.' + QString::number(node.Pnr);
}

const TtableauNode *TgenealogyTableau::firstNodeOf(const Tindividual *person)
{
    TtableauNode *node = nullptr;
    // Returns the box the dictionary holds for the person, or nullptr when there is no person or
    // no box.
    return person && nodeDictionary.Find(person, node) ? node : nullptr;
}

Colors::Color TgenealogyTableau::branchColor(bool prime) const
{
    return prime || !highlightNameTree ? black : grey;
}

TtableauNode *TgenealogyTableau::buildDescendants()
{
    if (!m_focus)
        return nullptr;
    const qint16 stamp = qint16(runStamp());
    TtableauNode *root = newNode(0, 0, sexColor(m_focus->sex), boxName(m_focus), nullptr, m_focus);
    root->Pnr = 1;
    root->GenNr = 1;
    // The root starts as prime for a male focus person; after the build it stays prime only if one
    // of its children is.
    root->primeBranch = m_focus->sex == u'M';
    root->suppress = suppressed(m_focus);

    // Breadth-first, generation by generation: Nodes lists the chart in that order, and the first
    // box of a person is the one nearest the proband.
    std::vector<TtableauNode *> generation{root}, next;
    QSet<const Tindividual *> shown; // the children of the person being expanded, met so far
    while (!generation.empty()) {
        next.clear();
        // The counter restarts for each generation, so Pnr runs 1..n across a whole generation,
        // not per parent.
        qint64 counter = 0;
        for (TtableauNode *node : generation) {
            Tindividual *person = node->reference;
            // A node refused by meet, or a non-male person under male lines only, keeps its box
            // but gets no children.
            if (!meet(*node, stamp) || (maleLinesOnly && person->sex != u'M'))
                continue;
            // A child listed in two families of the person is shown once, under the first.
            shown.clear();
            for (int f = 0; f < person->FAMSlist.count(); ++f) {
                const Tfamily *family = person->getFAMS(f);
                if (!family)
                    continue;
                for (int c = 0; c < family->childCount(); ++c) {
                    Tindividual *child = family->getChild(c);
                    if (!child || shown.contains(child))
                        continue;
                    shown.insert(child);
                    TtableauNode *leaf =
                        newNode(float(node->GenNr), 0, sexColor(child->sex), boxName(child), node, child);
                    leaf->Pnr = ++counter;
                    leaf->GenNr = node->GenNr + 1;
                    leaf->suppress = suppressed(child);
                    // A child is prime only with highlighting on, a prime parent and a name
                    // similar to that parent's.
                    leaf->primeBranch = highlightNameTree && node->primeBranch && Treport::SimilarNames(child, person);
                    node->Leaves.add(leaf);
                    next.push_back(leaf);
                }
            }
        }
        generation.swap(next);
    }
    if (root->primeBranch) {
        bool primeLeaf = false;
        for (const TtableauNode *leaf : root->Leaves)
            primeLeaf = primeLeaf || leaf->primeBranch;
        root->primeBranch = primeLeaf;
    }
    return root;
}

void TgenealogyTableau::makeTrace()
{
    const QString traceID = m_context.globals ? m_context.globals->traceID : QString();
    if (traceID.isEmpty())
        return;
    const auto mark = [this](float x0, float y0, float x1, float y1) {
        newLine(x0, y0, x1, y1)->connectType = ctHighlight;
    };
    for (const TtableauNode *node : Nodes) {
        if (!node->reference || node->reference->ID != traceID)
            continue;
        // Each box of the traced person gets its own path to the root. Each step draws three
        // segments: across to the midpoint between the two boxes' x, along at that x to the stem's
        // y, and across to the stem.
        for (const TtableauNode *n = node; n->Stem; n = n->Stem) {
            const TtableauNode *s = n->Stem;
            const float a = (n->xx + s->xx) / 2;
            mark(a, n->yy, n->xx, n->yy);
            mark(a, n->yy, a, s->yy);
            mark(s->xx, s->yy, a, s->yy);
        }
    }
}

void TgenealogyTableau::makeConnections()
{
    if (Nodes.isEmpty())
        return;
    const TtableauNode &root = *Nodes.at(0);
    const auto line = [this](float x0, float y0, float x1, float y1, Colors::Color color) {
        newLine(x0, y0, x1, y1)->color = color;
    };
    // When the branches reach right of the root, the root gets a line out to that x in its own
    // prime colour.
    const float reach = BranchConnections::connect(root, line, black, branchColor(false));
    if (reach > root.xx)
        line(root.xx, root.yy, reach, root.yy, branchColor(root.primeBranch));
}

void TgenealogyTableau::constructTableau()
{
    TtableauNode *root = buildDescendants();
    if (!root)
        return;
    // The trace and connections are made in layout units after normalising, and scaleTree converts
    // everything afterwards.
    TreeLayout::layoutTree(*root);
    const TreeLayout::Extent extent = TreeLayout::normalizeTree(*root);
    makeTrace();
    makeConnections();
    scaleTree(extent);
}
