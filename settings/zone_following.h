#pragma once
// What the birth-data dialog and the forms share of a place whose zone follows the zone database: its
// civil time at a typed local date and time, the note beside the zone, and the question asked when the
// clocks were put back or forward over the typed time.
#include <optional>
#include <string>

#include "core/civil_time.h"
#include "core/place_zone.h"

// The civil time of `place` at a local date (of the calendar `calendar`: kGregorianCalendar or
// kJulianCalendar) and time of day (decimal hours, [0, 24)); nothing where the database lacks the zone.
std::optional<CivilTime> PlaceCivilTime(const PlaceZone& place, int year, int month, int day, double hours,
                                        int calendar);

// An offset of `zone` as the note beside the zone fields names it: "+6:30, Asia/Kolkata, daylight saving",
// "+4:38:26, local mean time of Porbandar" (the place's name `place`, where given).
std::string CivilOffsetNote(const std::string& zone, const CivilOffset& offset, const std::string& place = {});
// The note while a doubled or skipped time is typed: "this time happened twice here: +1:00
// (Europe/London, BST), then +0:00 (Europe/London, GMT)".
std::string DoubtfulTimeNote(const std::string& zone, const CivilTime& civil);

// The question asked when the clocks were put back or forward over a typed time, and the offsets its
// answers Yes and No stand for.
struct ZoneQuestion {
    std::string text;
    CivilOffset yes, no;
};
// The question asked when the clocks of `zone` were put back or forward over `civil`.
ZoneQuestion WhichOffsetQuestion(const std::string& zone, const CivilTime& civil);
