#pragma once
// The edges of a family's block on the descendant timelines: a contour is a list of stretches
// (Rboundary), sorted by year and not overlapping, each saying that from year xLow up to (not
// including) year xHigh the edge lies at row y. Rows grow downwards. Years without a stretch have no
// edge there. Every operation walks the stretches once, so packing a family costs the number of
// stretches of the contours it touches, never more.
#include "tableau/tableau_node.h"

#include <climits>
#include <optional>

namespace TimeContours {

// The upper edge of two blocks together: where both have an edge the upper (smaller) row, else the
// one there is. Equal neighbouring stretches are joined.
RboundaryArray mergeTop(const RboundaryArray &a, const RboundaryArray &b);
// The lower edge of two blocks together: where both have an edge the lower (larger) row.
RboundaryArray mergeBottom(const RboundaryArray &a, const RboundaryArray &b);
// The smallest distance lowerTop.y - upperBottom.y over the years both have an edge, counting only
// the years from `from` on; none when they have no such years in common.
std::optional<int> gap(const RboundaryArray &upperBottom, const RboundaryArray &lowerTop, int from = INT_MIN);
// Moves every stretch by dy rows.
void shift(RboundaryArray &contour, int dy);
// The smallest and the largest row of a contour; 0 for an empty one.
int topRow(const RboundaryArray &contour);
int bottomRow(const RboundaryArray &contour);

} // namespace TimeContours
