/*
 * Recovers a chart's IANA zone from the atlas and turns it into zone hours and zone names. A chart
 * keeps its longitude and zone positive west, while the atlas and CivilOffsetAt count east, hence
 * the negations. ChartPlaceZone looks the place up by its name or, lacking one, by its point.
 * FollowedChartZone keeps that zone only when its civil offset at the chart's moment equals the
 * chart's stored zone. ZoneWestAt and ChartZoneName then read other moments, and the header's
 * name, through that zone.
 */
#include "core/place_zone.h"

#include <array>
#include <cmath>

#include "core/atlas.h"
#include "core/civil_time.h"
#include "core/chart_record.h"
#include "core/data_folder.h"
#include "core/region_table.h"

namespace {

// An atlas keeps coordinates to the second of arc; a chart's are its, read back through a file.
constexpr double kSamePlaceDegrees = 1.0 / 3600.0;
// Only the first `count` of this many matches are read.
constexpr int kMostPlacesOfOneName = 100;
// The chart file keeps a zone to some milliseconds.
constexpr double kSameZoneHours = 1e-4;

} // namespace

std::optional<PlaceZone> AtlasPlaceZone(const std::string& city, int regionRow, double longitudeEast,
                                        double latitudeNorth) {
    if (city.empty() || regionRow < 0 || regionRow >= kRegionCount) return std::nullopt;
    std::array<AtlasMatch, kMostPlacesOfOneName> matches;
    int count = 0;
    const AtlasResult result =
        FindPlaceInAtlas(city, g_regionTable[regionRow].code, count, matches, AtlasFilePath());
    // Any other result is judged by the `count` matches it left.
    if (result == AtlasResult::Missing || result == AtlasResult::Corrupted || result == AtlasResult::Shortened)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const AtlasMatch& place = matches[static_cast<std::size_t>(i)];
        // The name must match exactly and each coordinate within a second of arc; the chart's own
        // longitude is what is returned.
        if (city == place.szName && std::fabs(AtlasLongitudeEast(place) - longitudeEast) <= kSamePlaceDegrees &&
            std::fabs(AtlasLatitudeNorth(place) - latitudeNorth) <= kSamePlaceDegrees)
            return PlaceZone{place.strZone, longitudeEast};
    }
    return std::nullopt;
}

std::optional<PlaceZone> ChartPlaceZone(const CChartRecord& chart) {
    const double longitudeEast = -chart.m_longitude.m_dValue, latitudeNorth = chart.m_latitude.m_dValue;
    // A chart never given a place name holds "Unknown" or nothing.
    if (!chart.m_strCity.empty() && chart.m_strCity != "Unknown")
        return AtlasPlaceZone(chart.m_strCity, chart.m_nPlaceCode, longitudeEast, latitudeNorth);
    const std::optional<std::string> zone = AtlasZoneAt(longitudeEast, latitudeNorth, AtlasFilePath());
    if (!zone || !IsKnownZone(*zone)) return std::nullopt;
    return PlaceZone{*zone, longitudeEast};
}

std::optional<PlaceZone> FollowedChartZone(const CChartRecord& chart) {
    auto place = ChartPlaceZone(chart);
    if (!place) return std::nullopt;
    const auto offset = CivilOffsetAt(place->zone, place->longitudeEast, chart.GetJulianDay());
    // Stored west, offered east: Asia/Kolkata at +5.5 east against a chart zone of -5.5 sums to 0,
    // so the zone is followed.
    if (!offset || std::fabs(offset->zoneEast + chart.m_dateTime.m_zone.m_dHours) > kSameZoneHours)
        return std::nullopt;
    return place;
}

double ZoneWestAt(const CChartCore& chart, const std::optional<PlaceZone>& followed, double jdUt) {
    if (!followed) return chart.m_dateTime.m_zone.m_dHours;
    const auto offset = CivilOffsetAt(followed->zone, followed->longitudeEast, jdUt);
    // A moment the zone cannot give an offset for falls back to the chart's fixed zone.
    return offset ? -offset->zoneEast : chart.m_dateTime.m_zone.m_dHours;
}

bool IsLocalMeanTimeZone(const CChartCore& chart) {
    // Both are positive west: a longitude of -82.5 (82.5 east) gives -5.5 hours, matching a zone
    // of -5.5.
    return std::fabs(chart.m_dateTime.m_zone.m_dHours - chart.m_longitude.m_dValue / 15.0) <= kSameZoneHours;
}

std::string ChartZoneName(const CChartRecord& chart, const std::optional<PlaceZone>& followed) {
    // A chart never given a place name holds "Unknown" or nothing.
    const std::string place = chart.m_strCity == "Unknown" ? std::string() : chart.m_strCity;
    if (followed)
        if (const auto offset = CivilOffsetAt(followed->zone, followed->longitudeEast, chart.GetJulianDay()))
            return CivilOffsetName(followed->zone, *offset, place);
    return IsLocalMeanTimeZone(chart) ? LocalMeanTimeName(place) : std::string();
}
