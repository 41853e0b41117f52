// Default pane sizes from the desktop, the display-size flags and the cascade rectangles.
#include <gtest/gtest.h>

#include <cstring>

#include "settings/display_options.h"
#include "shell/frame_geometry.h"

namespace {

// Searches the array by each record's name; a name it cannot find fails the test and still returns
// the first record, so the caller's `.cx` or `.cy` read stays in bounds.
const WindowSizeRecord& Record(const std::array<WindowSizeRecord, kWindowSizeCount>& sizes,
                               const char* name) {
    for (const auto& r : sizes)
        if (std::strcmp(r.name, name) == 0) return r;
    ADD_FAILURE() << name;
    return sizes[0];
}

// Captures `g_bMoreChartsOnBigDisplay` on construction and writes it back on destruction, so a
// test that flips the option cannot change it for later tests.
struct FlagsGuard {
    bool more = g_bMoreChartsOnBigDisplay;
    ~FlagsGuard() { g_bMoreChartsOnBigDisplay = more; }
};

TEST(DefaultWindowSizes, WideDisplayStartsAt1281Pixels) {
    FlagsGuard guard;
    g_bMoreChartsOnBigDisplay = true;
    // Works on a copy of `g_windowSizes`, so the global table is untouched; `g_bWideDisplay` and
    // `g_bMoreChartsOnWideDisplay` are still globals that each call sets.
    auto sizes = g_windowSizes;
    // 1280 x 1024: h = 864, chart height 864 x 0.50666 = 437, chart width min(576, 437).
    ComputeDefaultWindowSizes(sizes, Rect{0, 0, 1280, 1024});
    EXPECT_FALSE(g_bWideDisplay);
    EXPECT_FALSE(g_bMoreChartsOnWideDisplay);
    EXPECT_EQ(Record(sizes, "WndSzBasicCht").cx, 437);
    // The full-width basic pane takes what the chart leaves: 1280 - 437 = 843.
    EXPECT_EQ(Record(sizes, "WndSzBasicFull").cx, 1280 - 437);
    // 1281 x 1024: chart height 864 x 0.68 = 587, chart width min(576, 587).
    ComputeDefaultWindowSizes(sizes, Rect{0, 0, 1281, 1024});
    EXPECT_TRUE(g_bWideDisplay);
    EXPECT_TRUE(g_bMoreChartsOnWideDisplay);
    EXPECT_EQ(Record(sizes, "WndSzBasicCht").cx, 576);

    // With the option off, 1281 pixels still counts as wide, but the chart keeps the smaller
    // height share and falls back to 437.
    g_bMoreChartsOnBigDisplay = false;
    ComputeDefaultWindowSizes(sizes, Rect{0, 0, 1281, 1024});
    EXPECT_TRUE(g_bWideDisplay);
    EXPECT_FALSE(g_bMoreChartsOnWideDisplay);
    EXPECT_EQ(Record(sizes, "WndSzBasicCht").cx, 437);
}

TEST(DefaultWindowSizes, PanesTakeTheirSharesOfTheRest) {
    FlagsGuard guard;
    g_bMoreChartsOnBigDisplay = true;
    auto sizes = g_windowSizes;
    // 1920 x 1080 at (10, 20): h = 920, chart height 625, chart width min(864, 625) = 625, rest 1295.
    ComputeDefaultWindowSizes(sizes, Rect{10, 20, 1930, 1100});
    struct Case {
        const char* name;
        int cx, cy;
    };
    // The full-width panes use the rest, 1920 - 625 = 1295; the mixed chart takes half the width,
    // 960.
    const Case cases[] = {
        {"WndSzClientOffset", 10, 20}, {"WndSzClient", 1920, 1080},  {"WndSzMixedCht", 960, 920},
        {"WndSzMiscCht", 625, 920},    {"WndSzDasaFull", 1295, 920}, {"WndSzBasicCalc", 1295, 404},
        {"WndSzBasicKey", 582, 515},   {"WndSzBasicAV", 712, 515},   {"WndSzStrenYogas", 1295, 487},
        {"WndSzTransCore", 479, 377},  {"WndSzTransSpl4", 738, 441}, {"WndSzMundForm", 1295, 533},
        {"WndSzProgMixed", 777, 368},  {"WndSzAngretAV", 673, 506},  {"WndSzTranResView", 1295, 690},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Record(sizes, c.name).cx, c.cx);
        EXPECT_EQ(Record(sizes, c.name).cy, c.cy);
    }
}

TEST(CascadeRects, QuartersWithFourPixelMargins) {
    // With left 100, top 50 and size 801 x 601, the split falls at x = 500 and y = 350. Each
    // quarter is inset 4 pixels from the edges and the split, so the odd pixel goes to the right
    // and bottom quarters: 901 - 4 = 897 and 651 - 4 = 647.
    const auto rects = ComputeCascadeRects(100, 50, 801, 601);
    EXPECT_EQ(rects[0], (Rect{104, 54, 496, 346}));
    EXPECT_EQ(rects[1], (Rect{104, 354, 496, 647}));
    EXPECT_EQ(rects[2], (Rect{504, 54, 897, 346}));
    EXPECT_EQ(rects[3], (Rect{504, 354, 897, 647}));
}

} // namespace
