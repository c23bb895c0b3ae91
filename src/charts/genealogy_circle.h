#pragma once
// The descendant circle: the proband is a disc in the centre, the children the first ring around
// it, their children the next and so on; each person's segment is divided among the children in
// proportion to the number of end points below them, the open side at the top. The persons and
// numbers are those of the descendant chart; the circle replaces its boxes and lines by segments.
#include "charts/genealogy_tableau.h"

#include <QPolygonF>

class TgenealogyCircle : public TgenealogyTableau {
public:
    explicit TgenealogyCircle(const TextMetrics &metrics);
    const TtableauRelevance &relevance() const override; // chart_relevance.cpp

    // The node under the point by radius and angle: 0 in the centre disc; -1 when none.
    int PointsInBox(int x, int y) const override;
    // The segment with its text, and the numbers of the families its children come from; the root:
    // its text in the centre.
    void drawNode(QPainter &painter, const TtableauNode &node, const QRect &repaint) override;
    // The outline of a node's segment in pixels around the centre (y up): a plain ring sector.
    static QPolygonF segmentOutline(const TtableauNode &node);
    // The lines of a segment's text for `lines` lines of `width` pixels in `font`: the name, then
    // the partners of the families with children.
    QStringList segmentLines(const Tindividual &person, int lines, double width, const FontSpec &font) const;
    // A partner's name fitted into `width`: the family name whole as long as it fits, the given
    // names shortened to the first with the others' initials, to initials, or left out.
    QString fitPartnerName(const Tindividual &partner, double width, const FontSpec &font) const;
    // Given names fitted into `width`: all, else the first with the initials of all others (or of
    // none); a first name that alone is too wide is shortened.
    QString fitGivenNames(const QString &given, double width, const FontSpec &font) const;

protected:
    void constructTableau() override;
    void makeConnections() override {}

private:
    void divide(TtableauNode &node, int radius, int width);
    void drawRootText(QPainter &painter, const TtableauNode &node) const;
    void drawSegmentText(QPainter &painter, const TtableauNode &node) const;
    void drawMarriageNumbers(QPainter &painter, const TtableauNode &node) const;
    bool nameShown(const TtableauNode &node) const;
    // Whether a partner's name is drawn: on a published picture only when the privacy rules
    // publish it.
    bool partnerShown(const Tindividual *partner) const;
};
