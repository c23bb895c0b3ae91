#pragma once
// The ancestor circle: the proband is a disc in the centre, the parents the first ring around it,
// the grandparents the next and so on; each ring is split per couple, fathers on the left (larger
// angles), mothers on the right, the open side at the bottom. The persons and numbers are those of
// the ancestor chart; the circle replaces its boxes and lines by ring segments.
#include "charts/pedigree_tableau.h"

class TpedigreeCircle : public TpedigreeTableau {
public:
    explicit TpedigreeCircle(const TextMetrics &metrics);
    const TtableauRelevance &relevance() const override; // chart_relevance.cpp

    // The node under the point by radius and angle: 0 in the centre disc; -1 when none.
    int PointsInBox(int x, int y) const override;
    // The segment with its text (the root: its text in the centre).
    void drawNode(QPainter &painter, const TtableauNode &node, const QRect &repaint) override;
    // The outline of a node's segment in pixels around the centre (y up): an inner arc with a notch
    // next to the partner's half and, for a node with parents, a tip pointing outwards.
    static QPolygonF segmentOutline(const TtableauNode &node);
    // The width a ring of generation g has when the ring before it is `width` wide.
    static int ringWidth(int generation, int width);

protected:
    void constructTableau() override;

private:
    void place(TtableauNode &node, int radius, int width, double c, double d);
    void drawText(QPainter &painter, const TtableauNode &node) const;
    void drawRootText(QPainter &painter, const TtableauNode &node) const;
    void drawMarriageYear(QPainter &painter, const TtableauNode &node) const;
};
