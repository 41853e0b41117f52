// Progressions: by degrees, Bhrigu, Sudarsana, nakshatra dasa, Yogini and Kalachakra.
#include "document/mode_progressions.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/angle_math.h"
#include "core/calc_options.h"
#include "core/option_snapshot.h"
#include "core/printed_angle.h"
#include "core/return_charts.h"
#include "document/dasa_dispatcher.h"
#include "document/document_options.h"
#include "document/document_state.h"
#include "document/mode_chart.h"
#include "document/tavro_doc.h"

namespace {

// Mean motion of the Sun, degrees per day (360 / 365.24219879, the mean tropical year).
constexpr double kSunMeanDailyMotion = 0.9856473590852141;
// Casts progressed charts from the natal chart at a target date. Most methods begin with
// StartProgression, which may first return to natal mode and yields the natal place at the target.
// They then derive a solar arc or a running dasa position and go through ShowProgression, which
// resets the work chart's flags and casts it in progression mode with compression off. Per-body
// fixed longitudes or a whole-chart shift are set next, and FinishModeChart runs last. Dasa
// options are overridden by scoped options only while positions are read and are restored when
// each block ends.
constexpr double kSudarsanaCycleDegrees = 4320.0; // 12 years of 360 degrees of arc
// An arc may fall up to this many degrees short of the mean solar motion before another circle is
// added.
constexpr double kArcSlackDegrees = 30.0;
constexpr int kYearsBehind = 4; // the arc is counted up from a few whole circles too few
// FindRunningPeriods is asked to go this many levels less one (4) deep.
constexpr int kProgressionLevels = 5;
constexpr int kYoginiDasaCode = 3;
constexpr int kKalachakraDasaCode = 2;

// Bhrigu periods: years per full circle of Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
constexpr std::array<int, 8> kBhriguYears = {0, 19, 45, 14, 46, 83, 27, 30};
// A seed choice k is read across the tables in parallel: kSeedBodies[k] is the body whose natal
// longitude is subtracted, and kSeedCodes[k] the dasa start-point code set while the position is
// read.
constexpr std::array<int, kProgressionSeedChoices> kSeedBodies = {0, 1,  2,  3,  4,  5,  6,  7,   8,
                                                                  9, 31, 32, 36, 20, 19, 17, 103, 104};
constexpr std::array<int, kProgressionSeedChoices> kSeedCodes = {4,  8, 0, 9, 10, 11, 12, 13, 14,
                                                                 15, 5, 6, 7, 16, 17, 18, 19, 20};
constexpr std::array<int, kProgressionSeedChoices> kKalachakraBodies = {2, 0,  1,  3,  4,  5,  6,  7,   8,
                                                                        9, 31, 32, 36, 20, 19, 17, 103, 104};
// Divisions of varga columns 0-15.
constexpr std::array<int, kProgressionColumnCount> kColumnDivisions = {1, 9,  2,  3,  4,  5,  6,  7,
                                                                       8, 10, 11, 12, 16, 20, 24, 27};

} // namespace

// Starts kYearsBehind circles short of the whole calendar years between the dates, plus the Sun's
// change in longitude. It then adds circles until the arc is no more than 30 degrees below the
// mean motion for the elapsed days. Example: 10 years and 3652.5 days apart with the Sun 2 degrees
// back: the mean is about 3600.07, the start is 6 × 360 − 2 = 2158, and four circles bring it to
// 3598, which is not below 3570.07.
double SolarArc(int yearsApart, double elapsedDays, double natalSun, double targetSun) {
    const double mean = elapsedDays * kSunMeanDailyMotion;
    double arc = (yearsApart - kYearsBehind) * 360.0 + (targetSun - natalSun);
    // Counted up only: an arc that starts past the mean motion cannot come nearer by adding circles.
    while (arc < mean - kArcSlackDegrees) arc += 360.0;
    return arc;
}

// 30 degrees divided by the column's division: column 0 gives 30, column 1 (division 9) gives
// 3.333… degrees.
double ProgressionRate(int column) {
    return 30.0 / kColumnDivisions[column];
}

// Shows whole degrees, and minutes only when SplitPrintedAngle gives any: rate 30 titles
// "Progressed (30 deg)", rate 30/9 titles "Progressed (3:20 deg)".
std::string ProgressionByDegreesTitle(double rate) {
    const PrintedDms v = SplitPrintedAngle(rate, DmsField::kMinutes);
    char title[48];
    if (v.minutes == 0) {
        std::snprintf(title, sizeof title, "Progressed (%d deg)", v.degrees);
    } else {
        std::snprintf(title, sizeof title, "Progressed (%d:%02d deg)", v.degrees, v.minutes);
    }
    return title;
}

// Brings the arc down by whole 4320-degree cycles until it is at most 4320, then takes a twelfth,
// so 360 degrees of arc shift the chart 30. Example: 5000 becomes 680 and gives 56.67 degrees.
// Exactly 4320 stays and gives 360.
double SudarsanaAngle(double arc) {
    while (arc > kSudarsanaCycleDegrees) arc -= kSudarsanaCycleDegrees;
    return arc / 12.0;
}

int BhriguPeriodYears(int body) {
    return kBhriguYears[body];
}
int ProgressionSeedBody(int choice) {
    return kSeedBodies[choice];
}
int ProgressionSeedCode(int choice) {
    return kSeedCodes[choice];
}
int KalachakraProgressionBody(int k) {
    return kKalachakraBodies[k];
}

namespace {

// Reads the target's Sun from its computed bodies, so the target must already be a calculated
// chart; the year count comes from the calendar years, not from the elapsed days.
double ArcTo(const CChart& natal, const CChartCore& target) {
    return SolarArc(target.m_dateTime.m_nYear - natal.m_dateTime.m_nYear,
                    target.GetJulianDay() - natal.GetJulianDay(), natal.m_bodies[kSun].m_dLongitude,
                    target.m_bodies[kSun].m_dLongitude);
}

// The body's natal longitude in a varga column (the chart's own for column 0).
double NatalLongitudeIn(const CChart& natal, int body, int column) {
    return column == 0 ? natal.m_bodies[body].m_dLongitude
                       : natal.DivisionalLongitude(body, column).m_dLongitude;
}

} // namespace

// Returns in `moment` the natal place and zone at the target date. With resetToNatal it first
// leaves any other mode, and a failed reset returns before the moment is cast.
CalcStatus CTavroDoc::StartProgression(const CLocalDateTime& target, bool resetToNatal, CChartCore& moment) {
    if (resetToNatal && m_nMode != kModeNatal) {
        if (CalcStatus status = OnResetToNatalMode(); !status.ok()) return status;
    }
    return NatalPlaceAt(m_natalChart, target, moment);
}

// Passes g_dCompressionDays back unchanged and then turns compression off, so the stored period
// survives while the progression itself is not compressed. Callers set fixed longitudes or the
// shift afterwards and call FinishModeChart.
CalcStatus CTavroDoc::ShowProgression(const CChartCore& moment, const std::string& title) {
    // The work chart keeps only the shift and fixed longitudes its method sets here.
    WorkChart().ResetFlags();
    if (CalcStatus status = PrepareModeChart(moment, title, kModeProgressions, g_dCompressionDays);
        !status.ok()) {
        return status;
    }
    g_bDasaCompression = false;
    return {};
}

// Turns the solar arc into years at the column's rate, arc × rate / 360², cast as a true sidereal
// solar return from birth. Example: 3600 degrees of arc at rate 30 gives 3600 × 30 / 129600 =
// 0.833 years. Unlike the other methods it does not reset to natal mode.
CalcStatus CTavroDoc::CalcProgressedByDegrees(int column, const CLocalDateTime& target) {
    if (column < 0 || column >= kProgressionColumnCount) {
        return CalcStatus::Failure("Progression by degrees reads the varga columns D-1 to D-27 only.");
    }
    CChartCore moment;
    if (CalcStatus status = StartProgression(target, false, moment); !status.ok()) return status;
    const double rate = ProgressionRate(column);
    CChartCore progressed;
    const SearchResult found = m_natalChart.CastAnnualChart(
        ArcTo(m_natalChart, moment) * rate / (360.0 * 360.0), progressed, kYearTrueSiderealSolar);
    if (!found.found()) return SearchFailure(found, "The progressed moment lies outside the ephemeris.");
    if (CalcStatus status = ShowProgression(progressed, ProgressionByDegreesTitle(rate)); !status.ok())
        return status;
    return FinishModeChart();
}

// Fixes each body from Sun to Saturn at its natal longitude in the column plus the arc divided by
// its Bhrigu years, passed through Reduce360. Example: 3600 degrees of arc moves the Moon, with 19
// years, by 189.47 degrees. The fixes come after ShowProgression's flag reset and before
// FinishModeChart calculates.
CalcStatus CTavroDoc::CalcBhriguProgression(int column, const CLocalDateTime& target) {
    CChartCore moment;
    if (CalcStatus status = StartProgression(target, true, moment); !status.ok()) return status;
    const double arc = ArcTo(m_natalChart, moment);
    if (CalcStatus status = ShowProgression(moment, "Progressed (Bhrigu)"); !status.ok()) return status;
    for (int body = kSun; body <= kSaturn; ++body) {
        WorkChart().m_bFixLongitude[body] = 1;
        WorkChart().m_dFixedLongitude[body] =
            Reduce360(arc / BhriguPeriodYears(body) + NatalLongitudeIn(m_natalChart, body, column));
    }
    return FinishModeChart();
}

// The flags and the shift are set after ShowProgression has reset the flags, and before
// FinishModeChart calculates with them.
CalcStatus CTavroDoc::ShiftWholeChart(const CChartCore& moment, const std::string& title, double angle) {
    if (CalcStatus status = ShowProgression(moment, title); !status.ok()) return status;
    WorkChart().m_flags.fill(1);
    WorkChart().m_dShift = angle;
    return FinishModeChart();
}

CalcStatus CTavroDoc::CalcSudarsanaProgression(const CLocalDateTime& target) {
    CChartCore moment;
    if (CalcStatus status = StartProgression(target, true, moment); !status.ok()) return status;
    return ShiftWholeChart(moment, "Progressed (SCD)", SudarsanaAngle(ArcTo(m_natalChart, moment)));
}

// Computes a copy of the natal chart at the moment's date and time with every extra point cleared.
// It builds the dasa tree with compression forced off for the call, searches the running periods,
// and then reads g_dDasaProgressPosition.
CalcStatus CTavroDoc::RunningDasaPosition(const CChartCore& moment, double& position) {
    // The dasa runs on the natal data at the target moment, like the chart it progresses.
    CChart chart = m_natalChart;
    chart.m_dateTime = moment.m_dateTime;
    chart.m_extraName.fill(kNoExtraPoint);
    if (CalcStatus status = chart.Compute(); !status.ok()) return status;
    CDasaTree tree;
    const CScopedOption<bool> noCompression(g_bDasaCompression, false);
    if (CalcStatus status = ::CalculateDasa(DasaRequest{chart, m_natalChart, kModeProgressions, 0}, tree);
        !status.ok()) {
        return status;
    }
    if (CalcStatus status = tree.FindRunningPeriods(moment.m_dateTime, kProgressionLevels - 1);
        !status.ok()) {
        return status;
    }
    position = g_dDasaProgressPosition;
    return {};
}

// Refuses a dasa code or seed choice out of range before any state changes. The dasa, its display,
// the Tribhagi variation, the varga column and the seed's start point are overridden only while
// the position is read. The whole chart is then shifted by Reduce360 of the position less the seed
// body's natal longitude in the column.
CalcStatus CTavroDoc::CastDasaProgression(const CLocalDateTime& target, int code, int column, int seedChoice,
                                          const char* title) {
    if (code < 0 || code >= kNakshatraDasaCodeCount || seedChoice < 0 ||
        seedChoice >= kProgressionSeedChoices) {
        return CalcStatus::Failure("The dasa or its seed is not one the progression can start from.");
    }
    CChartCore moment;
    // A dasa progression in progression mode moves on from the chart in hand.
    if (CalcStatus status = StartProgression(target, m_nMode != kModeProgressions, moment); !status.ok())
        return status;
    double position = 0.0;
    {
        const CScopedOption<int> dasa(g_nSelectedDasa, code);
        const CScopedOption<int> nakshatraDasa(g_nNakshatraDasaToBeDisplayed, code);
        const CScopedOption<bool> tribhagi(g_bTribhagiVariation, false);
        const CScopedOption<int> varga(g_nNakshatraDasaVarga, column);
        const CScopedOption<int> seed(g_nNakshatraDasaStartPoint[code], ProgressionSeedCode(seedChoice));
        if (CalcStatus status = RunningDasaPosition(moment, position); !status.ok()) return status;
    }
    const double seedLongitude = NatalLongitudeIn(m_natalChart, ProgressionSeedBody(seedChoice), column);
    return ShiftWholeChart(moment, title, Reduce360(position - seedLongitude));
}

CalcStatus CTavroDoc::CalcNakshatraDasaProgression(const CLocalDateTime& target, int column, int seedChoice,
                                                   int dasaCode) {
    return CastDasaProgression(target, dasaCode, column, seedChoice, "Prog (NaksDasa)");
}

CalcStatus CTavroDoc::CalcYoginiProgression(const CLocalDateTime& target, int column, int seedChoice) {
    return CastDasaProgression(target, kYoginiDasaCode, column, seedChoice, "Progressed (Yogini)");
}

// Reads one running-dasa position for each seed choice k, setting the Kalachakra start point to k
// itself rather than a seed code, and fixes kKalachakraBodies[k] at that position. All positions
// are gathered before ShowProgression, since the fixes must follow its reset. The first failing
// read returns without casting.
CalcStatus CTavroDoc::CalcKalachakraProgression(const CLocalDateTime& target) {
    CChartCore moment;
    if (CalcStatus status = StartProgression(target, true, moment); !status.ok()) return status;
    std::array<double, kProgressionSeedChoices> positions{};
    {
        const CScopedOption<int> dasa(g_nSelectedDasa, kKalachakraDasaCode);
        const CScopedOption<int> nakshatraDasa(g_nNakshatraDasaToBeDisplayed, kKalachakraDasaCode);
        const CScopedOption<bool> tribhagi(g_bTribhagiVariation, false);
        const CScopedOption<int> varga(g_nNakshatraDasaVarga, 0);
        for (int k = 0; k < kProgressionSeedChoices; ++k) {
            const CScopedOption<int> seed(g_nNakshatraDasaStartPoint[kKalachakraDasaCode], k);
            if (CalcStatus status = RunningDasaPosition(moment, positions[k]); !status.ok()) return status;
        }
    }
    if (CalcStatus status = ShowProgression(moment, "Progressed (KCD)"); !status.ok()) return status;
    for (int k = 0; k < kProgressionSeedChoices; ++k) {
        const int body = KalachakraProgressionBody(k);
        WorkChart().m_bFixLongitude[body] = 1;
        WorkChart().m_dFixedLongitude[body] = positions[k];
    }
    return FinishModeChart();
}
