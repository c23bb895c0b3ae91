#pragma once
// The descendant tree: the descendant chart's persons drawn as a tree, the proband at the foot of
// the trunk and each generation of children on a wider arc above, over coloured blobs that form
// the crown (see CrownTree).
#include "charts/crown_tree.h"
#include "charts/genealogy_tableau.h"

class TdescendantTree : public TgenealogyTableau {
public:
    explicit TdescendantTree(const TextMetrics &metrics);
    const TtableauRelevance &relevance() const override; // chart_relevance.cpp

    // The coloured blobs round the boxes, blended from the settings' stem colour (the proband) to
    // their leaves colour (the last generation).
    bool treeColors = true;

    // The tree chart's labels without the outline and start labels (a tree has no outline page).
    void assignLabels() override;
    bool offersOutline() const override { return false; }
    bool offersStartLabel() const override { return false; }
    // The background fill, then the tree colours.
    void eraseBackground(QPainter &painter) override;

protected:
    void constructTableau() override;
};
