#pragma once
// Where a window opens: its stored position and size, or its designed geometry, fitted to the
// screens that exist now.
#include <QList>
#include <QRect>

struct TformPlacement {
    static constexpr int missing = -12345;
    int top = missing;
    int left = missing;
    int width = missing;
    int heigth = missing;
    bool hasPosition() const { return top != missing && left != missing; }
};

namespace WindowPlacement {

// The geometry a window takes. With a stored position the window goes there (with the stored
// width and height too when it is sizeable); without one it keeps its designed place but is moved
// to the left or top edge where it would run off the first screen. Either way a window that shows
// too little of itself on every screen is moved onto the nearest screen and shrunk to fit it.
// `screens` are the available areas of the screens, the primary first; empty means no fitting.
QRect restore(const QRect &designed, const TformPlacement &stored, bool sizeable, const QList<QRect> &screens);
// Where a window without a stored place opens: at `size`, centred on `owner` (the main window), moved
// and shrunk where needed to lie on the screen that holds the owner's centre (the first screen when
// none does).
QRect centredOn(const QSize &size, const QRect &owner, const QList<QRect> &screens);

} // namespace WindowPlacement
