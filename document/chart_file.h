#pragma once
// The chart data file (.tvd): the birth data of a natal chart as plain text, one value a line, each
// followed by CR LF (or LF, as a file read held them), in a fixed order and with no version marker. A shorter
// file from an earlier version holds only the first values; the ones it lacks take their defaults when it is
// read, but the first seven (date, time, zone and place) must be there.
//
// Times, zones and geographic angles are stored packed as H.MMSS (hours + minutes / 100 + seconds /
// 6000), negative when the value is; zones and longitudes positive WEST, latitudes positive NORTH.
// City and state hold no blanks in the file: each is stored with "^" for its blanks.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/angle_time.h"
#include "core/whole_file.h"

inline constexpr int kChartFileValueCount = 18;
// Chart files hold a few hundred bytes: a file past a megabyte is no chart and is not read.
inline constexpr FileSizeLimit kChartFileLimit = {1 << 20, "a chart file"};
inline constexpr int kChartFileRequiredValues = 7; // month, day, year, time, zone, longitude, latitude

// The values of a chart file as stored; `count` says how many the file held (the rest are left as
// they are here).
struct ChartFileValues {
    int count = 0;
    int month = 1;                // 1-12
    int day = 1;                  // 1-31
    int year = 2000;              // civil year
    double packedTime = 0.0;      // local time of day, H.MMSS
    double packedZone = 0.0;      // H.MMSS, positive west
    double packedLongitude = 0.0; // D.MMSS, positive west
    double packedLatitude = 0.0;  // D.MMSS, positive north
    double altitude = 0.0;        // metres
    double standardZone = 0.0;    // decimal hours, positive west
    double daylightZone = 0.0;    // decimal hours, positive west
    int dstFlag = 0;              // non-zero: daylight saving in force at birth
    int placeCode = 0;            // row of the region table
    std::string city;             // with its blanks
    std::string state;            // state or country, with its blanks
    int calendarFlag = 1;         // 1 Gregorian, 0 Julian
    double pressure = 0.0;        // mbar
    double temperature = 0.0;     // degrees Celsius
    int gender = 0;               // 0 unknown, 1 male, 2 female
};

// Each value's text as a file holds it, in file order (the first `count` of them).
using ChartFileTexts = std::array<std::string, kChartFileValueCount>;

// What a file holds around its values, kept when it is written again: a text editor may leave a chart
// file with LF line ends, or with a UTF-8 byte-order mark before its first value.
struct ChartFileLayout {
    std::string lineEnd = "\r\n"; // after each value: the file's first line end, LF or CR LF
    bool byteOrderMark = false;   // the file begins with EF BB BF
};

// What came of reading a chart file's text.
struct ChartFileParse {
    ChartFileValues values;
    ChartFileTexts texts;
    ChartFileLayout layout;
    std::string error; // empty when the text is a chart; else names the file and what is wrong

    bool ok() const { return error.empty(); }
};

// Reads the values from the text of `fileName` (named in the message), after a UTF-8 byte-order mark
// where the text begins with one. Values are separated by any white space; the end of the text ends the
// scan. Refused, with the value named: fewer than the seven
// required values, a number that is not a plain decimal of its kind (no exponent, hexadecimal, "inf"
// or "nan"), a value outside its range (month 1-12, a day of the month in the file's calendar, time of
// day below 24 h, zones up to 24 h, longitude up to 180 and latitude up to 90 degrees, the altitude
// within kMinAltitude to kMaxAltitude metres, place code a row of the region table, calendar flag 0 or
// 1, gender 0-2) and packed minutes of 60 or more.
ChartFileParse ParseChartText(std::string_view text, const std::string& fileName);

// Where the values written came from: the values a file was read into, as its reader holds them, with
// their texts in the file (a value still the same when it is written again is written back with the text
// it was read from), and the times of day the user typed since.
struct ChartFileOrigin {
    ChartFileValues values; // `count` 0: no file
    ChartFileTexts texts;
    std::vector<double> typedTimes = {}; // local times of day, H.MMSS, in the order typed
    ChartFileLayout layout = {};
};

// The text of all 18 values, each followed by the line end of `origin`'s layout (CR LF without a file),
// after a byte-order mark where its file began with one. A value of `origin` that is still the same (any
// value but the time of day exactly) keeps its text. A time of day is still the file's or a typed one within
// the noise of trips through Julian days, a quarter of a millisecond (the nearest of them): the file's keeps
// its text, a typed one is written as typed, to the ten-millionth of a second. Any other time is written
// with 15 decimals from ten-millionths of a second, as finely as the reader keeps it, but as a whole
// millisecond when within that noise of one (a time moved about, which nobody typed); zones and angles
// with six decimals from steps of 0.006 seconds, the other numbers with six, so that text read back is
// written again byte for byte. An empty name is stored as "^", and white space inside a name as "^" (it
// reads back as a blank).
std::string FormatChartText(const ChartFileValues& values, const ChartFileOrigin& origin = {});

// The time of day that `packed` stands for as `origin` knows it, when it lies within the noise of trips
// through Julian days of the file's time or of a typed one (the nearest, as FormatChartText takes it):
// split as it is written, its seconds to the ten-millionth; nothing when it was moved about otherwise.
std::optional<CHmsTime> KnownTimeOfDay(double packed, const ChartFileOrigin& origin);

// Packs a time or zone (hours) or an angle (degrees) as the file stores it.
double PackHms(const CHmsTime& time);
double PackDms(const CDmsAngle& angle);
// Unpacks a stored time or zone into `time` (decimal value and split fields); a negative packed value
// gives a negative value.
void UnpackHms(double packed, CHmsTime& time);
void UnpackDms(double packed, CDmsAngle& angle);
