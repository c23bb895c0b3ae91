#pragma once
// The descendant chart: the proband's box at the left, the children in the next column, their
// children in the next, numbered generation by generation ("g.n": the generation, a point and the
// running number within it). A descendant reached twice (cousin marriages) is drawn again with a
// red frame and not expanded. Optionally only male lines are followed, the line of the proband's
// surname is drawn black and the other lines grey, and one traced person's line of descent is
// highlighted. The descendant timelines build on the same nodes.
#include "charts/tree_chart.h"

class TgenealogyTableau : public TtreeChart {
public:
    explicit TgenealogyTableau(const TextMetrics &metrics);
    const TtableauRelevance &relevance() const override; // chart_relevance.cpp

    // "g.n" of a node: its generation, a point and its number within the generation.
    static QString numberLabel(const TtableauNode &node);
    // The first node of a person in the last build (the one the person's entry is written for);
    // nullptr when the person has none.
    const TtableauNode *firstNodeOf(const Tindividual *person);
    // The colours of the lines: black on the proband's name line, grey elsewhere.
    static const Colors::Color black;
    static const Colors::Color grey;

protected:
    // For the charts drawn on the descendant nodes (the timelines).
    TgenealogyTableau(QString typeName, QString captionKey, const TextMetrics &metrics);

    void constructTableau() override;
    // Builds the nodes generation by generation into Nodes (no layout, no lines): every node's
    // GenNr, Pnr, primeBranch, dualTrace and red border of a repeated person. The root; nullptr
    // without a focus person.
    TtableauNode *buildDescendants();
    // The highlighted line of descent of the traced person (Tglobals::traceID) in the laid-out
    // chart: beneath the other lines, so made before them.
    void makeTrace();
    // The lines between the laid-out nodes.
    virtual void makeConnections();
    // The colour of a line on a branch: black on a prime branch, grey elsewhere; every line black
    // when the name line is not highlighted.
    Colors::Color branchColor(bool prime) const;
};
