// The ending every mode chart shares: the work chart cast for the found moment and calculated.
#include "document/mode_chart.h"

#include "chart/chart.h"
#include "core/body_names.h"
#include "core/place_zone.h"
#include "document/document_options.h"
#include "document/document_state.h"
#include "document/mode_tajaka.h"
#include "document/mode_tithi_pravesha.h"
#include "document/tavro_doc.h"

namespace {

// A mode's moment at the birth's place, told in the birth's zone as the searches and the forms tell it,
// in the place's civil time of its own date instead, where the birth's zone is its place's: the Tajaka
// return of a summer birth falls in winter time. A moment at another place or in a zone of its own stays.
CChartCore InCivilTimeOfItsDate(const CChart& natal, const CChartCore& moment) {
    const bool atBirthPlace = moment.m_longitude.m_dValue == natal.m_longitude.m_dValue &&
                              moment.m_latitude.m_dValue == natal.m_latitude.m_dValue &&
                              moment.m_dateTime.m_zone.m_dHours == natal.m_dateTime.m_zone.m_dHours;
    if (!atBirthPlace) return moment;
    const std::optional<PlaceZone> followed = FollowedChartZone(natal);
    if (!followed) return moment;
    const double jdUt = moment.GetJulianDay();
    CChartCore told = moment;
    told.m_dateTime.m_zone.m_dHours = ZoneWestAt(natal, followed, jdUt);
    told.m_dateTime.m_zone.SplitHours();
    if (told.m_dateTime.m_zone.m_dHours == moment.m_dateTime.m_zone.m_dHours) return moment;
    told.JulianDayToDate(jdUt, told);
    return told;
}

} // namespace

CalcStatus CTavroDoc::ShowModeChart(const CChartCore& moment, const std::string& title, int mode,
                                    double periodDays) {
    if (CalcStatus status = PrepareModeChart(moment, title, mode, periodDays); !status.ok()) return status;
    return FinishModeChart();
}

CalcStatus CTavroDoc::PrepareModeChart(const CChartCore& moment, const std::string& title, int mode,
                                       double periodDays) {
    if (CalcStatus status = WorkChart().CopyDataAndCalc(InCivilTimeOfItsDate(m_natalChart, moment)); !status.ok())
        return status;
    m_pCurrentChart = &WorkChart();
    m_nMode = mode;
    WorkChart().m_extraName[0] = kNoExtraPoint;
    WorkChart().m_strTitle = title;
    g_bDasaCompression = true;
    g_dCompressionDays = periodDays;
    return {};
}

CalcStatus CTavroDoc::FinishModeChart() {
    CalcStatus status = SyncAndCalculate();
    UpdateAllViews(nullptr);
    return status;
}

void ResetModeSelections(int year) {
    g_nTajakaYear = year;
    g_nTajakaMonth = g_nTajaka2DayPart = g_nTajaka5HourPart = g_nTajaka25MinPart = g_nTajaka2MinPart = 0;
    g_nTithiPraveshaYear = year;
    g_nTithiPraveshaMonth = g_nTithiPraveshaDay = 0;
}

const char* ModeBodyName(int body) {
    return g_pszPlanetNamesAlt != nullptr ? g_pszPlanetNamesAlt[body] : g_planetAbbrevs[body];
}

CalcStatus NatalPlaceAt(const CChart& natal, const CLocalDateTime& moment, CChartCore& into) {
    CChartCore given = natal;
    given.m_dateTime = moment;
    return natal.SetFromJulianDay(given.GetJulianDay(), into);
}

CalcStatus SearchFailure(const SearchResult& result, const std::string& notFound) {
    if (result.outcome == SearchOutcome::kFailed) return result.status;
    return CalcStatus::Failure(notFound);
}
