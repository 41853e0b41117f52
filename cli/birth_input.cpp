#include "cli/birth_input.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

#include "cli/cli_errors.h"
#include "cli/machine_paths.h"
#include "cli/moment_text.h"
#include "cli/notices.h"
#include "cli/place_lookup.h"
#include "core/calc_options.h"
#include "core/civil_time.h"
#include "core/data_folder.h"
#include "core/default_air.h"
#include "core/julian_day.h"
#include "core/region_table.h"
#include "core/text_format.h"
#include "document/tavro_doc.h"
#include "settings/birth_data.h"
#include "settings/display_options.h"

namespace {

constexpr double kJulianDayUnixEpoch = 2440587.5;

// Names an argument in the style of the run.
struct Namer {
    ArgumentStyle style;
    std::string prefix;
    std::string operator()(const char* name) const {
        return style == ArgumentStyle::kOption ? "--" + prefix + name : std::string(name);
    }
};

// A whole text read as a number, or nothing.
bool ReadDouble(const std::string& text, double& value) {
    int used = 0;
    return !text.empty() && std::sscanf(text.c_str(), "%lf%n", &value, &used) == 1 &&
           used == static_cast<int>(text.size()) && std::isfinite(value);
}

// "+5:30", "+0:34:39", "-4", "+5.5": hours east of Greenwich, as the program writes zones.
double ReadZoneEast(const std::string& text, const std::string& argument) {
    const auto hours = ReadOffsetText(text);
    if (!hours || std::fabs(*hours) > kMaxZoneHours)
        throw InputError(argument, "\"" + text + "\" is not a time zone; expected hours east of Greenwich as "
                                   "+5:30, +0:34:39, -4 or +5.5, an IANA name (Asia/Kolkata), auto (from the atlas) or lmt "
                                   "(the place's mean time)");
    return *hours;
}

// A zone typed as one of its names, in any case.
bool IsZoneName(const std::string& text, std::string_view name) {
    return std::ranges::equal(text, name, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

double ReadDegrees(const std::string& text, const std::string& argument, double limit, const char* what) {
    double degrees = 0.0;
    if (!ReadDouble(text, degrees) || std::fabs(degrees) > limit)
        throw InputError(argument, "\"" + text + "\" is not a " + what + "; expected decimal degrees from -" +
                                       std::to_string(static_cast<int>(limit)) + " to " +
                                       std::to_string(static_cast<int>(limit)));
    return degrees;
}

// The moment as the zone's local civil time: typed, or the present one.
struct LocalMoment {
    int year = 0, month = 0, day = 0;
    CHmsTime time;
};

double PresentJulianDay() {
    const double seconds =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return kJulianDayUnixEpoch + seconds / 86400.0;
}

LocalMoment PresentMoment(double zoneEast) {
    LocalMoment moment;
    double hours = 0.0;
    CivilDateOf(PresentJulianDay() + zoneEast / 24.0, moment.year, moment.month, moment.day, hours,
                kGregorianCalendar);
    moment.time.m_dHours = hours;
    moment.time.SplitHours();
    return moment;
}

// The birth-data dialog's members for a birth whose zone is that of the atlas place `zonePlace` (its own
// place, or the one nearest to its coordinates): the birth's longitude (positive west), which a local
// mean time is reckoned from, and the place's region, zones and IANA zone.
BirthDataMembers PlaceMembers(const AtlasMatch& zonePlace, const CDmsAngle& longitude) {
    BirthDataMembers m;
    m.m_nTimeFormat = kTwentyFourHours;
    m.m_nLonDeg = longitude.m_nDegrees;
    m.m_nLonMin = longitude.m_nMinutes;
    m.m_dLonSec = longitude.m_dSeconds;
    m.m_nLonSide = longitude.m_bPositive ? 1 : 0;
    m.m_strChartRegion = PlaceStateName(zonePlace);
    m.m_nChartRegion = zonePlace.nRegion;
    m.m_dStdZone = zonePlace.dStandardZone;
    m.m_dDstZone = zonePlace.dDaylightZone;
    m.m_strZoneName = zonePlace.strZone;
    return m;
}

// A local time the clocks passed twice or skipped in `zone`, refused with both offsets named: the zone
// typed chooses.
InputError ClocksChanged(const std::string& zone, const CivilTime& civil, const LocalMoment& moment, const Namer& name) {
    const std::string first = OffsetText(civil.offset.zoneEast);
    const std::string second = OffsetText(civil.other.zoneEast);
    const std::string when = FormatText("%04d-%02d-%02d %d:%02d", moment.year, moment.month, moment.day,
                                        moment.time.m_nHours, moment.time.m_nMinutes);
    return InputError(name("time"),
                      when + (civil.found == CivilTimeFound::kDoubled ? " happened twice in " : " did not exist in ") +
                          zone + ", the clocks going from " + first + " (" + CivilOffsetName(zone, civil.offset) +
                          ") to " + second + " (" + CivilOffsetName(zone, civil.other) + "); choose with " +
                          name("zone") + " " + first + " or " + name("zone") + " " + second);
}

// The offset in force at the moment (local civil time) in the zone database's zone `zone` (an IANA
// name, as Asia/Kolkata), for a place at `longitudeEast` (degrees): the present one for the present
// moment, else the one its local time stood for, a time the clocks passed twice or skipped refused.
CivilOffset NamedZoneOffset(const std::string& zone, double longitudeEast, LocalMoment& moment, bool now,
                            const Namer& name) {
    if (now) {
        const CivilOffset present = CivilOffsetAt(zone, longitudeEast, PresentJulianDay()).value();
        moment = PresentMoment(present.zoneEast);
        return present;
    }
    const CivilTime civil = CivilTimeAt(
        zone, longitudeEast, LocalClockOf(moment.year, moment.month, moment.day, moment.time.m_dHours, kGregorianCalendar));
    if (civil.found == CivilTimeFound::kDoubled || civil.found == CivilTimeFound::kSkipped)
        throw ClocksChanged(zone, civil, moment, name);
    return civil.offset;
}

// Decides the zone in effect at the place for the moment (local civil time) as the birth-data dialog
// does: the zone database's civil time of the place's IANA zone, or, where the database lacks it, its
// region's daylight-saving rules, which standard error tells. A local time the clocks passed twice or
// skipped is refused with both offsets named: the zone typed chooses.
void DecideZoneAt(BirthDataMembers& m, const LocalMoment& moment, const Namer& name) {
    m.m_nYear = moment.year;
    m.m_nMonth = moment.month - 1;
    m.m_nDay = moment.day;
    m.m_nHour = moment.time.m_nHours;
    m.m_dMinute = moment.time.m_nMinutes;
    m.m_dSecond = moment.time.m_dSeconds;
    if (const auto civil = DecideDaylightSaving(m)) throw ClocksChanged(m.m_strZoneName, *civil, moment, name);
    if (!IsKnownZone(m.m_strZoneName)) TellNotice("kalomithra: warning: " + m.m_strZoneNote);
}

// Two ways of giving one thing are refused rather than one of them ignored.
void RefuseConflicts(const BirthArguments& birth, const Namer& name) {
    const auto refuse = [&](const char* given, const char* with, const char* hint) {
        throw InputError(name(given), "cannot go with " + name(with) + "; " + hint);
    };
    const std::pair<const char*, const std::string*> typed[] = {{"date", &birth.date}, {"time", &birth.time},
                                                                {"zone", &birth.zone}, {"place", &birth.place},
                                                                {"lon", &birth.lon},   {"lat", &birth.lat}};
    if (!birth.file.empty()) {
        if (birth.now) refuse("now", "file", "the chart file holds the birth's moment");
        for (const auto& [field, value] : typed)
            if (!value->empty()) refuse(field, "file", "the chart file holds the whole birth; give one or the other");
    }
    if (birth.now && !birth.date.empty()) refuse("date", "now", "give a date and time, or --now for the present");
    if (birth.now && !birth.time.empty()) refuse("time", "now", "give a date and time, or --now for the present");
    if (!birth.place.empty() && !birth.lon.empty()) refuse("lon", "place", "give a place or its coordinates");
    if (!birth.place.empty() && !birth.lat.empty()) refuse("lat", "place", "give a place or its coordinates");
}

// The zone of the typed coordinates (degrees east and north): the one the atlas's zone map says holds the
// point, at sea the nautical zone, told on standard error with the atlas place nearest to it, whose region
// stands for the birth's; the nearest place's zone where the map gives none the zone database knows.
AtlasMatch ZonePlaceOfPoint(double longitudeEast, double latitudeNorth, const std::string& argument) {
    const NearestPlace nearest = NearestAtlasPlace(longitudeEast, latitudeNorth, AtlasFilePath());
    if (!nearest.place)
        throw InputError(argument, "auto needs the atlas, which is " +
                                       std::string(nearest.result == AtlasResult::Missing ? "missing" : "damaged or empty") +
                                       "; expected hours east, as +5:30");
    AtlasMatch place = *nearest.place;
    const std::string away = PlaceText(place) + ", " + std::to_string(std::lround(nearest.kilometres)) + " km away";
    const std::optional<std::string> zone = AtlasZoneAt(longitudeEast, latitudeNorth, AtlasFilePath());
    if (!zone || !IsKnownZone(*zone)) {
        TellNotice("kalomithra: " + argument + ": auto: the zone of the nearest place in the atlas, " + away);
        return place;
    }
    TellNotice("kalomithra: " + argument + ": auto: " + *zone + ", the zone that holds the point (the nearest place in the atlas, " + away + ")");
    if (*zone != place.strZone) {
        place.strZone = *zone;
        if (const auto now = CivilOffsetAt(*zone, longitudeEast, PresentJulianDay())) {
            place.dStandardZone = now->standardZoneEast;
            place.dDaylightZone = now->zoneEast;
        }
    }
    return place;
}

BirthValues ReadChartFile(const std::string& path, const std::string& argument) {
    const FileReadResult file = ReadFileWhole(path, kChartFileLimit);
    if (file.outcome == FileReadResult::Outcome::kMissing)
        throw InputError(argument, "there is no chart file \"" + path + "\"; expected a .tvd file");
    if (file.outcome == FileReadResult::Outcome::kUnreadable) throw InputError(argument, file.message);
    if (const ChartFileParse parse = ParseChartText(file.text, path); !parse.ok())
        throw InputError(argument, parse.error);
    return {file.text, path};
}

} // namespace

void AddBirthOptions(CLI::App& command, BirthArguments& birth, const std::string& prefix) {
    const std::string whose = prefix.empty() ? "" : "The partner's: ";
    const auto option = [&](const char* name) { return "--" + prefix + name; };
    NamingMachinePath(command.add_option(option("file"), birth.file, whose + "The birth from a chart file (.tvd)"))
        ->option_text("FILE");
    command.add_option(option("date"), birth.date, whose + "Birth date, YYYY-MM-DD (Gregorian)")->option_text("DATE");
    command.add_option(option("time"), birth.time, whose + "Birth time, HH:MM[:SS[.fff]], 24-hour clock")
        ->option_text("TIME");
    command.add_option(option("zone"), birth.zone,
                       whose + "Time zone, hours east: +5:30, +0:34:39, -4; an IANA name, Asia/Kolkata; auto from the "
                               "atlas (default with a place; with --lon/--lat the nearest place's); or lmt, the "
                               "place's own mean time")
        ->option_text("ZONE");
    command.add_option(option("place"), birth.place, whose + "Birth place from the atlas: \"New Delhi\", \"Bombay\", \"Delhi, India\" or "
                               "\"Springfield, Illinois\"; of several, the most populous")
        ->option_text("NAME");
    command.add_option(option("lon"), birth.lon, whose + "Longitude, decimal degrees, east positive")->option_text("DEG");
    command.add_option(option("lat"), birth.lat, whose + "Latitude, decimal degrees, north positive")->option_text("DEG");
    command.add_flag(option("now"), birth.now, whose + "The present moment instead of a date and time");
    NamingMachinePath(
        command.add_option(option("save"), birth.save, whose + "Keep the birth as a chart file, as the window saves it"))
        ->option_text("FILE.tvd");
}

void SaveBirth(CTavroDoc& document, const BirthArguments& birth, const std::string& prefix) {
    if (birth.save.empty()) return;
    const std::string option = "--" + prefix + "save";
    if (!birth.save.ends_with(".tvd"))
        throw InputError(option, "\"" + birth.save + "\" does not end in .tvd; expected a chart file's name, as birth.tvd");
    if (const DocumentStatus status = document.OnSaveDocument(birth.save); !status.ok())
        throw InputError(option, status.error);
}

BirthValues ReadBirth(const BirthArguments& birth, ArgumentStyle style, const std::string& prefix) {
    const Namer name{style, prefix};
    RefuseConflicts(birth, name);
    if (!birth.file.empty()) return ReadChartFile(birth.file, name("file"));

    if (birth.place.empty() && (birth.lon.empty() || birth.lat.empty()))
        throw InputError(name(birth.lon.empty() != birth.lat.empty() ? (birth.lon.empty() ? "lon" : "lat") : "place"),
                         "missing; expected a place from the atlas, or both a longitude and a latitude");
    if (!birth.now && birth.date.empty()) throw InputError(name("date"), "missing; expected YYYY-MM-DD");
    if (!birth.now && birth.time.empty()) throw InputError(name("time"), "missing; expected HH:MM[:SS[.fff]]");

    ChartFileValues values;
    values.count = kChartFileValueCount;
    values.calendarFlag = kGregorianCalendar;
    values.pressure = g_dDefaultPressure;
    values.temperature = g_dDefaultTemperature;

    CDmsAngle longitude, latitude; // positive west, positive north
    std::optional<AtlasMatch> place;
    if (!birth.place.empty()) {
        place = FindOnePlace(birth.place, name("place"));
        longitude.m_bPositive = place->bEast ? 0 : 1;
        longitude.m_nDegrees = place->nLongitudeDegrees;
        longitude.m_nMinutes = place->nLongitudeMinutes;
        longitude.m_dSeconds = place->nLongitudeSeconds;
        longitude.JoinDegrees();
        latitude.m_bPositive = place->bNorth;
        latitude.m_nDegrees = place->nLatitudeDegrees;
        latitude.m_nMinutes = place->nLatitudeMinutes;
        latitude.m_dSeconds = place->nLatitudeSeconds;
        latitude.JoinDegrees();
        values.altitude = AtlasAltitude(*place);
        values.city = place->szName;
        values.state = PlaceStateName(*place);
    } else {
        longitude.m_dValue = -ReadDegrees(birth.lon, name("lon"), 180.0, "longitude");
        longitude.SplitDegrees();
        latitude.m_dValue = ReadDegrees(birth.lat, name("lat"), 90.0, "latitude");
        latitude.SplitDegrees();
    }

    const bool autoZone = IsZoneName(birth.zone, "auto") || (birth.zone.empty() && place);
    // The place's own mean time, at any date: its longitude / 15.
    const bool meanTime = IsZoneName(birth.zone, "lmt");
    if (!autoZone && birth.zone.empty()) throw InputError(name("zone"), "missing; expected hours east, as +5:30");
    // A zone of the zone database by its IANA name: its civil time at the moment.
    const bool namedZone = !autoZone && !meanTime && !birth.zone.empty() &&
                           std::isalpha(static_cast<unsigned char>(birth.zone[0])) && IsKnownZone(birth.zone);
    // The place whose zone an automatic zone takes: the birth's own, or the atlas's nearest to it.
    const std::optional<AtlasMatch> zonePlace =
        !autoZone || place ? place : ZonePlaceOfPoint(-longitude.m_dValue, latitude.m_dValue, name("zone"));
    double zoneEast = autoZone || namedZone ? (zonePlace ? zonePlace->dStandardZone : 0.0)
                      : meanTime            ? -longitude.m_dValue / 15.0
                                            : ReadZoneEast(birth.zone, name("zone"));

    LocalMoment moment;
    if (birth.now) {
        moment = PresentMoment(zoneEast);
    } else {
        const CivilDate date = ReadIsoDate(birth.date, name("date"));
        moment = {date.year, date.month, date.day, ReadClockTime(birth.time, name("time"))};
    }
    bool daylight = false;
    double standardZone = place ? place->dStandardZone : zoneEast;
    double daylightZone = place ? place->dDaylightZone : zoneEast;
    if (autoZone) {
        BirthDataMembers m = PlaceMembers(*zonePlace, longitude);
        const auto present = birth.now
                                 ? CivilOffsetAt(zonePlace->strZone, -longitude.m_dValue, PresentJulianDay())
                                 : std::nullopt;
        if (present) {
            // The present moment comes from universal time: no change of the clocks makes it doubtful.
            UseCivilOffset(m, *present);
            moment = PresentMoment(present->zoneEast);
        } else {
            DecideZoneAt(m, moment, name);
            if (birth.now && m.m_bDaylight) moment = PresentMoment(m.m_dDstZone);
        }
        daylight = m.m_bDaylight;
        zoneEast = daylight ? m.m_dDstZone : m.m_dStdZone;
        standardZone = m.m_dStdZone;
        daylightZone = m.m_dDstZone;
    } else if (namedZone) {
        const CivilOffset offset = NamedZoneOffset(birth.zone, -longitude.m_dValue, moment, birth.now, name);
        zoneEast = offset.zoneEast;
        daylight = offset.daylight;
        standardZone = offset.standardZoneEast;
        daylightZone = daylight ? zoneEast : standardZone;
    } else if (place && !meanTime) {
        daylight = ObservesDaylightSaving(place->dStandardZone, place->dDaylightZone) &&
                   zoneEast == place->dDaylightZone;
    }

    CHmsTime zone;
    zone.m_dHours = -zoneEast;
    zone.SplitHours();
    values.year = moment.year;
    values.month = moment.month;
    values.day = moment.day;
    values.packedTime = PackHms(moment.time);
    values.packedZone = PackHms(zone);
    values.packedLongitude = PackDms(longitude);
    values.packedLatitude = PackDms(latitude);
    if (zonePlace) values.placeCode = zonePlace->nRegion;
    values.standardZone = -standardZone;
    values.daylightZone = -daylightZone;
    values.dstFlag = daylight ? 1 : 0;
    return {FormatChartText(values), "the typed birth"};
}

void CastBirth(CTavroDoc& document, const BirthValues& birth) {
    if (const DocumentStatus status = document.CastChartText(birth.chartText, birth.title); !status.ok())
        throw ComputeError(status.error);
}
