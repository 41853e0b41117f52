#include "display/chart_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/chart.h"
#include "display/chart_cell_tip.h"
#include "display/chart_colors.h"
#include "display/chart_info.h"
#include "display/chart_layout.h"
#include "display/chart_renderers.h"
#include "display/chart_source.h"
#include "display/styled_text.h"
#include "display/text_charts.h"
#include "platform/measuring_surface.h"
#include "shell/display_fonts.h"
#include "shell/pane_state.h"

CChartView* g_pChartView = nullptr;

namespace {

enum ChartStyle { kSouthRegular = 0, kSouthMirrored = 1, kNorthStyle = 2, kEastStyle = 3, kEastFramed = 4 };

constexpr int kGridPanes = 12;  // the chart panes of the grid; the two-chart view's follow them
constexpr int kChartUnits = 360; // renderers draw a chart of 360 units

// Where charts were left out for room, what shows them.
constexpr const char* kPanesLeftOutHint = " charts at the size of the tables' text: right-click a chart to show another varga.";
// Where even one chart cannot be as large, the words say so rather than promise the size.
constexpr const char* kPaneTooSmallHint =
    " charts: the pane is too small for a chart at the size of the tables' text; widen it, or right-click the "
    "chart to show another varga.";
// The hint's room below the grid: two lines of the small table font and a margin.
constexpr int kHintLines = 2;
constexpr int kHintMargin = 6;

int HintHeight() {
    return kHintLines * g_displayFonts[2].height + 2 * kHintMargin;
}

// The height the tables write their text in, pixels: the least a chart view writes its grahas in.
int TableTextHeight() {
    return g_displayFonts[0].height;
}

// The least side of a chart whose grahas may be written as large as the tables write their text: the chart
// font at the chart's scale as tall. Whether a chart of that side holds each cell's grahas that large apart
// is known once it is drawn.
int LeastReadableChartSide() {
    const double chartFontPerSide = static_cast<double>(g_displayFonts[1].height) / kChartUnits;
    return chartFontPerSide > 0 ? static_cast<int>(std::ceil(TableTextHeight() / chartFontPerSide)) : 0;
}

} // namespace

CChartView::CChartView(QWidget* parent) : CChartView(parent, true) {}

CChartView::CChartView(QWidget* parent, bool forReports) : CView(parent) {
    if (!forReports) return;
    m_reportPointer.emplace(g_pChartView, this);
    m_report.emplace(
        kChartReport, [this](DrawSurface& surface, int varga, int slot) { PrintChartInto(surface, varga, slot); },
        [this](bool allVargas) { GetChartText(allVargas); },
        [this] { return m_bAllVargasText ? g_strChartTextAll : g_strChartTextRasi; });
}

CChart* CChartView::PaneChart(int pane) const {
    return ChartOfPane(pane);
}

void CChartView::OnInitialUpdate() {
    RecalcLayout(WindowSize());
    m_state.CopyColors();
    m_nCurPane = 0;
    for (int k = 0; k < WantedPanes(); ++k) {
        g_nPaneDisplayMode[k] = kAutomaticChart;
        g_nPaneBodyView[k] = kStandardView;
        if (g_bResetPaneBodyViews) ResetBodyFlagsStandard(k);
    }
    g_bResetPaneBodyViews = false;
    m_state.paneHouseOffset.fill(0);
    m_state.ClearHighlights();
    m_nCurRasi = kNoSign;
    m_nCurBody = kNoBody;
    CView::OnInitialUpdate();
}

Size CChartView::WindowSize() const {
    return Size{viewport()->width(), viewport()->height()};
}

int CChartView::WantedPanes() {
    return std::clamp(g_nChartPaneCount, 1, kGridPanes);
}

void CChartView::RecalcLayout(Size window) {
    LayOutPanes(window, WantedPanes());
}

void CChartView::LayOutPanes(Size window, int most) {
    const int wanted = WantedPanes();
    const int least = LeastReadableChartSide();
    m_nShownPanes = PanesOfLeastSide(window.cx, window.cy, most, least);
    // Where charts are left out, the words saying how to see them take a band below the grid.
    int gridHeight = window.cy;
    if (m_nShownPanes < wanted) {
        gridHeight = std::max(0, window.cy - HintHeight());
        m_nShownPanes = PanesOfLeastSide(window.cx, gridHeight, most, least);
    }
    const ChartPaneLayout layout = LayOutChartPanes(window.cx, gridHeight, m_nShownPanes, true);
    m_paneRect = {};
    std::copy_n(layout.panes.begin(), m_nShownPanes, m_paneRect.begin());
    m_gridBottom = layout.total.cy;
    m_bChartsUnderTableText = ChartSideAtScale(layout.scale) < least;
    m_background = Rect{0, 0, std::max(window.cx, layout.total.cx), std::max(window.cy, layout.total.cy)};
    SetScrollSizes(layout.total);
    SetChartScale(layout.scale);
}

bool CChartView::DrawPanes(DrawSurface& surface) {
    bool asLarge = true;
    for (int k = 0; k < m_nShownPanes; ++k) asLarge = DrawPane(surface, k) && asLarge;
    return asLarge;
}

bool CChartView::DrawPane(DrawSurface& surface, int pane) {
    const CChart* chart = PaneChart(pane);
    if (!chart) return true;
    DrawChart(surface, m_paneRect[pane], g_nPaneVarga[VargaPane(pane)], *chart, pane, true);
    return m_state.KeepsFloor(pane);
}

bool CChartView::PanesKeepFloor(DrawSurface& measure, int count, PaneTries& tried) {
    LayOutPanes(WindowSize(), count);
    MeasuringSurface trial(measure.Measurer());
    // Each chart drawn loads the fonts of its scale at every height its labels are tried at: a count is
    // known not to keep the floor at its first pane that does not, and a pane of one grid is often one of
    // another (the same rows of a count one less).
    for (int k = 0; k < m_nShownPanes; ++k) {
        const Rect& rect = m_paneRect[k];
        const PaneTry pane{k, rect.left, rect.top, rect.right, rect.bottom, g_dChartScale};
        auto found = tried.find(pane);
        if (found == tried.end()) found = tried.emplace(pane, DrawPane(trial, k)).first;
        if (!found->second) return false;
    }
    return true;
}

void CChartView::LayOutPanesOfTableText(DrawSurface& measure) {
    const Size window = WindowSize();
    LayOutPanes(window, WantedPanes());
    const int most = m_nShownPanes;
    const PaneGrid grid{window,           most, g_nChartStyle, g_nChartStyle2, g_bUseTwoChartStyles,
                        TableTextHeight(), g_displayFonts[1].height};
    // The count found for the same grid stands until the chart changes (OnUpdate) or is found too many:
    // one more than it is known not to keep the floor, and a repaint tries it alone.
    const bool known = grid == m_keptGrid && m_nKeptPanes >= 1;
    int keeping = 0;          // the most panes known to keep the floor, 0 for none yet
    int failing = most + 1;   // the fewest known not to
    if (known && m_nKeptPanes < most) failing = m_nKeptPanes + 1;
    int probe = known ? m_nKeptPanes : most;
    // A chart is drawn after its last drawing (its labels' bounds): the tries leave no trace of theirs.
    const ChartDrawState lastDrawn = m_state;
    m_state.weighingFloor = true;
    PaneTries tried;
    // Fewer panes give larger charts. A step of the chart seldom moves the count by more than one: the count
    // next to the first tried is tried next, then the rest halved.
    for (bool first = true; failing - keeping > 1; first = false) {
        const bool keeps = PanesKeepFloor(measure, probe, tried);
        (keeps ? keeping : failing) = probe;
        probe = first ? (keeps ? keeping + 1 : failing - 1) : (keeping + failing) / 2;
    }
    m_state = lastDrawn;
    m_keptGrid = grid;
    m_nKeptPanes = std::max(keeping, 1);
    LayOutPanes(window, m_nKeptPanes);
    m_bChartsUnderTableText = keeping == 0;
}

void SetChartScale(double scale) {
    g_dChartScale = scale;
    g_chartFontA = ScaledFont(g_displayFonts[0], scale, scale, scale);
    g_chartFontB = ScaledFont(g_displayFonts[1], scale, scale, scale);
}

void CChartView::OnDraw(DrawSurface& surface) {
    if (g_bPrinting && !surface.IsPrinter()) return;
    if (g_bPrinting) {
        RecalcLayout(WindowSize());
        DrawPanes(surface);
    } else {
        m_state.grahaFloor = TableTextHeight();
        LayOutPanesOfTableText(surface);
        surface.FillRect(m_background, ColorOf(kColorChartViewFrame));
        DrawPanes(surface);
        // Only the window's panes raise their grahas so: a picture or a print writes them at their slots.
        m_state.grahaFloor = 0;
    }
    const int paneCount = m_nShownPanes;
    // A single pane has room below it for the birth data of the current chart.
    constexpr int kInfoLeft = 20;
    constexpr int kInfoGap = 30;
    constexpr int kInfoValueOffset = 100;
    const CChart* current = g_chartSource.current ? g_chartSource.current() : nullptr;
    if (paneCount < WantedPanes()) {
        DrawPanesLeftOutHint(surface);
    } else if (paneCount == 1 && current) {
        DrawChartInfoShort(
            surface, *current,
            Rect{kInfoLeft, m_paneRect[0].bottom + kInfoGap, m_background.right, m_background.bottom},
            kInfoValueOffset);
    }
}

void CChartView::DrawPanesLeftOutHint(DrawSurface& surface) const {
    if (g_bPrinting) return;
    TextStyle style;
    style.font = g_displayFonts[2];
    style.color = ColorOf(kColorChartViewHint);
    style.format = kTextWordBreak | kTextNoPrefix;
    style.SetBox(Rect{m_background.left + kHintMargin, m_gridBottom + kHintMargin, m_background.right - kHintMargin,
                      m_background.bottom});
    DrawStyledText(surface, std::to_string(m_nShownPanes) + " of " + std::to_string(WantedPanes()) +
                                (m_bChartsUnderTableText ? kPaneTooSmallHint : kPanesLeftOutHint),
                   style);
}

void CChartView::DrawChart(DrawSurface& surface, const Rect& rect, int varga, const CChart& chart, int pane,
                           bool screen) {
    const int style = g_bUseTwoChartStyles && (pane & 1) ? g_nChartStyle2 : g_nChartStyle;
    m_state.leastGrahaHeight[pane] = std::numeric_limits<int>::max();
    m_state.leastLesserHeight[pane] = std::numeric_limits<int>::max();
    switch (style) {
    case kSouthRegular:
    case kSouthMirrored:
        DrawSouthIndianChart(surface, m_state, rect, varga, chart, pane, style == kSouthRegular, screen);
        break;
    case kNorthStyle:
        DrawNorthIndianChart(surface, m_state, rect, varga, chart, pane, true, screen);
        break;
    case kEastStyle:
    case kEastFramed:
        DrawEastChart(surface, m_state, rect, varga, chart, pane, style == kEastFramed, screen);
        break;
    default:
        break;
    }
}

int CChartView::PaneAt(Point point) const {
    int pane = -1;
    for (int k = 0; k < m_nShownPanes; ++k)
        if (m_paneRect[k].Contains(point)) pane = k;
    return pane;
}

int CChartView::VargaPane(int pane) const {
    // With two chart styles the two panes of a pair show one varga, one in each style.
    return g_bUseTwoChartStyles ? (pane & ~1) : pane;
}

bool CChartView::HitTestForMenu(Point point) {
    const int pane = PaneAt(point);
    if (pane < 0) return false;
    // The commands act on the pane whose varga the clicked one shows; the hit is found in the pane
    // clicked, whose labels and cells show that varga.
    m_nCurPane = VargaPane(pane);
    FindHitInPane(pane, point);
    return true;
}

std::optional<CellTip> CChartView::CellTipAt(Point point) const {
    const int pane = PaneAt(point);
    CChart* chart = pane < 0 ? nullptr : PaneChart(pane);
    if (!chart) return std::nullopt;
    int sign = kNoSign; // the last cell holding the point, as a click finds it
    for (int s = 0; s < 12; ++s)
        if (m_state.Region(pane, s).ContainsPoint(point.x, point.y)) sign = s;
    if (sign == kNoSign) return std::nullopt;
    return CellTip{ChartCellTip(*chart, g_nPaneVarga[VargaPane(pane)], pane, sign),
                   m_state.Region(pane, sign).Bounds()};
}

void CChartView::FindHitInPane(int geometryPane, Point point) {
    m_nCurBody = kNoBody;
    for (int body = 0; body < kLabelledBodies; ++body)
        if (m_state.bodyLabelRect[geometryPane][body].Contains(point)) m_nCurBody = body;
    m_nCurRasi = kNoSign;
    for (int sign = 0; sign < 12; ++sign)
        if (m_state.Region(geometryPane, sign).ContainsPoint(point.x, point.y)) m_nCurRasi = sign;
}

void CChartView::ClearHighlightsOnClick() {
    if (!m_state.ShowsRelations() && !g_bHighlightsOn) return;
    m_state.ClearHighlights();
    g_bHighlightsOn = false;
    Invalidate();
}

void CChartView::ShowHighlights() {
    g_bHighlightsOn = true;
    Invalidate();
}

void CChartView::mousePressEvent(QMouseEvent* event) {
    CView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // The chart clicked is the one the main menu's chart commands act on, as a right click makes it.
    const Point scroll = GetScrollPosition();
    if (const int pane = PaneAt(Point{event->pos().x() + scroll.x, event->pos().y() + scroll.y}); pane >= 0)
        m_nCurPane = VargaPane(pane);
    ClearHighlightsOnClick();
}

bool CChartView::viewportEvent(QEvent* event) {
    return m_tip.Handle(event) || CView::viewportEvent(event);
}

void CChartView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        event->accept(); // taken here, so no enclosing pane scrolls or zooms either
        return;
    }
    CView::wheelEvent(event);
}

void CChartView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard) return CView::contextMenuEvent(event);
    // The pane last clicked, else the first drawn (the two-chart view's rings follow the grid's panes).
    const auto drawn = std::find_if(m_paneRect.begin(), m_paneRect.end(), [](const Rect& r) { return r.Width() > 0; });
    const Rect& pane = m_paneRect[m_nCurPane].Width() > 0 || drawn == m_paneRect.end() ? m_paneRect[m_nCurPane] : *drawn;
    const Point scroll = GetScrollPosition();
    OnContextMenu(viewport()->mapToGlobal(
        QPoint((pane.left + pane.right) / 2 - scroll.x, (pane.top + pane.bottom) / 2 - scroll.y)));
}

void CChartView::OnContextMenu(QPoint screenPos) {
    ClearHighlightsOnClick();
    const QPoint client = viewport()->mapFromGlobal(screenPos);
    const Point scroll = GetScrollPosition();
    if (!HitTestForMenu(Point{client.x() + scroll.x, client.y() + scroll.y})) return;
    // The menu is not the view's child: a window closed while the menu is up takes its view along.
    QMenu menu;
    BuildContextMenu(menu);
    const QPointer<CChartView> alive(this);
    const QAction* chosen = menu.exec(screenPos);
    if (chosen && alive) RunCommand(chosen->data().toInt());
}
