#pragma once
// What a test reads off a drawn picture.
#include <QImage>
#include <QRect>

// The pixels inside `box` (its frame left out) that differ from its fill: what is written in it.
inline int inkIn(const QImage &image, QRect box)
{
    box.adjust(2, 2, -2, -2);
    const QRgb fill = image.pixel(box.topLeft());
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += image.pixel(x, y) != fill;
    return ink;
}
