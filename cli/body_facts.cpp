#include "cli/body_facts.h"

#include "chart/aspect_table_cells.h"
#include "chart/chart.h"
#include "cli/cli_errors.h"
#include "core/varga_special.h"

const char* const kDignityNames[kDignityCount] = {"exalted",      "debilitated", "moolatrikona",
                                                  "own",          "great friend", "friend",
                                                  "neutral",      "enemy",       "great enemy"};

namespace {

constexpr int kOwnDignity = 3; // kDignityNames' "own"; the relationships 1-5 follow it

int DignityOf(const AspectTableRow& row) {
    if (row.exalted) return 0;
    if (row.debilitated) return 1;
    if (row.moolatrikona) return 2;
    return kOwnDignity + row.ownSignRelation;
}

} // namespace

const char* RelationName(int code) {
    return kDignityNames[kOwnDignity + code];
}

ChartBodyFacts::ChartBodyFacts(const CChart& chart) : m_chart(chart), m_declinations{} {
    // The dignities of the aspect table's D-1 rows, with the compound relationships of the rasi chart.
    FillAspectTable(chart, chart.m_compoundRelation[0], 0, kLagna, 0.0, m_aspects);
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
    facts.house = HouseIndexOf(m_chart.m_bhava, body.point.position) + 1;
    if (body.body >= kFirstExtraPointBody) return facts;
    facts.nakshatraLord = m_chart.m_starLord[0][body.body];
    facts.subLord = m_chart.m_starLord[1][body.body];
    if (body.body < kSun || body.body > kKetu) return facts;
    const auto p = static_cast<std::size_t>(body.body);
    GrahaFacts graha;
    graha.dignity = DignityOf(m_aspects.rows[p - 1]);
    graha.speed = m_chart.m_dBodySpeed[p];
    graha.latitude = m_chart.m_dBodyLatitude[p];
    graha.declination = m_declinations[p];
    if (body.body >= kMars && body.body <= kSaturn) graha.combust = m_chart.IsCombust(body.body);
    graha.warWins = m_chart.IsInPlanetaryWar(body.body);
    graha.warLoses = m_chart.IsInPlanetaryWarAlt(body.body);
    facts.graha = graha;
    return facts;
}
