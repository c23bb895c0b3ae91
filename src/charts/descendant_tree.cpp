/*
 * Builds the descendant chart's persons with no generation limit, hands them to CrownTree for the
 * whole tree layout, and paints the crown's coloured blobs behind the boxes. Its label set keeps
 * only the textual label.
 */
#include "charts/descendant_tree.h"

#include "settings/globals.h"
#include "tableau/tree_colors.h"

TdescendantTree::TdescendantTree(const TextMetrics &metrics)
    : TgenealogyTableau(QStringLiteral("TdescendantTree"), QStringLiteral("descendantTree"), metrics)
{
}

void TdescendantTree::assignLabels()
{
    TgenealogyTableau::assignLabels();
    fOutline->enabled = false;
    fStart->enabled = false;
    fTextual->enabled = true;
}

void TdescendantTree::eraseBackground(QPainter &painter)
{
    TgenealogyTableau::eraseBackground(painter);
    drawTreeColors(painter, *this, CrownTree::treeColorsOf(*this, treeColors));
}

void TdescendantTree::constructTableau()
{
    // Built whole and cut afterwards, so that the last generation shown knows how many persons it
    // hides (its stubs).
    const int limit = NrOfGenerations;
    // Zero lifts the generation limit during the build; the saved limit is put back before the
    // early return, so it is restored whether or not anything was built.
    NrOfGenerations = 0;
    const bool built = buildDescendants() != nullptr;
    NrOfGenerations = limit;
    if (!built)
        return;
    CrownTree::Options options;
    options.traceID = m_context.globals ? m_context.globals->traceID : QString();
    CrownTree::build(*this, options);
}
