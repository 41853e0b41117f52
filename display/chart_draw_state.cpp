/*
 * Fills a ChartDrawState's label and relationship colours from the live colour table, clears its
 * highlight marks, and decides which colour a sign's cell is filled or drawn on. Every highlight
 * look-up goes through Marked, so the mixed view's inner pane also shows the outer pane's marks,
 * while the outer pane fills nothing itself; one fill then lies beneath both charts. The label
 * colours are copied, not read at each draw, so CopyColors has to run again before a changed
 * colour setting shows on the labels.
 */
#include "display/chart_draw_state.h"

#include <algorithm>

#include "display/chart_colors.h"
#include "display/styled_text.h"

namespace {

// One group of bodies, first to last inclusive, and the colour setting its labels take.
struct BodyColorRange {
    int first;
    int last;
    ChartColor color;
};
// Label colours by body group; bodies 21, 33-46 and 102-104 take the line colour.
constexpr BodyColorRange kBodyColors[] = {
    {0, 0, kColorChartViewLagna},          {1, 9, kColorChartViewPlanet},
    {10, 12, kColorChartViewOuterPlanets}, {13, 20, kColorChartViewSpecialLagna},
    {22, 32, kColorChartViewUpagraha},     {47, 58, kColorChartViewVarnada},
    {59, 59, kColorChartViewAL},           {60, 70, kColorChartViewBhavaArudha},
    {71, 101, kColorChartViewGrahaArudha},
};

// Whether `marks` mark the sign in the pane: the mixed view's inner pass marks its outer chart's too.
template <class Marks> bool Marked(const Marks& marks, int pane, int sign) {
    // An outer-pane mark counts for the inner pane as well; the outer pane's own look-up reads
    // only its own row.
    return marks[pane][sign] || (pane == kInnerPane && marks[kOuterPane][sign]);
}

} // namespace

void ChartDrawState::CopyColors() {
    // Every body starts in the line colour, so bodies outside every range keep it; each range then
    // overwrites its span, last + 1 being the exclusive end for std::fill.
    bodyColor.fill(ColorOf(kColorChartViewChartLine));
    for (const BodyColorRange& range : kBodyColors)
        std::fill(bodyColor.begin() + range.first, bodyColor.begin() + range.last + 1, ColorOf(range.color));
    // Class 0, the planet itself, sits on the chart background in the selected-planet colour
    // rather than reading the pair table.
    relationBackColor[0] = ColorOf(kColorChartViewCartBackground);
    relationTextColor[0] = ColorOf(kColorChartViewSelectedPlanet);
    for (int c = 1; c < kRelationClasses; ++c) {
        // Classes 1-5 read background and foreground pairs laid out one after another from the
        // adhimitra background: class 3 reads settings 44 and 45.
        const int background = kColorChartViewAdhimitraBackground + 2 * (c - 1);
        relationBackColor[c] = g_colors[background];
        relationTextColor[c] = g_colors[background + 1];
    }
}

void ChartDrawState::ClearHighlights() {
    // Only the marks are reset; bodyRelation and the copied colours stay as they were.
    paneRelations.fill(0);
    for (auto& pane : bodyHighlight) pane.fill(0);
    for (auto& pane : rasiHighlightFrom) pane.fill(0);
    for (auto& pane : rasiHighlightTo) pane.fill(0);
}

bool ChartDrawState::ShowsRelations() const {
    // True when at least one pane has relationship colouring switched on.
    return std::any_of(paneRelations.begin(), paneRelations.end(), [](std::uint8_t on) { return on != 0; });
}

bool ChartDrawState::KeepsFloor(int pane) const {
    // With grahaFloor at 0 the graha test always passes, and only the lesser labels' height
    // decides.
    return leastGrahaHeight[pane] >= grahaFloor && leastLesserHeight[pane] >= kLegibleTextHeight;
}

void FillRasiHighlight(DrawSurface& surface, const ChartDrawState& state, const CPolygonRegion& region,
                       int pane, int sign) {
    // The outer pane's marks are already filled by the inner pass through Marked, so the outer
    // pass adds no second fill over the inner chart's labels.
    if (pane == kOuterPane) return;
    // Selection colour first, so a sign both selected and highlighted ends in the highlight
    // colour.
    if (Marked(state.rasiHighlightFrom, pane, sign))
        region.Fill(surface, ColorOf(kColorChartViewSelectedRasi));
    if (Marked(state.rasiHighlightTo, pane, sign))
        region.Fill(surface, ColorOf(kColorChartViewHighlightedRasi));
}

ColorRef CellColor(const ChartDrawState& state, int pane, int sign) {
    // Tested in the reverse order of FillRasiHighlight, so the colour returned is the one the fill
    // leaves on top.
    if (Marked(state.rasiHighlightTo, pane, sign)) return ColorOf(kColorChartViewHighlightedRasi);
    if (Marked(state.rasiHighlightFrom, pane, sign)) return ColorOf(kColorChartViewSelectedRasi);
    return state.paneGround[pane];
}

ColorRef ChartGround(bool filled) {
    // A ground that is not filled is pure white.
    return filled ? ColorOf(kColorChartViewCartBackground) : Rgb(255, 255, 255);
}

ColorRef TwoChartGround(int pane) {
    return ColorOf(pane == kInnerPane ? kColorChartViewCartBackground : kColorChartViewOuter);
}
