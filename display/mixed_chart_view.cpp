/*
 * Draws two charts in one square: the inner pane's chart in the centre square and the outer pane's
 * chart in the ring around it, in the style g_nChartStyle selects. RecalcLayout derives the scale,
 * fonts and rectangles from the window size, and OnDraw calls it again before each paint. In the
 * North Indian style both charts count their houses from the inner chart's lagna sign, which
 * OnDraw computes once and passes to each DrawMixedChart call. PaneAt tells which pane a point
 * falls in, and BuildContextMenu builds its entries for m_nCurPane.
 */
#include "display/mixed_chart_view.h"

#include <QMenu>

#include "chart/chart.h"
#include "display/chart_captions.h"
#include "display/chart_colors.h"
#include "display/chart_commands.h"
#include "display/chart_figure.h"
#include "display/chart_layout.h"
#include "display/chart_menu_entries.h"
#include "display/chart_renderers.h"
#include "display/chart_source.h"
#include "display/menu_commands.h"
#include "display/styled_text.h"
#include "shell/display_fonts.h"

namespace {

// The body views of the mixed view's menu: every preset but the standard view with graha arudhas.
constexpr int kMixedBodyViews[] = {kStandardView,        kUpagrahaView,      kGrahaArudhaView,
                                   kDualGrahaArudhaView, kChandraArudhaView, kSuryaArudhaView,
                                   kVarnadaView,         kCharaKarakaView,   kSpecialLagnaView};
// Its optional bodies: every group but Bhrigu Bindu and Pranapada Lagna.
constexpr int kMixedOptionalGroups[] = {0, 1, 2, 3, 4, 5, 6, 9, 10};

} // namespace

CMixedChartView::CMixedChartView(QWidget* parent) : CChartView(parent) {}

void CMixedChartView::RecalcLayout(Size window) {
    // The scale is set first because ChartAreaFontScale and both fonts are derived from it. The
    // layout then reserves a caption line plus the outer frame's reach, so the captions drawn
    // above the frame fit.
    g_dChartScale = MixedChartScale(window.cx, window.cy);
    const double factor = ChartAreaFontScale(g_dChartScale);
    g_chartFontA = ScaledFont(g_displayFonts[0], factor, factor, factor);
    g_chartFontB = ScaledFont(g_displayFonts[1], factor, factor, factor);
    const MixedChartLayout layout =
        LayOutMixedChart(window.cx, window.cy, g_nChartStyle, CaptionLineHeight() + kOuterFrameReach);
    m_background = Rect{0, 0, window.cx, window.cy};
    // Both pane rectangles take the whole chart area: the outer chart spans the full square and
    // DrawMixedChart draws every pane into m_paneRect[0], while the inner square is cut out of it.
    m_paneRect[0] = layout.area;
    m_paneRect[1] = layout.area;
    m_innerRect = layout.inner;
    SetScrollSizes(layout.total);
}

QSize CMixedChartView::WholeContentSize() const {
    // The pane's own height: its viewport follows it only after the pane's resize.
    const int high = height() - 2 * frameWidth();
    // A pane with no height has nothing to lay out, so the size is empty.
    if (high <= 0) return {};
    // The square the chart takes where its width does not bound it, with the pane's frame.
    constexpr int kUnbounded = 1 << 20;
    const Size total = LayOutMixedChart(kUnbounded, high, g_nChartStyle, 0).total;
    return QSize(total.cx + 2 * frameWidth(), 0);
}

void CMixedChartView::OnInitialUpdate() {
    RecalcLayout(WindowSize());
    m_state.CopyColors();
    m_nCurPane = 0;
    // The inner pane gets the standard preset, and both panes' body flags are reset to it.
    g_nPaneBodyView[kInnerPane] = kStandardView;
    ResetBodyFlagsStandard(kInnerPane);
    ResetBodyFlagsStandard(kOuterPane);
    g_nPaneDisplayMode[kInnerPane] = kNatalChartOnly;
    g_nPaneVarga[kInnerPane] = 0;
    g_nPaneDisplayMode[kOuterPane] = kAutomaticChart;
    // In mode 0 the outer pane shows varga 1; in any other mode it shows varga 0, the same varga
    // as the inner pane.
    g_nPaneVarga[kOuterPane] = CurrentMode() == 0 ? 1 : 0;
    m_state.ClearHighlights();
    m_nCurRasi = kNoSign;
    m_nCurBody = kNoBody;
    // The base update runs only after the pane state is set up.
    CView::OnInitialUpdate();
}

void CMixedChartView::DrawMixedChart(DrawSurface& surface, int varga, const CChart& chart, int pane,
                                     int lagnaSign) {
    const Rect& area = m_paneRect[0];
    // Styles 0 and 1 share the South Indian renderer, whose flag is true only for 0. Styles 3 and
    // 4 share the East renderer, whose flag is true only for 4. Any other style draws nothing.
    switch (g_nChartStyle) {
    case 0:
    case 1:
        DrawMixedSouthIndianChart(surface, m_state, area, varga, chart, pane, g_nChartStyle == 0);
        break;
    case 2:
        DrawMixedNorthIndianChart(surface, m_state, area, varga, chart, pane, lagnaSign);
        break;
    case 3:
    case 4:
        DrawMixedEastChart(surface, m_state, area, varga, chart, pane, g_nChartStyle == 4);
        break;
    default:
        break;
    }
}

void CMixedChartView::OnDraw(DrawSurface& surface) {
    RecalcLayout(WindowSize());
    surface.FillRect(m_background, ColorOf(kColorChartViewFrame));
    surface.FillRect(m_paneRect[0], ColorOf(kColorChartViewOuter));
    surface.FillRect(m_innerRect, ColorOf(kColorChartViewCartBackground));
    const CChart* inner = ChartOfPane(kInnerPane);
    const CChart* outer = ChartOfPane(kOuterPane);
    // Without both charts, only the background fills are drawn.
    if (!inner || !outer) return;
    // This is the inner chart's lagna in its own varga. It is passed to both panes so that the
    // outer chart's North Indian cells line up with the inner chart's houses.
    const int lagnaSign = inner->m_vargaSign.Sign(kLagna, g_nPaneVarga[kInnerPane]);
    // The inner chart is drawn first, because in the North Indian renderer its pass draws the
    // figure lines under both charts' labels.
    DrawMixedChart(surface, g_nPaneVarga[kInnerPane], *inner, kInnerPane, lagnaSign);
    DrawMixedChart(surface, g_nPaneVarga[kOuterPane], *outer, kOuterPane, lagnaSign);
    // The separator outline is drawn last, over both charts.
    surface.SelectPen(LogicalPen{ColorOf(kColorChartViewInnerOuterSeparator), 1, PenStyle::kSolid});
    const Rect& r = m_innerRect;
    surface.MoveTo(Point{r.left, r.top});
    surface.LineTo(Point{r.right, r.top});
    surface.LineTo(Point{r.right, r.bottom});
    surface.LineTo(Point{r.left, r.bottom});
    surface.LineTo(Point{r.left, r.top});
}

int CMixedChartView::PaneAt(Point point) const {
    // The inner square lies inside the area and is tested first, so a point in both belongs to the
    // inner pane; a point outside the area gives -1.
    if (m_innerRect.Contains(point)) return kInnerPane;
    return m_paneRect[0].Contains(point) ? kOuterPane : -1;
}

void CMixedChartView::BuildContextMenu(QMenu& menu) {
    const int pane = m_nCurPane;
    // A planet is under the cursor when the body is 1 to kKetu; a sign when m_nCurRasi is below
    // kNoSign.
    const bool planet = m_nCurBody >= 1 && m_nCurBody <= kKetu;
    const bool sign = m_nCurRasi < kNoSign;
    // The house entry is offered only in style 2 with a sign under the cursor.
    if (sign && g_nChartStyle == 2) {
        AddCommand(menu, "Show chart from this house", kCmdChartFromThisHouse);
        menu.addSeparator();
    }
    AddCommand(menu, "When will lagna change sign in " + VargaTitle(g_nPaneVarga[pane]), kCmdLagnaSignChange);
    AddCommand(menu, "Show ashtakavarga of this chart", kCmdShowAshtakavarga);
    menu.addSeparator();
    AddCommand(menu, "Rasi chakra", kCmdRasiChakra);
    AddCommand(menu, "Bhava chakra or Chalit chakra", kCmdBhavaChakra);
    AddCommand(menu, "Navamsa chakra", kCmdVargaD9);
    // The plain varga columns map to consecutive commands: column 2 gives kCmdFirstVarga, column 5
    // gives kCmdFirstVarga + 3.
    for (int column = 2; column <= kLastPlainVarga; ++column)
        AddCommand(menu, VargaEntryText(column), kCmdFirstVarga + column - 2);
    QMenu* higher = menu.addMenu("Higher divisions");
    for (const VargaCommand& entry : HigherVargaCommands())
        AddCommand(*higher, VargaEntryText(entry.column), entry.command);
    menu.addSeparator();
    AddCommand(menu, "Planets in marana karaka sthana", kCmdMaranaKarakaSthana);
    AddRelationEntries(menu, planet);
    AddHighlightEntries(menu, planet, sign);
    AddCopyChartEntries(menu, false);
    // The body-view and optional-group choices are limited to the two arrays above.
    AddBodyViewEntries(menu, pane, kMixedBodyViews, kMixedOptionalGroups);
    AddDisplayModeEntries(menu, pane);
}
