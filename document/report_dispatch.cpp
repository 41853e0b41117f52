/*
 * Keeps, for each report kind, a list of living views ordered by rank, and the answering view is
 * its last. Every call looks the view up again, so a view destroyed between calls is never
 * reached. The scaled draw changes the global scales for that call only. Gathering text builds the
 * views, rebuilds their texts, then joins them in a fixed order.
 */
#include "document/report_dispatch.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Empty until SetReportViewsBuilder fills it; until then BuildReportViews does nothing.
std::function<void()> g_buildReportViews;

// The living views of each kind, by rank and, within a rank, oldest first.
std::array<std::vector<CReportView*>, kReportKindCount>& Registry() {
    static std::array<std::vector<CReportView*>, kReportKindCount> registry;
    return registry;
}

bool IsReportKind(int kind) {
    return kind >= 0 && kind < kReportKindCount;
}

void RebuildText(int kind, bool flag) {
    if (CReportView* view = ReportView(kind)) view->RebuildReportText(flag);
}

} // namespace

CReportView::CReportView(int kind) : m_kind(kind), m_rank(CViewRank::Current()) {
    if (!IsReportKind(kind)) return;
    std::vector<CReportView*>& views = Registry()[kind];
    // upper_bound finds the first view of a higher rank, so the new view goes after all views of
    // its own rank. Example: ranks [1,2,3] and a new rank 2 give [1,2,2new,3], and back() is still
    // the rank-3 view.
    const auto after =
        std::upper_bound(views.begin(), views.end(), m_rank,
                         [](int rank, const CReportView* view) { return rank < view->m_rank; });
    views.insert(after, this);
}

CReportView::~CReportView() {
    if (!IsReportKind(m_kind)) return;
    std::vector<CReportView*>& views = Registry()[m_kind];
    // A view whose kind is not 0-6 never registered, so the guard above skips it.
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

CReportView* ReportView(int kind) {
    if (!IsReportKind(kind) || Registry()[kind].empty()) return nullptr;
    return Registry()[kind].back();
}

void SetReportViewsBuilder(std::function<void()> build) {
    g_buildReportViews = std::move(build);
}

void BuildReportViews() {
    if (g_buildReportViews) g_buildReportViews();
}

void DrawViewKind(DrawSurface& surface, int kind, int a, int b) {
    if (CReportView* view = ReportView(kind)) view->PrintReport(surface, a, b);
}

void DrawViewKindScaled(DrawSurface& surface, int kind, int a, int b, double factorY, double factorX) {
    const double savedY = g_dDrawScaleY;
    const double savedX = g_dDrawScaleX;
    g_dDrawScaleY *= factorY;
    g_dDrawScaleX *= factorX;
    DrawViewKind(surface, kind, a, b);
    // The saved values are put back rather than divided out, so they return exactly, even for a
    // factor of 0.
    g_dDrawScaleY = savedY;
    g_dDrawScaleX = savedX;
}

void RefreshViewData(bool flag) {
    RebuildText(kCoreInfoReport, flag);
    RebuildText(kBasicInfoReport, flag);
    RebuildText(kDasaReport, flag);
    RebuildText(kChartReport, flag);
    // Without `flag`, the ashtakavarga, shadbala and strengths views keep their last text.
    if (!flag) return;
    RebuildText(kAshtakavargaReport, flag);
    RebuildText(kShadbalaReport, flag);
    RebuildText(kStrengthsReport, flag);
}

std::string GatherReportText(bool complete) {
    BuildReportViews();
    RefreshViewData(complete);
    const int basicOrder[] = {kCoreInfoReport, kBasicInfoReport, kChartReport, kDasaReport};
    const int completeOrder[] = {kCoreInfoReport, kBasicInfoReport, kAshtakavargaReport, kShadbalaReport,
                                 kStrengthsReport, kChartReport,    kDasaReport};
    std::string text;
    auto add = [&text](int kind) {
        if (const CReportView* view = ReportView(kind)) text += view->ReportText();
    };
    if (complete)
        for (int kind : completeOrder) add(kind);
    else
        for (int kind : basicOrder) add(kind);
    return text;
}
