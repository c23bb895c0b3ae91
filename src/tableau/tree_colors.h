#pragma once
// The tree colours: coloured ellipses round the boxes of a tableau, generation by generation
// blended from the stem colour (the proband) to the leaves colour (the last generation), so that
// the boxes of a tree picture stand in a crown. Drawn on the screen beneath the lines and into the
// background picture of the web page.
#include "foundation/colors.h"

class QPainter;
class TpaintArea;

struct TreeColors {
    bool on = false;
    Colors::Color stem = 0, leaves = 0;
};

// Ellipses around the boxes, generation by generation blended from the stem to the leaves colour.
void drawTreeColors(QPainter &painter, const TpaintArea &tableau, const TreeColors &colors);
