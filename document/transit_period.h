#pragma once
// The transits of a span of time against a natal chart: each planet's entries into signs and
// nakshatras with its stay in each (the gochara periods, its sign counted from the natal Moon), its
// passages over the natal bodies and house cusps, its stations, and Saturn's spells from the natal
// Moon's sign: the Sade Sati (the 12th, 1st and 2nd), the kantaka (the 4th) and the ashtama (the 8th),
// the small panoti. Each is judged as the transit calendar judges a moment.
// Searched with probes at the natal place; the natal chart is only read. No Qt.
//
// Units: Julian days UT; longitudes degrees in the chart's zodiac; planets 1 Sun .. 9 Ketu; natal
// bodies 0 Lagna .. 9 Ketu; houses 1-12; signs 0 Aries .. 11 Pisces; nakshatras 0-26.
#include <vector>

#include "core/calc_status.h"
#include "document/transit_calendar.h"

class CChart;

enum class TransitKind { kSignEntry, kNakshatraEntry, kPassage, kStation, kSadeSati, kKantaka, kAshtama };

// One of Saturn's entries into a sign during a spell.
struct SpellEntry {
    double jdUt = 0.0;
    int sign = 0; // 0 Aries .. 11 Pisces
};

struct TransitEvent {
    TransitKind kind = TransitKind::kSignEntry;
    int planet = 0;
    // The moment; of a spell of Saturn, its start: Saturn's first entry into the spell's first sign.
    double jdUt = 0.0;
    // An entry: the next one, which ends the stay; a spell: its end, Saturn's last exit from its last
    // sign, retrograde returns within; 0: none found.
    double untilJdUt = 0.0;
    int division = 0;                     // an entry: the sign or nakshatra entered; a spell: its first sign
    std::vector<SpellEntry> spellEntries; // a spell: each of Saturn's sign entries from its start to its end
    int natalBody = -1;     // a passage over natal body 0-9; -1 over a cusp
    int natalHouse = 0;     // a passage over the cusp of house 1-12; 0 over a body
    double natalLongitude = 0.0; // a passage: the natal point's longitude
    bool retrograde = false;     // a passage: the planet moving back; a station: it turns retrograde
    // The planet's transit at the moment, as the calendar's cell; a sign entry's murthi is the Moon's
    // then, every other event's -1.
    CalendarCell judgement;
};

struct TransitListing {
    // In order of time. The entries whose stays run at the start come first, though they fall before
    // it; a spell of Saturn that runs at the start or at the end is given whole.
    std::vector<TransitEvent> events;
    CalcStatus status; // a moment that could not be calculated: the listing is then empty
};

// The cusp of house 1-12 the passages are over: its middle with HouseCuspsInMiddle, else its start.
double HouseCuspLongitude(const CChart& chart, int house);

// The transits from `startJdUt` to `endJdUt` (UT) against `natal` (calculated), judged in the varga
// columns the transit calendar's settings choose.
TransitListing ListTransits(const CChart& natal, double startJdUt, double endJdUt);
