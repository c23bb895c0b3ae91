#pragma once
// The ancestor chart: the proband's box at the left, the parents in the next column and so on, each
// ancestor numbered (father 2n, mother 2n + 1). An ancestor reached a second time (pedigree collapse)
// is drawn again with a red frame and not expanded.
#include "charts/tree_chart.h"

class TpedigreeTableau : public TtreeChart {
public:
    explicit TpedigreeTableau(const TextMetrics &metrics);
    const TtableauRelevance &relevance() const override; // chart_relevance.cpp

    // The ancestor number of the person's first box in the last build; 0 when the person has none.
    // The text page reads its numbers here, never from marks an earlier build left on the persons.
    qint64 ancestorNumber(const Tindividual *person);
    // The sex that colours the proband's box: with the siblings box, "M" or "F" when all children
    // of the parents share it, else the proband's own.
    QChar probandSex() const;
    // The proband's box text: the box name, or with the siblings box the box names of all children
    // of the parents' family joined by line breaks.
    QString probandText() const;
    // Drawing a published picture, the siblings box shows each child's name by that child's privacy,
    // as the web pages' siblings box does.
    BoxLook boxLook(const TtableauNode &node) const override;

protected:
    // For the charts drawn on the ancestor nodes.
    TpedigreeTableau(QString typeName, QString captionKey, const TextMetrics &metrics);

    void constructTableau() override;
    // Builds the nodes generation by generation into Nodes (no layout, no lines): every node's
    // GenNr, Pnr and red border of a repeated person. The root; nullptr without a focus person.
    TtableauNode *buildAncestors();

private:
    void makeConnections();
};
