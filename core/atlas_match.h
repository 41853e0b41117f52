#pragma once
// One place of the atlas as a search finds it.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kAtlasNameCapacity = 48; // 47 characters and the terminating zero

struct AtlasMatch {
    int nRegion = 0;                      // region table row
    int nFirstValue = 0;                  // the file's first 16-bit value (not used by our atlas: 0)
    char szName[kAtlasNameCapacity] = {}; // longer names are cut to 47 characters
    int nLongitudeDegrees = 0, nLongitudeMinutes = 0, nLongitudeSeconds = 0;
    std::uint8_t bEast = 0; // 1 = east of Greenwich
    int nLatitudeDegrees = 0, nLatitudeMinutes = 0, nLatitudeSeconds = 0;
    std::uint8_t bNorth = 0; // 1 = north of the equator
    int nSecondValue = 0;    // the file's second 16-bit value: altitude in metres in our atlas
    double dStandardZone = 0, dDaylightZone = 0; // hours, positive east of Greenwich, in the year 2024
    std::string strZone;                         // the place's IANA zone, e.g. "Asia/Kolkata"
    std::string division; // its country's first-level division ("Tamil Nadu"); empty for none or a US state
};

// A place record's name and its first 12 data bytes (see core/atlas.h) as a match of region row `row`
// in the zone called `zone`.
AtlasMatch DecodeAtlasRecord(int row, std::string_view name, std::string_view data, std::string zone);

// The place's altitude in metres as a chart takes it: the atlas's second value when it lies within
// kMinAltitude to kMaxAltitude, else 0 (sea level, what our atlas holds for a place without one): a
// damaged or foreign atlas never gives an altitude the charts refuse.
double AtlasAltitude(const AtlasMatch& match);

// The place's coordinates in decimal degrees: longitude east positive, latitude north positive.
double AtlasLongitudeEast(const AtlasMatch& match);
double AtlasLatitudeNorth(const AtlasMatch& match);
