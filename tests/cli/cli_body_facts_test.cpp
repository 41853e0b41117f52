// What the chart's bodies stand in, and the aspects and relationships sections: against swetest and
// against the classical rules worked by hand for the crowded birth (seven grahas in Capricorn, Rahu in
// Cancer, under the Swiss Ephemeris' Lahiri).
#include <cmath>

#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliBodyFactsTest : public CliTest {
protected:
    Json Chart(const std::string& sections) const {
        const ProgramRun run = Run(With({"chart"}, kCrowdedBirth,
                                        {"--ayanamsa", "lahiri", "--sections", sections, "--format", "json"}));
        EXPECT_EQ(run.status, 0) << run.err;
        return Json::parse(run.out);
    }
};

const Json& BodyNamed(const Json& chart, const std::string& name) {
    for (const Json& body : chart.at("bodies"))
        if (body.at("name") == name) return body;
    throw std::out_of_range(name);
}

// swetest -bj2437699.4792491086 -ut -p0123456m -sid1 -true -fPlbs for the speed and latitude, and
// without -sid1 for the declination on the equator of date (the sidereal bit would tilt it). Ketu
// stands opposite the mean node: its declination is the node's turned south. By hand: Mars is exalted
// and Jupiter debilitated in Capricorn, Saturn owns it; the others take their compound relationship to
// Saturn, their temporary enemy in the same sign: the Sun's natural enemy a great enemy, the Moon's and
// Mercury's neutral an enemy, Venus's friend neutral. By the orbs of Surya Siddhanta (longitudes of
// swetest -p0142536 -sid1 -true: the Sun 291.352), Mars 13.1 degrees from it within 17, retrograde
// Mercury 3.4 within 12, Jupiter 3.7 within 11, direct Venus 1.8 within 10 and Saturn 11.0 within 15 are
// combust; the Moon, 14.3 from it, is not within 12; the Sun and the nodes have no orb. The mean nodes
// move back. Mercury, Ketu and Jupiter lie
// within a degree of one another, in that order: the one ahead wins, the one behind loses.
// A graha in its sign of exaltation that is also its moolatrikona's is exalted there: exaltation is
// judged first. The Moon in Taurus and Mercury in Virgo, each short of its deepest exaltation (the
// Moon's 3rd degree, Mercury's 15th), were said to be in their moolatrikona.
// swetest -b16.1.2000 -ut20:30 -p1 -sid1 -fPl: Moon 31.9668630 (Taurus 1.97)
// swetest -b10.9.2000 -ut0 -p2 -sid1 -fPl: Mercury 159.5070634 (Virgo 9.51)
TEST_F(CliBodyFactsTest, AGrahaInItsExaltationSignIsExaltedBeforeItsMoolatrikona) {
    const struct {
        const char* name;
        const char* date;
        const char* time;
        double longitude;
    } kCases[] = {{"Moon", "2000-01-16", "20:30", 31.9668630}, {"Mercury", "2000-09-10", "00:00", 159.5070634}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Run({"chart", "--date", c.date, "--time", c.time, "--zone", "+0", "--lon", "0",
                                    "--lat", "51.5", "--ayanamsa", "lahiri", "--sections", "bodies", "--format", "json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const Json chart = Json::parse(run.out);
        const Json& body = BodyNamed(chart, c.name);
        // Where the case places it, well inside its sign and short of its deepest exaltation.
        EXPECT_NEAR(body.at("longitude").get<double>(), c.longitude, 0.05);
        EXPECT_EQ(body.at("dignity"), "exalted");
    }
}

TEST_F(CliBodyFactsTest, GrahaRowsAreSwetestsAndTheRulesWorkedByHand) {
    const Json chart = Chart("bodies");
    const struct {
        const char* name;
        double speed, latitude, declination;
        const char* dignity;
        Json combust, orb;
        bool wins, loses;
    } kGrahas[] = {
        {"Sun", 1.0144813, 0.0000317, -16.4326191, "great enemy", nullptr, nullptr, false, false},
        {"Moon", 14.8345503, 1.6142315, -18.5023414, "enemy", false, 12, false, false},
        {"Mars", 0.7770161, -0.9909444, -20.7774649, "exalted", true, 17, false, false},
        {"Mercury", -1.1367434, 3.3961235, -12.1665583, "enemy", true, 12, false, true},
        {"Jupiter", 0.2391331, -0.6884233, -15.9767894, "debilitated", true, 11, true, false},
        {"Venus", 1.2552150, -1.2817782, -17.1162105, "neutral", true, 10, false, false},
        {"Saturn", 0.1176257, -0.3658265, -19.6852122, "own", true, 15, false, false},
        {"Rahu", -0.0529920, 0.0, 15.3722008, "great enemy", nullptr, nullptr, false, false},
        {"Ketu", -0.0529920, 0.0, -15.3722008, "neutral", nullptr, nullptr, true, true},
    };
    for (const auto& graha : kGrahas) {
        SCOPED_TRACE(graha.name);
        const Json& body = BodyNamed(chart, graha.name);
        EXPECT_NEAR(body.at("speed").get<double>(), graha.speed, 1e-6);
        EXPECT_NEAR(body.at("latitude").get<double>(), graha.latitude, 1e-6);
        EXPECT_NEAR(body.at("declination").get<double>(), graha.declination, 1e-6);
        EXPECT_EQ(body.at("dignity"), graha.dignity);
        EXPECT_EQ(body.at("combust"), graha.combust);
        EXPECT_EQ(body.at("combustion_orb"), graha.orb);
        EXPECT_EQ(body.at("retrograde"), graha.speed < 0);
        EXPECT_EQ(body.at("planetary_war"), Json({{"wins", graha.wins}, {"loses", graha.loses}}));
        // Equal houses round the lagna, 15 Sg 47': the 2nd runs from 0 Cp 47' to 0 Aq 47', the 8th
        // holds Rahu at 24 Cn 53'.
        EXPECT_EQ(body.at("house"), std::string(graha.name) == "Rahu" ? 8 : 2);
    }
    EXPECT_EQ(BodyNamed(chart, "Lagna").at("house"), 1);
    EXPECT_FALSE(BodyNamed(chart, "Lagna").contains("dignity"));
}

// The Vimsottari lord of the nakshatra and the sub lord: the nakshatra's 13 deg 20' shared among the
// nine lords in proportion to their years, from its own lord on.
std::pair<int, int> KpLords(double longitude) {
    const int lords[9] = {9, 6, 1, 2, 3, 8, 5, 7, 4}; // Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury
    const int years[10] = {0, 6, 10, 7, 17, 16, 20, 19, 18, 7};
    const double span = 40.0 / 3.0;
    const int nakshatra = static_cast<int>(longitude / span);
    double into = longitude - nakshatra * span;
    for (int k = 0;; ++k) {
        const int sub = lords[(nakshatra + k) % 9];
        const double share = span * years[sub] / 120.0;
        if (into < share || k == 8) return {lords[nakshatra % 9], sub};
        into -= share;
    }
}

TEST_F(CliBodyFactsTest, NakshatraAndSubLordsOfBodiesAndCuspsAreTheirVimsottariShares) {
    const Json chart = Chart("bodies,houses");
    int checked = 0;
    for (const Json& body : chart.at("bodies")) {
        if (body.contains("empty") || body.at("body").get<int>() >= 102) continue;
        const auto [lord, sub] = KpLords(body.at("longitude").get<double>());
        EXPECT_EQ(body.at("nakshatra_lord").at("index"), lord) << body;
        EXPECT_EQ(body.at("sub_lord").at("index"), sub) << body;
        ++checked;
    }
    EXPECT_GT(checked, 10);
    // The cusp is the house's middle (HouseCuspsInMiddle, on by default).
    for (const Json& house : chart.at("houses")) {
        const auto [lord, sub] = KpLords(house.at("middle").at("longitude").get<double>());
        EXPECT_EQ(house.at("nakshatra_lord").at("index"), lord) << house;
        EXPECT_EQ(house.at("sub_lord").at("index"), sub) << house;
    }
}

// The aspect of a graha 180 to 300 degrees behind the aspected point is (300 - d) / 2 virupas (the
// Parashari sputa drishti): on Rahu, 114.8896839, the Sun at 183.54 degrees 58, the Moon at 197.87 51,
// Venus at 181.72 59, Saturn at 194.52 53, of a full 60; with AspectValueMax=100 in per cent.
// A compound relationship is the natural one a step nearer friendship for a temporary friend (in the
// 2nd, 3rd, 4th, 10th, 11th or 12th sign), a step farther for a temporary enemy.
TEST_F(CliBodyFactsTest, AspectsFollowTheSputaDrishtiAndCompoundRelationshipsTheirParts) {
    const Json chart = Chart("bodies,aspects,relationships");
    const auto valueOnRahu = [](const Json& aspects, const std::string& graha) {
        for (const Json& row : aspects.at("rows"))
            if (row.at("body").at("name") == graha && row.at("on").contains("body") &&
                row.at("on").at("body").at("name") == "Rahu")
                return row.at("value").get<int>();
        return -1;
    };
    const Json& aspects = chart.at("aspects");
    EXPECT_EQ(aspects.at("full_value"), 60.0);
    EXPECT_EQ(aspects.at("rows").size(), 9u * 8u + 9u * 12u);
    for (const auto& [graha, value] : {std::pair{"Sun", 58}, {"Moon", 51}, {"Venus", 59}, {"Saturn", 53}})
        EXPECT_EQ(valueOnRahu(aspects, graha), value) << graha;
    const ProgramRun percent = Run(With({"chart"}, kCrowdedBirth, {"--ayanamsa", "lahiri", "--sections", "aspects",
                                                                   "--set", "AspectValueMax=100", "--format", "json"}));
    ASSERT_EQ(percent.status, 0) << percent.err;
    EXPECT_EQ(valueOnRahu(Json::parse(percent.out).at("aspects"), "Sun"), 97); // 58.23 virupas of 60

    std::map<std::string, int> signs;
    for (const Json& body : chart.at("bodies")) signs[body.at("name")] = body.at("sign").at("index");
    const Json& relationships = chart.at("relationships");
    EXPECT_EQ(relationships.size(), 72u);
    for (const Json& row : relationships) {
        const int from = signs.at(row.at("body").at("name")), to = signs.at(row.at("towards").at("name"));
        const int house = (to - from + 12) % 12 + 1;
        const bool friendly = (house >= 2 && house <= 4) || house >= 10;
        EXPECT_EQ(row.at("temporary").at("name"), friendly ? "friend" : "enemy") << row;
        const int natural = row.at("natural").at("index");
        EXPECT_EQ(row.at("compound").at("index"), friendly ? natural - 1 : natural + 1) << row;
    }
    const auto natural = [&](const std::string& graha, const std::string& towards) {
        for (const Json& row : relationships)
            if (row.at("body").at("name") == graha && row.at("towards").at("name") == towards)
                return row.at("natural").at("name").get<std::string>();
        return std::string();
    };
    // The natural friendships of the classical table.
    EXPECT_EQ(natural("Sun", "Moon"), "friend");
    EXPECT_EQ(natural("Sun", "Mercury"), "neutral");
    EXPECT_EQ(natural("Sun", "Saturn"), "enemy");
    EXPECT_EQ(natural("Moon", "Mercury"), "friend");
    EXPECT_EQ(natural("Mercury", "Moon"), "enemy");
    EXPECT_EQ(natural("Venus", "Saturn"), "friend");
}

} // namespace
