// A birth typed with an atlas place and no zone takes the place's civil time at its date from the zone
// database, as the window's birth-data dialog does: a batch of historical moments, a doubled hour
// refused with both offsets, the zone named in the birth section and in `places`, and events told in
// the civil time of their own dates.
#include <cmath>

#include "core/civil_time.h"
#include "tests/cli/cli_test_support.h"
#include "tests/core/civil_time_cases.h"

namespace {

using Json = nlohmann::json;

class CliZonesTest : public CliTest {};

std::string TwoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// The value of the birth table's row `item`, as the text output writes it.
std::string RowValue(const std::string& text, const std::string& item) {
    for (const std::string& line : Lines(text))
        if (line.rfind(item + " ", 0) == 0) return line.substr(line.find_first_not_of(' ', item.size()));
    return {};
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(CliZonesTest, ABatchOfHistoricalMomentsTakesTheZoneDatabasesCivilTimeOrNamesBothOffsets) {
    const std::vector<CivilTimeCase>& cases = CivilTimeCases();
    std::string csv = "name,date,time,zone,place\n";
    for (const CivilTimeCase& c : cases) {
        char date[16], time[8];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.year, c.month, c.day);
        std::snprintf(time, sizeof time, "%02d:%02d", c.hour, c.minute);
        csv += "\"" + std::string(c.what) + "\"," + date + "," + time + ",,\"" + c.place + "\"\n";
    }
    const ProgramRun run = Run({"batch", "--input", m_scratch.Write("moments.csv", csv).string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CivilTimeCase& c = cases[i];
        SCOPED_TRACE(std::string(c.place) + ", " + c.what);
        const Json line = Json::parse(lines[i]);
        if (c.found != CivilTimeFound::kUnique) {
            ASSERT_TRUE(line.contains("error")) << lines[i];
            EXPECT_EQ(line.at("error").at("field"), "time");
            const std::string message = line.at("error").at("message");
            EXPECT_TRUE(Holds(message, OffsetText(c.zoneEast))) << message;
            EXPECT_TRUE(Holds(message, OffsetText(c.otherZoneEast))) << message;
            continue;
        }
        ASSERT_FALSE(line.contains("error")) << lines[i];
        const Json& birth = line.at("birth");
        // Local mean time is the atlas place's own longitude / 15; the file keeps a zone to milliseconds.
        const double expected =
            std::string(c.abbreviation) == "LMT" ? birth.at("longitude").get<double>() / 15 : c.zoneEast;
        EXPECT_NEAR(birth.at("zone").get<double>(), expected, 1e-6);
        EXPECT_EQ(birth.at("zone_name"), c.zone);
        EXPECT_EQ(birth.at("zone_abbreviation"), c.abbreviation);
    }
}

TEST_F(CliZonesTest, ADoubledHourIsRefusedWithBothOffsetsAndATypedZoneChooses) {
    const std::vector<std::string> at = {"--date", "2024-10-27", "--time", "01:30", "--place", "London, United Kingdom"};
    const ProgramRun refused = Run(With({"chart"}, at));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(Holds(refused.err, "happened twice in Europe/London")) << refused.err;
    EXPECT_TRUE(Holds(refused.err, "--zone +1:00 or --zone +0:00")) << refused.err;

    const ProgramRun chosen = Run(With({"chart"}, at, {"--zone", "+0", "--sections", "bodies"}));
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(RowValue(chosen.out, "Zone"), "+0:00  Europe/London, GMT");

    const ProgramRun skipped = Run({"chart", "--date", "2024-03-31", "--time", "01:30", "--place", "London, United Kingdom"});
    EXPECT_EQ(skipped.status, 2);
    EXPECT_TRUE(Holds(skipped.err, "did not exist in Europe/London")) << skipped.err;

    // A zone typed by its IANA name, as a place's: New York's clocks went back at 2:00 on 2021-11-07.
    const ProgramRun named = Run({"chart", "--date", "2021-11-07", "--time", "01:30", "--zone", "America/New_York",
                                  "--lon", "-74.0", "--lat", "40.7"});
    EXPECT_EQ(named.status, 2);
    EXPECT_EQ(named.out, "");
    EXPECT_TRUE(Holds(named.err, "happened twice in America/New_York")) << named.err;
    EXPECT_TRUE(Holds(named.err, "--zone -4:00 or --zone -5:00")) << named.err;
}

TEST_F(CliZonesTest, TheBirthSectionAndPlacesNameTheZone) {
    const ProgramRun war = Run({"chart", "--date", "1943-06-15", "--time", "12:00", "--place", "New Delhi"});
    ASSERT_EQ(war.status, 0) << war.err;
    EXPECT_EQ(RowValue(war.out, "Zone"), "+6:30  Asia/Kolkata, war time");

    // Before India's standard time, a town's own mean time (the zone database has Madras time, the
    // railways' clock), and Madras's clock in Chennai.
    const ProgramRun madurai = Run({"chart", "--date", "1890-01-01", "--time", "12:00", "--place", "Madurai"});
    ASSERT_EQ(madurai.status, 0) << madurai.err;
    EXPECT_EQ(RowValue(madurai.out, "Zone"), "+5:12:29  local mean time of Madurai");
    const ProgramRun chennai = Run({"chart", "--date", "1900-01-01", "--time", "12:00", "--place", "Chennai"});
    ASSERT_EQ(chennai.status, 0) << chennai.err;
    EXPECT_EQ(RowValue(chennai.out, "Zone"), "+5:21:10  Asia/Kolkata, MMT");

    // A country's legal mean time: France kept Paris's from 1891.
    const ProgramRun nice = Run({"chart", "--date", "1900-01-01", "--time", "12:00", "--place", "Nice, France"});
    ASSERT_EQ(nice.status, 0) << nice.err;
    EXPECT_EQ(RowValue(nice.out, "Zone"), "+0:09:21  Europe/Paris, PMT");

    // A zone typed that is not the place's civil time then is not named.
    const ProgramRun typed =
        Run({"chart", "--date", "1943-06-15", "--time", "12:00", "--zone", "+5:30", "--place", "New Delhi"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(RowValue(typed.out, "Zone"), "+5:30");

    const ProgramRun places = Run({"places", "New Delhi"});
    ASSERT_EQ(places.status, 0) << places.err;
    EXPECT_TRUE(Holds(places.out, "Asia/Kolkata")) << places.out;
}

// London's eclipses of 2024 asked from a January date: the March one in Greenwich time, those of April,
// September and October in British summer time (clocks forward 31 March, back 27 October).
TEST_F(CliZonesTest, EclipsesAreToldInTheCivilTimeOfTheirOwnDates) {
    const ProgramRun run = Run({"eclipses", "--date", "2024-01-01", "--to", "2024-12-31", "--place",
                                "London, United Kingdom", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json list = Json::parse(run.out).at("eclipses");
    ASSERT_EQ(list.size(), 4u);
    const double offsets[] = {0, 1, 1, 1}; // hours east at each maximum
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& maximum = list[i].at("maximum");
        SCOPED_TRACE(maximum.dump());
        EXPECT_EQ(maximum.at("zone").get<double>(), offsets[i]);
        const double jdUt = maximum.at("julian_day");
        const long long seconds = std::llround(std::fmod(jdUt + 0.5 + offsets[i] / 24, 1.0) * 86400);
        EXPECT_EQ(maximum.at("time"), TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
                                          TwoDigits(seconds % 60));
    }
}

// London's sign entries of March 2024 asked from the 1st: those after 1:00 UT on the 31st, when the
// clocks went forward, in British summer time, the others in Greenwich time, in the table's lines too.
TEST_F(CliZonesTest, SignEntriesAreToldInTheCivilTimeOfTheirOwnDates) {
    const std::vector<std::string> month = {"ephemeris", "--date", "2024-03-01", "--place", "London, United Kingdom"};
    const ProgramRun json = Run(With(month, {}, {"--format", "json"}));
    const ProgramRun text = Run(month);
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(text.status, 0) << text.err;
    constexpr double kClocksForward = 2460400.5 + 1.0 / 24; // 2024-03-31 1:00 UT
    bool summer = false;
    const Json ephemeris = Json::parse(json.out);
    for (const Json& entry : ephemeris.at("sign_entries")) {
        const Json& moment = entry.at("moment");
        SCOPED_TRACE(moment.dump());
        const double jdUt = moment.at("julian_day");
        const double hoursEast = jdUt >= kClocksForward ? 1 : 0;
        summer = summer || hoursEast > 0;
        EXPECT_EQ(moment.at("zone").get<double>(), hoursEast);
        const long long seconds = std::llround(std::fmod(jdUt + 0.5 + hoursEast / 24, 1.0) * 86400);
        EXPECT_EQ(moment.at("time"), TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
                                         TwoDigits(seconds % 60));
    }
    EXPECT_TRUE(summer); // Venus enters Pisces on the 31st, 10:44 UT
    EXPECT_TRUE(Holds(text.out, "Venus enters Pisces 31 11:44:07")) << text.out;
}

// A month's panchanga of London for March 2027 writes each day in its own civil time: the days from the
// 28th, when the clocks went forward at 1:00 UT, in British summer time, the others in Greenwich time,
// in the JSON and in the table's lines alike.
TEST_F(CliZonesTest, AMonthsPanchangaWritesEachDayInItsOwnCivilTime) {
    const std::vector<std::string> month = {"panchanga", "--month", "--date", "2027-03-01", "--time", "12:00",
                                            "--place", "London, United Kingdom"};
    const ProgramRun json = Run(With(month, {}, {"--format", "json"}));
    const ProgramRun text = Run(month);
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(text.status, 0) << text.err;
    constexpr double kClocksForward = 2461492.5 + 1.0 / 24; // 2027-03-28 1:00 UT
    const Json days = Json::parse(json.out).at("days");
    ASSERT_EQ(days.size(), 31u);
    for (const Json& day : days) {
        const Json& sunrise = day.at("sunrise");
        SCOPED_TRACE(sunrise.dump());
        const double jdUt = sunrise.at("julian_day");
        const double hoursEast = jdUt >= kClocksForward ? 1 : 0;
        EXPECT_EQ(sunrise.at("zone").get<double>(), hoursEast);
        const long long seconds = std::llround(std::fmod(jdUt + 0.5 + hoursEast / 24, 1.0) * 86400);
        EXPECT_EQ(sunrise.at("time"), TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
                                          TwoDigits(seconds % 60));
    }
    // Sunrise on the 27th before 6:00 GMT, on the 28th after 6:30 BST, in the table's lines too.
    EXPECT_LT(days[26].at("sunrise").at("time").get<std::string>(), "06:00");
    EXPECT_GT(days[27].at("sunrise").at("time").get<std::string>(), "06:30");
    const auto sunriseHour = [&](const std::string& date) {
        const std::size_t day = text.out.find(date);
        const std::size_t sunrise = text.out.find("Sunrise at ", day);
        return day == std::string::npos || sunrise == std::string::npos ? std::string()
                                                                         : text.out.substr(sunrise + 11, 2);
    };
    EXPECT_EQ(sunriseHour("March 27, 2027:"), "5:") << text.out;
    EXPECT_EQ(sunriseHour("March 28, 2027:"), "6:") << text.out;
    // The text names the zone, and marks the day whose offset differs from the day before's.
    EXPECT_EQ(Lines(text.out).at(0), "Times in the civil time of Europe/London of each day");
    EXPECT_NE(text.out.find("\nClocks changed: from here +1:00, the day before +0:00\nMarch 28, 2027:"), std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("Clocks changed"), text.out.rfind("Clocks changed")) << text.out;
}

// Every moment object (civil date, time, zone and Julian day) in a JSON answer.
void CollectMoments(const Json& json, std::vector<Json>& moments) {
    if (json.is_object() && json.contains("julian_day") && json.contains("zone") && json.contains("time")) {
        moments.push_back(json);
        return;
    }
    if (json.is_structured())
        for (const Json& item : json) CollectMoments(item, moments);
}

// New York's months of 2025 with a change of the clocks (9 March, 2:00 EST to 3:00 EDT, 7:00 UT; 2
// November, 2:00 EDT to 1:00 EST, 6:00 UT; `zdump -v -c 2025,2026 America/New_York`): every moment of
// the panchanga, a yoga's end before the next sunrise as well as a sunrise, in the offset of its own
// instant, and the table's lines with those times.
TEST_F(CliZonesTest, EveryMomentOfAMonthsPanchangaIsToldInTheOffsetOfItsOwnInstant) {
    constexpr double kDaylightStarts = 2460743.5 + 7.0 / 24; // 2025-03-09 7:00 UT
    constexpr double kDaylightEnds = 2460981.5 + 6.0 / 24;   // 2025-11-02 6:00 UT
    for (const char* date : {"2025-03-01", "2025-11-01"}) {
        SCOPED_TRACE(date);
        const std::vector<std::string> month = {"panchanga", "--month", "--date", date, "--time", "12:00",
                                                "--place", "New York City, New York"};
        const ProgramRun json = Run(With(month, {}, {"--format", "json"}));
        const ProgramRun text = Run(month);
        ASSERT_EQ(json.status, 0) << json.err;
        ASSERT_EQ(text.status, 0) << text.err;
        std::vector<Json> moments;
        CollectMoments(Json::parse(json.out).at("days"), moments);
        ASSERT_GT(moments.size(), 30u * 15);
        int daylight = 0, standard = 0;
        for (const Json& moment : moments) {
            SCOPED_TRACE(moment.dump());
            const double jdUt = moment.at("julian_day");
            const double hoursEast = jdUt >= kDaylightStarts && jdUt < kDaylightEnds ? -4 : -5;
            (hoursEast == -4 ? daylight : standard) += 1;
            ASSERT_EQ(moment.at("zone").get<double>(), hoursEast);
            const long long seconds = std::llround(std::fmod(jdUt + 0.5 + hoursEast / 24 + 1, 1.0) * 86400) % 86400;
            EXPECT_EQ(moment.at("time"), TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
                                             TwoDigits(seconds % 60));
        }
        EXPECT_GT(daylight, 0);
        EXPECT_GT(standard, 0);
        // The yoga of 8 March ends at 9:24:35 UT, the next morning after the clocks went forward: 5:24 EDT.
        if (std::string(date) == "2025-03-01") {
            EXPECT_TRUE(Holds(text.out, "Soubhagya yoga till 5:24*")) << text.out;
        }
    }
}

// The ephemeris of New York's March 2025 gives each day's positions at 5:30 of that day's civil time:
// in EST to the 8th, in EDT from the 9th, when the clocks went forward at 2:00.
TEST_F(CliZonesTest, EachEphemerisDaysPositionsAreAtItsOwnCivilMorning) {
    const ProgramRun run = Run({"ephemeris", "--date", "2025-03-01", "--place", "New York City, New York", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json days = Json::parse(run.out).at("days");
    ASSERT_EQ(days.size(), 31u);
    for (std::size_t d = 0; d < days.size(); ++d) {
        const Json& at = days[d].at("positions_at");
        SCOPED_TRACE(at.dump());
        const double hoursEast = d + 1 < 9 ? -5 : -4;
        EXPECT_EQ(at.at("date"), days[d].at("date"));
        EXPECT_EQ(at.at("time"), "05:30:00");
        EXPECT_EQ(at.at("zone").get<double>(), hoursEast);
        // 5:30 local is 10:30 UT in EST, 9:30 UT in EDT: the Julian day's fraction from midnight UT.
        const double hoursUt = std::fmod(at.at("julian_day").get<double>() + 0.5, 1.0) * 24;
        EXPECT_NEAR(hoursUt, 5.5 - hoursEast, 1e-6);
    }
}

// A birth in London in January 1970, when British summer time was kept all year (+1:00): its Tajaka and
// Tithi Pravesha charts of January 2000 are told in Greenwich time (+0:00), the civil time of their own
// date, with the same universal moment, and named so.
TEST_F(CliZonesTest, TheYearChartsAreToldInTheCivilTimeOfTheirOwnDate) {
    const std::vector<std::string> arguments = {"year", "--date", "1970-01-15", "--time", "12:00", "--place",
                                                "London, United Kingdom", "--age", "30", "--sections", "bodies"};
    const ProgramRun run = Run(With(arguments, {}, {"--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const ProgramRun text = Run(arguments);
    ASSERT_EQ(text.status, 0) << text.err;
    std::size_t named = 0;
    for (const std::string& line : Lines(text.out)) named += line.rfind("Zone ", 0) == 0 && Holds(line, "+0:00  Europe/London, GMT");
    EXPECT_EQ(named, 2u) << text.out; // the Tajaka's and the Tithi Pravesha's moments
    const Json year = Json::parse(run.out);
    EXPECT_EQ(year.at("birth").at("zone").get<double>(), 1.0);
    for (const char* chart : {"tajaka", "tithi_pravesha"}) {
        const Json& moment = year.at(chart).at("moment");
        SCOPED_TRACE(moment.dump());
        ASSERT_EQ(moment.at("date").get<std::string>().substr(0, 7), "2000-01");
        EXPECT_EQ(moment.at("zone").get<double>(), 0.0);
        EXPECT_EQ(moment.at("zone_name"), "Europe/London");
        EXPECT_EQ(moment.at("zone_abbreviation"), "GMT");
        const double jdUt = moment.at("julian_day");
        // The time is written to the millisecond: its whole seconds.
        const auto seconds = static_cast<long long>(std::fmod(jdUt + 0.5, 1.0) * 86400);
        EXPECT_EQ(moment.at("time").get<std::string>().substr(0, 8),
                  TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60));
    }
}

} // namespace
