#pragma once
// The IANA zone of a place of the atlas, found again from what a chart or the preferences keep of it
// (its name, region and coordinates): neither keeps a zone name, only the zone in effect as a number.
#include <optional>
#include <string>

class CChartCore;
class CChartRecord;

// A place whose clock follows the zone database: its IANA zone, and its longitude, from which its own
// local mean time before the zone's first standard time is reckoned.
struct PlaceZone {
    std::string zone;     // "Asia/Kolkata"
    double longitudeEast; // degrees
};

// The zone of the atlas place called `city` in region row `regionRow` at these coordinates (degrees, east
// and north positive, as the atlas keeps them to the second of arc); nothing for a place the atlas
// lacks, or an atlas that cannot be read.
std::optional<PlaceZone> AtlasPlaceZone(const std::string& city, int regionRow, double longitudeEast,
                                        double latitudeNorth);

// The same for the place of a chart (its city, place code and coordinates); for a chart given by its
// coordinates alone (no city), the zone that holds its point (AtlasZoneAt), which its birth was reckoned in
// where its zone was taken from the atlas.
std::optional<PlaceZone> ChartPlaceZone(const CChartRecord& chart);

// The place zone of a chart whose zone is its place's civil time at the chart's moment: the zone in which
// its moments of other dates are told, each in the civil time of its own date. Nothing for a chart named
// after a place the atlas lacks, in a zone the database lacks, or whose zone is not the place's civil time then (a
// zone typed by hand, a file's zone from the region rules).
std::optional<PlaceZone> FollowedChartZone(const CChartRecord& chart);

// Whether the zone of `chart` is its place's own mean time, its longitude / 15.
bool IsLocalMeanTimeZone(const CChartCore& chart);

// What the zone of `chart` is, as the chart's header and the birth section name it beside the offset:
// "Asia/Kolkata, IST" for its place's civil time then (CivilOffsetName), "local mean time of Porbandar"
// for the place's own mean time; empty for a zone of its own. `followed` is FollowedChartZone(chart).
std::string ChartZoneName(const CChartRecord& chart, const std::optional<PlaceZone>& followed);

// The zone (hours, positive west) in which the moment `jdUt` (UT Julian day) of `chart` is told: the
// civil time of `followed` then, or the chart's own zone where `followed` is nothing.
double ZoneWestAt(const CChartCore& chart, const std::optional<PlaceZone>& followed, double jdUt);
