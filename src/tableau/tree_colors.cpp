/*
 * Draws a filled ellipse under each box, shrinking it and shifting its colour with generation.
 */
#include "tableau/tree_colors.h"

#include "tableau/paint_area.h"
#include "tableau/tableau_node.h"

#include <QPainter>

#include <cmath>

void drawTreeColors(QPainter &painter, const TpaintArea &tableau, const TreeColors &colors)
{
    if (!colors.on || tableau.Nodes.isEmpty())
        return;
    // The last node's generation is the blend's denominator, kept at least 1 so it never divides
    // by zero.
    const int last = std::max(1, tableau.Nodes.at(tableau.Nodes.count() - 1)->GenNr);
    int generation = -1, rx = 0, ry = 0;
    QColor fill;
    for (const TtableauNode *n : tableau.Nodes) {
        const int g = n->GenNr;
        // Nodes without a positive generation get no ellipse.
        if (g < 1)
            continue;
        // Radii and colour are recomputed only when the generation changes from the previous
        // node's.
        if (g != generation) {
            generation = g;
            rx = int(std::lround(5.0 * tableau.fBoxW / g));
            ry = int(std::lround(15.0 * tableau.fBoxH / g));
            // Integer arithmetic per component: stem red 0, leaves red 200, last 4, generation 3
            // gives 0 + 200 * 2 / 4 = 100.
            const auto blend = [&](int stem, int leaves) { return stem + (leaves - stem) * (g - 1) / last; };
            fill = QColor(blend(Colors::red(colors.stem), Colors::red(colors.leaves)),
                          blend(Colors::green(colors.stem), Colors::green(colors.leaves)),
                          blend(Colors::blue(colors.stem), Colors::blue(colors.leaves)));
        }
        painter.setPen(fill);
        painter.setBrush(fill);
        painter.drawEllipse(QPoint(n->xP, n->yP), rx, ry);
    }
}
