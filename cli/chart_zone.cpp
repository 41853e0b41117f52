/*
 * Finds the chart's place and that zone's civil offset at the chart's Julian day; either missing
 * gives nothing.
 */
#include "cli/chart_zone.h"

#include "chart/chart.h"

std::optional<ChartCivilZone> ChartCivilZoneOf(const CChart& chart) {
    const auto place = FollowedChartZone(chart);
    if (!place) return std::nullopt;
    const auto offset = CivilOffsetAt(place->zone, place->longitudeEast, chart.GetJulianDay());
    if (!offset) return std::nullopt;
    return ChartCivilZone{*place, *offset};
}

double EventZoneWest(const CChart& chart, const std::optional<ChartCivilZone>& civil, double jdUt) {
    // Passes on only the place, or nothing, so ZoneWestAt is given no offset fixed at the chart's
    // own moment.
    return ZoneWestAt(chart, civil ? std::optional<PlaceZone>(civil->place) : std::nullopt, jdUt);
}
