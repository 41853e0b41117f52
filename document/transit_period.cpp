#include "document/transit_period.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/transit_judgement.h"
#include "chart/chart.h"
#include "core/calc_options.h"
#include "core/planet_tables.h"
#include "document/period_crossings.h"
#include "document/transit_moment.h"

namespace {

constexpr double kSecondDays = 1.0 / 86400.0;
// How far before and after the span Saturn's stays are searched for a spell that runs into it: Saturn
// spends at most some 8 1/4 years in three signs (its retrograde spells with it).
constexpr double kSpellReachDays = 3300.0;

// Saturn's spells: the signs from the natal Moon's that make each, in the order Saturn enters them.
struct SaturnSpell {
    TransitKind kind;
    std::vector<int> houses;
};
const SaturnSpell kSaturnSpells[] = {
    {TransitKind::kSadeSati, {12, 1, 2}}, // the rising, peak and setting phases
    {TransitKind::kKantaka, {4}},
    {TransitKind::kAshtama, {8}},
};

struct Entry {
    double jdUt;
    int division;
};

// The entries of `planet` into divisions of `width` degrees: the last before `start` (whose stay runs
// then) where there is one, every one within [start, end], and the first after `end`, which ends the
// last stay.
CalcStatus EntriesAround(const CChartCore& natal, int planet, double width, double start, double end,
                         std::vector<Entry>& entries) {
    CChartCore probe;
    natal.JulianDayToDate(start, probe);
    const SearchResult back = probe.FindDivisionExit(planet, width, true);
    if (back.outcome == SearchOutcome::kFailed) return back.status;
    // From a second outside the division the planet stood in at the start, that entry comes first.
    const double from = back.found() ? back.jdUt - kSecondDays : start;
    return ForEachDivisionEntry(natal, planet, width, from, HUGE_VAL, [&](double jdUt, const CChartCore& at) {
        entries.push_back({jdUt, static_cast<int>(std::floor(at.m_bodies[planet].m_dLongitude / width))});
        return jdUt <= end;
    });
}

// Each entry but one past `end`, with the next as the end of its stay.
void AddEntries(const std::vector<Entry>& entries, TransitKind kind, int planet, double end,
                std::vector<TransitEvent>& events) {
    for (std::size_t i = 0; i < entries.size() && entries[i].jdUt <= end; ++i) {
        TransitEvent event;
        event.kind = kind;
        event.planet = planet;
        event.jdUt = entries[i].jdUt;
        event.untilJdUt = i + 1 < entries.size() ? entries[i + 1].jdUt : 0.0;
        event.division = entries[i].division;
        events.push_back(event);
    }
}

// Saturn's spells that run within [start, end], each whole: from its first entry into the spell's first
// sign to its last exit from the last. A retrograde step out of the spell into the sign before or after
// it, and back, stays within the spell.
CalcStatus AddSaturnSpells(const CChart& natal, double start, double end, std::vector<TransitEvent>& events) {
    std::vector<Entry> entries;
    if (CalcStatus status =
            EntriesAround(natal, kSaturn, 30.0, start - kSpellReachDays, end + kSpellReachDays, entries);
        !status.ok())
        return status;
    const int moonSign = natal.m_bodies[kMoon].m_nSign;
    for (const SaturnSpell& spell : kSaturnSpells) {
        const auto houseOf = [&](const Entry& entry) { return HouseFrom(entry.division, moonSign); };
        const auto inSpell = [&](const Entry& entry) {
            return std::ranges::find(spell.houses, houseOf(entry)) != spell.houses.end();
        };
        const int before = (spell.houses.front() + 10) % 12 + 1, after = spell.houses.back() % 12 + 1;
        const auto beside = [&](const Entry& entry) {
            return houseOf(entry) == before || houseOf(entry) == after;
        };
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!inSpell(entries[i])) continue;
            // The spell runs on while Saturn steps out only beside it and comes back.
            std::size_t last = i;
            for (std::size_t next = i + 1; next < entries.size(); ++next) {
                if (inSpell(entries[next]))
                    last = next;
                else if (!beside(entries[next]))
                    break;
            }
            TransitEvent event;
            event.kind = spell.kind;
            event.planet = kSaturn;
            event.jdUt = entries[i].jdUt;
            event.untilJdUt = last + 1 < entries.size() ? entries[last + 1].jdUt : 0.0;
            event.division = entries[i].division;
            for (std::size_t k = i; k <= last; ++k)
                event.spellEntries.push_back({entries[k].jdUt, entries[k].division});
            const bool overlaps = event.jdUt <= end && (event.untilJdUt == 0.0 || event.untilJdUt >= start);
            if (overlaps) events.push_back(std::move(event));
            i = last;
        }
    }
    return {};
}

// The passages of `planet` over every natal body and house cusp within [start, end].
CalcStatus AddPassages(const CChart& natal, int planet, double start, double end, std::vector<TransitEvent>& events) {
    const auto over = [&](int natalBody, int natalHouse, double longitude) {
        CLongitudeSearchRequest request;
        request.m_nBodyA = planet;
        request.m_dTarget = longitude;
        return ForEachLongitudeCrossing(natal, request, start, end, [&](double jdUt) {
            TransitEvent event;
            event.kind = TransitKind::kPassage;
            event.planet = planet;
            event.jdUt = jdUt;
            event.natalBody = natalBody;
            event.natalHouse = natalHouse;
            event.natalLongitude = longitude;
            events.push_back(event);
        });
    };
    for (int body = kLagna; body <= kKetu; ++body)
        if (CalcStatus status = over(body, 0, natal.m_bodies[body].m_dLongitude); !status.ok()) return status;
    for (int house = 1; house <= 12; ++house)
        if (CalcStatus status = over(-1, house, HouseCuspLongitude(natal, house)); !status.ok()) return status;
    return {};
}

// The stations of Mars .. Saturn within [start, end]: the Sun, the Moon and the nodes do not station
// (the true node turns every few days, which no one reads as a station).
CalcStatus AddStations(const CChart& natal, double start, double end, std::vector<TransitEvent>& events) {
    for (int planet = kMars; planet <= kSaturn; ++planet) {
        CChartCore from;
        natal.JulianDayToDate(start, from);
        for (;;) {
            std::uint8_t retrograde = 0;
            const SearchResult found = from.FindStation(from, planet, true, retrograde);
            if (!found.found()) {
                if (found.outcome == SearchOutcome::kFailed) return found.status;
                break;
            }
            if (found.jdUt > end) break;
            TransitEvent event;
            event.kind = TransitKind::kStation;
            event.planet = planet;
            event.jdUt = found.jdUt;
            event.retrograde = retrograde != 0;
            events.push_back(event);
        }
    }
    return {};
}

} // namespace

double HouseCuspLongitude(const CChart& chart, int house) {
    const CBhava& bhava = chart.m_bhava[static_cast<std::size_t>(house - 1)];
    return (g_bHouseCuspsInMiddle ? bhava.m_middle : bhava.m_start).m_dLongitude;
}

TransitListing ListTransits(const CChart& natal, double startJdUt, double endJdUt) {
    TransitListing listing;
    std::vector<TransitEvent>& events = listing.events;
    const auto failed = [&](const CalcStatus& status) {
        if (status.ok()) return false;
        listing.status = status;
        events.clear();
        return true;
    };
    for (int planet = kSun; planet <= kKetu; ++planet) {
        for (const auto& [width, kind] : {std::pair{30.0, TransitKind::kSignEntry},
                                          std::pair{kNakshatraSpan, TransitKind::kNakshatraEntry}}) {
            std::vector<Entry> entries;
            if (failed(EntriesAround(natal, planet, width, startJdUt, endJdUt, entries))) return listing;
            AddEntries(entries, kind, planet, endJdUt, events);
        }
        if (failed(AddPassages(natal, planet, startJdUt, endJdUt, events))) return listing;
    }
    if (failed(AddStations(natal, startJdUt, endJdUt, events))) return listing;
    if (failed(AddSaturnSpells(natal, startJdUt, endJdUt, events))) return listing;
    std::ranges::stable_sort(events, {}, &TransitEvent::jdUt);

    // Each judged at its moment as the calendar judges a row, a sign entry with the murthi the Moon gave it.
    const TransitCalendarRequest columns = CalendarRequestFromSettings();
    const int murthiMoonSign = natal.m_vargaSign.Sign(kMoon, columns.murthiColumn);
    auto probe = std::make_unique<CChart>();
    static_cast<CChartCore&>(*probe) = natal;
    for (TransitEvent& event : events) {
        CalendarRow row;
        if (failed(JudgeTransitMoment(natal, event.jdUt, columns.natalColumn, columns.transitColumn, *probe, row)))
            return listing;
        event.judgement = row.planets[static_cast<std::size_t>(event.planet - 1)];
        event.judgement.murthi = -1;
        if (event.kind == TransitKind::kPassage) event.retrograde = probe->m_bodies[event.planet].m_bRetrograde != 0;
        if (event.kind == TransitKind::kSignEntry && event.planet != kMoon) {
            const SignEntryMurthi murthi = FindSignEntryMurthi(*probe, event.planet, murthiMoonSign);
            if (failed(murthi.status)) return listing;
            if (murthi.found) {
                event.judgement.murthi = murthi.murthi;
                event.judgement.entryJdUt = murthi.jdUt;
            }
        }
    }
    return listing;
}
