#pragma once
// A place's civil time as history kept it: the offset from universal time that the system's zone
// database (tzdata in /usr/share/zoneinfo, read through Abseil's time zone) gives the
// place's IANA zone at a local date and time. Before a zone's first standard time the database gives
// the local mean time of its reference city, and a place keeps its own instead, its longitude / 15; so it
// does where an early entry is another city's clock that the place did not keep (Howrah's, then Madras's
// railway time for all of India until 1906: core/borrowed_mean_times.h). A country's legal mean time
// (Paris's, Dublin's) is kept as the database gives it.
#include <optional>
#include <string>
#include <string_view>

// The abbreviation of a place's own mean time.
inline constexpr char kLocalMeanTime[] = "LMT";

// One offset a local clock reading can stand for.
struct CivilOffset {
    double zoneEast = 0;         // hours east of Greenwich: local civil time = universal time + zoneEast
    std::string abbreviation;    // the database's ("IST", "BST", "+0630"); "LMT" for the place's mean time
    bool daylight = false;       // a daylight-saving time (summer or war time) rather than standard time
    double standardZoneEast = 0; // hours east: the zone's standard time then (zoneEast itself for one)
    bool warTime = false;        // a daylight-saving time begun in the Second World War
};

enum class CivilTimeFound {
    kUnique,      // the clock reading happened once
    kDoubled,     // the clocks were put back over it: it happened twice
    kSkipped,     // the clocks were put forward over it: it never happened
    kUnknownZone, // the zone database lacks the zone (or there is no zone database)
};

struct CivilTime {
    CivilTimeFound found = CivilTimeFound::kUnknownZone;
    CivilOffset offset; // the offset; when doubled the one in force first, when skipped the one before
    CivilOffset other;  // when doubled the one in force second, when skipped the one after
};

// A local clock reading: a date of the Gregorian calendar (proleptic) and the seconds since its
// midnight, [0, 86400).
struct LocalClock {
    int year = 0, month = 0, day = 0;
    double seconds = 0;
};

// The civil time of the IANA zone `zone` (e.g. "Asia/Kolkata") at a local clock reading, for a place
// at `longitudeEast` (degrees, east positive) in it.
CivilTime CivilTimeAt(std::string_view zone, double longitudeEast, const LocalClock& clock);

// The offset in force in `zone` at the universal moment `jdUt` (Julian day, UT), for a place at
// `longitudeEast` (degrees, east positive); nothing when the zone database lacks the zone.
std::optional<CivilOffset> CivilOffsetAt(std::string_view zone, double longitudeEast, double jdUt);

// Whether the zone database knows `zone`.
bool IsKnownZone(std::string_view zone);

// The local clock reading of a civil date (in the calendar the date is given in: kGregorianCalendar or
// kJulianCalendar) and a time of day in decimal hours, [0, 24).
LocalClock LocalClockOf(int year, int month, int day, double hours, int calendar);

// How a zone and its offset are named beside the offset: "Asia/Kolkata, IST", "Europe/London, BST",
// "Asia/Kolkata, daylight saving" (the database's abbreviation when it is a name, not a number, and
// "daylight saving" where it is a number, "war time" for one of the Second World War: India's +6:30),
// "local mean time" for the place's own mean time ("local mean time of Porbandar" given the place's
// name `place`).
std::string CivilOffsetName(std::string_view zone, const CivilOffset& offset, std::string_view place = {});
// A place's own mean time by name: "local mean time", "local mean time of Porbandar".
std::string LocalMeanTimeName(std::string_view place);

// An offset as signed hours and minutes, seconds where it has them: "+5:30", "-3:30", "+5:21:10".
std::string OffsetText(double zoneEast);
// An offset read back from a text as OffsetText writes it or as people write one: hours and minutes
// with seconds or not ("+5:30", "-4:00", "+0:34:39", "+5:30:00"), or decimal hours ("5.5", "-4"); the
// sign may be left out for east. Hours east; nothing for any other text. The range is the caller's.
std::optional<double> ReadOffsetText(std::string_view text);
