// A place's civil time from the system's zone database, against the transitions `zdump` shows of it.
#include <gtest/gtest.h>

#include "core/civil_time.h"
#include "core/julian_day.h"
#include "tests/core/civil_time_cases.h"

namespace {

constexpr double kSameOffset = 1e-9; // hours

TEST(CivilTime, HistoricalMomentsTakeTheOffsetTheZoneDatabaseGivesThem) {
    for (const CivilTimeCase& c : CivilTimeCases()) {
        SCOPED_TRACE(std::string(c.zone) + ", " + c.what);
        const CivilTime civil =
            CivilTimeAt(c.zone, c.longitude, {c.year, c.month, c.day, c.hour * 3600.0 + c.minute * 60.0});
        ASSERT_EQ(civil.found, c.found);
        EXPECT_NEAR(civil.offset.zoneEast, c.zoneEast, kSameOffset);
        EXPECT_EQ(civil.offset.abbreviation, c.abbreviation);
        EXPECT_EQ(civil.offset.daylight, c.daylight);
        if (c.found != CivilTimeFound::kUnique) {
            EXPECT_NEAR(civil.other.zoneEast, c.otherZoneEast, kSameOffset);
        }
    }
}

// The place's own mean time reaches past its zone's reference city's: India's standard time began at
// 18:38:50 UT on 31 December 1905 (0:08:50 IST), where the database has Madras time (+5:21:10) put
// forward 9 minutes. Mumbai's clocks (+4:51:32) went forward from 23:30:22, Kolkata's (+5:53:27) back
// from 0:32:18; Chennai, on Madras time, went forward from midnight.
TEST(CivilTime, ThePlacesOwnMeanTimeMeetsTheFirstStandardTimeWithItsOwnGap) {
    const struct {
        const char* place;
        double longitude;
        int year, month, day, hour, minute;
        CivilTimeFound found;
        double clockLeft; // hours east: the time the clocks left, where doubled or skipped
        const char* abbreviation;
    } changes[] = {
        {"Mumbai", kMumbai, 1905, 12, 31, 23, 20, CivilTimeFound::kUnique, 0, ""},
        {"Mumbai", kMumbai, 1905, 12, 31, 23, 45, CivilTimeFound::kSkipped, kMumbai / 15, "LMT"},
        {"Mumbai", kMumbai, 1906, 1, 1, 0, 10, CivilTimeFound::kUnique, 0, ""},
        {"Kolkata", kKolkata, 1906, 1, 1, 0, 5, CivilTimeFound::kUnique, 0, ""},
        {"Kolkata", kKolkata, 1906, 1, 1, 0, 20, CivilTimeFound::kDoubled, kKolkata / 15, "LMT"},
        {"Kolkata", kKolkata, 1906, 1, 1, 0, 40, CivilTimeFound::kUnique, 0, ""},
        {"Chennai", kChennai, 1905, 12, 31, 23, 59, CivilTimeFound::kUnique, 0, ""},
        {"Chennai", kChennai, 1906, 1, 1, 0, 5, CivilTimeFound::kSkipped, kMadrasTime, "MMT"},
        {"Chennai", kChennai, 1906, 1, 1, 0, 9, CivilTimeFound::kUnique, 0, ""},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.day) + " " + std::to_string(c.hour * 100 + c.minute));
        const CivilTime civil =
            CivilTimeAt("Asia/Kolkata", c.longitude, {c.year, c.month, c.day, c.hour * 3600.0 + c.minute * 60.0});
        EXPECT_EQ(civil.found, c.found);
        if (civil.found == CivilTimeFound::kUnique) continue;
        // Doubled or skipped, the first offset is the one the clocks left.
        EXPECT_NEAR(civil.offset.zoneEast, c.clockLeft, kSameOffset);
        EXPECT_EQ(civil.offset.abbreviation, c.abbreviation);
        EXPECT_NEAR(civil.other.zoneEast, 5.5, kSameOffset);
    }
}

TEST(CivilTime, TheEdgesOfAChangeBelongToTheTimeThatBegins) {
    // London, 31 March 2024: 1:00 GMT became 2:00 BST.
    const struct {
        int hour, minute;
        double second;
        CivilTimeFound found;
    } edges[] = {{0, 59, 59.5, CivilTimeFound::kUnique},
                 {1, 0, 0, CivilTimeFound::kSkipped},
                 {1, 59, 59.5, CivilTimeFound::kSkipped},
                 {2, 0, 0, CivilTimeFound::kUnique}};
    for (const auto& e : edges) {
        SCOPED_TRACE(e.hour * 100 + e.minute);
        const CivilTime civil =
            CivilTimeAt("Europe/London", kLondon, {2024, 3, 31, e.hour * 3600 + e.minute * 60 + e.second});
        EXPECT_EQ(civil.found, e.found);
    }
}

TEST(CivilTime, AZoneTheDatabaseLacksIsSaidSo) {
    EXPECT_EQ(CivilTimeAt("Atlantis/Poseidonia", 25.4, {2000, 1, 1, 0}).found, CivilTimeFound::kUnknownZone);
    EXPECT_EQ(CivilTimeAt("", 25.4, {2000, 1, 1, 0}).found, CivilTimeFound::kUnknownZone);
    EXPECT_FALSE(CivilOffsetAt("Atlantis/Poseidonia", 25.4, 2451545.0));
    EXPECT_FALSE(IsKnownZone("Atlantis/Poseidonia"));
    EXPECT_TRUE(IsKnownZone("Asia/Kolkata"));
}

// Only a zone of the database is read: not a file elsewhere, however the name reaches it, nor the
// system's own zone or a fixed offset that the zone reader would make up.
TEST(CivilTime, ANameIsAZoneOfTheDatabaseOrNone) {
    for (const char* zone : {"America/Argentina/Buenos_Aires", "Etc/GMT+5", "Etc/GMT-14", "UTC", "EST5EDT"}) {
        SCOPED_TRACE(zone);
        EXPECT_TRUE(IsKnownZone(zone));
    }
    for (const char* zone : {"../../../../etc/passwd", "Asia/../Asia/Kolkata", "/usr/share/zoneinfo/Asia/Kolkata",
                             "file:/usr/share/zoneinfo/UTC", "./UTC", "Asia//Kolkata", "Asia/Kolkata/",
                             "localtime", "Fixed/UTC+05:30:00", "Asia/Kolkata\n", "Asia", "zone.tab"}) {
        SCOPED_TRACE(zone);
        EXPECT_FALSE(IsKnownZone(zone));
    }
}

// India's +6:30 of 1941-1945 was a war time; Britain's named one keeps its name, as a daylight-saving
// time of peace does.
TEST(CivilTime, DaylightSavingBegunInTheSecondWorldWarIsAWarTime) {
    const struct {
        const char* zone;
        int year;
        const char* name;
    } moments[] = {{"Asia/Kolkata", 1943, "Asia/Kolkata, war time"},
                   {"Europe/London", 1944, "Europe/London, BDST"},
                   {"Asia/Dhaka", 2009, "Asia/Dhaka, daylight saving"}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.zone);
        const CivilTime civil = CivilTimeAt(m.zone, 0, {m.year, 7, 1, 12 * 3600.0});
        ASSERT_EQ(civil.found, CivilTimeFound::kUnique);
        EXPECT_EQ(CivilOffsetName(m.zone, civil.offset), m.name);
    }
}

TEST(CivilTime, TheOffsetAtAUniversalMoment) {
    const struct {
        const char* zone;
        double longitude;
        int year, month, day;
        double hoursUt;
        double zoneEast;
    } moments[] = {
        {"Europe/London", kLondon, 1944, 7, 1, 12, 2},
        {"Europe/London", kLondon, 2024, 10, 27, 0.99, 1}, // the last minute of summer time
        {"Europe/London", kLondon, 2024, 10, 27, 1.01, 0},
        {"Asia/Kolkata", kChennai, 1943, 6, 15, 0, 6.5},
        {"Asia/Kolkata", kMumbai, 1800, 1, 1, 0, kMumbai / 15},
        {"Europe/London", kLondon, 2040, 7, 1, 12, 1}, // by the rule after the last listed change
        {"Europe/London", kLondon, 2040, 10, 28, 0.99, 1},
        {"Europe/London", kLondon, 2040, 10, 28, 1.01, 0},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(std::string(m.zone) + " " + std::to_string(m.year));
        const auto offset = CivilOffsetAt(m.zone, m.longitude,
                                          JulianDay(m.year, m.month, m.day, m.hoursUt, kGregorianCalendar));
        ASSERT_TRUE(offset);
        EXPECT_NEAR(offset->zoneEast, m.zoneEast, kSameOffset);
    }
}

TEST(CivilTime, ALocalClockFromAJulianCalendarDate) {
    // 4 October 1582 (Julian) was followed by 15 October (Gregorian).
    const LocalClock clock = LocalClockOf(1582, 10, 4, 6.5, kJulianCalendar);
    EXPECT_EQ(clock.year, 1582);
    EXPECT_EQ(clock.month, 10);
    EXPECT_EQ(clock.day, 14);
    EXPECT_DOUBLE_EQ(clock.seconds, 6.5 * 3600);
}

TEST(CivilTime, NamesAndOffsetTexts) {
    EXPECT_EQ(CivilOffsetName("Asia/Kolkata", {6.5, "+0630", true}), "Asia/Kolkata, daylight saving");
    EXPECT_EQ(CivilOffsetName("Asia/Kolkata", {6.5, "+0630", true, 5.5, true}), "Asia/Kolkata, war time");
    EXPECT_EQ(CivilOffsetName("Asia/Kolkata", {5.35, "LMT", false}, "Chennai"), "local mean time of Chennai");
    EXPECT_EQ(CivilOffsetName("Europe/London", {1, "BST", true}), "Europe/London, BST");
    EXPECT_EQ(CivilOffsetName("Asia/Kathmandu", {5.75, "+0545", false}), "Asia/Kathmandu, standard time");
    EXPECT_EQ(CivilOffsetName("Asia/Kolkata", {5.35, "LMT", false}), "local mean time");
    EXPECT_EQ(OffsetText(5.5), "+5:30");
    EXPECT_EQ(OffsetText(-3.5), "-3:30");
    EXPECT_EQ(OffsetText(0), "+0:00");
    EXPECT_EQ(OffsetText(19270 / 3600.0), "+5:21:10");
    EXPECT_EQ(OffsetText(kLondon / 15), "-0:00:30");
}

// Zones as OffsetText writes them, and as people write them, read back.
TEST(CivilTime, OffsetTextsReadBack) {
    const struct {
        const char* text;
        double hours;
    } read[] = {{"+5:30", 5.5},       {"+5:30:00", 5.5},         {"-4:00", -4},          {"-4", -4},
                {"5.5", 5.5},         {"+0:34:39", 2079 / 3600.0}, {"-0:25:21", -1521 / 3600.0},
                {"+5:21:10", 19270 / 3600.0}, {"0", 0},          {"+14:00", 14},         {"-3:30", -3.5}};
    for (const auto& r : read) {
        SCOPED_TRACE(r.text);
        const auto hours = ReadOffsetText(r.text);
        ASSERT_TRUE(hours);
        EXPECT_NEAR(*hours, r.hours, 1e-12);
    }
    for (const double hours : {5.5, -3.5, 19270 / 3600.0, kLondon / 15, -1521 / 3600.0}) {
        SCOPED_TRACE(hours);
        const auto back = ReadOffsetText(OffsetText(hours));
        ASSERT_TRUE(back);
        EXPECT_NEAR(*back, hours, 0.5 / 3600); // OffsetText writes whole seconds
    }
    for (const char* bad : {"", "+", "5:", ":30", "5:60", "5:30:60", "5:3:0:0", "5.5:30", "5:30.5:10", "+-5",
                            "five", "5:30 ", " 5:30", "0x5", "5e1", "inf", "nan", "5:+30"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReadOffsetText(bad));
    }
}

} // namespace
