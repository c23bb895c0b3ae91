/*
 * Table tests for WindowPlacement. restore fits a stored placement onto the screens, or the
 * designed rectangle when nothing is stored, with the stored size used only for sizeable windows.
 * centredOn puts a window of a given size over its owner and keeps it on that screen.
 * TformPlacement takes top, left, width and height, while QRect takes left and top first, so the
 * expected rectangles swap the first two numbers.
 */
#include "settings/window_placement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, StoredOrDesignedGeometryFittedToTheScreens)
{
    const QList<QRect> oneScreen{QRect(0, 0, 1920, 1080)};
    const QList<QRect> twoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const TformPlacement none;
    // Width and height default to TformPlacement::missing, so a call with two numbers stores a
    // position only.
    auto stored = [](int top, int left, int width = TformPlacement::missing, int heigth = TformPlacement::missing) {
        return TformPlacement{top, left, width, heigth};
    };
    // Worked case "second screen gone": the stored left 2000 plus width 600 runs past the single
    // screen's 1920, so the window moves left to 1920 - 600 = 1320 and keeps its top of 50.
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

TEST(WindowPlacement, CentredOnTheOwnerAndKeptOnItsScreen)
{
    const QList<QRect> twoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    // Worked cases. Centred: 100 + (1000 - 400) / 2 = 400 and 100 + (700 - 300) / 2 = 300. Near
    // the edge: the centre gives (1400, 750), but 1400 + 600 passes 1920 and 750 + 400 passes
    // 1080, so the window moves to (1320, 680).
    const struct {
        const char *name;
        QSize size;
        QRect owner;
        QRect expected;
    } rows[] = {
        {"centred on the owner", QSize(400, 300), QRect(100, 100, 1000, 700), QRect(400, 300, 400, 300)},
        {"owner near the edge: moved onto the screen", QSize(600, 400), QRect(1500, 800, 400, 300), QRect(1320, 680, 600, 400)},
        {"owner on the second screen: stays there", QSize(600, 400), QRect(2000, 100, 800, 600), QRect(2100, 200, 600, 400)},
        {"larger than the screen: shrunk to it", QSize(1500, 1200), QRect(2000, 100, 800, 600), QRect(1920, 0, 1280, 1024)},
        {"owner off every screen: onto the first", QSize(400, 300), QRect(-3000, -3000, 200, 200), QRect(0, 0, 400, 300)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WindowPlacement::centredOn(row.size, row.owner, twoScreens), row.expected);
    }
}
