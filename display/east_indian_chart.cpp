// East Indian charts: a 3 x 3 grid whose corner squares are cut into two triangles; Aries at the top
// middle, the signs running counter-clockwise; the centre square holds the varga.
#include <algorithm>

#include "chart/chart.h"
#include "display/chart_captions.h"
#include "display/chart_cells.h"
#include "display/chart_colors.h"
#include "display/chart_figure.h"
#include "display/chart_layout.h"
#include "display/chart_renderers.h"
#include "display/drawing_factors.h"
#include "display/sign_labels.h"
#include "display/styled_text.h"

namespace {

// Label slots by cell shape: nine main slots in half units and six small ones in quarter units of the
// slot size (a sixth of the label area's width by an eighth of its height).
constexpr Point kMainSlots[5][9] = {
    {{4, 6}, {8, 3}, {4, 3}, {8, 6}, {4, 9}, {8, 9}, {1, 3}, {1, 6}, {1, 9}},
    {{6, 3}, {9, 3}, {6, 0}, {3, 0}, {9, 0}, {3, 3}, {6, 6}, {9, 6}, {1, 0}},
    {{0, 7}, {0, 4}, {0, 10}, {0, 2}, {3, 10}, {3, 7}, {0, 1}, {0, 13}, {2, 4}},
    {{3, 3}, {0, 3}, {3, 0}, {6, 0}, {0, 0}, {6, 3}, {3, 6}, {0, 6}, {8, 0}},
    {{9, 7}, {9, 4}, {9, 10}, {9, 2}, {6, 10}, {6, 7}, {9, 1}, {9, 13}, {7, 4}},
};
constexpr Point kSmallSlots[5][6] = {
    {{16, 28}, {8, 28}, {2, 28}, {16, 23}, {8, 23}, {2, 23}},
    {{20, 20}, {20, 16}, {16, 16}, {20, 24}, {16, 19}, {20, 12}},
    {{16, 28}, {8, 28}, {0, 28}, {12, 28}, {4, 28}, {20, 28}},
    {{0, 20}, {0, 16}, {4, 16}, {0, 24}, {4, 19}, {0, 12}},
    {{4, 28}, {12, 28}, {20, 28}, {8, 28}, {16, 28}, {1, 28}},
};
// Text areas of the two-chart form, quarters of a grid square from its corner, by sign.
constexpr Point kInnerTextArea[12] = {{1, 2}, {2, 2}, {2, 2}, {2, 1}, {2, 0}, {2, 0},
                                      {1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 2}};
constexpr Point kOuterTextArea[12] = {{1, 0}, {1, 0}, {0, 1}, {0, 1}, {0, 1}, {1, 2},
                                      {1, 2}, {1, 2}, {2, 1}, {2, 1}, {2, 1}, {1, 0}};

// Slots from the corner (x, y) with slot size sw x sh.
CellSlots EastSlots(int x, int y, int sw, int sh, int shape) {
    CellSlots slots;
    slots.main = [=](int n) {
        const Point p = kMainSlots[shape][n % 9];
        return LabelSlot{x + p.x * sw / 2, y + p.y * sh / 2, sw, sh};
    };
    slots.small = [=](int n) {
        const Point p = kSmallSlots[shape][n % 6];
        return LabelSlot{x + p.x * sw / 4, y + p.y * sh / 4, sw, sh};
    };
    return slots;
}

// The twelve cells of a chart area: polygons, highlight fills and labels; `slotsOf`(sign, grid square,
// w, h) gives each sign's label slots, and `underLabels`() draws what lies under the labels but over the
// fills.
template <class SlotsOf, class UnderLabels>
void DrawEastCells(DrawSurface& surface, ChartDrawState& state, const Rect& area, int varga,
                   const CChart& chart, int pane, SlotsOf slotsOf, UnderLabels underLabels) {
    state.bodyLabelRect[pane].fill(Rect{});
    const int w = area.Width() / 3;
    const int h = area.Height() / 3;
    const SignLabelTarget target{surface, state, chart, varga, pane};
    for (int sign = 0; sign < 12; ++sign) {
        const Rect square = EastGridSquare(area, sign);
        CPolygonRegion& region = state.Region(pane, sign);
        SetCellPolygon(region, EastCellShape(sign), square.left, square.top, square.right, square.bottom);
        FillRasiHighlight(surface, state, region, pane, sign);
    }
    underLabels();
    // The labels once every cell is filled: a label may reach over a small cell's lines.
    std::vector<Rect> drawn;
    for (int sign = 0; sign < 12; ++sign) {
        CellSlots slots = slotsOf(sign, EastGridSquare(area, sign), w, h);
        slots.fixed.insert(slots.fixed.end(), drawn.begin(), drawn.end());
        const std::vector<Rect> labels = DrawSignLabels(target, sign, slots);
        drawn.insert(drawn.end(), labels.begin(), labels.end());
    }
}

// The grid's lines, its corners' diagonals and, where `frame`, its double border.
void DrawEastFigure(DrawSurface& surface, const Rect& area, bool frame) {
    DrawChartFigure(frame ? kEastFramedFigure : kEastFigure, surface, area.left, area.top, area.right,
                    area.bottom, area.Width() / 3, area.Height() / 3, true,
                    ColorOf(kColorChartViewChartLine));
}

bool ShowsGrahaArudhas(int pane) {
    return g_nPaneBodyView[pane] == kGrahaArudhaView || g_nPaneBodyView[pane] == kDualGrahaArudhaView;
}

// Pixels a centre text keeps from the centre's sides, clear of its lines.
constexpr int kCentreClearance = 2;

// The narrowest average character width, pixels, a legible text is given: about three quarters of the
// narrow faces' own at the legible height; squeezed narrower, a name is drawn as a grey smear.
constexpr int kNarrowestLegibleWidth = 2;

// Whether `text` fits `width` on screen in `font`, made lower in proportion where it is too wide, then at
// the legible size narrower, down to kNarrowestLegibleWidth. While printing, whose units are not pixels,
// the caption fitting has the last word and `font` stays.
bool FitLegibly(DrawSurface& surface, const std::string& text, LogicalFont& font, int width) {
    if (g_bPrinting) return true;
    TextStyle style;
    style.format = kCentredLine;
    style.font = font;
    const auto textWidth = [&] {
        style.SetBox(Rect{0, 0, width, 0});
        return MeasureStyledText(surface, text, style);
    };
    // The width a text takes goes with its font's height and width: each step goes straight to the share
    // that fits, at least a pixel lower or narrower.
    for (int drawn = textWidth(); drawn > width; drawn = textWidth()) {
        const double share = static_cast<double>(width) / drawn;
        const LogicalFont& now = style.font;
        if (now.height > kLegibleTextHeight)
            style.font = FontOfHeight(font, std::clamp(static_cast<int>(now.height * share), kLegibleTextHeight,
                                                       now.height - 1)); // from `font`: rounding keeps a width
        else if (now.width > kNarrowestLegibleWidth)
            style.font.width =
                std::clamp(static_cast<int>(now.width * share), kNarrowestLegibleWidth, now.width - 1);
        else
            return false;
    }
    font = style.font;
    return true;
}

// The centre square's texts: the varga's name, and below it its label but in the Rasi. A name that cannot
// be written legibly there is left out, and the label takes the square; a label too long for it at the
// legible size is written on two lines, broken where it has a space ("D-3" over "(Trd)"), or where the
// square is too low for them, as its first word alone. True when the varga is named there whole.
bool DrawCentreTexts(DrawSurface& surface, const Rect& centre, int varga) {
    const int width = centre.Width() - 2 * kCentreClearance;
    const int middle = (centre.top + centre.bottom) / 2;
    const Rect upper{centre.left, centre.top, centre.right, middle};
    const Rect lower{centre.left, middle, centre.right, centre.bottom};
    const std::string& label = VargaLabel(varga);
    LogicalFont labelFont = LegibleFont(FontA(1.2, 1.2, 1.2));
    const bool labelFits = FitLegibly(surface, label, labelFont, width);
    LogicalFont nameFont = VargaNameFont(1.2, 1.2, varga == 0 ? 1.2 : 1.0);
    if (FitLegibly(surface, ChartVargaName(varga), nameFont, width) && (varga == 0 || labelFits)) {
        const bool named =
            DrawChartText(surface, ChartVargaName(varga), varga == 0 ? centre : upper, kCentredLine, nameFont);
        if (varga != 0) DrawChartText(surface, label, lower, kCentredLine, labelFont);
        return named;
    }
    const std::size_t space = label.find(' ');
    if (labelFits || space == std::string::npos)
        return DrawChartText(surface, label, centre, kCentredLine, labelFont);
    // The two lines of one label stand together at the middle, clear of the labels reaching in round the
    // square; where they cannot, its first word ("D-3") stands alone.
    if (2 * labelFont.height + 2 * kCrowdedGrahasReachOverLines > centre.Height())
        return DrawChartText(surface, label.substr(0, space), centre, kCentredLine, labelFont);
    const bool named = DrawChartText(surface, label.substr(0, space), upper,
                                     kTextCenter | kTextBottom | kTextSingleLine, labelFont);
    DrawChartText(surface, label.substr(space + 1), lower, kTextCenter | kTextSingleLine, labelFont);
    return named;
}

} // namespace

void DrawEastChart(DrawSurface& surface, ChartDrawState& state, const Rect& rect, int varga,
                   const CChart& chart, int pane, bool frame, bool screen) {
    const int c = CaptionLineHeight();
    const int m = (c + 4) / 2;
    const Rect area{rect.left + m, rect.top + c, rect.right - m, rect.bottom - 4};
    const bool fill = screen && !g_bPrinting;
    if (fill) surface.FillRect(frame ? area : rect, ColorOf(kColorChartViewCartBackground));
    state.paneGround[pane] = ChartGround(fill);
    if (area.Width() <= 0 || area.Height() <= 0) return;
    const int w = area.Width() / 3;
    const int h = area.Height() / 3;
    const auto slotsOf = [&](int sign, const Rect& square, int sw, int sh) {
        CellSlots slots = EastSlots(square.left, square.top, sw / 6, sh / 8, EastCellShape(sign));
        slots.area = InsideFrame(area);
        return slots;
    };
    // The lines under the labels: a label that must reach over one is drawn over it, its letters whole.
    DrawEastCells(surface, state, area, varga, chart, pane, slotsOf,
                  [&] { DrawEastFigure(surface, area, frame); });
    if (state.weighingFloor) return;
    // The title keeps below the frame of a pane right above (the twelve panes touch), fitted to its pane.
    // Where it has no room, or the centre none for the varga's name, the varga's short name stands in its
    // place: the charts of a pane share their title, and are told apart by their vargas.
    const bool named =
        DrawCentreTexts(surface, Rect{area.left + w, area.top + h, area.left + 2 * w, area.top + 2 * h}, varga);
    const std::string shorter = ShortVargaLabel(varga);
    DrawChartTextOr(surface, named ? chart.m_strTitle : shorter, shorter,
                    Rect{rect.left, rect.top, rect.right, area.top}, kTextCenter, FontA(1.2, 1.2, 1.0));
    if (ShowsGrahaArudhas(pane)) {
        DrawChartText(surface, "Planet Arudhas",
                      Rect{area.left + w, area.top + 3 * h / 2, area.left + 2 * w, area.top + 2 * h},
                      kCentredLine, FontA(1.1, 1.1, 1.1), ColorOf(kColorChartViewGrahaArudhaTitle));
    }
}

void DrawMixedEastChart(DrawSurface& surface, ChartDrawState& state, const Rect& area, int varga,
                        const CChart& chart, int pane, bool frame) {
    const bool inner = pane == kInnerPane;
    const int c = CaptionLineHeight() * (inner ? 1 : 2);
    if (area.Width() <= 0 || area.Height() <= 0) return;
    const Rect ringBorder = MixedInnerSquare(area, frame ? 4 : 3);
    state.paneGround[pane] = TwoChartGround(pane);
    DrawEastCells(
        surface, state, area, varga, chart, pane,
        [&](int sign, const Rect& square, int w, int h) {
            const Point text = inner ? kInnerTextArea[sign] : kOuterTextArea[sign];
            const int x = square.left + text.x * w / 4;
            const int y = square.top + text.y * h / 4;
            CellSlots slots = EastSlots(x, y, w / 12, h / 16, EastCellShape(sign));
            slots.area = KeptToRing(Rect{x, y, x + w / 2, y + h / 2}, ringBorder, inner);
            return slots;
        },
        // The inner chart is drawn first: its pass draws the lines under both charts' labels.
        [&] {
            if (inner) DrawEastFigure(surface, area, frame);
        });
    // The captions stand above the chart's double frame.
    const int bottom = area.top - kOuterFrameReach;
    const Rect band{area.left, bottom - c, area.right, bottom};
    DrawCaptionBand(surface, band, Rect{area.left + area.Width() / 6, band.top, area.right, bottom},
                    (inner ? "Inner: " : "Outer: ") + chart.m_strTitle, varga, pane, 1, CaptionLineHeight());
}
