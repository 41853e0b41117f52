#pragma once
// The civil time a chart's zone stands for: where the chart stands at a place of the atlas and its zone
// is the offset the zone database gives the place's IANA zone at the chart's moment, that zone by name
// with its abbreviation, and the local times of events in the civil time of their own dates.
#include <optional>
#include <string>

#include "core/civil_time.h"
#include "core/place_zone.h"

class CChart;

struct ChartCivilZone {
    PlaceZone place;    // its IANA zone ("Europe/London") and longitude
    CivilOffset offset; // at the chart's moment
};

// Nothing for a chart at no place of the atlas, in a zone the database lacks, or whose zone is not the
// place's civil time then (a zone typed by hand, a file's zone from the region rules).
std::optional<ChartCivilZone> ChartCivilZoneOf(const CChart& chart);

// The zone (hours, positive west) in which an event at `jdUt` (UT Julian day) is told: the civil time of
// the chart's zone at that moment, or the chart's own zone where `civil` is nothing.
double EventZoneWest(const CChart& chart, const std::optional<ChartCivilZone>& civil, double jdUt);
