#pragma once
// The direct children of a structure in the line store: the following lines one level deeper, up to
// the first empty line or the first line that is not deeper than the structure's own.
#include "gedcom/line_store.h"

namespace StoreChildren {

// Calls `visit(index, line)` for each direct child of the structure starting at `start`; stops early
// when `visit` returns false. False when `start` is an empty line (which has no children).
template <typename Visit>
bool forEachChild(const Tgedcom &store, int start, Visit visit)
{
    const StoreLineView head = store.view(start);
    if (head.isEmpty())
        return false;
    const char16_t level = head.front();
    const int n = store.count();
    for (int i = start + 1; i < n; ++i) {
        const StoreLineView line = store.view(i);
        if (line.isEmpty() || line.front() <= level)
            break;
        if (line.front() == level + 1 && !visit(i, line))
            break;
    }
    return true;
}

} // namespace StoreChildren
