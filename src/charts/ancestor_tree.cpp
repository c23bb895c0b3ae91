#include "charts/ancestor_tree.h"

#include "tableau/tree_colors.h"

TancestorTree::TancestorTree(const TextMetrics &metrics)
    : TpedigreeTableau(QStringLiteral("TancestorTree"), QStringLiteral("ancestorTree"), metrics)
{
}

void TancestorTree::assignLabels()
{
    TpedigreeTableau::assignLabels();
    fOutline->enabled = false;
    fStart->enabled = false;
    fTextual->enabled = true;
}

void TancestorTree::eraseBackground(QPainter &painter)
{
    TpedigreeTableau::eraseBackground(painter);
    drawTreeColors(painter, *this, CrownTree::treeColorsOf(*this, treeColors));
}

void TancestorTree::constructTableau()
{
    // Built whole and cut afterwards, so that the last generation shown knows how many persons it
    // hides (its stubs).
    const int limit = NrOfGenerations;
    NrOfGenerations = 0;
    const bool built = buildAncestors() != nullptr;
    NrOfGenerations = limit;
    if (!built)
        return;
    CrownTree::Options options;
    options.ancestors = true;
    CrownTree::build(*this, options);
}
