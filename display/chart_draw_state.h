#pragma once
// What a chart view keeps for its panes between draws: the hit-test geometry the renderers record
// (sign polygons, label rectangles of the lagna and the nine grahas), the highlights and relationship
// marks the commands set, the house turn of North Indian panes and the label colours. Renderers read
// and write it; tests hand a bare one to a renderer without any window.
#include <array>
#include <cstdint>

#include "display/pane_settings.h"
#include "display/polygon_region.h"

inline constexpr int kLabelledBodies = 10; // lagna and the nine grahas
inline constexpr int kRelationClasses = 6; // 0 the planet itself, 1 adhimitra .. 5 adhisatru

struct ChartDrawState {
    // Region of sign s of pane k at 12k + s; device units of the surface drawn on.
    std::array<CPolygonRegion, kChartPaneCount * 12> rasiRegion;
    std::array<std::array<Rect, kLabelledBodies>, kChartPaneCount> bodyLabelRect{};
    std::array<std::array<std::uint8_t, kBodyCount>, kChartPaneCount> bodyHighlight{};
    std::array<std::array<std::uint8_t, 12>, kChartPaneCount> rasiHighlightFrom{};
    std::array<std::array<std::uint8_t, 12>, kChartPaneCount> rasiHighlightTo{};
    PaneArray paneHouseOffset{}; // houses by which a North Indian pane is turned
    PaneFlags paneRelations{};   // the pane colours the planets by bodyRelation
    std::array<int, kLabelledBodies> bodyRelation{};
    std::array<ColorRef, kRelationClasses> relationBackColor{};
    std::array<ColorRef, kRelationClasses> relationTextColor{};
    std::array<ColorRef, kBodyCount> bodyColor{};
    bool centreBirthData = false; // a chart bitmap: the centre shows the birth data
    // The colour each pane's cells are drawn on where no highlight fills them (ChartGround, TwoChartGround).
    std::array<ColorRef, kChartPaneCount> paneGround{};
    // A chart drawn alone as a picture: no label of its cells reaches onto a line, however small the chart or
    // crowded a cell (where the window's twelve small charts let theirs reach over the lines, and a crowded
    // cell's grahas touch them); the grahas stand on one another rather, at the crowded height, and a lesser
    // label with no clear place is left out.
    bool labelsOffLines = false;
    // The height, pixels, the lagna and grahas are written at where their slot in a cell is lower and the
    // chart font at the chart's scale is not (a window's chart view asks for its tables' text height);
    // 0 for their slot's height alone.
    int grahaFloor = 0;
    // The least height, pixels, the lagna and grahas of each pane were written at in its last drawing
    // (CChartView::DrawChart starts it at the largest int).
    std::array<int, kChartPaneCount> leastGrahaHeight{};
    // The same of its other labels (arudhas, upagrahas, special lagnas).
    std::array<int, kChartPaneCount> leastLesserHeight{};
    // The most a lesser label or a sign number of each pane may be high, pixels; 0 for no bound. A chart
    // drawn again with the least graha height of its last drawing writes no graha smaller than them.
    std::array<int, kChartPaneCount> lesserHeightBound{};
    // A try of a window's count of panes, which weighs only whether each pane keeps the floor (KeepsFloor):
    // a pane's drawing ends with its cells' labels, and with its first label written lower than the floor.
    bool weighingFloor = false;

    CPolygonRegion& Region(int pane, int sign) { return rasiRegion[pane * 12 + sign]; }
    const CPolygonRegion& Region(int pane, int sign) const { return rasiRegion[pane * 12 + sign]; }

    // Label and relationship colours from the colour settings.
    void CopyColors();
    // No pane shows highlights or relationship marks.
    void ClearHighlights();
    bool ShowsRelations() const;
    // Whether pane `pane`'s last drawing wrote its lagna and grahas at least at grahaFloor and its other
    // labels at least at the legible height.
    bool KeepsFloor(int pane) const;
};

// Fills a marked sign's cell: the source sign of a highlight in the selection colour, then a highlighted
// sign in the highlight colour over it. The mixed view's inner pass fills for both of its charts and
// its outer pass fills nothing, so the fill lies under both charts' labels.
void FillRasiHighlight(DrawSurface& surface, const ChartDrawState& state, const CPolygonRegion& region,
                       int pane, int sign);
// The colour a sign's cell shows: its highlight's, else its pane's ground.
ColorRef CellColor(const ChartDrawState& state, int pane, int sign);
// The ground of a single chart: its background where that is filled (on screen), else the paper's white.
ColorRef ChartGround(bool filled);
// The ground of a chart of the two-chart view: the inner square's background, or the outer ring's colour.
ColorRef TwoChartGround(int pane);
