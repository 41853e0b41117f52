// `kalomithra year`: the Tajaka chart of an age is the Sun's return to its natal longitude in that
// year, the Tithi Pravesha chart the return of the natal Moon - Sun angle near that birthday; both carry
// the sections asked for in text and JSON.
#include <cmath>

#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

// The angle from b to a, -180 to 180 degrees.
double AngleBetween(double a, double b) {
    return std::remainder(a - b, 360.0);
}

double Longitude(const Json& chart, int body) {
    for (const Json& row : chart.at("bodies"))
        if (row.at("body") == body) return row.at("longitude").get<double>();
    ADD_FAILURE() << "no body " << body;
    return 0.0;
}

class CliYearTest : public CliTest {};

TEST_F(CliYearTest, YearChartsAreTheReturnsOfTheSunAndOfTheTithi) {
    struct Case {
        const char* name;
        std::vector<std::string> birth;
        int age;
    };
    const Case cases[] = {{"crowded birth, age 64", kCrowdedBirth, 64},
                          {"crowded birth, first birthday", kCrowdedBirth, 1},
                          {"typed coordinates, age 30", kTypedBirth, 30}};
    constexpr double kSiderealYearDays = 365.25636;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTavroDoc natal;
        Cast(natal, c.birth);
        const CChart& birth = natal.m_natalChart;
        const double sun = birth.m_bodies[kSun].m_dLongitude;
        const double tithi = AngleBetween(birth.m_bodies[kMoon].m_dLongitude, sun);
        const ProgramRun run = Run(With({"year"}, c.birth, {"--age", std::to_string(c.age), "--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json year = Json::parse(run.out);
        EXPECT_EQ(year.at("schema"), "kalomithra-year");
        EXPECT_EQ(year.at("age"), c.age);

        const Json& tajaka = year.at("tajaka");
        EXPECT_EQ(tajaka.at("title"), "Tajaka annual");
        const double tajakaJd = tajaka.at("moment").at("julian_day").get<double>();
        EXPECT_NEAR(tajakaJd - birth.GetJulianDay(), c.age * kSiderealYearDays, 0.5);
        EXPECT_NEAR(AngleBetween(Longitude(tajaka, kSun), sun), 0.0, 1.0 / 3600);
        EXPECT_FALSE(tajaka.at("houses").empty());

        const Json& pravesha = year.at("tithi_pravesha");
        const double praveshaJd = pravesha.at("moment").at("julian_day").get<double>();
        // The same tithi, within a lunar month of the Tajaka chart.
        EXPECT_NEAR(AngleBetween(AngleBetween(Longitude(pravesha, kMoon), Longitude(pravesha, kSun)), tithi), 0.0, 1.0 / 3600);
        EXPECT_NEAR(praveshaJd, tajakaJd, 30.0);
    }
}

TEST_F(CliYearTest, TextTitlesEachTableWithItsChart) {
    const ProgramRun run = Run(With({"year"}, kCrowdedBirth, {"--age", "64", "--sections", "houses"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    for (const char* title : {"Birth", "Tajaka annual: Moment", "Tajaka annual: Houses", "Annual TP: Moment", "Annual TP: Houses"})
        EXPECT_NE(std::ranges::find(lines, title), lines.end()) << title;
    EXPECT_EQ(std::ranges::find(lines, "Tajaka annual: Bodies"), lines.end());
}

} // namespace
