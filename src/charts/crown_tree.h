#pragma once
// The picture of a tree shared by the ancestor and the descendant tree: the chart's nodes (already
// built, Nodes in generation order with the proband first) are laid out as rows, cut at a
// generation that still fits, moved onto arcs that widen generation by generation above the
// proband (the trunk at the bottom), smoothed so that each branch lies near its leaves and stem,
// scaled into an 800 x 500 pixel crown, and joined by lines that thicken toward the trunk.
#include "foundation/colors.h"
#include "tableau/tree_colors.h"

#include <QPointF>
#include <QString>

class TtableauArea;
class TtableauNode;

namespace CrownTree {

// The default stem and leaves colours of the coloured blobs that form the crown.
inline constexpr Colors::Color defaultStemColor = Colors::rgb(0x8B, 0x67, 0x36);
inline constexpr Colors::Color defaultLeavesColor = Colors::rgb(0xAA, 0xE6, 0x86);

// The blobs of a tree in the settings' stem and leaves colours (the defaults without settings).
TreeColors treeColorsOf(const TtableauArea &tableau, bool on);

struct Options {
    // Lines of ancestors: the grey stubs of hidden parents fan out one half-step further round.
    bool ancestors = false;
    // The persons whose boxes get a highlighted path to the proband (descendants: the trace).
    QString traceID;
};

// The crown position of a row: `row` of `rows` (0..rows) on the arc of generation `generation`
// of `generations`, in layout units (negative y is up). The proband's generation is the origin.
QPointF crownPoint(float row, float rows, int generation, int generations);

// Moves each box that falls onto the one before it in the list (within 0.6 box sizes both ways)
// by 0.8 box heights away from it, downwards when level; the last box stays. Pixels and layout
// units both.
void nudgeOverlaps(TtableauArea &tableau);

// The whole build after the nodes exist: cut, crown, smoothing, scale, nudging, lines and size.
void build(TtableauArea &tableau, const Options &options);

} // namespace CrownTree
