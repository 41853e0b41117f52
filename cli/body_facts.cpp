/*
 * Gathers what the body tables show for each body of one chart: its house, its KP star and sub
 * lords, and for Sun .. Ketu its dignity, speed, latitude, declination, combustion and planetary
 * war. The constructor computes every graha's declination once and throws ComputeError if any
 * fails. Of then reads the chart's tables for one body, stopping after the house for the extra
 * points and after the lords for bodies outside Sun .. Ketu.
 */
#include "cli/body_facts.h"

#include "analysis/classical_dignity.h"
#include "chart/chart.h"
#include "cli/cli_errors.h"
#include "core/planet_tables.h"
#include "core/varga_special.h"

// DignityOf returns a ClassicalDignity cast to int as an index here, so the first entries keep
// that enum's order.
const char* const kDignityNames[kDignityCount] = {"exalted",      "debilitated", "moolatrikona",
                                                  "own",          "great friend", "friend",
                                                  "neutral",      "enemy",       "great enemy"};

namespace {

constexpr int kOwnDignity = 3; // kDignityNames' "own"; the relationships 1-5 follow it

// The compound relationships of the rasi chart name the dignity of a graha in another's sign.
int DignityOf(const CChart& chart, int planet) {
    const double longitude = chart.m_bodies[planet].m_dLongitude;
    const ClassicalDignity dignity = ClassicalDignityOf(planet, longitude);
    if (dignity != ClassicalDignity::kNone) return static_cast<int>(dignity);
    // Floor of a thirtieth of the longitude, wrapped: 95° gives sign 3; the modulo keeps a
    // longitude of 360° at sign 0.
    const int sign = static_cast<int>(longitude / 30.0) % 12;
    // The rasi table ([0]) counts planets and lords from 1, hence the minus ones; a relation code
    // of 2 gives index 5, "friend".
    return kOwnDignity + chart.m_compoundRelation[0][planet - 1][kPlainSignLords[sign] - 1];
}

} // namespace

const char* RelationName(int code) {
    // Codes 0-5 land on indices 3-8, "own" .. "great enemy".
    return kDignityNames[kOwnDignity + code];
}

bool MovesBack(const CChart& chart, const ChartBody& body) {
    if (body.body == kRahu || body.body == kKetu) return chart.m_dBodySpeed[body.body] < 0;
    return body.point.position.m_bRetrograde != 0;
}

ChartBodyFacts::ChartBodyFacts(const CChart& chart) : m_chart(chart), m_declinations{} {
    for (int p = kSun; p <= kRahu; ++p) {
        const CalcValue declination = chart.CalcDeclination(p, chart.GetJulianDay());
        if (!declination.ok()) throw ComputeError(declination.status.error);
        m_declinations[p] = declination.value;
    }
    // Ketu stands opposite Rahu on the ecliptic: its declination is Rahu's turned south for north.
    m_declinations[kKetu] = -m_declinations[kRahu];
}

BodyFacts ChartBodyFacts::Of(const ChartBody& body) const {
    BodyFacts facts;
    // The house index counts from 0.
    facts.house = HouseIndexOf(m_chart.m_bhava, body.point.position) + 1;
    if (body.body >= kFirstExtraPointBody) return facts;
    facts.nakshatraLord = m_chart.m_starLord[0][body.body];
    facts.subLord = m_chart.m_starLord[1][body.body];
    if (body.body < kSun || body.body > kKetu) return facts;
    const auto p = static_cast<std::size_t>(body.body);
    GrahaFacts graha;
    graha.dignity = DignityOf(m_chart, body.body);
    graha.speed = m_chart.m_dBodySpeed[p];
    graha.latitude = m_chart.m_dBodyLatitude[p];
    graha.declination = m_declinations[p];
    const bool retrograde = m_chart.m_bodies[p].m_bRetrograde != 0;
    graha.combustionOrb = CombustionOrb(body.body, retrograde);
    graha.combust = IsClassicallyCombust(body.body, m_chart.m_bodies[p].m_dLongitude,
                                         m_chart.m_bodies[kSun].m_dLongitude, retrograde);
    graha.warWins = m_chart.IsInPlanetaryWar(body.body);
    graha.warLoses = m_chart.IsInPlanetaryWarAlt(body.body);
    facts.graha = graha;
    return facts;
}
