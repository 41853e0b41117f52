#include "core/borrowed_mean_times.h"

#include <array>
#include <cmath>

namespace {

struct BorrowedMeanTime {
    std::string_view abbreviation; // as the database names the period
    std::chrono::seconds offset;   // east of Greenwich: the city's mean time
    std::string_view city;         // whose clock it was
};

using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;

// Source: the comments of the tz database's `asia` file (tzdata 2026b), beside the zones named.
// - Asia/Kolkata "HMT" 1854-1870 and "MMT" 1870-1906: railway time ("So, use railway time for
//   1870-1941"; "Calcutta, Bombay, and Karachi, were to be allowed to continue with their local time for
//   civil purposes", Prasad 2016; "Some municipalities retained their former time", Indian Year Book).
// - Asia/Dhaka "HMT" 1890-1941: the same Howrah clock ("Howrah Mean Time?").
// - Asia/Colombo "MMT" 1880-1906, "Moratuwa Mean Time" after Shanks; Milne has Colombo's mean time, then
//   Madras's from 1898: a clock of the telegraph and the observatory, never a law of the island.
// - Asia/Yangon "RMT" 1880-1920: "Rangoon local time is used upon the railways and telegraphs of Burma"
//   (Reed & Low, cited there).
constexpr std::array kBorrowedMeanTimes = {
    BorrowedMeanTime{"HMT", hours(5) + minutes(53) + seconds(20), "Howrah"},
    BorrowedMeanTime{"MMT", hours(5) + minutes(21) + seconds(10), "Madras"},
    BorrowedMeanTime{"MMT", hours(5) + minutes(19) + seconds(32), "Moratuwa"},
    BorrowedMeanTime{"RMT", hours(6) + minutes(24) + seconds(47), "Rangoon"},
};

constexpr double kSecondsPerDegree = 240.0; // the Earth turns a degree in four minutes
// A place this near the city's meridian (three minutes of arc, about 5 km at these latitudes) is the city:
// the clocks' meridians lie within it of the cities' places in the atlas (Yangon 9.5 s, Colombo 8 s,
// Kolkata 7 s), and Mandalay, 27 s from Rangoon's meridian far to its north, is not.
constexpr double kSameMeridianSeconds = 12.0;

} // namespace

bool IsAnotherCitysClock(std::string_view abbreviation, std::chrono::seconds offset, double longitudeEast) {
    for (const BorrowedMeanTime& clock : kBorrowedMeanTimes)
        if (clock.abbreviation == abbreviation && clock.offset == offset)
            return std::fabs(longitudeEast * kSecondsPerDegree - static_cast<double>(offset.count())) >=
                   kSameMeridianSeconds;
    return false;
}
