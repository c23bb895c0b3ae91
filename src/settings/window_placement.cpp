/*
 * Works out where a window opens, from its designed geometry, an optional stored placement and the
 * available areas of the screens. restore first picks a position: the stored one, or the designed
 * one pulled back to the first screen's left or top edge. It keeps that position as soon as any
 * screen shows enough of the window's top strip. Otherwise it moves the window onto the screen at
 * the smallest edge distance and shrinks it to fit. centredOn centres a size on the owner and fits
 * it to the screen that holds the owner's centre.
 */
#include "settings/window_placement.h"

#include <algorithm>
#include <climits>

namespace {

// Enough of a window is on a screen when a piece of its top (where the title bar is) of at least
// 100 by 30 pixels, or the whole window when it is smaller, lies on it.
bool showsEnough(const QRect &window, const QRect &screen)
{
    // The strip is at most 30 pixels high; a window only 20 pixels high uses its whole height.
    const QRect top(window.left(), window.top(), window.width(), std::min(window.height(), 30));
    const QRect seen = top.intersected(screen);
    // Only 100 pixels of width are needed (or the whole width of a narrower window), but the
    // strip's full height must be on the screen: a window whose top is 10 pixels above the screen
    // fails.
    return seen.width() >= std::min(100, window.width()) && seen.height() >= top.height();
}

int distance(const QRect &window, const QRect &screen)
{
    // The gap along each axis is zero when the spans overlap. With a window from 0 to 99 and a
    // screen from 200 to 299, dx is 200 - 99 = 101.
    const int dx = std::max({screen.left() - window.right(), window.left() - screen.right(), 0});
    const int dy = std::max({screen.top() - window.bottom(), window.top() - screen.bottom(), 0});
    return dx + dy;
}

QRect fitInto(QRect window, const QRect &screen)
{
    window.setWidth(std::min(window.width(), screen.width()));
    window.setHeight(std::min(window.height(), screen.height()));
    // The size is cut first, so the clamp range is never empty. QRect::right() is left + width -
    // 1, hence the + 1: a window 300 wide on a screen from 0 to 1919 may start at 1620 at most.
    window.moveLeft(std::clamp(window.left(), screen.left(), screen.right() - window.width() + 1));
    window.moveTop(std::clamp(window.top(), screen.top(), screen.bottom() - window.height() + 1));
    return window;
}

} // namespace

namespace WindowPlacement {

QRect restore(const QRect &designed, const TformPlacement &stored, bool sizeable, const QList<QRect> &screens)
{
    QRect window = designed;
    if (stored.hasPosition()) {
        window.moveTo(stored.left, stored.top);
        if (sizeable) {
            if (stored.width != TformPlacement::missing && stored.width > 0)
                window.setWidth(stored.width);
            if (stored.heigth != TformPlacement::missing && stored.heigth > 0)
                window.setHeight(stored.heigth);
        }
    } else if (!screens.isEmpty()) {
        const QRect &screen = screens.first();
        if (window.top() + window.height() > screen.height())
            window.moveTop(0);
        if (window.left() + window.width() > screen.width())
            window.moveLeft(0);
    }
    if (screens.isEmpty())
        return window;
    for (const QRect &screen : screens)
        if (showsEnough(window, screen))
            return window;
    // On a tie the earlier screen wins, because only a strictly smaller distance replaces it.
    const QRect *nearest = &screens.first();
    int best = INT_MAX;
    for (const QRect &screen : screens) {
        const int d = distance(window, screen);
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    return fitInto(window, *nearest);
}

QRect centredOn(const QSize &size, const QRect &owner, const QList<QRect> &screens)
{
    QRect window(QPoint(), size);
    window.moveCenter(owner.center());
    if (screens.isEmpty())
        return window;
    // The first screen that contains the owner's centre is used; when none does, the primary
    // screen is used.
    const QRect *screen = &screens.first();
    for (const QRect &candidate : screens)
        if (candidate.contains(owner.center())) {
            screen = &candidate;
            break;
        }
    return fitInto(window, *screen);
}

} // namespace WindowPlacement
