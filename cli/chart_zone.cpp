#include "cli/chart_zone.h"

#include <array>
#include <cmath>

#include "chart/chart.h"
#include "core/atlas.h"
#include "core/data_folder.h"
#include "core/region_table.h"

namespace {

// An atlas keeps coordinates to the second of arc; the chart's are its, read back through a file.
constexpr double kSamePlaceDegrees = 1.0 / 3600.0;
// The chart file keeps a zone to some milliseconds.
constexpr double kSameZoneHours = 1e-4;

double Degrees(int degrees, int minutes, int seconds, bool positive) {
    return (positive ? 1 : -1) * (degrees + minutes / 60.0 + seconds / 3600.0);
}

} // namespace

std::optional<ChartCivilZone> ChartCivilZoneOf(const CChart& chart) {
    if (chart.m_strCity.empty() || chart.m_nPlaceCode < 0 || chart.m_nPlaceCode >= kRegionCount)
        return std::nullopt;
    const double longitude = -chart.m_longitude.m_dValue, latitude = chart.m_latitude.m_dValue;
    std::array<AtlasMatch, 100> matches;
    int count = 0;
    const AtlasResult result = FindPlaceInAtlas(chart.m_strCity, g_regionTable[chart.m_nPlaceCode].code,
                                                count, matches, AtlasFilePath());
    if (result == AtlasResult::Missing || result == AtlasResult::Corrupted ||
        result == AtlasResult::Shortened)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const AtlasMatch& place = matches[static_cast<std::size_t>(i)];
        const double placeLongitude =
            Degrees(place.nLongitudeDegrees, place.nLongitudeMinutes, place.nLongitudeSeconds, place.bEast);
        const double placeLatitude =
            Degrees(place.nLatitudeDegrees, place.nLatitudeMinutes, place.nLatitudeSeconds, place.bNorth);
        if (chart.m_strCity != place.szName || std::fabs(placeLongitude - longitude) > kSamePlaceDegrees ||
            std::fabs(placeLatitude - latitude) > kSamePlaceDegrees)
            continue;
        const auto offset = CivilOffsetAt(place.strZone, longitude, chart.GetJulianDay());
        if (!offset || std::fabs(offset->zoneEast + chart.m_dateTime.m_zone.m_dHours) > kSameZoneHours)
            return std::nullopt;
        return ChartCivilZone{place.strZone, longitude, *offset};
    }
    return std::nullopt;
}

double EventZoneWest(const CChart& chart, const std::optional<ChartCivilZone>& civil, double jdUt) {
    if (!civil) return chart.m_dateTime.m_zone.m_dHours;
    const auto offset = CivilOffsetAt(civil->zone, civil->longitudeEast, jdUt);
    return offset ? -offset->zoneEast : chart.m_dateTime.m_zone.m_dHours;
}
