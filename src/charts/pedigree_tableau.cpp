#include "charts/pedigree_tableau.h"

#include "charts/ancestor_numbers.h"

#include "model/family.h"
#include "model/individual.h"
#include "report/name_presentation.h"
#include "settings/globals.h"

#include <algorithm>
#include <vector>

namespace {
const QString lineBreak = QStringLiteral("&nbsp;<br>");
} // namespace

TpedigreeTableau::TpedigreeTableau(const TextMetrics &metrics)
    : TpedigreeTableau(QStringLiteral("TpedigreeTableau"), QStringLiteral("ancestorChart"), metrics)
{
}

TpedigreeTableau::TpedigreeTableau(QString typeName, QString captionKey, const TextMetrics &metrics)
    : TtreeChart(std::move(typeName), std::move(captionKey), QStringLiteral("AncestorsOf"), metrics)
{
}

qint64 TpedigreeTableau::ancestorNumber(const Tindividual *person)
{
    TtableauNode *node = nullptr;
    return person && nodeDictionary.Find(person, node) && node ? node->Pnr : 0;
}

QChar TpedigreeTableau::probandSex() const
{
    if (!m_focus)
        return QLatin1Char(' ');
    const Tfamily *parents = m_focus->BirthFamily();
    if (ProbandStyle != psSiblings || !parents)
        return m_focus->sex;
    bool males = false, females = false;
    for (int i = 0; i < parents->childCount(); ++i) {
        if (const Tindividual *child = parents->getChild(i)) {
            males = males || child->sex == u'M';
            females = females || child->sex != u'M';
        }
    }
    if (males && females)
        return m_focus->sex;
    return males ? QLatin1Char('M') : QLatin1Char('F');
}

QString TpedigreeTableau::probandText() const
{
    const Tfamily *parents = m_focus ? m_focus->BirthFamily() : nullptr;
    if (ProbandStyle != psSiblings || !parents)
        return boxName(m_focus);
    QStringList names;
    for (int i = 0; i < parents->childCount(); ++i)
        if (const Tindividual *child = parents->getChild(i))
            names << boxName(child);
    return names.isEmpty() ? boxName(m_focus) : names.join(lineBreak);
}

TpaintArea::BoxLook TpedigreeTableau::boxLook(const TtableauNode &node) const
{
    BoxLook look = TtableauArea::boxLook(node);
    const Tfamily *parents = m_focus ? m_focus->BirthFamily() : nullptr;
    if (!publishedDrawing || ProbandStyle != psSiblings || !parents || node.Pnr != 1)
        return look;
    // The lines are the box names of the parents' children, in probandText's order.
    QList<const Tindividual *> children;
    for (int i = 0; i < parents->childCount(); ++i)
        if (const Tindividual *child = parents->getChild(i))
            children << child;
    QStringList lines = TpaintArea::boxLook(node).lines;
    if (children.size() != lines.size())
        return look;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!Privacy::publishedName(suppressed(children[i]), m_privacy))
            lines[i].clear();
    look.lines = lines;
    return look;
}

TtableauNode *TpedigreeTableau::buildAncestors()
{
    if (!m_focus)
        return nullptr;
    const qint16 stamp = qint16(runStamp());
    TtableauNode *root = newNode(0, 0, sexColor(probandSex()), probandText(), nullptr, m_focus);
    root->Pnr = 1;
    root->GenNr = 1;
    root->suppress = suppressed(m_focus);

    // Breadth-first, generation by generation, so Nodes lists the chart in that order and the first
    // box of a person is the one nearest the proband.
    AncestorNumbers::Fallback fallback;
    std::vector<TtableauNode *> generation{root}, next;
    while (!generation.empty()) {
        next.clear();
        for (TtableauNode *node : generation) {
            Tindividual *person = node->reference;
            if (!meet(*node, stamp))
                continue;
            const qint64 fatherNumber = AncestorNumbers::fatherOf(node->Pnr, fallback);
            const struct {
                Tindividual *parent;
                qint64 number;
            } parents[] = {{person->father, fatherNumber}, {person->mother, fatherNumber + 1}};
            // Room for both parents at once: one allocation per box rather than two.
            if (person->father || person->mother)
                node->Leaves.reserve(2);
            for (const auto &p : parents) {
                if (!p.parent)
                    continue;
                TtableauNode *leaf =
                    newNode(float(node->GenNr), 0, sexColor(p.parent->sex), boxName(p.parent), node, p.parent);
                leaf->Pnr = p.number;
                leaf->GenNr = node->GenNr + 1;
                leaf->suppress = suppressed(p.parent);
                node->Leaves.add(leaf);
                next.push_back(leaf);
            }
        }
        generation.swap(next);
    }
    return root;
}

void TpedigreeTableau::constructTableau()
{
    TtableauNode *root = buildAncestors();
    if (!root)
        return;
    TreeLayout::layoutTree(*root);
    TreeLayout::Extent extent = TreeLayout::normalizeTree(*root);
    // The proband's box of all the parents' children is as many boxes high as it has names, half
    // of them above its row: the tree moves down and the drawing grows until the whole box fits
    // below the top margin, as a single box does.
    if (const qsizetype lines = root->txt.count(lineBreak) + 1; lines > 1) {
        const float half = float(lines - 1) * float(fBoxH) / 2 / float(fVertSpacing + fBoxH);
        if (root->yy < half) {
            extent.maxRow += half - root->yy;
            TreeLayout::shiftBranch(*root, half - root->yy);
        }
        extent.maxRow = std::max(extent.maxRow, root->yy + half);
    }
    makeConnections();
    scaleTree(extent);
}

void TpedigreeTableau::makeConnections()
{
    // Where the lines towards a node end: its own column without leaves, the end of the straight
    // line of a chain of single parents, else the middle between it and its parents' column.
    // Working it out marks the nodes on the way, which then draw no line of their own.
    auto attach = [](TtableauNode *a) {
        while (a->Leaves.count() == 1) {
            a->handled = true;
            a = a->Leaves.at(0);
        }
        a->handled = true;
        return a->Leaves.isEmpty() ? a->xx : (a->xx + a->Leaves.at(0)->xx) / 2;
    };
    for (TtableauNode *node : Nodes)
        node->handled = false;
    for (TtableauNode *node : Nodes) {
        const int leaves = node->Leaves.count();
        if (leaves == 0)
            continue;
        if (leaves == 1) {
            if (!node->handled)
                newLine(node->xx, node->yy, attach(node->Leaves.at(0)), node->yy);
            continue;
        }
        TtableauNode *f = node->Leaves.at(0);
        TtableauNode *m = node->Leaves.at(1);
        const float b = (node->xx + f->xx) / 2;
        if (!node->handled)
            newLine(node->xx, node->yy, b, node->yy);
        const float c = attach(f), d = attach(m);
        if (d - 0.1f > c) {
            newLine(b, f->yy, c, m->yy);
            newLine(c, m->yy, d, m->yy);
        } else if (c > d + 0.1f) {
            newLine(b, f->yy, d, m->yy);
            newLine(d, f->yy, c, f->yy);
        } else {
            newLine(b, f->yy, d, m->yy);
        }
    }
}
