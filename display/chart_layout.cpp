#include "display/chart_layout.h"

#include <algorithm>

namespace {

constexpr int kChartUnits = 360; // renderers draw a chart of 360 units
constexpr int kMarginUnits = 10;
constexpr int kMostGridPanes = 12; // the panes after them belong to the two-chart view

struct Grid {
    int columns = 1;
    int rows = 1;
    int candidate = 0; // the side before it is cut to a multiple of 4: 360 x the scale
};

// `count` charts in `columns` columns: the largest side whose panes, each a side and a margin (10/360 of
// the side) wide and a margin more at the end, fit `width` x `height`.
Grid GridOfColumns(int width, int height, int count, int columns) {
    const int rows = (count + columns - 1) / columns;
    const auto fitting = [](int room, int lines) {
        return room * kChartUnits / (lines * (kChartUnits + kMarginUnits) + kMarginUnits);
    };
    return {columns, rows, std::max(0, std::min(fitting(width, columns), fitting(height, rows)))};
}

// Of the grids of `count` charts, the one with the largest side; the fewer columns of two as large.
Grid BestGrid(int width, int height, int count) {
    Grid best = GridOfColumns(width, height, count, 1);
    for (int columns = 2; columns <= count; ++columns) {
        const Grid grid = GridOfColumns(width, height, count, columns);
        if (grid.candidate > best.candidate) best = grid;
    }
    return best;
}

} // namespace

int ChartSideAtScale(double scale) {
    const int s = static_cast<int>(scale * kChartUnits);
    return s - s % 4;
}

ChartPaneLayout LayOutChartPanes(int width, int height, int paneCount, bool middleDown) {
    const int count = std::clamp(paneCount, 1, kMostGridPanes);
    const Grid grid = BestGrid(width, height, count);
    ChartPaneLayout layout;
    layout.columns = grid.columns;
    layout.rows = grid.rows;
    layout.scale = static_cast<double>(grid.candidate) / kChartUnits;
    layout.margin = static_cast<int>(layout.scale * kMarginUnits);
    layout.side = ChartSideAtScale(layout.scale);
    const int pitch = layout.side + layout.margin;
    const Size grown{grid.columns * pitch + layout.margin, grid.rows * pitch + layout.margin};
    const int offsetX = std::max(0, (width - grown.cx) / 2);
    const int offsetY = middleDown ? std::max(0, (height - grown.cy) / 2) : 0;
    const bool touching = count == kMostGridPanes;
    for (int k = 0; k < count; ++k) {
        const int left = offsetX + layout.margin + k % grid.columns * pitch;
        const int top = offsetY + layout.margin + k / grid.columns * pitch;
        layout.panes[k] = touching ? Rect{left, top, left + pitch, top + pitch}
                                   : Rect{left, top, left + layout.side, top + layout.side};
    }
    layout.total = Size{offsetX + grown.cx, offsetY + grown.cy};
    return layout;
}

int PanesOfLeastSide(int width, int height, int paneCount, int leastSide) {
    int count = std::clamp(paneCount, 1, kMostGridPanes);
    while (count > 1 && ChartSideAtScale(static_cast<double>(BestGrid(width, height, count).candidate) / kChartUnits) < leastSide)
        --count;
    return count;
}

double MixedChartScale(int width, int height) {
    constexpr int kLargestSide = 800;
    const int side = std::min(
        {static_cast<int>(height * 18.0 / 19.0), static_cast<int>(width * 18.0 / 19.0), kLargestSide});
    return static_cast<double>(side) / kChartUnits;
}

double ChartAreaFontScale(double scale) {
    constexpr double kSmallAreaFontFactor = 0.65; // chart fonts of a chart area up to 600 pixels
    constexpr double kLargeAreaFontFactor = 0.5;
    constexpr int kSmallAreaLimit = 601;
    return scale * (ChartSideAtScale(scale) < kSmallAreaLimit ? kSmallAreaFontFactor : kLargeAreaFontFactor);
}

Rect MixedInnerSquare(const Rect& area, int style) {
    // The inner chart takes the middle of the area: inset by an eighth (South, North) or a sixth (East).
    constexpr int kNorthStyle = 2;
    const int divisor = style > kNorthStyle ? 6 : 8;
    const int insetX = area.Width() / divisor;
    const int insetY = area.Height() / divisor;
    return Rect{area.left + insetX, area.top + insetY, area.right - insetX, area.bottom - insetY};
}

Rect KeptToRing(const Rect& a, const Rect& inner, bool innerRing) {
    if (innerRing)
        return Rect{std::max(a.left, inner.left), std::max(a.top, inner.top), std::min(a.right, inner.right),
                    std::min(a.bottom, inner.bottom)};
    const bool meets =
        a.left < inner.right && inner.left < a.right && a.top < inner.bottom && inner.top < a.bottom;
    if (!meets) return a;
    // Of the four parts of the area beside the inner square, the largest.
    const Rect parts[] = {Rect{a.left, a.top, a.right, std::min(a.bottom, inner.top)},
                          Rect{a.left, std::max(a.top, inner.bottom), a.right, a.bottom},
                          Rect{a.left, a.top, std::min(a.right, inner.left), a.bottom},
                          Rect{std::max(a.left, inner.right), a.top, a.right, a.bottom}};
    const auto size = [](const Rect& r) {
        return r.Width() > 0 && r.Height() > 0 ? static_cast<long long>(r.Width()) * r.Height() : 0LL;
    };
    return *std::max_element(std::begin(parts), std::end(parts),
                             [&](const Rect& x, const Rect& y) { return size(x) < size(y); });
}

MixedChartLayout LayOutMixedChart(int width, int height, int style, int captionHeight) {
    MixedChartLayout layout;
    layout.scale = MixedChartScale(width, height);
    const int m = static_cast<int>(layout.scale * kMarginUnits);
    const int s = ChartSideAtScale(layout.scale);
    layout.area = Rect{m, m, s + m, s + m};
    constexpr int kNorthStyle = 2;
    if (style >= kNorthStyle) {
        const int t = captionHeight;
        layout.area = Rect{m + t, m + 2 * t, s + m - t, s + m};
    }
    layout.inner = MixedInnerSquare(layout.area, style);
    // The chart square with its margins: the side came from the window, so no scroll bar shows while
    // the chart fits.
    layout.total = Size{s + 2 * m, s + 2 * m};
    return layout;
}
