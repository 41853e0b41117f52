// CChartCore::CalcBody and its ephemeris path: the one place that asks the library for planets and houses.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <swephexp.h>

#include "core/ayanamsa.h"
#include "core/calc_options.h"
#include "core/chart_core.h"
#include "core/damaged_ephemeris_files.h"
#include "core/ephemeris_calls.h"
#include "core/ephemeris_flags.h"
#include "core/julian_day.h"
#include "core/surya_siddhanta.h"

namespace {

// Kali epoch: day counts are days since JD 588465.5 (= 2415022.0 - 1826556.5).
constexpr double kKaliEpochOffset = 2415022.0 - 1826556.5;

// The library's body for body numbers 1-12; the nodes follow TrueNodes.
int EphemerisBody(int body) {
    // Index 0 has no library body and maps to -1. Rahu and Ketu share one node here, so Ketu gets
    // the same longitude as Rahu, and CalcEphemerisBody turns it to the opposite point. The body
    // number is used as an index without a range check, so callers must keep it within the table.
    static constexpr int kBodies[kEphemerisBodyCount] = {
        -1,        SE_SUN,       SE_MOON,      SE_MARS,   SE_MERCURY, SE_JUPITER, SE_VENUS,
        SE_SATURN, SE_MEAN_NODE, SE_MEAN_NODE, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    // With true nodes chosen, both Rahu and Ketu switch together, so the two stay exactly opposite
    // each other.
    if ((body == kRahu || body == kKetu) && g_bTrueNodes) return SE_TRUE_NODE;
    return kBodies[body];
}

// The library's own error text goes through NamingTheDamagedFile before it is prefixed, so the
// message can name the ephemeris file the library reported.
CalcStatus CalcFailure(const char* libraryMessage) {
    return CalcStatus::Failure("The position cannot be calculated for this moment: " +
                               NamingTheDamagedFile(libraryMessage));
}

// An empty range (count 0) passes. Callers pass only as many values as they go on to read.
bool AllFinite(const double* values, int count) {
    return std::all_of(values, values + count, [](double v) { return std::isfinite(v); });
}

// The library answered without an error but with values that are not numbers: name what it was asked.
CalcStatus NotANumberFailure(const char* what, double jdUt, double longitudeEast, double latitude,
                             double altitude) {
    // snprintf cuts the message off at 299 characters, so a long value can shorten it but never
    // overrun the buffer.
    char text[300];
    std::snprintf(text, sizeof text,
                  "The ephemeris gave no %s for Julian day %.6f (UT) at longitude %g (east), latitude %g, "
                  "altitude %g m.",
                  what, jdUt, longitudeEast, latitude, altitude);
    return CalcStatus::Failure(text);
}

} // namespace

// With the user's own ayanamsa value, the sidereal bit is left off and the library answers
// tropically. The code then subtracts m_dAyanamsa itself. Otherwise the library applies its own
// sidereal mode.
std::int32_t CChartCore::PlaceFlags() const {
    const std::int32_t flags = SetTopocentric(LongitudeEast(), m_latitude.m_dValue, m_dAltitude);
    return g_ayanamsaSettings.m_bOwnValue ? flags : flags | kFlagSidereal;
}

// Fills the moment and, only on success, m_dAyanamsa. Any failure returns early and leaves
// m_dAyanamsa as it was. CalcEphemerisLagna and CalcEphemerisBody read that member afterwards, so
// this must run before them.
CalcStatus CChartCore::CalcMomentAyanamsa(double jdUt, std::int32_t flags, AyanamsaUse use,
                                          MomentAyanamsa& moment) {
    const CAyanamsaSettings& settings = g_ayanamsaSettings;
    const bool suryaSiddhantaAyanamsa = settings.m_nAyanamsaId == kAyanamsaSuryaSiddhanta;
    double ayanamsa;
    // Both the traditional model and the Surya Siddhanta ayanamsa need the Kali day counts. The
    // library ayanamsa is then used only as the estimate fed to SsTrueDayCount.
    if (g_nSiddhanta == 1 || suryaSiddhantaAyanamsa) {
        // Days since the Kali epoch at the place's local mean time.
        moment.dayCount = jdUt - kKaliEpochOffset - m_longitude.m_dValue / 360.0;
        moment.longitudeDifference = LongitudeEast() - kUjjainLongitudeEast;
        if (suryaSiddhantaAyanamsa) {
            ayanamsa = CalcSuryaSiddhantaAyanamsa(moment.dayCount) + settings.m_correction.m_dValue;
        } else {
            const CalcValue library = GetAyanamsaValue(jdUt, settings, use);
            if (!library.ok()) return library.status;
            ayanamsa = library.value;
        }
        // The true day count depends on the ayanamsa, and the traditional ayanamsa is then
        // recomputed from that true count. For the Surya Siddhanta ayanamsa, the second value
        // replaces the first estimate. This gives two passes, not an iteration to convergence.
        moment.trueDayCount = SsTrueDayCount(moment.dayCount, moment.longitudeDifference, ayanamsa);
        m_dTraditionalAyanamsa = CalcSuryaSiddhantaAyanamsa(moment.trueDayCount);
        if (suryaSiddhantaAyanamsa) ayanamsa = m_dTraditionalAyanamsa + settings.m_correction.m_dValue;
    } else {
        const CalcValue library = GetAyanamsaValue(jdUt, settings, use);
        if (!library.ok()) return library.status;
        ayanamsa = library.value;
    }
    // Reset first so a value left over in a reused moment is never applied for a non-star
    // ayanamsa.
    moment.starCorrection = 0.0;
    if (const auto anchor = StarAnchorOf(settings.m_nAyanamsaId)) {
        const CalcValue k = CalcStarCorrection(*anchor, jdUt, flags, use);
        if (!k.ok()) return k.status;
        moment.starCorrection = k.value;
        // The star correction is folded into m_dAyanamsa here. The lagna path therefore subtracts
        // only m_dAyanamsa, and the body path adds the correction back separately.
        ayanamsa -= k.value;
    }
    m_dAyanamsa = ayanamsa;
    return {};
}

// Order matters here. The altitude check comes first, then the ayanamsa (which sets m_dAyanamsa).
// Only then are the lagna and the bodies dispatched. Under the traditional model, bodies above
// Ketu still fall through to the ephemeris.
CalcValue CChartCore::CalcBody(int body, double jdUt, std::uint8_t& retrograde, bool full) {
    // Seen from an absurd height the library gives no place, the anchor star's first.
    if (g_bTopocentricPositions) {
        if (CalcStatus status = AltitudeStatus(m_dAltitude); !status.ok()) return {0.0, status};
    }
    std::int32_t flags = PlaceFlags();
    // Speeds are requested only for a full chart. Search steps skip them, and retrograde is then
    // left untouched for bodies.
    flags = full ? flags | kFlagSpeed : flags & ~kFlagSpeed;
    MomentAyanamsa moment;
    const AyanamsaUse use = full ? AyanamsaUse::kChartMoment : AyanamsaUse::kSearchStep;
    if (const CalcStatus status = CalcMomentAyanamsa(jdUt, flags, use, moment); !status.ok()) {
        return {0.0, status};
    }

    // The lagna is never retrograde, whichever model computes it.
    if (body == kLagna) retrograde = 0;
    if (g_nSiddhanta == 1 && body == kLagna) return {Reduce360(CalcTraditionalLagna(jdUt, moment)), {}};
    if (g_nSiddhanta == 1 && body <= kKetu) {
        return {Reduce360(CalcTraditionalBody(body, retrograde, full, moment)), {}};
    }
    if (body == kLagna) return CalcEphemerisLagna(jdUt, full);
    return CalcEphemerisBody(body, jdUt, flags, retrograde, full, moment);
}

// Rejects the traditional model, the lagna and anything below it, and numbers past the table. That
// leaves only library bodies, whose speed comes from the ephemeris.
CalcValue CChartCore::CalcBodyAndSpeed(int body, double jdUt, double& speed) {
    if (g_nSiddhanta == 1 || body <= kLagna || body >= kEphemerisBodyCount)
        return CalcValue::Failure("Body " + std::to_string(body) + " has no motion on this model.");
    const std::int32_t flags = PlaceFlags() | kFlagSpeed;
    MomentAyanamsa moment;
    // The sidereal bit places the body; the ayanamsa's value is read only by refraction and the Surya
    // Siddhanta ayanamsa, which then take the whole step. Otherwise a star anchor's correction is all.
    const int ayanamsaId = g_ayanamsaSettings.m_nAyanamsaId;
    if ((g_bApparentRefraction && !g_bTruePositions) || ayanamsaId == kAyanamsaSuryaSiddhanta) {
        if (const CalcStatus status = CalcMomentAyanamsa(jdUt, flags, AyanamsaUse::kSearchStep, moment);
            !status.ok()) {
            return {0.0, status};
        }
    } else if (const auto anchor = StarAnchorOf(ayanamsaId)) {
        const CalcValue k = CalcStarCorrection(*anchor, jdUt, flags, AyanamsaUse::kSearchStep);
        // A failed star correction returns its own status. On success k is not returned; its value
        // only fills the moment.
        if (!k.ok()) return k;
        moment.starCorrection = k.value;
    }
    // A local dummy: with full false, CalcEphemerisBody never writes it.
    std::uint8_t retrograde = 0;
    return CalcEphemerisBody(body, jdUt, flags, retrograde, false, moment, &speed);
}

// Houses are computed tropically (only the no-nutation bit is passed). m_dAyanamsa, set earlier by
// CalcMomentAyanamsa, is then subtracted from the ascendant and the cusps.
CalcValue CChartCore::CalcEphemerisLagna(double jdUt, bool full) {
    double cusps[13], angles[10];
    char error[AS_MAXCH] = "";
    CountEphemerisCall(EphemerisCall::kHouses);
    // A house system that cannot be drawn inside the polar circles comes back as Porphyry with an
    // error code: the cusps are still sound, so that is no failure of the chart.
    swe_houses_ex2(jdUt, g_bNoNutation ? kFlagNoNutation : 0, m_latitude.m_dValue, LongitudeEast(),
                   HouseSystemLetter(g_nHouseTypeWanted), cusps, angles, nullptr, nullptr, error);
    // angles[0] is the ascendant and angles[2] the ARMC. A non-number in either is treated as
    // failure, whatever the return code was.
    if (!std::isfinite(angles[0]) || !std::isfinite(angles[2])) return {0.0, CalcFailure(error)};
    // For example, an ARMC of 90 degrees gives 6 sidereal hours.
    m_dSiderealTime = angles[2] * (1.0 / 15.0); // ARMC in hours
    if (full) {
        // The library fills cusps[1] to cusps[12]; cusps[0] is unused, hence the shift by one.
        for (int house = 1; house <= 12; ++house)
            m_dHouseCusps[house - 1] = Reduce360(cusps[house] - m_dAyanamsa);
    }
    // The ayanamsa already holds the correction and the star anchoring.
    return {Reduce360(angles[0] - m_dAyanamsa), {}};
}

// The refraction step needs m_dAyanamsa and the star correction from the same moment as the flags,
// so the moment must come from a CalcMomentAyanamsa or star-correction call for this jdUt.
CalcValue CChartCore::CalcEphemerisBody(int body, double jdUt, std::int32_t flags, std::uint8_t& retrograde,
                                        bool full, const MomentAyanamsa& moment, double* speed) {
    double x[6];
    char error[AS_MAXCH] = "";
    CountEphemerisCall(EphemerisCall::kBody);
    // A negative return is the library's error. The error text then names the cause.
    if (swe_calc(EphemerisJulianDay(jdUt), EphemerisBody(body), flags, x, error) < 0) {
        return {0.0, CalcFailure(error)};
    }
    // All six values are checked, speeds included. Without the speed bit these come back as zero
    // and still pass.
    if (!AllFinite(x, 6)) {
        return {0.0, NotANumberFailure("position", jdUt, LongitudeEast(), m_latitude.m_dValue, m_dAltitude)};
    }
    if (g_bApparentRefraction && !g_bTruePositions) {
        // The horizon works in the tropical ecliptic of date: turn a sidereal position back first.
        const double toTropical =
            g_ayanamsaSettings.m_bOwnValue
                ? 0.0
                : m_dAyanamsa + moment.starCorrection - g_ayanamsaSettings.m_correction.m_dValue;
        double place[3] = {LongitudeEast(), m_latitude.m_dValue, m_dAltitude};
        double tropical[3] = {x[0] + toTropical, x[1], x[2]};
        double horizon[3];
        // SE_ECL2HOR yields azimuth and true altitude. Only the altitude is refracted before
        // converting back, so the azimuth and the distance in x[2] stay as computed.
        swe_azalt(jdUt, SE_ECL2HOR, place, m_dPressure, m_dTemperature, tropical, horizon);
        horizon[1] = swe_refrac(horizon[1], m_dPressure, m_dTemperature, SE_TRUE_TO_APP);
        double ecliptic[2];
        swe_azalt_rev(jdUt, SE_HOR2ECL, place, horizon, ecliptic);
        // The offset is removed again so the final adjustment below treats a refracted position
        // like any other.
        x[0] = ecliptic[0] - toTropical;
        x[1] = ecliptic[1];
    }
    double longitude = x[0];
    // The speed is read before Ketu's half-turn, and a rate is unchanged by a constant shift.
    if (speed) *speed = x[3];
    if (full) {
        // The per-body arrays hold only bodies up to Ketu. Outer planets keep their longitude but
        // store nothing else.
        if (body <= kKetu) {
            m_dBodyLatitude[body] = x[1];
            m_dBodyDistance[body] = x[2];
            m_dBodySpeed[body] = x[3];
            m_dBodyLatitudeSpeed[body] = x[4];
            m_dBodyDistanceSpeed[body] = x[5];
        }
        if (body == kKetu) longitude += 180.0;
        // Nodes are never flagged retrograde. A speed of exactly zero counts as direct.
        retrograde = (body == kRahu || body == kKetu || x[3] >= 0.0) ? 0 : 1;
    }
    // For the Surya Siddhanta ayanamsa, the whole two-pass value is subtracted here. Otherwise the
    // star correction is added and the user correction removed: longitude 100, star correction 0.1
    // and correction 0.05 give 100.05.
    if (g_ayanamsaSettings.m_nAyanamsaId == kAyanamsaSuryaSiddhanta) {
        longitude -= m_dAyanamsa;
    } else {
        longitude += moment.starCorrection - g_ayanamsaSettings.m_correction.m_dValue;
    }
    return {Reduce360(longitude), {}};
}

// Sidereal and speed bits are cleared, and no nutation is added, so every tropical reading uses
// the same frame regardless of the chart's settings.
std::int32_t CChartCore::TropicalFlags() const {
    return (PlaceFlags() & ~(kFlagSidereal | kFlagSpeed)) | kFlagNoNutation;
}

CalcValue CChartCore::CalcTropicalLongitude(int body, double jdUt, double* speed) const {
    return CalcTropicalLongitude(body, EphemerisMoment(jdUt), speed);
}

// Only bodies from the Sun to the end of the table have a tropical place. The time comes
// ready-converted in moment.jdEt.
CalcValue CChartCore::CalcTropicalLongitude(int body, const EphemerisMoment& moment, double* speed) const {
    if (body < kSun || body >= kEphemerisBodyCount)
        return CalcValue::Failure("Body " + std::to_string(body) + " has no tropical place.");
    std::int32_t flags = TropicalFlags();
    if (speed != nullptr) flags |= kFlagSpeed;
    // Zeroed so that unrequested speed slots read as 0. Only longitude, latitude, distance and
    // speed are checked.
    double x[6] = {};
    char error[AS_MAXCH] = "";
    CountEphemerisCall(EphemerisCall::kBody);
    if (swe_calc(moment.jdEt, EphemerisBody(body), flags, x, error) < 0) return {0.0, CalcFailure(error)};
    if (!AllFinite(x, 4)) {
        return {0.0, NotANumberFailure("position", moment.jdUt, LongitudeEast(), m_latitude.m_dValue,
                                       m_dAltitude)};
    }
    if (speed != nullptr) *speed = x[3];
    return {Reduce360(x[0]), {}};
}

CalcStatus CChartCore::CalcTropicalStar(const std::string& star, bool truePosition, double jdUt,
                                        StarPlace& place) const {
    return CalcTropicalStar(star, truePosition, EphemerisMoment(jdUt), place);
}

CalcStatus CChartCore::CalcTropicalStar(const std::string& star, bool truePosition,
                                        const EphemerisMoment& moment, StarPlace& place) const {
    // The true-position bit is the only flag added here to the tropical set.
    return LibraryStarPlace(star, moment, TropicalFlags() | (truePosition ? kFlagTruePositions : 0), place);
}

CalcStatus CChartCore::CalcEquatorial(int body, double jdUt, std::int32_t flags, double equatorial[6]) const {
    char error[AS_MAXCH] = "";
    CountEphemerisCall(EphemerisCall::kBody);
    // The equator of date, which no zodiac moves: the library's sidereal bit would project it on the
    // sidereal plane.
    if (swe_calc(EphemerisJulianDay(jdUt), EphemerisBody(body), (flags & ~kFlagSidereal) | kFlagEquatorial,
                 equatorial, error) < 0) {
        return CalcFailure(error);
    }
    // Only right ascension and declination are checked; callers read no more than these two.
    if (!AllFinite(equatorial, 2))
        return NotANumberFailure("position", jdUt, LongitudeEast(), m_latitude.m_dValue, m_dAltitude);
    return {};
}

CalcValue CChartCore::CalcDeclination(int body, double jdUt) const {
    double equatorial[6];
    // equatorial[1] is the declination in degrees.
    if (CalcStatus status = CalcEquatorial(body, jdUt, PlaceFlags(), equatorial); !status.ok()) return {0.0, status};
    return {equatorial[1], {}};
}

// m_dAyanamsa is set here from the library value alone, with no star correction. This overwrites
// what CalcBody left there.
CalcStatus CChartCore::CalcBodyTopo(int body, double jdUt, CBodyCoordinates& coordinates) {
    const std::int32_t flags = PlaceFlags();
    const CalcValue ayanamsa = GetAyanamsaValue(jdUt, g_ayanamsaSettings);
    if (!ayanamsa.ok()) return ayanamsa.status;
    m_dAyanamsa = ayanamsa.value;
    double ecliptic[6], equatorial[6];
    char error[AS_MAXCH] = "";
    CountEphemerisCall(EphemerisCall::kBody);
    if (swe_calc(EphemerisJulianDay(jdUt), EphemerisBody(body), flags, ecliptic, error) < 0) return CalcFailure(error);
    if (!AllFinite(ecliptic, 3))
        return NotANumberFailure("position", jdUt, LongitudeEast(), m_latitude.m_dValue, m_dAltitude);
    if (CalcStatus status = CalcEquatorial(body, jdUt, flags, equatorial); !status.ok()) return status;
    // SplitDegrees must follow each assignment so the angle's degree parts match its new value.
    const auto set = [](CDmsAngle& angle, double degrees) {
        angle.m_dValue = degrees;
        angle.SplitDegrees();
    };
    set(coordinates.m_longitude, Reduce360(ecliptic[0] - g_ayanamsaSettings.m_correction.m_dValue));
    set(coordinates.m_latitude, ecliptic[1]);
    coordinates.m_dDistance = ecliptic[2];
    set(coordinates.m_rightAscension, equatorial[0]);
    set(coordinates.m_declination, equatorial[1]);
    return {};
}

// Returns 0 when sidereal nakshatras are off, and for any ayanamsa other than tropical. In both
// non-tropical cases m_dAyanamsa has still been refreshed from the library.
CalcValue CChartCore::GetAyanamsa() {
    if (!g_bSiderealNaksharasInTropical) return {0.0, {}};
    const std::int32_t flags = PlaceFlags();
    const double jd = GetJulianDay();
    const CalcValue ayanamsa = GetAyanamsaValue(jd, g_ayanamsaSettings);
    if (!ayanamsa.ok()) return ayanamsa;
    m_dAyanamsa = ayanamsa.value;
    if (g_ayanamsaSettings.m_nAyanamsaId != kAyanamsaTropical) return {0.0, {}};
    // The shift that puts Spica in the middle of Chitra.
    return CalcStarCorrection({"Spica", 180.0, false}, jd, flags);
}
