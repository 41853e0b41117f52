// Baladi, jagradadi, deeptadi and sayanadi states of the planets in one varga column.
#include <algorithm>

#include "analysis/avasthas.h"
#include "core/angle_math.h"
#include "core/chart_record.h"
#include "core/dignity_tables.h"
#include "core/sign_rules.h"
#include "core/vocabulary_names.h"

namespace {

// The malefics that crowd a sign for the deeptadi states: Sun, Mars, Saturn, Rahu and Ketu.
bool IsMalefic(int planet) {
    return planet == kSun || planet == kMars || planet == kSaturn || planet == kRahu || planet == kKetu;
}

// Counts the malefics in `sign` of column v, including the planet being tested when it is one of
// them. For example, Mars and Saturn together in Aries give a count of 2 for both.
int CountMaleficsIn(const CChartRecord& chart, int sign, int v) {
    int count = 0;
    for (int p = kSun; p <= kKetu; ++p) {
        if (IsMalefic(p) && chart.m_vargaSign.Sign(p, v) == sign) ++count;
    }
    return count;
}

} // namespace

// m_nVarga must be set first. Each step reads only the chart and m_nVarga and writes only its own
// members, so no step depends on the output of another.
void CBaladiAvastha::Compute(const CChartRecord& chart) {
    ComputeBaladi(chart);
    ComputeJagradadi(chart);
    ComputeDeeptadi(chart);
    ComputeSayanadi(chart);
}

// Degrees within the sign come from the body's longitude in this column's chart.
void CBaladiAvastha::ComputeBaladi(const CChartRecord& chart) {
    // Degrees in the sign are counted forward where IsOddSign holds and from the far end
    // otherwise, then cut into five 6-degree bands. For example, 14.5 degrees in a sign where it
    // fails becomes 15.5, which gives band 2. The clamp catches 30.0, which mirroring gives for 0
    // degrees and which would otherwise make 5.
    for (int p = kSun; p <= kKetu; ++p) {
        const CRasiLongitude place = chart.DivisionalLongitude(p, m_nVarga);
        double degrees = place.DegreesInSign();
        if (!IsOddSign(chart.m_vargaSign.Sign(p, m_nVarga))) degrees = 30.0 - degrees;
        m_nBaladi[p] = std::clamp(static_cast<int>(degrees / 6.0), 0, 4);
    }
}

void CBaladiAvastha::ComputeJagradadi(const CChartRecord& chart) {
    for (int p = kSun; p <= kKetu; ++p) {
        const int sign = chart.m_vargaSign.Sign(p, m_nVarga);
        // Own sign or exaltation is checked before any relation is read. Otherwise a relation of 1
        // to 3 with the sign's lord gives 1, and every other value gives 2.
        if (chart.IsOwnOrExalted(m_nVarga, p)) {
            m_nJagradadi[p] = 0;
            continue;
        }
        const int relation = chart.RelationInVarga(m_nVarga, p, SignLordPlain(sign));
        m_nJagradadi[p] = relation >= 1 && relation <= 3 ? 1 : 2;
    }
}

void CBaladiAvastha::ComputeDeeptadi(const CChartRecord& chart) {
    for (int p = kSun; p <= kKetu; ++p) {
        const int sign = chart.m_vargaSign.Sign(p, m_nVarga);
        const int lord = SignLordPlain(sign);
        const int relation = chart.CompoundRelation(m_nVarga, p, lord);
        const int malefics = CountMaleficsIn(chart, sign, m_nVarga);
        // Benefics are troubled by fewer malefics than malefics are.
        const int crowd = IsMalefic(p) ? 2 : 1;
        auto& flags = m_deeptadi[p];
        // The reset is needed because the member is reused when another column is computed, and
        // only eleven of the fifteen bytes are written below, while MoodText reads all fifteen.
        flags = {};
        flags[kDeeptaExalted] = IsExaltedIn(p, sign);
        flags[kDeeptaOwnSign] = IsLordOfSign(p, sign);
        flags[kDeeptaGreatFriend] = relation == 1;
        flags[kDeeptaFriend] = relation == 2;
        flags[kDeeptaNeutral] = relation == 3;
        flags[kDeeptaEnemy] = relation == 4 || relation == 5;
        // A benefic uses crowd 1, so it is among malefics once two share its sign. A malefic
        // counts itself, so it needs two others there.
        flags[kDeeptaAmongMalefics] = malefics > crowd;
        flags[kDeeptaMaleficLord] = lord == kSun || lord == kMars || lord == kSaturn;
        // This reads the m_bodies longitudes, not this column's positions, so the flag is the same
        // in every varga.
        flags[kDeeptaNearSun] = p != kSun && AngleDistance(chart.m_bodies[p].m_dLongitude,
                                                           chart.m_bodies[kSun].m_dLongitude) <= 6.0;
        flags[kDeeptaFifthWithMalefics] = chart.HouseFromLagna(m_nVarga, p) == 5 && malefics >= crowd;
        flags[kDeeptaExaltedOrMoolatrikona] = IsExaltedIn(p, sign) || IsInMoolatrikona(p, sign);
    }
}

void CBaladiAvastha::ComputeSayanadi(const CChartRecord& chart) {
    // Added to each planet's cheshta count: Sun .. Ketu.
    constexpr int kCheshtaAddend[kAvasthaSlots] = {0, 5, 2, 2, 3, 5, 3, 3, 4, 4};
    const int lagnaSign = chart.m_vargaSign.Sign(kLagna, m_nVarga);
    const int ghatis = static_cast<int>(chart.m_sunriseFrame.m_dGhatisSinceStart);
    const int moonNakshatra = chart.m_nakshatra[kMoon];
    for (int p = kSun; p <= kKetu; ++p) {
        const double degrees = chart.DivisionalLongitude(p, m_nVarga).DegreesInSign();
        // degrees * 0.3 stays below 9, so navamsa is 1-9. For example, 12.5 degrees gives 3.75,
        // which truncates to 3, plus 1 is 4.
        const int navamsa = static_cast<int>(degrees * 0.3) + 1;
        const int nakshatra = chart.m_nakshatra[p] + 1;
        const int state = SignedModOneBased(
            navamsa * nakshatra * p + (lagnaSign + 1) + (ghatis + 1) + (moonNakshatra + 1), 12);
        // state runs 1-12 and is stored as 0-11; the cheshta counts below reuse the one-based
        // state.
        m_nSayanadi[p] = state - 1;
        for (int j = 1; j <= 5; ++j) {
            const int count = SignedModOneBased(state * state + j, 12) + kCheshtaAddend[p];
            m_nCheshta[j - 1][p] = SignedModOneBased(count, 3) - 1;
        }
    }
}

std::string CBaladiAvastha::MoodText(int planet) const {
    std::string moods;
    const auto& flags = m_deeptadi[static_cast<size_t>(planet)];
    // Zero bytes are skipped, so a planet with the friend and near-Sun flags gets those two names
    // in flag order, and a planet with no flags set gets an empty string.
    for (int mood = 0; mood < kDeeptadiFlags; ++mood) {
        if (!flags[mood]) continue;
        if (!moods.empty()) moods += ", ";
        moods += g_moodAvasthaNames[mood];
    }
    return moods;
}
