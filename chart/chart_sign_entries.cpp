// The murti (metal) of each planet's latest entry into its present sign: where the Moon then stood,
// counted from the natal Moon.
#include "analysis/transit_judgement.h"
#include "chart/chart.h"

namespace {

using Murtis = std::array<int, kPlanetCount + 1>;

// The murti of planet 1-9 at `at` into murti[body]; left alone where no entry is found.
CalcStatus SearchMurti(const CChartCore& at, int body, int natalMoonSign, Murtis& murti) {
    if (body < kSun || body > kKetu) return {};
    const SignEntryMurthi entry = FindSignEntryMurthiOnly(at, body, natalMoonSign);
    if (entry.found) murti[body] = entry.murthi;
    return entry.status;
}

// Every planet's, in order until a search fails; Ketu's is Rahu's.
CalcStatus SearchMurtis(const CChartCore& at, int natalMoonSign, Murtis& murti) {
    for (int planet = kSun; planet <= kRahu; ++planet) {
        if (CalcStatus status = SearchMurti(at, planet, natalMoonSign, murti); !status.ok()) return status;
    }
    murti[kKetu] = murti[kRahu];
    return {};
}

} // namespace

int CChart::NatalMoonSignForMurti() const {
    const int column =
        g_nTransitRefVarga >= 0 && g_nTransitRefVarga < kVargaColumnCount ? g_nTransitRefVarga : kD1Column;
    return NatalChart().m_vargaSign.Sign(kMoon, column);
}

void CChart::LeaveMurtiPending() {
    m_pendingMurti.at = *this;
    m_pendingMurti.natalMoonSign = NatalMoonSignForMurti();
    m_pendingMurti.pending = true;
}

void CChart::FinishPendingMurti() const {
    if (!m_pendingMurti.pending) return;
    m_pendingMurti.pending = false;
    // A failed search leaves the murtis it did not reach as they were, as a search at once would.
    (void)SearchMurtis(m_pendingMurti.at, m_pendingMurti.natalMoonSign, m_nMurti);
}

const std::array<int, kPlanetCount + 1>& CChart::Murti() const {
    FinishPendingMurti();
    return m_nMurti;
}

CalcStatus CChart::FindSignEntryTimesFor(int body) {
    FinishPendingMurti();
    return SearchMurti(*this, body, NatalMoonSignForMurti(), m_nMurti);
}

CalcStatus CChart::FindSignEntryTimes() {
    FinishPendingMurti();
    return SearchMurtis(*this, NatalMoonSignForMurti(), m_nMurti);
}
