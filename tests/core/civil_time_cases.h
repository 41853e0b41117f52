/*
 * Holds one shared table of expected civil times. Each row names an IANA zone, a place's longitude
 * and a local date and minute, and gives what the zone reader should return for that wall-clock
 * moment: whether it is unique, skipped or doubled, and which offsets apply. CivilTimeCases builds
 * the table once and hands out a reference to it. The zone test walks the rows and passes the
 * zone, the longitude and the minute, as seconds into the day, to CivilTimeAt. It checks found
 * first, then zoneEast, abbreviation and daylight, and checks otherZoneEast only for skipped or
 * doubled rows. All offsets are hours east as doubles: each named mean time is a whole number of
 * seconds divided by 3600, and a place's own local mean time is its longitude divided by 15.
 */
#pragma once
// Historical local moments and the civil time the zone database gives them, as `zdump -v` shows the
// transitions of tzdata: war times, permanent summer times, zones changed since, clocks put forward
// (a skipped local time) and back (a doubled one), and local mean time before a zone's first standard
// time, and where the database's early entries are another city's railway clock, which the place did not
// keep: its longitude / 15. A country's legal mean time (Paris's, Dublin's ...) and a city's own clock
// (Madras time in Chennai) are the database's, as `zdump -v` and python3's zoneinfo give them. The dialog's, the command line's and the zone module's tests read the same table.
// Moments after 2037, past the last transition tzdata's compiled files list, follow the rule each file
// ends with, as `zdump -v -c 2040,2051 Europe/London America/New_York Australia/Sydney America/Santiago`
// shows them.
#include <vector>

#include "core/civil_time.h"

// One expected lookup, with its fields in the order the table's brace lists fill them
// positionally, so a row that gives its values in another order still compiles but tests the wrong
// thing.
struct CivilTimeCase {
    // A label only: the test joins it to the zone in SCOPED_TRACE, so labels may repeat across
    // zones, as "clocks back" does for London and New York.
    const char* what;
    const char* zone;  // IANA zone
    const char* place; // the place in the atlas, as the command line takes it
    // Expected offsets for local mean time are this value divided by 15, so a row and its
    // expectation share the named constant and agree well inside the test's 1e-9-hour tolerance.
    // For Newark, -74.17237 / 15 = -4.944825 h, about -4:56:41. For Chennai, 80.27847 / 15 =
    // 5.35190 h, about +5:21:07. That lies some three seconds from kMadrasTime, 19270 / 3600 =
    // 5.35278 h (+5:21:10), which is enough for a row expecting one to fail if given the other.
    double longitude;  // degrees east, of the place
    // The local wall-clock time in the zone, not UT. The test turns it into seconds into the day,
    // so 1:30 becomes 1 * 3600 + 30 * 60 = 5400 s.
    int year, month, day, hour, minute;
    // The test checks this with ASSERT_EQ before any offset. A mismatch is a fatal failure that
    // leaves the test body, so later rows are not checked in that run.
    CivilTimeFound found;
    // A doubled row lists the offsets in the order the clocks passed through them: Kolkata at
    // 1942-05-14 23:30 is doubled with 6.5 first and 5.5 second. A skipped row lists them the same
    // way: Kolkata at 1941-10-01 0:30 has 5.5 before the gap and 6.5 after it. London's 2024-03-31
    // 1:30 likewise gives 0 and then 1.
    double zoneEast;          // hours east; when doubled the first, when skipped the one before
    // Unique rows put 0 here, and the test does not read it for them. For "Samoa skips a day", -10
    // and then 14 are 24 hours apart, so a local time anywhere on 30 December 2011 falls in the
    // gap.
    double otherZoneEast;     // when doubled the second, when skipped the one after
    // Belongs to zoneEast, not to otherZoneEast. This is why London's skipped 1:30 expects "GMT",
    // the time being left, while its doubled 1:30 expects "BST". Numeric forms such as "+0630" or
    // "-10" are compared just as written.
    const char* abbreviation; // of zoneEast
    // Follows the row's period, not its offset. Moscow's +4 of 2010 is "MSD" with daylight true,
    // while its +4 of 2012 is "MSK" with daylight false; Istanbul's "+03" of 2020 is false,
    // whereas its +3 "EEST" of 2010 is true.
    bool daylight;            // zoneEast is a daylight-saving time
};

// Longitudes of the places (degrees east, GeoNames).
inline constexpr double kChennai = 80.27847, kMumbai = 72.88261, kLondon = -0.12574, kNewark = -74.17237,
                        kKathmandu = 85.3206, kKolkata = 88.36304, kPorbandar = 69.60929, kMadurai = 78.11953,
                        kDhaka = 90.40744, kColombo = 79.84868, kKandy = 80.6336, kYangon = 96.15611,
                        kMandalay = 96.08359;
// The database's mean times, seconds east (tzdata's europe, asia and africa files): Paris 0:09:21, Dublin
// -0:25:21, Amsterdam 0:19:32, Helsinki 1:39:49, Tehran 3:25:44, Monrovia -0:44:30, Howrah 5:53:20,
// Madras 5:21:10, Moratuwa 5:19:32, Rangoon 6:24:47.
inline constexpr double kParisMeanTime = 561 / 3600.0, kDublinMeanTime = -1521 / 3600.0,
                        kAmsterdamMeanTime = 1172 / 3600.0, kHelsinkiMeanTime = 5989 / 3600.0,
                        kTehranMeanTime = 12344 / 3600.0, kMonroviaMeanTime = -2670 / 3600.0,
                        kHowrahTime = 21200 / 3600.0, kMadrasTime = 19270 / 3600.0,
                        kMoratuwaMeanTime = 19172 / 3600.0, kRangoonTime = 23087 / 3600.0;

// Returns a reference to a function-local static. It is built on the first call, under the
// language's one-time initialisation of such statics, and kept to the end of the program, so
// callers may hold the reference. Because the function is inline in a header, every file that
// includes it shares one table.
inline const std::vector<CivilTimeCase>& CivilTimeCases() {
    using F = CivilTimeFound;
    // Rows are grouped by theme, not sorted by zone or date, and the test does not depend on their
    // order. Every row needs all fields up to daylight: leaving trailing ones out would zero them,
    // and the test would then expect found's first enumerator, a zero offset and a null
    // abbreviation. Each row ending in F::kSkipped or F::kDoubled must carry a meaningful
    // otherZoneEast, since that is the only case the test compares it.
    static const std::vector<CivilTimeCase> cases = {
        {"India's war time", "Asia/Kolkata", "New Delhi, India", 77.23149, 1943, 6, 15, 12, 0, F::kUnique,
         6.5, 0, "+0630", true},
        {"India's war time, last winter", "Asia/Kolkata", "Chennai, India", kChennai, 1945, 1, 15, 12, 0,
         F::kUnique, 6.5, 0, "+0630", true},
        {"India's war time paused in 1942", "Asia/Kolkata", "Chennai, India", kChennai, 1942, 7, 1, 12, 0,
         F::kUnique, 5.5, 0, "IST", false},
        {"war time begins at midnight", "Asia/Kolkata", "Chennai, India", kChennai, 1941, 10, 1, 0, 30,
         F::kSkipped, 5.5, 6.5, "IST", false},
        {"war time pauses at midnight", "Asia/Kolkata", "Chennai, India", kChennai, 1942, 5, 14, 23, 30,
         F::kDoubled, 6.5, 5.5, "+0630", true},
        // The database's Madras time (+5:21:10, 1870-1905) and Howrah mean time (+5:53:20, 1854-1869) were
        // railway clocks: a town kept its own mean time until India's standard time of 1906, but the city
        // whose clock it was kept it.
        {"Chennai keeps Madras time", "Asia/Kolkata", "Chennai, India", kChennai, 1900, 1, 1, 12, 0, F::kUnique,
         kMadrasTime, 0, "MMT", false},
        {"Madras time to standard time", "Asia/Kolkata", "Chennai, India", kChennai, 1906, 1, 1, 0, 5, F::kSkipped,
         kMadrasTime, 5.5, "MMT", false},
        {"Chennai's own mean time in the years of Howrah time", "Asia/Kolkata", "Chennai, India", kChennai, 1865,
         1, 1, 12, 0, F::kUnique, kChennai / 15, 0, "LMT", false},
        {"Kolkata keeps Howrah time", "Asia/Kolkata", "Kolkata, India", kKolkata, 1860, 1, 1, 12, 0, F::kUnique,
         kHowrahTime, 0, "HMT", false},
        {"Kolkata's own mean time in the years of Madras time", "Asia/Kolkata", "Kolkata, India", kKolkata, 1890,
         6, 1, 12, 0, F::kUnique, kKolkata / 15, 0, "LMT", false},
        {"Porbandar's own mean time at Gandhi's birth", "Asia/Kolkata", "Porbandar, India", kPorbandar, 1869, 10, 2,
         7, 11, F::kUnique, kPorbandar / 15, 0, "LMT", false},
        {"Madurai's own mean time in the years of Madras time", "Asia/Kolkata", "Madurai, India", kMadurai, 1890,
         6, 1, 12, 0, F::kUnique, kMadurai / 15, 0, "LMT", false},
        {"Dhaka's own mean time in the years of Howrah time", "Asia/Dhaka", "Dhaka, Bangladesh", kDhaka, 1900, 6,
         1, 12, 0, F::kUnique, kDhaka / 15, 0, "LMT", false},
        {"Colombo keeps its own city's mean time", "Asia/Colombo", "Colombo, Sri Lanka", kColombo, 1900, 6, 1, 12,
         0, F::kUnique, kMoratuwaMeanTime, 0, "MMT", false},
        {"Kandy's own mean time", "Asia/Colombo", "Kandy, Sri Lanka", kKandy, 1900, 6, 1, 12, 0, F::kUnique,
         kKandy / 15, 0, "LMT", false},
        {"Yangon keeps Rangoon time", "Asia/Yangon", "Yangon, Myanmar", kYangon, 1900, 6, 1, 12, 0, F::kUnique,
         kRangoonTime, 0, "RMT", false},
        {"Mandalay's own mean time in the years of Rangoon time", "Asia/Yangon", "Mandalay, Myanmar", kMandalay,
         1900, 6, 1, 12, 0, F::kUnique, kMandalay / 15, 0, "LMT", false},
        // A country's legal mean time is every place's there.
        {"France on Paris mean time", "Europe/Paris", "Nice, France", 7.26608, 1900, 1, 15, 12, 0, F::kUnique,
         kParisMeanTime, 0, "PMT", false},
        {"Ireland on Dublin mean time", "Europe/Dublin", "Cork, Ireland", -8.47061, 1910, 1, 15, 12, 0,
         F::kUnique, kDublinMeanTime, 0, "DMT", false},
        {"the Netherlands on Amsterdam time", "Europe/Amsterdam", "Groningen, Netherlands", 6.56667, 1930, 1, 15,
         12, 0, F::kUnique, kAmsterdamMeanTime, 0, "AMT", false},
        {"Finland on Helsinki mean time", "Europe/Helsinki", "Turku, Finland", 22.26869, 1910, 1, 15, 12, 0,
         F::kUnique, kHelsinkiMeanTime, 0, "HMT", false},
        {"Iran on Tehran mean time", "Asia/Tehran", "Tabriz, Iran", 46.2919, 1930, 1, 15, 12, 0, F::kUnique,
         kTehranMeanTime, 0, "TMT", false},
        {"Liberia on Monrovia mean time", "Africa/Monrovia", "Monrovia, Liberia", -10.7969, 1971, 1, 15, 12, 0,
         F::kUnique, kMonroviaMeanTime, 0, "MMT", false},
        {"Chennai's own mean time", "Asia/Kolkata", "Chennai, India", kChennai, 1800, 1, 1, 12, 0, F::kUnique,
         kChennai / 15, 0, "LMT", false},
        {"Mumbai's own mean time", "Asia/Kolkata", "Mumbai, India", kMumbai, 1850, 3, 1, 6, 0, F::kUnique,
         kMumbai / 15, 0, "LMT", false},
        {"India's standard time", "Asia/Kolkata", "Chennai, India", kChennai, 2024, 1, 15, 12, 0, F::kUnique,
         5.5, 0, "IST", false},
        {"British standard time all year", "Europe/London", "London, United Kingdom", kLondon, 1970, 1, 15,
         12, 0, F::kUnique, 1, 0, "BST", false},
        {"double summer time", "Europe/London", "London, United Kingdom", kLondon, 1944, 7, 1, 12, 0,
         F::kUnique, 2, 0, "BDST", true},
        {"summer time in a war winter", "Europe/London", "London, United Kingdom", kLondon, 1944, 1, 15, 12,
         0, F::kUnique, 1, 0, "BST", true},
        {"clocks back", "Europe/London", "London, United Kingdom", kLondon, 2024, 10, 27, 1, 30, F::kDoubled,
         1, 0, "BST", true},
        {"clocks forward", "Europe/London", "London, United Kingdom", kLondon, 2024, 3, 31, 1, 30,
         F::kSkipped, 0, 1, "GMT", false},
        {"London's own mean time", "Europe/London", "London, United Kingdom", kLondon, 1847, 6, 1, 12, 0,
         F::kUnique, kLondon / 15, 0, "LMT", false},
        {"summer time", "Europe/London", "London, United Kingdom", kLondon, 2024, 7, 1, 12, 0, F::kUnique, 1,
         0, "BST", true},
        {"Moscow's permanent summer time", "Europe/Moscow", "Moscow, Russia", 37.61556, 2012, 6, 1, 12, 0,
         F::kUnique, 4, 0, "MSK", false},
        {"Moscow since 2014", "Europe/Moscow", "Moscow, Russia", 37.61556, 2015, 6, 1, 12, 0, F::kUnique, 3,
         0, "MSK", false},
        {"Moscow ends permanent summer time", "Europe/Moscow", "Moscow, Russia", 37.61556, 2014, 10, 26, 1,
         30, F::kDoubled, 4, 3, "MSK", false},
        {"Moscow summer time", "Europe/Moscow", "Moscow, Russia", 37.61556, 2010, 7, 1, 12, 0, F::kUnique, 4,
         0, "MSD", true},
        {"Istanbul summer time", "Europe/Istanbul", "Istanbul, Turkey", 28.94966, 2010, 7, 1, 12, 0,
         F::kUnique, 3, 0, "EEST", true},
        {"Istanbul winter", "Europe/Istanbul", "Istanbul, Turkey", 28.94966, 2010, 1, 15, 12, 0, F::kUnique,
         2, 0, "EET", false},
        {"Istanbul's permanent +3", "Europe/Istanbul", "Istanbul, Turkey", 28.94966, 2020, 1, 15, 12, 0,
         F::kUnique, 3, 0, "+03", false},
        {"Sydney before summer time", "Australia/Sydney", "Sydney, Australia", 151.20732, 1970, 1, 15, 12, 0,
         F::kUnique, 10, 0, "AEST", false},
        {"Sydney's first summer", "Australia/Sydney", "Sydney, Australia", 151.20732, 1972, 1, 15, 12, 0,
         F::kUnique, 11, 0, "AEDT", true},
        {"Sydney's first clocks forward", "Australia/Sydney", "Sydney, Australia", 151.20732, 1971, 10, 31, 2,
         30, F::kSkipped, 10, 11, "AEST", false},
        {"Eastern war time", "America/New_York", "Newark, New Jersey", kNewark, 1943, 7, 1, 12, 0, F::kUnique,
         -4, 0, "EWT", true},
        {"Eastern peace time", "America/New_York", "Newark, New Jersey", kNewark, 1945, 8, 20, 12, 0,
         F::kUnique, -4, 0, "EPT", true},
        {"clocks back", "America/New_York", "Newark, New Jersey", kNewark, 2024, 11, 3, 1, 30, F::kDoubled,
         -4, -5, "EDT", true},
        {"clocks forward", "America/New_York", "Newark, New Jersey", kNewark, 2024, 3, 10, 2, 30, F::kSkipped,
         -5, -4, "EST", false},
        {"Newark's own mean time", "America/New_York", "Newark, New Jersey", kNewark, 1880, 1, 1, 12, 0,
         F::kUnique, kNewark / 15, 0, "LMT", false},
        {"Samoa skips a day", "Pacific/Apia", "Apia, Samoa", -171.76666, 2011, 12, 30, 12, 0, F::kSkipped,
         -10, 14, "-10", true},
        {"Samoa west of the date line", "Pacific/Apia", "Apia, Samoa", -171.76666, 2011, 6, 1, 12, 0,
         F::kUnique, -11, 0, "-11", false},
        {"Kiribati skips a day", "Pacific/Kiritimati", "London Village, Kiribati", -157.475, 1994, 12, 31, 12, 0,
         F::kSkipped, -10, 14, "-10", false},
        {"Nepal before +5:45", "Asia/Kathmandu", "Kathmandu, Nepal", kKathmandu, 1985, 6, 1, 12, 0,
         F::kUnique, 5.5, 0, "+0530", false},
        {"Nepal's +5:45", "Asia/Kathmandu", "Kathmandu, Nepal", kKathmandu, 1986, 6, 1, 12, 0, F::kUnique,
         5.75, 0, "+0545", false},
        {"Kathmandu's own mean time", "Asia/Kathmandu", "Kathmandu, Nepal", kKathmandu, 1900, 6, 1, 12, 0,
         F::kUnique, kKathmandu / 15, 0, "LMT", false},
        {"Singapore's +7:30", "Asia/Singapore", "Singapore, Singapore", 103.85007, 1981, 6, 1, 12, 0,
         F::kUnique, 7.5, 0, "+0730", false},
        {"Singapore since 1982", "Asia/Singapore", "Singapore, Singapore", 103.85007, 1982, 6, 1, 12, 0,
         F::kUnique, 8, 0, "+08", false},
        {"Bangladesh's one summer time", "Asia/Dhaka", "Dhaka, Bangladesh", 90.40744, 2009, 7, 1, 12, 0,
         F::kUnique, 7, 0, "+07", true},
        {"Bangladesh after it", "Asia/Dhaka", "Dhaka, Bangladesh", 90.40744, 2010, 7, 1, 12, 0, F::kUnique, 6,
         0, "+06", false},
        {"Brazil's summer time", "America/Sao_Paulo", "Sao Paulo, Brazil", -46.63611, 2018, 1, 15, 12, 0,
         F::kUnique, -2, 0, "-02", true},
        {"Brazil without it", "America/Sao_Paulo", "Sao Paulo, Brazil", -46.63611, 2020, 1, 15, 12, 0,
         F::kUnique, -3, 0, "-03", false},
        {"Japan's summer time", "Asia/Tokyo", "Tokyo, Japan", 139.69171, 1948, 7, 1, 12, 0, F::kUnique, 10, 0,
         "JDT", true},
        {"Japan without it", "Asia/Tokyo", "Tokyo, Japan", 139.69171, 1953, 7, 1, 12, 0, F::kUnique, 9, 0,
         "JST", false},
        {"Pyongyang's +8:30", "Asia/Pyongyang", "Pyongyang, Korea North", 125.75432, 2016, 6, 1, 12, 0,
         F::kUnique, 8.5, 0, "KST", false},
        {"Pyongyang back to +9", "Asia/Pyongyang", "Pyongyang, Korea North", 125.75432, 2019, 6, 1, 12, 0,
         F::kUnique, 9, 0, "KST", false},
        {"Pyongyang's clocks back half an hour", "Asia/Pyongyang", "Pyongyang, Korea North", 125.75432, 2015,
         8, 14, 23, 45, F::kDoubled, 9, 8.5, "KST", false},
        {"British summer time after 2037", "Europe/London", "London, United Kingdom", kLondon, 2040, 7, 1, 12,
         0, F::kUnique, 1, 0, "BST", true},
        {"Greenwich time after 2037", "Europe/London", "London, United Kingdom", kLondon, 2040, 1, 15, 12, 0,
         F::kUnique, 0, 0, "GMT", false},
        {"clocks forward after 2037", "Europe/London", "London, United Kingdom", kLondon, 2040, 3, 25, 1, 30,
         F::kSkipped, 0, 1, "GMT", false},
        {"Eastern summer time after 2037", "America/New_York", "Newark, New Jersey", kNewark, 2050, 7, 1, 12,
         0, F::kUnique, -4, 0, "EDT", true},
        {"Eastern winter after 2037", "America/New_York", "Newark, New Jersey", kNewark, 2050, 1, 15, 12, 0,
         F::kUnique, -5, 0, "EST", false},
        {"clocks back after 2037", "America/New_York", "Newark, New Jersey", kNewark, 2050, 11, 6, 1, 30,
         F::kDoubled, -4, -5, "EDT", true},
        {"Sydney's summer after 2037", "Australia/Sydney", "Sydney, Australia", 151.20732, 2045, 1, 15, 12, 0,
         F::kUnique, 11, 0, "AEDT", true},
        {"Sydney's winter after 2037", "Australia/Sydney", "Sydney, Australia", 151.20732, 2045, 7, 1, 12, 0,
         F::kUnique, 10, 0, "AEST", false},
        {"Chile's clocks forward at midnight after 2037", "America/Santiago", "Santiago, Chile", -70.64827,
         2044, 9, 4, 0, 30, F::kSkipped, -4, -3, "-04", false},
        {"Chile's clocks back after 2037", "America/Santiago", "Santiago, Chile", -70.64827, 2044, 4, 2, 23,
         30, F::kDoubled, -3, -4, "-03", true},
    };
    // The same vector is returned on every call, so rows added above reach every test that
    // iterates this table without further registration.
    return cases;
}
