#pragma once
// The transits of a span of time against a natal chart: each planet's entries into signs and
// nakshatras with its stay in each (the gochara periods, its sign counted from the natal Moon), its
// passages over the natal bodies and house cusps, its stations, and the Sade Sati (Saturn in the 12th,
// 1st and 2nd signs from the natal Moon's). Each is judged as the transit calendar judges a moment.
// Searched with probes at the natal place; the natal chart is only read. No Qt.
//
// Units: Julian days UT; longitudes degrees in the chart's zodiac; planets 1 Sun .. 9 Ketu; natal
// bodies 0 Lagna .. 9 Ketu; houses 1-12; signs 0 Aries .. 11 Pisces; nakshatras 0-26.
#include <vector>

#include "core/calc_status.h"
#include "document/transit_calendar.h"

class CChart;

enum class TransitKind { kSignEntry, kNakshatraEntry, kPassage, kStation, kSadeSati };

struct TransitEvent {
    TransitKind kind = TransitKind::kSignEntry;
    int planet = 0;
    double jdUt = 0.0;      // the moment; of the Sade Sati, its start
    double untilJdUt = 0.0; // an entry: the next one, which ends the stay; the Sade Sati: its end; 0: none
    int division = 0;       // an entry: the sign or nakshatra entered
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
    // it; a Sade Sati that runs at the start is given whole.
    std::vector<TransitEvent> events;
    CalcStatus status; // a moment that could not be calculated: the listing is then empty
};

// The cusp of house 1-12 the passages are over: its middle with HouseCuspsInMiddle, else its start.
double HouseCuspLongitude(const CChart& chart, int house);

// The transits from `startJdUt` to `endJdUt` (UT) against `natal` (calculated), judged in the varga
// columns the transit calendar's settings choose.
TransitListing ListTransits(const CChart& natal, double startJdUt, double endJdUt);
