#pragma once
// Longitudes written as a place in their sign, as the body tables, the house tables and the chart
// cells' tool tips write them.
#include <string>

// "%2d %s %02d' %05.2f\"" with the sign's name: a longitude (degrees, any turn) within its sign,
// degrees, rounded as a whole to the hundredth of a second.
std::string FormatSignLongitude(double longitude);
// "%2d%s%02d": degrees, sign name, minutes, the longitude rounded as a whole to the minute (from 30
// seconds on up: 29 59' 30" makes 0 00' of the next sign).
std::string FormatShortSignLongitude(double longitude);
