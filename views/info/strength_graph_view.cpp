/*
 * Draws bar graphs of a chart's strengths for one page, which the user picks from a context menu.
 * Layout computes a GraphLayout from the current page and the client size, and it resets the
 * scroll sizes only when the total size changes. OnDraw lays out again, paints the background, and
 * draws one bar graph for each collected record paired with a layout group. The ashtakavarga varga
 * is the shared global g_ashtakavargaChoice: CollectGraphData reads it, and the varga dialog
 * writes it. A menu pick either changes the page through SelectPage or opens the varga chooser.
 */
#include "views/info/strength_graph_view.h"

#include <QMenu>
#include <algorithm>

#include "display/styled_text.h"
#include "display/view_handoffs.h"
#include "document/tavro_doc.h"
#include "settings/color_settings.h"
#include "shell/dialogs/select_varga_dlg.h"
#include "shell/display_fonts.h"
#include "views/info/list_menu.h"

namespace {
constexpr int kColorBackground = 99; // setting number (shell/color_settings_table.cpp)
constexpr int kGraphFont = 0;        // the display font the bars are labelled in
// A menu command, not a page: the callback in FillContextMenu tests for it first and passes every
// other item to SelectPage.
constexpr int kChangeVarga = -2;
constexpr ListMenuItem kMenu[] = {
    {"Show All Graha Balas", kGrahaBalaPage},
    {"Show Bhava Balas", kBhavaBalaPage},
    {"Show Shadbala breakup", kShadbalaBreakUpPage},
    {"Show Vimsopaka Bala in four varga schemes", kVimsopakaPage},
    {"Show Vaiseshikamsas in four varga schemes", kVaiseshikamsaPage},
    {"Show Rashmis and Ishta phala of Parasara", kRashmiPage},
    {"", kListMenuSeparator},
    {"Change the varga used in ashtakavarga", kChangeVarga},
};
} // namespace

CStrengthGraphView::CStrengthGraphView(QWidget* parent) : CView(parent) {}

void CStrengthGraphView::OnInitialUpdate() {
    m_updateLink.Attach(GetDocument());
    Layout();
    CView::OnInitialUpdate();
}

const GraphLayout& CStrengthGraphView::Layout() {
    const Rect client = GetClientRect();
    m_layout = LayoutGraphs(m_nPage, Size{client.Width(), client.Height()});
    // OnDraw calls Layout on every paint, so the scroll sizes are set only when the new total
    // differs from the current one.
    if (!(GetTotalSize() == m_layout.total)) SetScrollSizes(m_layout.total);
    return m_layout;
}

void CStrengthGraphView::OnDraw(DrawSurface& surface) {
    // Laid out again on each paint, so the groups always match the client size at the moment of
    // drawing.
    Layout();
    const Rect client = GetClientRect();
    // The fill reaches the larger of the layout's total and the client edge in each direction.
    // This covers both a page taller than the window and a window larger than the graphs.
    surface.FillRect(
        Rect{0, 0, std::max(m_layout.total.cx, client.right), std::max(m_layout.total.cy, client.bottom)},
        g_colors[kColorBackground]);
    const CTavroDoc* document = TavroDocOf(*this);
    // Without a document or a calculated chart, only the background is painted.
    if (!document || !document->CalculatedChart()) return;
    const std::vector<CStrengthGraphRecord> graphs =
        CollectGraphData(m_nPage, *document->m_pCurrentChart, g_ashtakavargaChoice.varga);
    const LogicalFont font =
        ScaledFont(g_displayFonts[kGraphFont], m_layout.fontScale, m_layout.fontScale, m_layout.fontScale);
    // Bounded by both sizes, so if the records and the layout groups differ in count, only the
    // pairs that exist are drawn.
    for (size_t i = 0; i < graphs.size() && i < m_layout.groups.size(); ++i)
        DrawBarGraph(surface, graphs[i], m_layout.groups[i], font);
}

void CStrengthGraphView::OnContextMenu(QPoint screenPos) {
    QMenu menu(this);
    FillContextMenu(menu);
    menu.exec(screenPos);
}

void CStrengthGraphView::FillContextMenu(QMenu& menu) {
    AddTableMenuItems(menu, kMenu, m_nPage, [this](int item) {
        if (item == kChangeVarga)
            OnChangeAshtakavargaVarga();
        else
            SelectPage(item);
    });
}

void CStrengthGraphView::SelectPage(int page) {
    // The page is normalised by ValidGraphPage before it is stored. Layout then works from the
    // stored value, and Invalidate repaints.
    m_nPage = ValidGraphPage(page);
    Layout();
    Invalidate();
}

void CStrengthGraphView::OnChangeAshtakavargaVarga() {
    CSelectVargaDlg dialog(this);
    // The chooser starts at the current ashtakavarga varga, passed through ValidVargaColumn.
    dialog.m_nVarga = ValidVargaColumn(g_ashtakavargaChoice.varga);
    // A cancelled dialog, or a negative varga, leaves the global choice unchanged.
    if (!dialog.DoModal() || dialog.m_nVarga < 0) return;
    // The chosen varga becomes both the calculation varga and the highlighted one.
    g_ashtakavargaChoice.varga = g_ashtakavargaChoice.highlightVarga = dialog.m_nVarga;
    Invalidate();
}
