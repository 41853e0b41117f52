/*
 * Derives the main frame's default pane sizes from the desktop rectangle, using a table of rules
 * keyed by record name, and defines the cascade and work-area globals. ComputeDefaultWindowSizes
 * sets the wide-display flags first, because the chart height depends on them. The chart width is
 * taken from the chart height, and the table panes share the width that remains. The cascade
 * quarters and FrameRectInside are plain pixel arithmetic, and they place extra frames inside the
 * area they are given.
 */
#include "shell/frame_geometry.h"

#include <algorithm>
#include <cstring>

#include "settings/display_options.h"

std::array<Rect, 4> g_rcCascade = {};
int g_nCascadeSlot = 0;
Rect g_rcWorkArea = {};

namespace {

// With a 1080-pixel-high desktop, the panes are sized from 920 pixels.
constexpr int kReservedHeight = 160;     // desktop height left to the frame's bars and borders
constexpr double kTallChartShare = 0.68; // chart height share of a wide display with more charts
constexpr double kChartShare = 0.5066666666666666;
constexpr double kChartWidthShare = 0.45;
constexpr int kCascadeMargin = 4;

// How a pane record's width is made: half the desktop, the chart width, or a share of the rest.
enum class WidthBase { kHalfDesktop, kChart, kRest };

// One row per window-size record, matched by name. Widths and heights are whole percentages
// applied with integer arithmetic.
struct PaneSizeRule {
    const char* name;
    WidthBase base;
    int widthPercent; // of the rest width (kRest only)
    int heightPercent;
};

constexpr PaneSizeRule kPaneSizeRules[] = {
    {"WndSzMixedCht", WidthBase::kHalfDesktop, 0, 100},
    {"WndSzMixedAV", WidthBase::kHalfDesktop, 0, 100},
    {"WndSzBasicCht", WidthBase::kChart, 0, 100},
    {"WndSzStrenCht", WidthBase::kChart, 0, 100},
    {"WndSzDasaCht", WidthBase::kChart, 0, 100},
    {"WndSzTransCht", WidthBase::kChart, 0, 100},
    {"WndSzTajakaCht", WidthBase::kChart, 0, 100},
    {"WndSzTPCht", WidthBase::kChart, 0, 100},
    {"WndSzMundCht", WidthBase::kChart, 0, 100},
    {"WndSzMiscCht", WidthBase::kChart, 0, 100},
    {"WndSzBasicFull", WidthBase::kRest, 100, 100},
    {"WndSzStrenFull", WidthBase::kRest, 100, 100},
    {"WndSzDasaFull", WidthBase::kRest, 100, 100},
    {"WndSzTransFull", WidthBase::kRest, 100, 100},
    {"WndSzMiscFull", WidthBase::kRest, 100, 100},
    {"WndSzBasicCalc", WidthBase::kRest, 100, 44},
    {"WndSzBasicKey", WidthBase::kRest, 45, 56},
    {"WndSzBasicAV", WidthBase::kRest, 55, 56},
    {"WndSzStrenShad", WidthBase::kRest, 100, 22},
    {"WndSzStrenOther", WidthBase::kRest, 100, 25},
    {"WndSzStrenYogas", WidthBase::kRest, 100, 53},
    {"WndSzTransData", WidthBase::kRest, 100, 25},
    {"WndSzTransMisc", WidthBase::kRest, 100, 34},
    {"WndSzTransCore", WidthBase::kRest, 37, 41},
    {"WndSzTransLong", WidthBase::kRest, 63, 41},
    {"WndSzTransSpl1", WidthBase::kRest, 43, 52},
    {"WndSzTransSpl2", WidthBase::kRest, 57, 52},
    {"WndSzTransSpl3", WidthBase::kRest, 43, 48},
    {"WndSzTransSpl4", WidthBase::kRest, 57, 48},
    {"WndSzTajakaForm", WidthBase::kRest, 45, 53},
    {"WndSzTajakaAV", WidthBase::kRest, 55, 53},
    {"WndSzTPForm", WidthBase::kRest, 45, 53},
    {"WndSzTPAV", WidthBase::kRest, 55, 53},
    {"WndSzTajakaCore", WidthBase::kRest, 45, 47},
    {"WndSzTajakaLong", WidthBase::kRest, 55, 47},
    {"WndSzTPCore", WidthBase::kRest, 45, 47},
    {"WndSzTPLong", WidthBase::kRest, 55, 47},
    {"WndSzMundForm", WidthBase::kRest, 100, 58},
    {"WndSzMundCore", WidthBase::kRest, 37, 42},
    {"WndSzMundLong", WidthBase::kRest, 63, 42},
    {"WndSzProgForm", WidthBase::kRest, 40, 60},
    {"WndSzProgLong", WidthBase::kRest, 60, 60},
    {"WndSzProgCore", WidthBase::kRest, 40, 40},
    {"WndSzProgMixed", WidthBase::kRest, 60, 40},
    {"WndSzAngretForm", WidthBase::kRest, 52, 45},
    {"WndSzAngretCore", WidthBase::kRest, 48, 45},
    {"WndSzAngretAV", WidthBase::kRest, 52, 55},
    {"WndSzAngretLong", WidthBase::kRest, 48, 55},
    {"WndSzTranResForm", WidthBase::kRest, 100, 25},
    {"WndSzTranResView", WidthBase::kRest, 100, 75},
};

} // namespace

void ComputeDefaultWindowSizes(std::array<WindowSizeRecord, kWindowSizeCount>& sizes, const Rect& desktop) {
    const int w = desktop.Width();
    const int fullHeight = desktop.Height();
    const int h = fullHeight - kReservedHeight;
    // Records 0 and 1 hold the desktop's origin and size rather than a pane's. The name search
    // starts at record 2 so that they are never overwritten.
    sizes[0].cx = desktop.left;
    sizes[0].cy = desktop.top;
    sizes[1].cx = w;
    sizes[1].cy = fullHeight;

    // The wide flag is set before UpdateMoreChartsOnWideDisplay runs, and
    // g_bMoreChartsOnWideDisplay is read only after that, when the chart height is computed.
    g_bWideDisplay = w >= kWideDisplayWidth;
    UpdateMoreChartsOnWideDisplay();
    const int chartHeight =
        static_cast<int>(h * (g_bMoreChartsOnWideDisplay ? kTallChartShare : kChartShare));
    // Worked example for a 1920x1080 desktop with more charts: h = 920, so chartHeight = 625.
    // chartWidth is min(864, 625) = 625, which leaves restWidth = 1295.
    const int chartWidth = std::min(static_cast<int>(w * kChartWidthShare), chartHeight);
    const int restWidth = w - chartWidth;

    for (const PaneSizeRule& rule : kPaneSizeRules) {
        auto record = std::find_if(sizes.begin() + 2, sizes.end(), [&](const WindowSizeRecord& r) {
            return std::strcmp(r.name, rule.name) == 0;
        });
        // A rule whose name has no record is skipped. Records with no rule keep the values they
        // already had.
        if (record == sizes.end()) continue;
        switch (rule.base) {
        case WidthBase::kHalfDesktop:
            record->cx = w / 2;
            break;
        case WidthBase::kChart:
            record->cx = chartWidth;
            break;
        case WidthBase::kRest:
            // Multiplying before dividing keeps the precision. For example, WndSzBasicKey gets 45
            // * 1295 / 100 = 582 pixels wide and 56 * 920 / 100 = 515 pixels high.
            record->cx = rule.widthPercent * restWidth / 100;
            break;
        }
        record->cy = rule.heightPercent * h / 100;
    }
}

void SetDisplayFlagsFromSavedSizes() {
    // Record 1 holds the saved frame width, so a saved 1920-pixel frame sets the wide flag without
    // measuring the desktop.
    g_bWideDisplay = g_windowSizes[1].cx >= kWideDisplayWidth;
    UpdateMoreChartsOnWideDisplay();
}

// For example, x = 0, y = 0, cx = 1000, cy = 800 gives a first rectangle of {4, 4, 496, 396}. An
// odd cx or cy loses one pixel where it is halved.
std::array<Rect, 4> ComputeCascadeRects(int x, int y, int cx, int cy) {
    const int m = kCascadeMargin;
    return {{
        {x + m, y + m, x + cx / 2 - m, y + cy / 2 - m},
        {x + m, y + cy / 2 + m, x + cx / 2 - m, y + cy - m},
        {x + cx / 2 + m, y + m, x + cx - m, y + cy / 2 - m},
        {x + cx / 2 + m, y + cy / 2 + m, x + cx - m, y + cy - m},
    }};
}

Rect FrameRectInside(const Rect& client, const Rect& decoration, const Rect& available) {
    Rect frame{client.left - decoration.left, client.top - decoration.top, client.right + decoration.right,
               client.bottom + decoration.bottom};
    // The size is capped first, so the upper bound of each clamp below is never below its lower
    // bound, as std::clamp requires.
    const int width = std::min(frame.Width(), available.Width());
    const int height = std::min(frame.Height(), available.Height());
    // Worked example: client {100, 50, 900, 650} with decoration {8, 30, 8, 8} grows to {92, 20,
    // 908, 658}. Inside {0, 0, 800, 600} it is capped to 800x600 and moved to {0, 0, 800, 600}.
    frame.left = std::clamp(frame.left, available.left, available.right - width);
    frame.top = std::clamp(frame.top, available.top, available.bottom - height);
    frame.right = frame.left + width;
    frame.bottom = frame.top + height;
    return frame;
}
