// Which strokes of a figure the label placement counts as running through a box, against points taken
// along each stroke (the label layout test's own check), for strokes through, beside, along and past it;
// and the nearest clear place it finds for a box, against trying the box at every move in turn.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "../../display/label_layout_surface.h"
#include "platform/recording_surface.h"
#include "views/chakras/figure_obstacles.h"

namespace {

TEST(FigureObstacles, CountsTheStrokesThatReachABoxAsPointsAlongThemDo) {
    const Rect box{100, 100, 140, 120};
    const struct {
        Point from, to;
        bool crosses;
    } cases[] = {
        {{80, 110}, {160, 110}, true},  // straight through
        {{120, 80}, {120, 140}, true},  // down through
        {{90, 90}, {150, 130}, true},   // corner to corner
        {{110, 105}, {130, 115}, true}, // wholly inside
        {{150, 80}, {150, 140}, false}, // beside it
        {{80, 90}, {160, 90}, false},   // above it
        {{60, 140}, {90, 100}, false},  // ends short of it
        {{90, 150}, {170, 110}, false}, // passes its lower right corner
        {{141, 121}, {200, 200}, false}, {{80, 125}, {95, 100}, false},
        {{150, 110}, {160, 110}, false}, // on its line, beyond it
    };
    RecordingSurface measure;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " - " << c.to.x << "," << c.to.y);
        FigureObstacles obstacles(measure);
        obstacles.Line(c.from, c.to);
        // The sampled check looks inside its box less a pixel: given the box a pixel wider, it looks
        // at the box itself.
        const QRectF sampled(box.left - 1, box.top - 1, box.Width() + 2, box.bottom - box.top + 2);
        EXPECT_EQ(StrokeCrosses({c.from, c.to}, sampled), c.crosses);
        EXPECT_EQ(obstacles.IsCrossed(box), c.crosses);
    }
}

} // namespace

namespace {

// The nearest clear place as a box tried at every move in turn finds it (IsClear at each, the rings of
// moves two pixels apart, nearest first, row by row from the top): what ClearPlace must give.
Rect ClearPlaceTriedMoveByMove(const FigureObstacles& obstacles, const Rect& box, int gap, int reach,
                               const std::function<bool(const Rect&)>& allowed) {
    const auto fits = [&](const Rect& tried) { return obstacles.IsClear(tried, gap) && allowed(tried); };
    if (fits(box)) return box;
    for (int r = 2; r <= reach; r += 2)
        for (int dy = -r; dy <= r; dy += 2)
            for (int dx = -r; dx <= r; dx += (dy == -r || dy == r) ? 2 : 2 * r)
                if (const Rect tried = Moved(box, Point{dx, dy}); fits(tried)) return tried;
    return box;
}

TEST(FigureObstacles, FindsTheClearPlaceThatTryingEveryMoveFinds) {
    // A figure of slanted, level, upright and point-long strokes, circles and texts, crowded enough that
    // most boxes must move, some far and some to no place at all.
    RecordingSurface measure;
    FigureObstacles obstacles(measure);
    std::mt19937 random(7);
    const auto at = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int i = 0; i < 40; ++i) {
        const Point from{at(0, 400), at(0, 400)};
        switch (i % 4) {
        case 0:
            obstacles.Line(from, Point{at(0, 400), at(0, 400)});
            break;
        case 1:
            obstacles.Line(from, Point{from.x + at(-80, 80), from.y});
            break;
        case 2:
            obstacles.Line(from, Point{from.x, from.y + at(-80, 80)});
            break;
        default:
            obstacles.Line(from, from);
            break;
        }
    }
    obstacles.Ellipse(Rect{100, 120, 300, 300});
    for (int i = 0; i < 30; ++i) {
        const Point corner{at(0, 400), at(0, 400)};
        obstacles.AddBox(Rect{corner.x, corner.y, corner.x + at(5, 60), corner.y + at(5, 20)});
    }
    // Places on the left half only, as a label kept to its sector is.
    const auto leftHalf = [](const Rect& box) { return box.left + box.right < 400; };
    int moved = 0, unplaced = 0;
    for (int i = 0; i < 300; ++i) {
        const Point corner{at(-20, 420), at(-20, 420)};
        const Rect box{corner.x, corner.y, corner.x + at(4, 70), corner.y + at(4, 30)};
        const int gap = at(0, 3), reach = at(0, 90);
        const auto allowed = i % 2 ? std::function<bool(const Rect&)>(leftHalf)
                                   : std::function<bool(const Rect&)>([](const Rect&) { return true; });
        SCOPED_TRACE(testing::Message() << "box " << box.left << "," << box.top << " " << box.Width() << " x "
                                        << box.bottom - box.top << ", gap " << gap << ", reach " << reach);
        const Rect expected = ClearPlaceTriedMoveByMove(obstacles, box, gap, reach, allowed);
        const Rect found = obstacles.ClearPlace(box, gap, reach, i % 2 ? allowed : nullptr);
        EXPECT_EQ(found.left, expected.left);
        EXPECT_EQ(found.top, expected.top);
        EXPECT_EQ(found.right, expected.right);
        EXPECT_EQ(found.bottom, expected.bottom);
        moved += expected.left != box.left || expected.top != box.top;
        unplaced += !obstacles.IsClear(expected, gap);
    }
    // The figure tries what it is meant to: boxes that move and boxes with no clear place.
    EXPECT_GT(moved, 30);
    EXPECT_GT(unplaced, 10);
}

} // namespace
