/*
 * Classifies a planet's dignity from its longitude, to the degree, and tests combustion against an
 * orb set for each planet. ClassicalDignityOf reads fixed degree spans for the Sun to Saturn and
 * falls back to the shared sign tables for Rahu and Ketu. IsClassicallyCombust gets its orb from
 * CombustionOrb and compares it with the shorter arc to the Sun. Nothing is cached: each call
 * works only from its arguments and the constant tables.
 */
#include "analysis/classical_dignity.h"

#include <cmath>

#include "core/chart_core.h"
#include "core/dignity_tables.h"

namespace {

// A span of degrees [from, to) within one sign.
struct DegreeSpan {
    int sign;
    double from;
    double to;
    bool holds(int s, double degrees) const { return s == sign && degrees >= from && degrees < to; }
};

// BPHS ch. 3, the Sun to Saturn: where in its exaltation sign a planet is exalted, and its moolatrikona.
struct PlanetSpans {
    DegreeSpan exaltation;
    DegreeSpan moolatrikona;
};
// Indexed by planet. Slot 0 is empty and Rahu and Ketu have no rows, which is why
// ClassicalDignityOf handles planets after Saturn before reading it.
constexpr PlanetSpans kSpans[8] = {
    {},
    {{kAries, 0, 30}, {kLeo, 0, 20}},
    {{kTaurus, 0, 3}, {kTaurus, 3, 30}},
    {{kCapricorn, 0, 30}, {kAries, 0, 12}},
    {{kVirgo, 0, 15}, {kVirgo, 15, 20}},
    {{kCancer, 0, 30}, {kSagittarius, 0, 10}},
    {{kPisces, 0, 30}, {kLibra, 0, 15}},
    {{kLibra, 0, 30}, {kAquarius, 0, 20}},
};

// Surya Siddhanta ch. 9: direct, retrograde.
struct Orb {
    double direct;
    double retrograde;
};
constexpr std::optional<Orb> kOrbs[10] = {std::nullopt, std::nullopt, Orb{12, 12}, Orb{17, 17},
                                          Orb{14, 12},  Orb{11, 11},  Orb{10, 8},  Orb{15, 15},
                                          std::nullopt, std::nullopt};

bool IsOwnSign(int planet, int sign) {
    return kOwnSigns[planet].first == sign || kOwnSigns[planet].second == sign;
}

} // namespace

ClassicalDignity ClassicalDignityOf(int planet, double longitude) {
    const int sign = static_cast<int>(longitude / 30.0) % 12;
    const double degrees = std::fmod(longitude, 30.0);
    if (planet > kSaturn) {
        if (IsExaltedIn(planet, sign)) return ClassicalDignity::kExalted;
        if (IsDebilitatedIn(planet, sign)) return ClassicalDignity::kDebilitated;
        return IsInMoolatrikona(planet, sign) ? ClassicalDignity::kMoolatrikona : ClassicalDignity::kNone;
    }
    const PlanetSpans& spans = kSpans[planet];
    if (spans.exaltation.holds(sign, degrees)) return ClassicalDignity::kExalted;
    // Debilitation is the whole sign opposite the exaltation sign, and it is tested before
    // moolatrikona. The Moon in Taurus matches its 0-3 exaltation span first and only then its
    // 3-30 moolatrikona span.
    if (sign == (spans.exaltation.sign + 6) % 12) return ClassicalDignity::kDebilitated;
    if (spans.moolatrikona.holds(sign, degrees)) return ClassicalDignity::kMoolatrikona;
    return IsOwnSign(planet, sign) ? ClassicalDignity::kOwn : ClassicalDignity::kNone;
}

std::optional<double> CombustionOrb(int planet, bool retrograde) {
    const std::optional<Orb>& orb = kOrbs[planet];
    if (!orb) return std::nullopt;
    return retrograde ? orb->retrograde : orb->direct;
}

std::optional<bool> IsClassicallyCombust(int planet, double longitude, double sunLongitude, bool retrograde) {
    const std::optional<double> orb = CombustionOrb(planet, retrograde);
    if (!orb) return std::nullopt;
    // std::remainder gives the signed difference in [-180, 180], so the arc is the shorter one:
    // 355 and 5 degrees give 10, not 350.
    const double apart = std::fabs(std::remainder(longitude - sunLongitude, 360.0));
    return apart <= *orb;
}
