#pragma once
// The birth data as the birth-data dialog edits them, without the widgets: its members, their range
// checks, the zone fields, the daylight-saving decision, and the copy from and back to a chart.
//
// Units: the dialog holds time zones east-positive (hours) with a side choice; charts hold them
// positive WEST. Longitudes likewise: the dialog has an E/W choice, the chart positive west.
#include <optional>
#include <string>
#include <string_view>

#include "core/angle_time.h"
#include "core/civil_time.h"
#include "settings/zone_following.h"

class CChart;

// Limits of the place fields. Altitude: the program's own range (kMinAltitude, kMaxAltitude). Air: the
// lowest and highest pressures and temperatures measured at the surface, rounded outward (WMO world
// weather records).
inline constexpr double kMinPressureMbar = 0.0;
inline constexpr double kMaxPressureMbar = 1100.0;
inline constexpr double kMinTemperatureCelsius = -90.0;
inline constexpr double kMaxTemperatureCelsius = 60.0;
inline constexpr int kMaxZoneHours = 14; // the farthest zone from Greenwich (Kiribati, UTC+14)

// Time-format choice of the hour field.
enum TimeFormatChoice : int { kAm = 0, kPm = 1, kTwentyFourHours = 2 };

struct BirthDataMembers {
    int m_nMonth = -1; // 0 January .. 11 December
    int m_nDay = 1;
    int m_nYear = 2000;
    int m_nCalendar = 1; // 0 Julian, 1 Gregorian
    int m_nHour = 0;
    double m_dMinute = 0;
    double m_dSecond = 0;
    int m_nTimeFormat = kTwentyFourHours;
    std::string m_strCity;
    int m_nZoneHours = 0;
    double m_dZoneMinutes = 0;
    int m_nZoneSide = 0; // 0 "East of GMT", 1 "West of GMT"
    int m_nLonDeg = 0, m_nLonMin = 0;
    double m_dLonSec = 0;
    int m_nLonSide = 0; // 0 E, 1 W
    int m_nLatDeg = 0, m_nLatMin = 0;
    double m_dLatSec = 0;
    int m_nLatSide = 0; // 0 N, 1 S
    int m_bUseLmt = 0;  // the zone is the place's own mean time (its longitude / 15) at any date
    double m_dAltitude = 0;
    double m_dPressure = 0;
    double m_dTemperature = 0;
    int m_nGender = 0; // 0 unknown, 1 male, 2 female

    // The region the caller gave for manual entry, and the place chosen in the dialog.
    std::string m_strRegionName;
    int m_nRegion = 0;
    std::string m_strChartCity, m_strChartRegion;
    int m_nChartRegion = 0;                // row of the region table
    double m_dStdZone = 0, m_dDstZone = 0; // hours, positive EAST
    bool m_bDaylight = false;
    // The chosen place's IANA zone ("Asia/Kolkata"), while the zone in effect is the place's: empty for
    // a zone typed by hand or a place entered by hand.
    std::string m_strZoneName;
    // What the zone in effect is, shown beside it: "+6:30, Asia/Kolkata, daylight saving".
    std::string m_strZoneNote;
    // The zone in effect is the place's own mean time (the zone database's, before standard time).
    bool m_bLocalMeanTime = false;
};

// The edit boxes, in the order they are checked.
enum class BirthField {
    kDay,
    kYear,
    kHour,
    kMinute,
    kSecond,
    kZoneHours,
    kZoneMinutes,
    kLonDeg,
    kLonMin,
    kLonSec,
    kLatDeg,
    kLatMin,
    kLatSec,
    kAltitude,
    kPressure,
    kTemperature,
};

struct FieldProblem {
    BirthField field;
    std::string message; // what is allowed
};

// The first field out of range (day within the month, year within g_nMinYear..g_nMaxYear, hour on
// the chosen clock, minutes and seconds below 60, longitude within 180 and latitude within 90
// degrees, zone, altitude and air within their limits), or nothing when all are in range.
std::optional<FieldProblem> CheckBirthData(const BirthDataMembers& m);

// The zone typed in the zone fields: hours, positive east.
double TypedZoneEast(const BirthDataMembers& m);
// Writes a zone (hours, positive east) into the zone fields: a negative zone sets "West of GMT";
// whole hours and whole minutes, a minute more when the remaining seconds are 30 or more; with
// `keepSeconds` the seconds stay as a fraction of the minutes (a local mean time, Madras time).
void SetZoneFields(BirthDataMembers& m, double zoneEast, bool keepSeconds = false);

// The zone minutes box: whole minutes, and the seconds after a colon where the zone has them ("30",
// "38:26"; seconds rounded to the whole), and back; the box also takes decimal minutes ("21.5"). Nothing
// for a text that is neither, or minutes or seconds of 60 or more.
std::string ZoneMinutesText(double minutes);
std::optional<double> ReadZoneMinutesText(std::string_view text);

// Decides the zone in effect for the chosen place at the entered moment (the process-wide calendar
// flag set from the calendar choice) and writes it into the zone fields, with its note. A place with
// an IANA zone takes the zone database's civil time then; when the clocks were put back or forward
// over the moment, nothing is written and the database's finding is returned, for the user to choose
// one of its two offsets (UseCivilOffset). A place without one, or whose zone the database lacks,
// takes the region's daylight-saving rules, and its note says so: equal standard and daylight zones
// mean standard time; in Russia a daylight zone one hour ahead becomes two. With "Use LMT" (m_bUseLmt) the
// place's own mean time from the longitude fields holds instead (UseLocalMeanTime).
std::optional<CivilTime> DecideDaylightSaving(BirthDataMembers& m);
// The same after the date or time was edited, the zone fields written only when the zone in effect
// changes: a zone the user did not touch keeps its fields, finer than the whole minutes the region
// rules' zone would write.
std::optional<CivilTime> DecideDaylightSavingAgain(BirthDataMembers& m);
// Takes the place's own mean time, its longitude / 15 to the second, as the zone in effect at any date
// ("Use LMT"), with its note: "+4:38:26, local mean time of Porbandar".
void UseLocalMeanTime(BirthDataMembers& m);
// Takes `offset`, one the zone database gave the chosen place, as the zone in effect.
void UseCivilOffset(BirthDataMembers& m, const CivilOffset& offset);
// The question the dialog asks when the clocks were put back or forward over the entered moment
// (ZoneQuestion).
ZoneQuestion AskWhichOffset(const BirthDataMembers& m, const CivilTime& civil);

// Edit > Birthdata: the members from a chart (the clock as `withAmPm` says), and back. The fields show
// the time to thousandths of a second, the zone to hundredths of a minute and the coordinates to
// thousandths of a second of arc; applying takes each field the user edited and keeps, field by field,
// the chart's exact value of each one still holding what it was loaded with (a time, zone, longitude or
// latitude none of whose fields changed stays as it was). Applying returns whether the hours were typed
// on the 12-hour clock. The chart is not recomputed.
// `knownTime`, where there is one, is the local time of day the chart's time stands for as its file holds
// it or as it was typed (the chart's own carries the noise of Julian days): the time fields show it, to
// the ten-millionth of a second, so that what the user reads is what is saved, and applying takes the
// same for what they were loaded with.
BirthDataMembers BirthDataFromChart(const CChart& chart, bool withAmPm,
                                    const std::optional<CHmsTime>& knownTime = std::nullopt);
bool ApplyBirthData(const BirthDataMembers& m, CChart& chart,
                    const std::optional<CHmsTime>& knownTime = std::nullopt);
