/*
 * Combines, measures and moves contours, each a list of year stretches sorted by xLow and not
 * overlapping; every function walks its inputs once and relies on that order. The two merges share
 * one walk that steps from each year where either contour starts or ends a stretch to the next
 * such year. gap instead steps two indices side by side over the stretches both contours share.
 */
#include "charts/time_contours.h"

#include <algorithm>
#include <climits>

namespace TimeContours {

namespace {

// Walks both contours together and gives each year range the row `pick` chooses of the stretches
// there (one of them may be absent).
template <typename Pick>
RboundaryArray combine(const RboundaryArray &a, const RboundaryArray &b, Pick pick)
{
    RboundaryArray out;
    out.reserve(a.size() + b.size());
    size_t i = 0, j = 0;
    int x = INT_MIN;
    // Empty ranges are dropped, and a range that continues the last one at the same row lengthens
    // it, so the result stays sorted with no equal neighbours.
    const auto append = [&out](int low, int high, int y) {
        if (low >= high)
            return;
        if (!out.empty() && out.back().xHigh == low && out.back().y == y)
            out.back().xHigh = high;
        else
            out.push_back({low, high, y});
    };
    while (i < a.size() || j < b.size()) {
        while (i < a.size() && a[i].xHigh <= x)
            ++i;
        while (j < b.size() && b[j].xHigh <= x)
            ++j;
        if (i >= a.size() && j >= b.size())
            break;
        const bool inA = i < a.size() && a[i].xLow <= x;
        const bool inB = j < b.size() && b[j].xLow <= x;
        if (!inA && !inB) {
            // A gap in both: go on at the next stretch's start.
            x = std::min(i < a.size() ? a[i].xLow : INT_MAX, j < b.size() ? b[j].xLow : INT_MAX);
            continue;
        }
        // The next place where either contour changes.
        int next = INT_MAX;
        if (i < a.size())
            next = std::min(next, inA ? a[i].xHigh : a[i].xLow);
        if (j < b.size())
            next = std::min(next, inB ? b[j].xHigh : b[j].xLow);
        // E.g. a = {0, 10, row 5} and b = {5, 15, row 3} with min: from 0 to 5 only a gives row 5,
        // from 5 to 10 both give row 3, from 10 to 15 only b gives row 3, and append joins the
        // last two into {5, 15, 3}.
        const int y = inA && inB ? pick(a[i].y, b[j].y) : (inA ? a[i].y : b[j].y);
        append(x, next, y);
        x = next;
    }
    return out;
}

} // namespace

RboundaryArray mergeTop(const RboundaryArray &a, const RboundaryArray &b)
{
    return combine(a, b, [](int p, int q) { return std::min(p, q); });
}

RboundaryArray mergeBottom(const RboundaryArray &a, const RboundaryArray &b)
{
    return combine(a, b, [](int p, int q) { return std::max(p, q); });
}

std::optional<int> gap(const RboundaryArray &upperBottom, const RboundaryArray &lowerTop, int from)
{
    std::optional<int> smallest;
    size_t i = 0, j = 0;
    while (i < upperBottom.size() && j < lowerTop.size()) {
        const Rboundary &u = upperBottom[i], &l = lowerTop[j];
        // E.g. upper {0, 10, row 4} and lower {5, 20, row 9}, from 0, share years 5 to 10, giving
        // 9 - 4 = 5; a negative result means the lower top lies above the upper bottom there.
        const int low = std::max({u.xLow, l.xLow, from}), high = std::min(u.xHigh, l.xHigh);
        if (low < high) {
            const int d = l.y - u.y;
            if (!smallest || d < *smallest)
                smallest = d;
        }
        // The stretch that ends first cannot meet any later stretch of the other.
        if (u.xHigh < l.xHigh)
            ++i;
        else
            ++j;
    }
    return smallest;
}

void shift(RboundaryArray &contour, int dy)
{
    for (Rboundary &r : contour)
        r.y += dy;
}

int topRow(const RboundaryArray &contour)
{
    // Starting from INT_MAX lets any row lower it; the 0 is only for an empty contour.
    int row = contour.empty() ? 0 : INT_MAX;
    for (const Rboundary &r : contour)
        row = std::min(row, r.y);
    return row;
}

int bottomRow(const RboundaryArray &contour)
{
    int row = contour.empty() ? 0 : INT_MIN;
    for (const Rboundary &r : contour)
        row = std::max(row, r.y);
    return row;
}

} // namespace TimeContours
