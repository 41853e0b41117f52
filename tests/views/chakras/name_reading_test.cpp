// Where a sign chakra's label is read as one of its place: the box said to hold every such middle, against
// Apollonius's circle and the mid-line worked out by hand for two names, and against every middle of a pane
// for the rings of the Sudarsana; and the answers kept, against those worked out afresh.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/recording_surface.h"
#include "views/chakras/figure_obstacles.h"
#include "views/chakras/name_reading.h"

namespace {

bool Holds(const Rect& box, Point p) {
    return box.left <= p.x && p.x <= box.right && box.top <= p.y && p.y <= box.bottom;
}

TEST(NameReading, BoundsTheMiddlesByTwoNamesAsWorkedOutByHand) {
    // Names at (100, 100) and (200, 100), one ring. Across its sector a label is read as the first's left of
    // x = 150. By its name, where the other stands 1.5 times as far: |m - (200, 100)| = 1.5 |m - (100, 100)|
    // is the circle through (140, 100) and (-100, 100), its middle (20, 100), its radius 120.
    const std::array<SignPlace, 2> places{SignPlace{Rect{}, 0, {}, 0, 0}, SignPlace{Rect{}, 1, {}, 0, 0}};
    const std::array<Point, 2> names{Point{100, 100}, Point{200, 100}};
    // The bounds hold the worked-out ones a pixel wider for the rounding, and a pixel more at most.
    const auto near = [](int bound, int worked) { return worked <= bound && bound <= worked + 1; };
    const Rect across = MiddlesByItsName(0, places, names, Nearness::kInItsSector);
    EXPECT_PRED2(near, across.right, 151);
    EXPECT_LE(across.left, -1000);
    const Rect byName = MiddlesByItsName(0, places, names, Nearness::kByItsName);
    EXPECT_PRED2(near, -byName.left, 101);
    EXPECT_PRED2(near, byName.right, 141);
    EXPECT_PRED2(near, -byName.top, 21);
    EXPECT_PRED2(near, byName.bottom, 221);
}

// Two rings of twelve names round (300, 300), as the Sudarsana's inner and middle rings stand.
struct Rings {
    std::vector<SignPlace> places;
    std::vector<Point> names;
    Rings() {
        for (int ring = 0; ring < 2; ++ring)
            for (int sector = 0; sector < 12; ++sector) {
                const double a = (sector + 0.5) * std::numbers::pi / 6, radius = ring == 0 ? 70 : 170;
                places.push_back(SignPlace{Rect{}, sector, {}, ring, 40});
                names.push_back(Point{300 + static_cast<int>(std::lround(radius * std::cos(a))),
                                      300 - static_cast<int>(std::lround(radius * std::sin(a)))});
            }
    }
};

TEST(NameReading, HoldsEveryMiddleItReadsWithinTheBoxOfItsPlace) {
    const Rings rings;
    RecordingSurface measure;
    const FigureObstacles open(measure); // no line parts a label from its name
    for (const Nearness nearness : {Nearness::kByItsName, Nearness::kInItsSector})
        for (std::size_t place = 0; place < rings.places.size(); ++place) {
            SCOPED_TRACE(testing::Message()
                         << "place " << place
                         << (nearness == Nearness::kByItsName ? " by its name" : " in its sector"));
            const Rect box = MiddlesByItsName(place, rings.places, rings.names, nearness);
            int read = 0, outside = 0, readOutside = 0;
            for (int y = 0; y <= 600; y += 2)
                for (int x = 0; x <= 600; x += 2) {
                    const bool reads =
                        StandsByItsName(Point{x, y}, place, rings.places, rings.names, open, nearness);
                    read += reads;
                    outside += !Holds(box, Point{x, y});
                    readOutside += reads && !Holds(box, Point{x, y});
                }
            EXPECT_EQ(readOutside, 0);
            EXPECT_GT(read, 0);
            // The box leaves out most of the pane: the moves it spares are what it is for.
            EXPECT_GT(outside, 301 * 301 / 2);
        }
}

TEST(NameReading, KeepsTheAnswersItWorkedOut) {
    const Rings rings;
    RecordingSurface measure;
    FigureObstacles figure(measure);
    figure.Line(Point{300, 300},
                Point{600, 300}); // a sector's line, which parts some labels from their names
    figure.Line(Point{300, 300}, Point{300, 0});
    NameReading reading(rings.places, rings.names, figure);
    int read = 0;
    // Twice over, many more middles than the table first holds.
    for (int round = 0; round < 2; ++round)
        for (int y = 100; y <= 500; y += 5)
            for (int x = 100; x <= 500; x += 5)
                for (const std::size_t place : {std::size_t{0}, std::size_t{1}, std::size_t{12}}) {
                    const Rect box{x - 10, y - 4, x + 10, y + 4};
                    for (const Nearness nearness : {Nearness::kByItsName, Nearness::kInItsSector}) {
                        const bool reads = reading.Reads(box, place, nearness);
                        ASSERT_EQ(reads, StandsByItsName(BoxMiddle(box), place, rings.places, rings.names,
                                                         figure, nearness))
                            << x << "," << y << " place " << place;
                        read += reads;
                    }
                }
    EXPECT_GT(read, 100);
}

} // namespace
