#include "settings/window_placement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, StoredOrDesignedGeometryFittedToTheScreens)
{
    const QList<QRect> oneScreen{QRect(0, 0, 1920, 1080)};
    const QList<QRect> twoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const TformPlacement none;
    auto stored = [](int top, int left, int width = TformPlacement::missing, int heigth = TformPlacement::missing) {
        return TformPlacement{top, left, width, heigth};
    };
    struct Row {
        const char *name;
        QRect designed;
        TformPlacement placement;
        bool sizeable;
        QList<QRect> screens;
        QRect expected;
    } rows[] = {
        {"stored position and size", QRect(5, 5, 400, 300), stored(100, 200, 640, 480), true, oneScreen,
         QRect(200, 100, 640, 480)},
        {"fixed-size window keeps its size", QRect(5, 5, 400, 300), stored(100, 200, 640, 480), false, oneScreen,
         QRect(200, 100, 400, 300)},
        {"stored on the second screen", QRect(5, 5, 400, 300), stored(50, 2000, 600, 400), true, twoScreens,
         QRect(2000, 50, 600, 400)},
        {"second screen gone: onto the nearest one", QRect(5, 5, 400, 300), stored(50, 2000, 600, 400), true,
         oneScreen, QRect(1320, 50, 600, 400)},
        {"far above: shrunk and moved onto the screen", QRect(5, 5, 400, 300), stored(-5000, 10, 2500, 2000), true,
         oneScreen, QRect(0, 0, 1920, 1080)},
        {"designed place that fits", QRect(100, 100, 400, 300), none, true, oneScreen, QRect(100, 100, 400, 300)},
        {"designed place too low and right goes to the edges", QRect(1700, 900, 400, 300), none, true, oneScreen,
         QRect(0, 0, 400, 300)},
        {"no screens known: as stored", QRect(5, 5, 400, 300), stored(-9000, -9000), false, {},
         QRect(-9000, -9000, 400, 300)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WindowPlacement::restore(row.designed, row.placement, row.sizeable, row.screens), row.expected);
    }
}
