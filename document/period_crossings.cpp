/*
 * Both walks keep a probe chart, placed at `start` by the chart's JulianDayToDate, and search
 * forward from it. Each hit inside the span goes to the visitor, and the next search starts from
 * that hit. A search that finds nothing ends the walk with an empty status, unless the search
 * itself failed.
 */
#include "document/period_crossings.h"

#include "core/chart_core.h"

namespace {

constexpr double kSecondDays = 1.0 / 86400.0;

} // namespace

CalcStatus ForEachDivisionEntry(const CChartCore& chart, int body, double width, double start, double end,
                                const EntryVisit& visit) {
    CChartCore from;
    chart.JulianDayToDate(start, from);
    for (;;) {
        const SearchResult exit = from.FindDivisionExit(body, width, false);
        if (!exit.found()) return exit.outcome == SearchOutcome::kFailed ? exit.status : CalcStatus{};
        if (exit.jdUt > end) return {};
        // The probe is set to the entry moment itself, with its bodies calculated. The visitor
        // reads it there, and the next search starts from it.
        if (CalcStatus status = chart.SetFromJulianDay(exit.jdUt, from); !status.ok()) return status;
        if (!visit(exit.jdUt, from)) return {};
    }
}

CalcStatus ForEachLongitudeCrossing(const CChartCore& chart, CLongitudeSearchRequest request, double start,
                                    double end, const CrossingVisit& visit) {
    request.m_bBackward = 0;
    CChartCore from;
    chart.JulianDayToDate(start, from);
    for (;;) {
        const SearchResult found = from.LocateLongitudeTime(request);
        if (!found.found()) return found.outcome == SearchOutcome::kFailed ? found.status : CalcStatus{};
        if (found.jdUt > end) return {};
        visit(found.jdUt);
        // On from a second past the crossing, so that it is not found again.
        chart.JulianDayToDate(found.jdUt + kSecondDays, from);
    }
}
