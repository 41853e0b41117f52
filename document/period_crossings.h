#pragma once
// Walks a span of time over the crossings the chart's searches find, one after the other: a body's
// entries into the divisions of the zodiac (signs, nakshatras) and the moments a body reaches a
// longitude or two bodies a separation. Each crossing is searched from the one before it, so that a
// body moving back (a retrograde planet, the nodes) is followed as well as one moving on. Julian days
// are UT; longitudes and separations degrees in the chart's zodiac. No Qt.
#include <functional>

#include "core/calc_status.h"
#include "core/longitude_search.h"

class CChartCore;

// Told each entry in time order: its moment, and a probe standing then, at the chart's place and zone,
// with bodies 0-12 calculated; returns false to end the walk there.
using EntryVisit = std::function<bool(double jdUt, const CChartCore& at)>;
// Every entry of body 0-12 into a division of `width` degrees (30: the signs; 13 deg 20': the
// nakshatras) within [start, end], searched from `chart`'s place; a failure stops the walk.
CalcStatus ForEachDivisionEntry(const CChartCore& chart, int body, double width, double start, double end,
                                const EntryVisit& visit);

// Told each crossing in time order, by its moment.
using CrossingVisit = std::function<void(double jdUt)>;
// Every moment within [start, end] at which the request's target is met (searched forward whatever
// its direction says), from `chart`'s place; a failure stops the walk.
CalcStatus ForEachLongitudeCrossing(const CChartCore& chart, CLongitudeSearchRequest request, double start,
                                    double end, const CrossingVisit& visit);
