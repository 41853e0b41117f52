// The birth data without widgets: range checks, zone fields, daylight saving and the copy to and from
// a chart.
#include <cmath>

#include <gtest/gtest.h>
#include <tuple>

#include "chart/chart.h"
#include "core/calc_options.h"
#include "core/region_table.h"
#include "settings/birth_data.h"
#include "settings/field_checks.h"
#include "settings/display_options.h"
#include "tests/core/civil_time_cases.h"

namespace {

// 10:25 am on 15 May 1990 at Chennai, in range everywhere.
BirthDataMembers ChennaiMembers() {
    // Every test starts from a copy of this record and edits only the fields it checks, so a
    // refusal or a change can be pinned on that edit alone. m_nMonth counts from zero (4 is May),
    // the hour is on the twelve-hour clock with kAm, and the zone fields give 5 h 30 min.
    BirthDataMembers m;
    m.m_nMonth = 4;
    m.m_nDay = 15;
    m.m_nYear = 1990;
    m.m_nHour = 10;
    m.m_dMinute = 25;
    m.m_nTimeFormat = kAm;
    m.m_nZoneHours = 5;
    m.m_dZoneMinutes = 30;
    m.m_nLonDeg = 80;
    m.m_nLonMin = 16;
    m.m_nLatDeg = 13;
    m.m_nLatMin = 5;
    m.m_dAltitude = 6;
    m.m_dPressure = 1013.25;
    m.m_dTemperature = 30;
    return m;
}

// DaysInMonth takes a month counted from one (2 is February), unlike m_nMonth. The cases take each
// branch of the Gregorian rule: a multiple of 400 (2000, 1600) is leap, one of 100 alone (1900,
// 2100) is not, one of 4 alone (1996) is, and any other year (1999) is not.
TEST(DaysInMonth, FebruaryFollowsTheLeapYearRule) {
    const struct {
        int year, days;
    } cases[] = {{2000, 29}, {1600, 29}, {1996, 29}, {1900, 28}, {2100, 28}, {1999, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(DaysInMonth(2, c.year), c.days);
    }
    // A thirty-day and a thirty-one-day month, so months other than February are checked at both
    // lengths.
    EXPECT_EQ(DaysInMonth(4, 2001), 30);
    EXPECT_EQ(DaysInMonth(12, 2001), 31);
}

// A text scans only if nothing but spaces is left around the number: " 12 " gives 12, while "12a",
// "3x" and the empty text give an empty result.
TEST(ParseFields, OnlyWholeTextsScan) {
    EXPECT_EQ(ParseInteger(" 12 "), 12);
    EXPECT_EQ(ParseInteger("-5"), -5);
    EXPECT_FALSE(ParseInteger("12a"));
    EXPECT_FALSE(ParseInteger(""));
    EXPECT_DOUBLE_EQ(*ParseNumber("30.5"), 30.5);
    EXPECT_FALSE(ParseNumber("3x"));
    // 1e400 is beyond the range of a double, and the parse refuses it.
    EXPECT_FALSE(ParseNumber("1e400"));
}

// The years the date fields allow when the ephemeris files cover -12900 to 16600.
class BirthDataChecks : public testing::Test {
protected:
    // The allowed years come from the globals g_nMinYear and g_nMaxYear; TearDown puts back the
    // values the members took before SetUp ran, so later tests see the range they had.
    void SetUp() override { g_nMinYear = -12900, g_nMaxYear = 16600; }
    void TearDown() override { g_nMinYear = m_minYear, g_nMaxYear = m_maxYear; }
    // Default member initialisers run when the fixture is built, before SetUp changes the globals,
    // so these hold the values to restore.
    int m_minYear = g_nMinYear, m_maxYear = g_nMaxYear;
};

TEST_F(BirthDataChecks, RefusesEveryFieldOutOfRangeSayingWhatIsAllowed) {
    // Each case names the edit for the trace, a function that breaks one field of the valid
    // record, the field CheckBirthData must blame and its exact message.
    struct Case {
        const char* what;
        void (*edit)(BirthDataMembers&);
        BirthField field;
        const char* message;
    };
    // The day's range follows its own month: 29 Feb 1900 (month index 1) allows 1 to 28 because
    // 1900 is not leap, and 31 April (index 3) allows 1 to 30. The hour's range follows the clock,
    // 1 to 12 with am or pm and 0 to 23 on 24 hours. An angle is checked first by its degrees and
    // then as a whole: 180° 1' passes the degrees' 0 to 180 yet fails the total, and the degrees
    // field takes the blame.
    const Case cases[] = {
        {"29 Feb 1900", [](BirthDataMembers& m) { m.m_nMonth = 1, m.m_nDay = 29, m.m_nYear = 1900; },
         BirthField::kDay, "Day: enter a whole number from 1 to 28."},
        {"31 April", [](BirthDataMembers& m) { m.m_nMonth = 3, m.m_nDay = 31; }, BirthField::kDay,
         "Day: enter a whole number from 1 to 30."},
        {"year -12901", [](BirthDataMembers& m) { m.m_nYear = -12901; }, BirthField::kYear,
         "Year: enter a whole number from -12900 to 16600."},
        {"year 16601", [](BirthDataMembers& m) { m.m_nYear = 16601; }, BirthField::kYear,
         "Year: enter a whole number from -12900 to 16600."},
        {"13 am", [](BirthDataMembers& m) { m.m_nHour = 13; }, BirthField::kHour,
         "Hour: enter a whole number from 1 to 12."},
        {"24 hrs", [](BirthDataMembers& m) { m.m_nTimeFormat = kTwentyFourHours, m.m_nHour = 24; },
         BirthField::kHour, "Hour: enter a whole number from 0 to 23."},
        {"60 minutes", [](BirthDataMembers& m) { m.m_dMinute = 60; }, BirthField::kMinute,
         "Minutes: enter a number from 0 to below 60."},
        {"-1 seconds", [](BirthDataMembers& m) { m.m_dSecond = -1; }, BirthField::kSecond,
         "Seconds: enter a number from 0 to below 60."},
        {"zone minutes 75", [](BirthDataMembers& m) { m.m_dZoneMinutes = 75; }, BirthField::kZoneMinutes,
         "Time zone minutes: enter a number from 0 to below 60."},
        {"longitude 181", [](BirthDataMembers& m) { m.m_nLonDeg = 181; }, BirthField::kLonDeg,
         "Longitude degrees: enter a whole number from 0 to 180."},
        {"longitude 180 1'", [](BirthDataMembers& m) { m.m_nLonDeg = 180, m.m_nLonMin = 1; },
         BirthField::kLonDeg, "Longitude: enter at most 180 degrees."},
        {"latitude 90 0' 1\"",
         [](BirthDataMembers& m) { m.m_nLatDeg = 90, m.m_nLatMin = 0, m.m_dLatSec = 1; }, BirthField::kLatDeg,
         "Latitude: enter at most 90 degrees."},
        {"latitude minutes 60", [](BirthDataMembers& m) { m.m_nLatMin = 60; }, BirthField::kLatMin,
         "Latitude minutes: enter a whole number from 0 to 59."},
        {"altitude 30000", [](BirthDataMembers& m) { m.m_dAltitude = 30000; }, BirthField::kAltitude,
         "Altitude: enter a number from -500 to 20000."},
        {"altitude -501", [](BirthDataMembers& m) { m.m_dAltitude = -501; }, BirthField::kAltitude,
         "Altitude: enter a number from -500 to 20000."},
        {"temperature", [](BirthDataMembers& m) { m.m_dTemperature = 200; }, BirthField::kTemperature,
         "Temperature: enter a number from -90 to 60."},
    };
    // The unedited record must pass first, or a refusal below could come from a field other than
    // the edited one; an empty result means every field is in range.
    ASSERT_FALSE(CheckBirthData(ChennaiMembers()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BirthDataMembers m = ChennaiMembers();
        c.edit(m);
        const auto problem = CheckBirthData(m);
        // Stops the case here, before the empty result would be read.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field, c.field);
        EXPECT_EQ(problem->message, c.message);
    }
}

TEST_F(BirthDataChecks, AcceptsTheLeapDayOfLeapYearsAndTheEdgesOfTheRanges) {
    // Each year gets its leap day and every field at the top of its range at once. -12900 and
    // 16600 are multiples of 100 but not of 400, so they get 28 February; the altitude takes -500
    // for the negative year and 20000 for the others, so both ends are accepted.
    for (int year : {2000, 1600, -12900, 16600}) {
        SCOPED_TRACE(year);
        BirthDataMembers m = ChennaiMembers();
        m.m_nYear = year;
        m.m_nMonth = 1;
        m.m_nDay = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29 : 28;
        m.m_nLatDeg = 90, m.m_nLatMin = 0, m.m_dLatSec = 0;
        m.m_nLonDeg = 180, m.m_nLonMin = 0;
        // Seconds may come up to, but not reach, 60.
        m.m_dSecond = 59.99;
        m.m_dAltitude = year < 0 ? -500 : 20000;
        EXPECT_FALSE(CheckBirthData(m));
    }
}

// SetZoneFields splits an offset in hours, positive east, into a side (1 for west), whole hours
// and minutes rounded to whole ones: 5 + 29.5/60 gives 5 h 30 min east, -(3 + 29.4/60) gives 3 h
// 29 min west, 5.75 gives 45 min. The sign goes only to the side, never to the hours.
TEST(ZoneFields, ANegativeZoneIsWestAndMinutesAreRounded) {
    const struct {
        double zone;
        int side, hours;
        double minutes;
    } cases[] = {
        {-5.5, 1, 5, 30}, {5.5, 0, 5, 30},           {5.75, 0, 5, 45},
        {0, 0, 0, 0},     {5 + 29.5 / 60, 0, 5, 30}, {-(3 + 29.4 / 60), 1, 3, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        BirthDataMembers m;
        SetZoneFields(m, c.zone);
        EXPECT_EQ(m.m_nZoneSide, c.side);
        EXPECT_EQ(m.m_nZoneHours, c.hours);
        EXPECT_DOUBLE_EQ(m.m_dZoneMinutes, c.minutes);
    }
}

// New York: standard zone 5 h west, daylight 4 h west.
BirthDataMembers NewYorkAt(int month0, int day, int year) {
    // Built on Chennai's record so every other field stays valid, at noon on the 24-hour clock.
    // FindRegionRow's result is dereferenced, so the region table must hold "USNY"; the standard
    // and daylight zones are given positive east, so -5 is 5 h west.
    BirthDataMembers m = ChennaiMembers();
    m.m_nMonth = month0, m.m_nDay = day, m.m_nYear = year;
    m.m_nTimeFormat = kTwentyFourHours, m.m_nHour = 12;
    m.m_nChartRegion = *FindRegionRow("USNY");
    m.m_strChartRegion = "New York, USA";
    m.m_dStdZone = -5, m.m_dDstZone = -4;
    return m;
}

// DecideDaylightSaving sets m_bDaylight from the date and the region and writes the zone it chose
// into the zone fields: on 4 July (month index 6) the daylight zone -4 gives side 1 and 4 hours,
// on 15 January the standard -5 gives 5 hours.
TEST(DaylightSaving, NewYorkKeepsItInJulyButNotInJanuary) {
    BirthDataMembers july = NewYorkAt(6, 4, 1990);
    DecideDaylightSaving(july);
    EXPECT_TRUE(july.m_bDaylight);
    EXPECT_EQ(july.m_nZoneSide, 1);
    EXPECT_EQ(july.m_nZoneHours, 4);

    BirthDataMembers january = NewYorkAt(0, 15, 1990);
    DecideDaylightSaving(january);
    EXPECT_FALSE(january.m_bDaylight);
    EXPECT_EQ(january.m_nZoneSide, 1);
    EXPECT_EQ(january.m_nZoneHours, 5);
}

// With the two zones equal, no daylight saving is reported even in July, and the fields show the
// standard 5 h.
TEST(DaylightSaving, EqualZonesAreAlwaysStandardTime) {
    BirthDataMembers m = NewYorkAt(6, 4, 1990);
    m.m_dDstZone = m.m_dStdZone;
    DecideDaylightSaving(m);
    EXPECT_FALSE(m.m_bDaylight);
    EXPECT_EQ(m.m_nZoneHours, 5);
}

// For the Russian region, a daylight zone just one hour ahead of the standard (3 to 4) is moved to
// two hours ahead, 3 + 2 = 5.
TEST(DaylightSaving, RussiaMovesADaylightZoneOneHourAheadToTwo) {
    BirthDataMembers m = NewYorkAt(6, 4, 1990);
    m.m_nChartRegion = *FindRegionRow("RS");
    m.m_strChartRegion = "Russia";
    m.m_dStdZone = 3, m.m_dDstZone = 4;
    DecideDaylightSaving(m);
    EXPECT_DOUBLE_EQ(m.m_dDstZone, 5);
}

// After the date or time was edited the zone fields follow the decision only when it changes: a zone
// loaded finer than whole minutes keeps its fields while daylight saving stays as it was.
TEST(DaylightSaving, DecidedAgainTheZoneFieldsChangeOnlyWithTheDecision) {
    // The fields are loaded with 4 h 0.18 min west, finer than whole minutes. Moving the day from
    // the 4th to the 5th keeps July's daylight saving, so the fields stay as loaded; moving to
    // January flips the decision and rewrites them as the standard 5 h 0 min.
    BirthDataMembers m = NewYorkAt(6, 4, 1990);
    m.m_bDaylight = true;
    m.m_nZoneSide = 1, m.m_nZoneHours = 4, m.m_dZoneMinutes = 0.18;
    m.m_nDay = 5;
    DecideDaylightSavingAgain(m);
    EXPECT_TRUE(m.m_bDaylight);
    EXPECT_EQ(m.m_nZoneSide, 1);
    EXPECT_EQ(m.m_nZoneHours, 4);
    EXPECT_DOUBLE_EQ(m.m_dZoneMinutes, 0.18);

    m.m_nMonth = 0; // January: standard time
    DecideDaylightSavingAgain(m);
    EXPECT_FALSE(m.m_bDaylight);
    EXPECT_EQ(m.m_nZoneSide, 1);
    EXPECT_EQ(m.m_nZoneHours, 5);
    EXPECT_DOUBLE_EQ(m.m_dZoneMinutes, 0);
}

// A moment at a place of the atlas, on the 24-hour clock, with the place's IANA zone.
BirthDataMembers MomentAt(const CivilTimeCase& c) {
    // CivilTimeCase months count from one, hence the -1. The longitude's degrees and minutes are
    // truncated and the seconds take whatever is left, its sign going to m_nLonSide (1 for west);
    // the latitude stays Chennai's, and m_strZoneName names the zone the database is asked about.
    BirthDataMembers m = ChennaiMembers();
    m.m_nYear = c.year, m.m_nMonth = c.month - 1, m.m_nDay = c.day;
    m.m_nTimeFormat = kTwentyFourHours, m.m_nHour = c.hour, m.m_dMinute = c.minute, m.m_dSecond = 0;
    const double degrees = std::fabs(c.longitude);
    m.m_nLonDeg = static_cast<int>(degrees);
    m.m_nLonMin = static_cast<int>((degrees - m.m_nLonDeg) * 60);
    m.m_dLonSec = (degrees - m.m_nLonDeg - m.m_nLonMin / 60.0) * 3600;
    m.m_nLonSide = c.longitude < 0 ? 1 : 0;
    m.m_strZoneName = c.zone;
    return m;
}

TEST(CivilTimeOfThePlace, TheZoneInEffectIsTheZoneDatabasesAtTheEnteredMoment) {
    // Small enough to allow only floating-point noise between two offsets.
    constexpr double kSameZone = 1e-9; // hours
    for (const CivilTimeCase& c : CivilTimeCases()) {
        SCOPED_TRACE(std::string(c.zone) + ", " + c.what);
        BirthDataMembers m = MomentAt(c);
        // A question comes back only when the entered moment is not unique, as when clocks were
        // put back or forward; a unique moment returns none and is decided at once.
        const auto question = DecideDaylightSaving(m);
        if (c.found == CivilTimeFound::kUnique) {
            ASSERT_FALSE(question);
            // The offset in effect must agree in three places: the typed zone fields, whichever of
            // the stored zones m_bDaylight selects, and the start of the note.
            EXPECT_NEAR(TypedZoneEast(m), c.zoneEast, kSameZone);
            EXPECT_NEAR(m.m_bDaylight ? m.m_dDstZone : m.m_dStdZone, c.zoneEast, kSameZone);
            EXPECT_EQ(m.m_bDaylight, c.daylight);
            EXPECT_EQ(m.m_strZoneNote.find(OffsetText(c.zoneEast)), 0u) << m.m_strZoneNote;
            continue;
        }
        // Clocks put back or forward: nothing is taken until one of the two offsets is chosen.
        ASSERT_TRUE(question);
        EXPECT_EQ(question->found, c.found);
        // While the question is open the zone fields still hold the 5 hours of Chennai's record,
        // showing nothing was taken.
        EXPECT_EQ(m.m_nZoneHours, 5);
        // The question's text must name both offsets; UseCivilOffset with its "no" answer takes
        // the other offset, c.otherZoneEast, into the fields and into the selected stored zone.
        const ZoneQuestion asked = AskWhichOffset(m, *question);
        EXPECT_NE(asked.text.find(OffsetText(c.zoneEast)), std::string::npos) << asked.text;
        EXPECT_NE(asked.text.find(OffsetText(c.otherZoneEast)), std::string::npos) << asked.text;
        UseCivilOffset(m, asked.no);
        EXPECT_NEAR(TypedZoneEast(m), c.otherZoneEast, kSameZone);
        EXPECT_NEAR(m.m_bDaylight ? m.m_dDstZone : m.m_dStdZone, c.otherZoneEast, kSameZone);
    }
}

// A daylight-saving time keeps the place's standard time beside it, so that the chart holds the zone in
// effect as its daylight zone: London's double summer time of 1944 was two hours ahead of Greenwich.
TEST(CivilTimeOfThePlace, ADaylightTimeKeepsTheStandardTimeItIsReckonedFrom) {
    // The moment is unique, so no question comes back. The standard zone stays at Greenwich's 0
    // while the daylight zone takes the +2, and the note joins the offset, the zone's name and its
    // abbreviation with commas.
    BirthDataMembers m = MomentAt({"", "Europe/London", "", kLondon, 1944, 7, 1, 12, 0, CivilTimeFound::kUnique, 2, 0, "BDST", true});
    ASSERT_FALSE(DecideDaylightSaving(m));
    EXPECT_TRUE(m.m_bDaylight);
    EXPECT_EQ(m.m_dDstZone, 2);
    EXPECT_EQ(m.m_dStdZone, 0);
    EXPECT_EQ(m.m_strZoneNote, "+2:00, Europe/London, BDST");
}

// Where the zone database lacks the place's zone the region's rules decide, and the note says so.
TEST(CivilTimeOfThePlace, AZoneTheDatabaseLacksFallsBackToTheRegionsRulesAndSaysSo) {
    // The zone name is absent from the database, so the region's rules from NewYorkAt decide
    // instead: July gives daylight saving and 4 h west, and the note names both the region and the
    // missing zone.
    BirthDataMembers m = NewYorkAt(6, 4, 1990);
    m.m_strZoneName = "America/Atlantis";
    ASSERT_FALSE(DecideDaylightSaving(m));
    EXPECT_TRUE(m.m_bDaylight);
    EXPECT_EQ(m.m_nZoneHours, 4);
    EXPECT_EQ(m.m_strZoneNote,
              "-4:00, by the rules of New York, USA (America/Atlantis is not in the zone database)");
}

TEST(BirthDataTransfer, ChartToMembersAndBackKeepsTheBirthData) {
    // ApplyBirthData writes in the chart's sign convention, zone and longitude positive west: 5 h
    // 30 min east becomes -5.5, 80° 16' E becomes -(80 + 16/60), and a north latitude stays
    // positive. 10:25 am becomes 10 + 25/60 hours, and m_dStandardZone takes the standard zone,
    // also positive west.
    CChart chart;
    BirthDataMembers m = ChennaiMembers();
    m.m_strChartCity = "Chennai";
    m.m_strChartRegion = "India";
    m.m_nChartRegion = *FindRegionRow("IN");
    m.m_dStdZone = m.m_dDstZone = 5.5;
    ApplyBirthData(m, chart);
    EXPECT_DOUBLE_EQ(chart.m_dateTime.m_zone.m_dHours, -5.5); // positive west
    EXPECT_NEAR(chart.m_longitude.m_dValue, -(80 + 16 / 60.0), 1e-12);
    EXPECT_NEAR(chart.m_latitude.m_dValue, 13 + 5 / 60.0, 1e-12);
    EXPECT_DOUBLE_EQ(chart.m_dateTime.m_time.m_dHours, 10 + 25 / 60.0);
    EXPECT_DOUBLE_EQ(chart.m_dStandardZone, -5.5);

    // Reading the chart back gives the month from zero, the twelve-hour clock with am, east and
    // north sides (0), the zone split into 5 h and 30 min, and the standard zone again positive
    // east.
    const BirthDataMembers back = BirthDataFromChart(chart, true);
    EXPECT_EQ(back.m_nMonth, 4);
    EXPECT_EQ(back.m_nHour, 10);
    EXPECT_EQ(back.m_nTimeFormat, kAm);
    EXPECT_EQ(back.m_nLonSide, 0);
    EXPECT_EQ(back.m_nLatSide, 0);
    EXPECT_EQ(back.m_nZoneSide, 0);
    EXPECT_EQ(back.m_nZoneHours, 5);
    EXPECT_DOUBLE_EQ(back.m_dZoneMinutes, 30);
    EXPECT_DOUBLE_EQ(back.m_dStdZone, 5.5);
    EXPECT_EQ(back.m_strChartCity, "Chennai");
}

// The chart holds the 24-hour hour: 12 am is stored as 0 and 12 pm as 12, 1 pm as 13. Reading back
// must give 12 again with its am or pm, not 0.
TEST(BirthDataTransfer, TwelveOClockOnTheTwelveHourClock) {
    const struct {
        int hour, format, stored;
    } cases[] = {{12, kAm, 0}, {12, kPm, 12}, {1, kPm, 13}, {11, kAm, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << (c.format == kAm ? " am" : " pm"));
        CChart chart;
        BirthDataMembers m = ChennaiMembers();
        m.m_nHour = c.hour;
        m.m_nTimeFormat = c.format;
        m.m_dMinute = 0;
        EXPECT_TRUE(ApplyBirthData(m, chart));
        EXPECT_EQ(chart.m_dateTime.m_time.m_nHours, c.stored);
        const BirthDataMembers back = BirthDataFromChart(chart, true);
        EXPECT_EQ(back.m_nHour, c.hour);
        EXPECT_EQ(back.m_nTimeFormat, c.format);
    }
}

// With m_bUseLmt set, the typed 5 h 30 min is not used: the zone is the longitude at 15 degrees an
// hour, in the chart's west-positive sign, so 80° 16' E gives -(80 + 16/60)/15, about -5.35 h.
// Turning the longitude west flips the zone's sign.
TEST(BirthDataTransfer, LocalMeanTimeTakesTheZoneFromTheLongitude) {
    CChart chart;
    BirthDataMembers m = ChennaiMembers();
    m.m_bUseLmt = 1;
    ApplyBirthData(m, chart);
    EXPECT_NEAR(chart.m_dateTime.m_zone.m_dHours, -(80 + 16 / 60.0) / 15, 1e-12); // east: negative
    m.m_nLonSide = 1;
    ApplyBirthData(m, chart);
    EXPECT_NEAR(chart.m_dateTime.m_zone.m_dHours, (80 + 16 / 60.0) / 15, 1e-12);
}

// The chart's split time and coordinates carry float noise; the fields show them at their precision
// (thousandths of a second), a rounding to 60 carried into the minutes and beyond, but a time of day
// never into the next day, nor shown as hour 24.
TEST(BirthDataTransfer, SecondsAreShownAtTheFieldsPrecision) {
    // Each case's stored triple is written as a time of day and also as both angles, so a time and
    // an angle split the same way can be compared.
    struct Sixtieths {
        int whole, minutes;
        double seconds;
    };
    struct Case {
        Sixtieths stored, shownTime, shownLongitude;
    };
    // Seconds show to thousandths: 11.99999707 becomes 12, 59.999999 rounds to 60 and carries into
    // minute 30, and 9:59:59.9996 carries twice to 10:00:00. At 23:59:59.9996 the angle carries to
    // 24° 0' 0", but the time stops at 23:59:59.999, and a stored hour 24 is shown the same way.
    const Case cases[] = {
        {{8, 5, 11.99999707}, {8, 5, 12}, {8, 5, 12}},
        {{7, 0, 23.9999861}, {7, 0, 24}, {7, 0, 24}},
        {{10, 29, 59.999999}, {10, 30, 0}, {10, 30, 0}},
        {{9, 59, 59.9996}, {10, 0, 0}, {10, 0, 0}},
        {{8, 5, 12.3444}, {8, 5, 12.344}, {8, 5, 12.344}},
        {{5, 0, 7.123}, {5, 0, 7.123}, {5, 0, 7.123}},
        {{0, 0, 0.0004}, {0, 0, 0}, {0, 0, 0}},
        {{23, 59, 59.9996}, {23, 59, 59.999}, {24, 0, 0}},
        // A time within a ten-thousandth of a second of midnight, split into hour 24.
        {{24, 0, 0}, {23, 59, 59.999}, {24, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.stored.whole << ":" << c.stored.minutes << ":" << c.stored.seconds);
        CChart chart;
        chart.m_dateTime.m_time.m_nHours = c.stored.whole;
        chart.m_dateTime.m_time.m_nMinutes = c.stored.minutes;
        chart.m_dateTime.m_time.m_dSeconds = c.stored.seconds;
        chart.m_longitude.m_nDegrees = c.stored.whole;
        chart.m_longitude.m_nMinutes = c.stored.minutes;
        chart.m_longitude.m_dSeconds = c.stored.seconds;
        chart.m_latitude = chart.m_longitude;
        const BirthDataMembers m = BirthDataFromChart(chart, false);
        EXPECT_EQ(m.m_nHour, c.shownTime.whole);
        EXPECT_EQ(m.m_dMinute, c.shownTime.minutes);
        EXPECT_DOUBLE_EQ(m.m_dSecond, c.shownTime.seconds);
        EXPECT_EQ(m.m_nLonDeg, c.shownLongitude.whole);
        EXPECT_EQ(m.m_nLonMin, c.shownLongitude.minutes);
        EXPECT_DOUBLE_EQ(m.m_dLonSec, c.shownLongitude.seconds);
        EXPECT_EQ(m.m_nLatDeg, c.shownLongitude.whole);
        // The latitude holds a copy of the longitude, so it must show the same.
        EXPECT_DOUBLE_EQ(m.m_dLatSec, c.shownLongitude.seconds);
    }
}

// 5:00:07.123 at 5 h 21 min 10.998 s east, 77 12 31.014 E, 28 36 50.436 N, split as a chart file's
// values are when read.
CChart DelhiChart() {
    // The values are set as decimal hours and degrees, then SplitHours and SplitDegrees fill the
    // split fields from them, noise included. An east zone and an east longitude are negative in
    // the chart.
    CChart chart;
    chart.m_dateTime.m_time.m_dHours = 5 + 7.123 / 3600;
    chart.m_dateTime.m_zone.m_dHours = -(5 + 21 / 60.0 + 10.998 / 3600);
    chart.m_longitude.m_dValue = -(77 + 12 / 60.0 + 31.014 / 3600);
    chart.m_latitude.m_dValue = 28 + 36 / 60.0 + 50.436 / 3600;
    for (CHmsTime* t : {&chart.m_dateTime.m_time, &chart.m_dateTime.m_zone}) t->SplitHours();
    for (CDmsAngle* a : {&chart.m_longitude, &chart.m_latitude}) a->SplitDegrees();
    return chart;
}

// The zone minutes box writes whole minutes and seconds and reads them back, and decimal minutes too.
TEST(BirthDataFields, TheZoneMinutesBoxHoldsMinutesAndSeconds) {
    // Whole minutes are written alone, other minutes as minutes:seconds with the seconds rounded
    // to whole ones: 21 min 10.998 s becomes "21:11", half a minute "0:30". Reading back must land
    // within half a second, 0.5/60 of a minute, the most that rounding loses.
    const struct {
        double minutes;
        const char* text;
    } shown[] = {{30, "30"}, {0, "0"}, {38 + 26 / 60.0, "38:26"}, {21 + 10.998 / 60, "21:11"}, {0.5, "0:30"}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(ZoneMinutesText(s.minutes), s.text);
        EXPECT_NEAR(*ReadZoneMinutesText(s.text), s.minutes, 0.5 / 60);
    }
    // Decimal minutes are read as well as minutes:seconds; "8:05" is 8 + 5/60.
    EXPECT_DOUBLE_EQ(*ReadZoneMinutesText("21.5"), 21.5);
    EXPECT_DOUBLE_EQ(*ReadZoneMinutesText("8:05"), 8 + 5 / 60.0);
    // Refused: the empty text, minutes or seconds of 60, a missing part on either side of the
    // colon, decimal seconds, negative parts and a text that is not a number.
    for (const char* bad : {"", "60:00", "8:60", "8:", ":30", "8:5.5", "-1:00", "8:-5", "x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReadZoneMinutesText(bad));
    }
}

// The chart after OK on its birth data as loaded into the dialog, `edit` made to them.
CChart AfterEdit(const CChart& loaded, void (*edit)(BirthDataMembers&)) {
    // The chart is copied first so that whatever the members do not hold carries over; the members
    // come from the loaded chart, get one edit and are applied onto the copy.
    CChart chart = loaded;
    BirthDataMembers m = BirthDataFromChart(loaded, false);
    edit(m);
    ApplyBirthData(m, chart);
    return chart;
}

// Each box edited alone takes effect; every other box, of its own group too, keeps the chart's exact
// value, and a time, zone or coordinate none of whose boxes changed stays as it was, bit for bit.
TEST(BirthDataTransfer, AnEditedBoxTakesEffectAndEveryOtherKeepsTheChartsExactValue) {
    // The loaded noise is shown at the boxes' precision: the seconds as 7.123, the zone minutes
    // rounded to whole seconds, the angles' seconds to thousandths.
    const CChart loaded = DelhiChart();
    const BirthDataMembers shown = BirthDataFromChart(loaded, false);
    EXPECT_DOUBLE_EQ(shown.m_dSecond, 7.123);
    EXPECT_EQ(shown.m_nZoneHours, 5);
    EXPECT_DOUBLE_EQ(shown.m_dZoneMinutes, 21 + 11 / 60.0); // 21 min 10.998 s, to the second
    EXPECT_DOUBLE_EQ(shown.m_dLonSec, 31.014);
    EXPECT_DOUBLE_EQ(shown.m_dLatSec, 50.436);

    struct Expected {
        double hours, zone, longitude, latitude; // after OK: time, zone (west), longitude (west), latitude
    };
    // A case that expects one of these exact values demands that same value bit for bit; any other
    // expectation is compared within 1e-12.
    const double time = loaded.m_dateTime.m_time.m_dHours, zone = loaded.m_dateTime.m_zone.m_dHours,
                 longitude = loaded.m_longitude.m_dValue, latitude = loaded.m_latitude.m_dValue;
    // The zone hours edited to 6 keep the exact 21 min 10.998 s, not the shown 21:11. The hour 5
    // is already am, so choosing kAm changes nothing, while kPm moves the time to 17 h. A side
    // edited alone flips the sign of the exact value.
    const struct {
        const char* edit;
        void (*apply)(BirthDataMembers&);
        Expected expected;
    } cases[] = {
        {"nothing", [](BirthDataMembers&) {}, {time, zone, longitude, latitude}},
        {"the hour",
         [](BirthDataMembers& m) { m.m_nHour = 6; },
         {6 + 7.123 / 3600, zone, longitude, latitude}},
        {"the minutes",
         [](BirthDataMembers& m) { m.m_dMinute = 1; },
         {5 + 1 / 60.0 + 7.123 / 3600, zone, longitude, latitude}},
        {"the seconds",
         [](BirthDataMembers& m) { m.m_dSecond = 8; },
         {5 + 8 / 3600.0, zone, longitude, latitude}},
        {"the clock", [](BirthDataMembers& m) { m.m_nTimeFormat = kAm; }, {time, zone, longitude, latitude}},
        {"the clock and hour",
         [](BirthDataMembers& m) { m.m_nTimeFormat = kPm; },
         {17 + 7.123 / 3600, zone, longitude, latitude}},
        {"the zone hours",
         [](BirthDataMembers& m) { m.m_nZoneHours = 6; },
         {time, -(6 + 21 / 60.0 + 10.998 / 3600), longitude, latitude}},
        {"the zone minutes",
         [](BirthDataMembers& m) { m.m_dZoneMinutes = 30.5; },
         {time, -(5 + 30.5 / 60), longitude, latitude}},
        {"the zone's side",
         [](BirthDataMembers& m) { m.m_nZoneSide = 1; },
         {time, -zone, longitude, latitude}},
        {"the longitude degrees",
         [](BirthDataMembers& m) { m.m_nLonDeg = 78; },
         {time, zone, -(78 + 12 / 60.0 + 31.014 / 3600), latitude}},
        {"the longitude minutes",
         [](BirthDataMembers& m) { m.m_nLonMin = 13; },
         {time, zone, -(77 + 13 / 60.0 + 31.014 / 3600), latitude}},
        {"the longitude seconds",
         [](BirthDataMembers& m) { m.m_dLonSec = 32; },
         {time, zone, -(77 + 12 / 60.0 + 32 / 3600.0), latitude}},
        {"the longitude's side",
         [](BirthDataMembers& m) { m.m_nLonSide = 1; },
         {time, zone, -longitude, latitude}},
        {"the latitude degrees",
         [](BirthDataMembers& m) { m.m_nLatDeg = 29; },
         {time, zone, longitude, 29 + 36 / 60.0 + 50.436 / 3600}},
        {"the latitude minutes",
         [](BirthDataMembers& m) { m.m_nLatMin = 37; },
         {time, zone, longitude, 28 + 37 / 60.0 + 50.436 / 3600}},
        {"the latitude seconds",
         [](BirthDataMembers& m) { m.m_dLatSec = 51; },
         {time, zone, longitude, 28 + 36 / 60.0 + 51 / 3600.0}},
        {"the latitude's side",
         [](BirthDataMembers& m) { m.m_nLatSide = 1; },
         {time, zone, longitude, -latitude}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        const CChart chart = AfterEdit(loaded, c.apply);
        const Expected& e = c.expected;
        const double values[] = {chart.m_dateTime.m_time.m_dHours, chart.m_dateTime.m_zone.m_dHours,
                                 chart.m_longitude.m_dValue, chart.m_latitude.m_dValue};
        const double expected[] = {e.hours, e.zone, e.longitude, e.latitude};
        const double untouched[] = {time, zone, longitude, latitude};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // Exact equality for an untouched value is what proves a boxed value that nobody
            // edited kept every bit.
            if (expected[i] == untouched[i])
                EXPECT_EQ(values[i], untouched[i]);
            else
                EXPECT_NEAR(values[i], expected[i], 1e-12);
        }
    }
}

// Seconds shown rounded up into the next minute, and a zone's minutes into the next hour: a box left
// alone keeps the loaded value counted from what the boxes before it showed, so the value moves by just
// what was edited; boxes edited down to zero before such seconds give zero, never a value below it.
TEST(BirthDataTransfer, SecondsShownRoundedUpAreKeptFromTheMinuteTheyWereShownIn) {
    // Both values round up where they are shown: 5 h 0 min 59.9996 s shows as 5:01:00, and a zone
    // of 5 h 59.99998 min east shows as 6 h 0 min, the seconds carried into the minute and on into
    // the hour.
    CChart loaded;
    loaded.m_dateTime.m_time.m_dHours = 5 + 59.9996 / 3600;   // shown 5:01:00
    loaded.m_dateTime.m_zone.m_dHours = -(5 + 59.99998 / 60); // shown 6 h 0 min east
    for (CHmsTime* t : {&loaded.m_dateTime.m_time, &loaded.m_dateTime.m_zone}) t->SplitHours();
    const BirthDataMembers shown = BirthDataFromChart(loaded, false);
    ASSERT_EQ(
        std::tuple(shown.m_nHour, shown.m_dMinute, shown.m_dSecond, shown.m_nZoneHours, shown.m_dZoneMinutes),
        std::tuple(5, 1.0, 0.0, 6, 0.0));

    // Kept seconds count from the minute before the one shown: the hour set to 6 gives 6 h 0 min
    // 59.9996 s, and minute 2 gives 5:01:59.9996, one minute later than loaded. New seconds
    // replace them (30 gives 5:01:30). At 0:00 the kept seconds would land below zero, so the time
    // is 0. Zone hours 7 give 6 h 59.99998 min, one hour more than loaded, and the side flips the
    // sign.
    const struct {
        const char* edit;
        void (*apply)(BirthDataMembers&);
        double hours, zone; // after OK: time, zone (west)
    } cases[] = {
        {"the hour", [](BirthDataMembers& m) { m.m_nHour = 6; }, 6 + 59.9996 / 3600,
         loaded.m_dateTime.m_zone.m_dHours},
        {"the minutes", [](BirthDataMembers& m) { m.m_dMinute = 2; }, 5 + 1 / 60.0 + 59.9996 / 3600,
         loaded.m_dateTime.m_zone.m_dHours},
        {"the seconds", [](BirthDataMembers& m) { m.m_dSecond = 30; }, 5 + 1.5 / 60,
         loaded.m_dateTime.m_zone.m_dHours},
        {"the hour and minutes to 0:00", [](BirthDataMembers& m) { m.m_nHour = 0, m.m_dMinute = 0; }, 0,
         loaded.m_dateTime.m_zone.m_dHours},
        {"the zone hours", [](BirthDataMembers& m) { m.m_nZoneHours = 7; }, loaded.m_dateTime.m_time.m_dHours,
         -(6 + 59.99998 / 60)},
        {"the zone's side", [](BirthDataMembers& m) { m.m_nZoneSide = 1; }, loaded.m_dateTime.m_time.m_dHours,
         5 + 59.99998 / 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        const CChart chart = AfterEdit(loaded, c.apply);
        EXPECT_NEAR(chart.m_dateTime.m_time.m_dHours, c.hours, 1e-12);
        EXPECT_NEAR(chart.m_dateTime.m_zone.m_dHours, c.zone, 1e-12);
        // After every edit the chart's split seconds stay from 0 to below 60, with no negative
        // value and no 60 left in them.
        EXPECT_GE(chart.m_dateTime.m_time.m_dSeconds, 0);
        EXPECT_LT(chart.m_dateTime.m_time.m_dSeconds, 60);
    }
}

} // namespace
