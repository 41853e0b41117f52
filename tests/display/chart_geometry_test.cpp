// Geometry of the chart views, without a window: pane layout, cell polygons and their hit tests.
#include <gtest/gtest.h>

#include "display/chart_cells.h"
#include "display/chart_layout.h"
#include "display/polygon_region.h"

namespace {

struct LayoutCase {
    int width, height, panes;
    bool middleDown;
    int columns;
    int pane;
    Rect expected;
    Size total;
};

// Worked by hand: of the grids of n charts, that of the largest side s = min(360 W / (370 c + 10),
// 360 H / (370 r + 10)), cut to a multiple of 4; margin m = s / 36; the grid c (S + m) + m wide, in the
// middle of the width (and of the height where asked).
TEST(ChartPaneLayout, GridsOfTheLargestChartsInTheMiddleOfTheWindow) {
    const LayoutCase kCases[] = {
        // 4 x 3: s = min(241, 225), S = 224, m = 6, pitch 230, the grid 926 x 696; twelve panes touch.
        {1000, 700, 12, true, 4, 5, {273, 238, 503, 468}, {963, 698}},
        // Two side by side, not stacked: s = min(480, 663) against min(947, 336); m = 13, the grid 999 x 506.
        {1000, 700, 2, true, 2, 1, {506, 110, 986, 590}, {999, 603}},
        // At the top where not in the middle of the height.
        {1000, 700, 2, false, 2, 1, {506, 13, 986, 493}, {999, 506}},
        // Stacked in a column: s = min(378, 360), m = 10, the grid 380 wide, 10 from the left.
        {400, 750, 2, true, 1, 1, {20, 380, 380, 740}, {390, 750}},
        // Tall: 2 x 6, s = min(192, 226), m = 5, pitch 197, the grid 399 x 1187.
        {400, 1400, 12, true, 2, 11, {202, 1096, 399, 1293}, {399, 1293}},
        // 3 x 2: a side of 321 is cut to 320; m = 8, the grid 992 x 664.
        {1000, 715, 6, true, 3, 0, {12, 33, 332, 353}, {996, 689}},
    };
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " panes " + std::to_string(c.panes));
        const ChartPaneLayout layout = LayOutChartPanes(c.width, c.height, c.panes, c.middleDown);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.panes[c.pane], c.expected);
        EXPECT_EQ(layout.total, c.total);
    }
    EXPECT_NEAR(LayOutChartPanes(1000, 700, 12, true).scale, 225.0 / 360, 1e-12);
}

// The most panes whose side is at least the least asked: 12 at 224, 6 at 320 (3 x 2) in a 1000 x 700 window.
TEST(ChartPaneLayout, ThePanesOfALeastSide) {
    EXPECT_EQ(PanesOfLeastSide(1000, 700, 12, 200), 12);
    EXPECT_EQ(PanesOfLeastSide(1000, 700, 12, 300), 6);
    EXPECT_EQ(PanesOfLeastSide(1000, 700, 4, 300), 4);
    EXPECT_EQ(PanesOfLeastSide(1000, 700, 12, 1000), 1);
}

TEST(MixedChartLayout, SouthAreaOfA380By500Window) {
    const MixedChartLayout layout = LayOutMixedChart(380, 500, 0, 30);
    EXPECT_DOUBLE_EQ(layout.scale, 1.0);
    EXPECT_EQ(layout.area, (Rect{10, 10, 370, 370}));
    EXPECT_EQ(layout.inner, (Rect{55, 55, 325, 325}));
}

// The scroll size is the chart with its margins, which the window holds: no scroll bar while it fits.
TEST(MixedChartLayout, TheChartFitsItsWindowWithoutScrolling) {
    const Size windows[] = {{380, 500}, {500, 380}, {900, 700}, {700, 900}, {1200, 1000}, {240, 600}};
    for (const Size window : windows) {
        for (int style = 0; style <= 4; ++style) {
            SCOPED_TRACE(testing::Message() << window.cx << " x " << window.cy << ", style " << style);
            const MixedChartLayout layout = LayOutMixedChart(window.cx, window.cy, style, 20);
            EXPECT_LE(layout.total.cx, window.cx);
            EXPECT_LE(layout.total.cy, window.cy);
            EXPECT_GE(layout.total.cx, layout.area.right);
            EXPECT_GE(layout.total.cy, layout.area.bottom);
        }
    }
}

TEST(PolygonRegion, TriangleContainsItsBoundaryOnly) {
    CPolygonRegion triangle;
    triangle.SetPoints({{0, 0}, {100, 0}, {50, 50}});
    for (Point p : {Point{0, 0}, Point{100, 0}, Point{50, 50}, Point{50, 0}, Point{25, 25}, Point{50, 20}})
        EXPECT_TRUE(triangle.ContainsPoint(p.x, p.y)) << p.x << "," << p.y;
    for (Point p : {Point{50, -1}, Point{24, 26}, Point{76, 26}, Point{50, 51}})
        EXPECT_FALSE(triangle.ContainsPoint(p.x, p.y)) << p.x << "," << p.y;
}

TEST(PolygonRegion, FullRegionIsTestedWithinItsOwnVertices) {
    // A convex polygon of all 20 vertices: the hit test closes it without writing past the last one.
    CPolygonRegion region;
    region.SetPoints({{10, 0},  {20, 1},  {28, 4},  {34, 9},  {38, 15}, {40, 22}, {40, 30},
                      {38, 37}, {34, 43}, {28, 48}, {20, 50}, {10, 50}, {4, 47},  {1, 42},
                      {0, 35},  {0, 25},  {0, 15},  {1, 9},   {3, 4},   {6, 1}});
    ASSERT_EQ(region.Count(), CPolygonRegion::kCapacity);
    EXPECT_TRUE(region.ContainsPoint(20, 25));
    EXPECT_FALSE(region.ContainsPoint(39, 48));
    EXPECT_EQ(region[19], (Point{6, 1}));
}

TEST(NorthIndianCell, ShapesOfARectangle) {
    CPolygonRegion diamond;
    CalcNorthIndianCell(diamond, 0, 0, 0, 101, 51);
    ASSERT_EQ(diamond.Count(), 4);
    EXPECT_EQ(diamond[0], (Point{50, 0}));
    EXPECT_EQ(diamond[1], (Point{101, 25}));
    EXPECT_EQ(diamond[2], (Point{50, 51}));
    EXPECT_EQ(diamond[3], (Point{0, 25}));
    CPolygonRegion unchanged = diamond;
    CalcNorthIndianCell(unchanged, 5, 0, 0, 10, 10);
    EXPECT_EQ(unchanged.Count(), 4);
    EXPECT_EQ(unchanged[0], diamond[0]);
}

TEST(ChartCells, SignsStandWhereEachStylePutsThem) {
    const Rect square{0, 0, 400, 400};
    // South Indian: Pisces, Aries, Taurus, Gemini along the top row; mirrored: Gemini .. Pisces.
    EXPECT_EQ(SouthSignCell(square, 11, true).left, 0);
    EXPECT_EQ(SouthSignCell(square, 0, true).left, 100);
    EXPECT_EQ(SouthSignCell(square, 2, true).left, 300);
    EXPECT_EQ(SouthSignCell(square, 2, false).left, 0);
    EXPECT_EQ(SouthSignCell(square, 11, false).left, 300);
    EXPECT_EQ(SouthSignCell(square, 5, true).top, 300);
    // North Indian, lagna Aries: Aries in the top diamond, Taurus top-left, Cancer left, Capricorn right.
    EXPECT_EQ(NorthHousePosition(0, 0, 0), 0);
    EXPECT_EQ(NorthHousePosition(1, 0, 0), 1);
    EXPECT_EQ(NorthHousePosition(3, 0, 0), 3);
    EXPECT_EQ(NorthHousePosition(9, 0, 0), 9);
    EXPECT_EQ(NorthCellRect(square, 3), (Rect{0, 100, 200, 300}));
    // Turned so that the sign in the 5th house (Leo) takes the top diamond.
    EXPECT_EQ(NorthHousePosition(4, 0, 4), 0);
    // East Indian: Aries top middle, Cancer left middle, Libra bottom middle, Capricorn right middle.
    EXPECT_EQ(EastGridSquare(square, 0), (Rect{133, 0, 266, 133}));
    EXPECT_EQ(EastGridSquare(square, 3).left, 0);
    EXPECT_EQ(EastGridSquare(square, 6).top, 266);
    EXPECT_EQ(EastGridSquare(square, 9).left, 266);
}

} // namespace
