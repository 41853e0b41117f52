/*
 * Turns one atlas place record, its name and its first 12 data bytes, into an AtlasMatch, and
 * reads altitude and signed decimal coordinates back out of a decoded match.
 */
#include "core/atlas_match.h"

#include <algorithm>
#include <utility>

#include "core/chart_core.h"

namespace {

// Reads the byte as unsigned 0-255, so bytes above 0x7F do not come out negative. There is no
// bounds check, so `data` must hold at least 12 bytes.
int Byte(std::string_view data, std::size_t i) {
    return static_cast<std::uint8_t>(data[i]);
}

double Degrees(int degrees, int minutes, int seconds, bool positive) {
    // Example: 12°, 30', 36" gives 12 + 0.5 + 0.01 = 12.51, negated when the hemisphere flag is 0.
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    return positive ? value : -value;
}

} // namespace

AtlasMatch DecodeAtlasRecord(int row, std::string_view name, std::string_view data, std::string zone) {
    AtlasMatch match;
    match.nRegion = row;
    // Big-endian: the bytes 0x01 0x02 give 258.
    match.nFirstValue = (Byte(data, 0) << 8) | Byte(data, 1);
    const std::size_t length = std::min(name.size(), static_cast<std::size_t>(kAtlasNameCapacity - 1));
    std::copy_n(name.begin(), length, match.szName);
    match.szName[length] = '\0';
    match.nLongitudeDegrees = Byte(data, 2);
    // The low seven bits are the minutes and the top bit is the hemisphere, so the byte 0x9E reads
    // as 30 minutes east.
    match.nLongitudeMinutes = Byte(data, 3) & 0x7F;
    match.bEast = static_cast<std::uint8_t>(Byte(data, 3) >> 7);
    match.nLongitudeSeconds = Byte(data, 4);
    match.nLatitudeDegrees = Byte(data, 5);
    match.nLatitudeMinutes = Byte(data, 6) & 0x7F;
    match.bNorth = static_cast<std::uint8_t>(Byte(data, 6) >> 7);
    match.nLatitudeSeconds = Byte(data, 7);
    match.nSecondValue = (Byte(data, 8) << 8) | Byte(data, 9);
    // A signed byte of quarter hours: 22 gives 5.5 hours and -20 gives -5.0.
    match.dStandardZone = static_cast<std::int8_t>(data[10]) * 0.25; // quarter hours
    match.dDaylightZone = static_cast<std::int8_t>(data[11]) * 0.25;
    match.strZone = std::move(zone);
    return match;
}

double AtlasAltitude(const AtlasMatch& match) {
    const double altitude = match.nSecondValue;
    return altitude >= kMinAltitude && altitude <= kMaxAltitude ? altitude : 0.0;
}

double AtlasLongitudeEast(const AtlasMatch& match) {
    return Degrees(match.nLongitudeDegrees, match.nLongitudeMinutes, match.nLongitudeSeconds, match.bEast);
}

double AtlasLatitudeNorth(const AtlasMatch& match) {
    return Degrees(match.nLatitudeDegrees, match.nLatitudeMinutes, match.nLatitudeSeconds, match.bNorth);
}
