#pragma once
// The lines of a descendant chart: from every node to its children, brackets joining children
// whose branches end at the same column, and the name line (the prime branches) drawn black among
// grey lines. Each branch reports how far the line from its parent must reach, so a chain of only
// children becomes one straight line.
#include "foundation/colors.h"

#include <functional>

class TtableauNode;

namespace BranchConnections {

// Makes one line from (x0, y0) to (x1, y1) in layout units, in `color`.
using LineMaker = std::function<void(float x0, float y0, float x1, float y1, Colors::Color color)>;

// Work record: the column a branch's line must reach, the leaf's position and the line colour.
struct Tbranch {
    float depth = 0;
    int index = 0;
    Colors::Color color = 0;
};

// Makes the lines below `node` and returns the column up to which the line from its parent must
// be drawn. `prime` and `other` are the colours of prime and other branches.
float connect(const TtableauNode &node, const LineMaker &line, Colors::Color prime, Colors::Color other);

} // namespace BranchConnections
