// `kalomithra transits`: a birth's transits over a span, against moments found with swetest.
#include <cmath>

#include "cli/csv_reader.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

constexpr double kSecond = 1.0 / 86400.0; // days

class CliTransitsTest : public CliTest {
protected:
    // The transits of the crowded birth (natal Moon in Capricorn) from `from` to `to` under the Swiss
    // Ephemeris' Lahiri, as swetest's -sid1 takes it.
    Json Transits(const std::string& from, const std::string& to) const {
        const ProgramRun run = Run(With({"transits"}, kCrowdedBirth,
                                        {"--from", from, "--to", to, "--ayanamsa", "lahiri", "--format", "json"}));
        EXPECT_EQ(run.status, 0) << run.err;
        return Json::parse(run.out);
    }
};

double JulianDayOf(const Json& moment) {
    return moment.at("julian_day").get<double>();
}

// The rows of `kind` of a body, from the UT Julian day `from` on.
std::vector<Json> RowsOf(const Json& transits, const std::string& kind, int body, double from) {
    std::vector<Json> rows;
    for (const Json& row : transits.at("transits"))
        if (row.at("kind") == kind && row.at("body").at("index") == body && JulianDayOf(row.at("moment")) >= from)
            rows.push_back(row);
    return rows;
}

// 2027 from 0:00 at +5:30, the span's start.
constexpr double kStart2027 = 2461406.5 - 5.5 / 24.0;

// Every sign entry of 2027 of the Sun, Mars, Jupiter and Saturn and every station of Mars to Saturn, and
// none besides: the moments the sidereal sign of swetest -ut -pN -sid1 -true -fls changes, and its speed
// its sign, stepped a quarter day from 2027-01-01 0:00 UT and halved down to a millisecond.
TEST_F(CliTransitsTest, SignEntriesAndStationsAreSwetests) {
    const Json json = Transits("2027-01-01", "2028-01-01");
    EXPECT_EQ(json.at("schema"), "kalomithra-transits");
    EXPECT_EQ(json.at("version"), 2);
    EXPECT_TRUE(json.at("units").contains("transit"));
    struct Entry {
        int body;
        int sign;
        double jdUt;
    };
    const Entry kEntries[] = {
        {1, 9, 2461420.147394},  {1, 10, 2461449.688106}, {1, 11, 2461479.556826}, {1, 0, 2461509.909754},
        {1, 1, 2461540.778706},  {1, 2, 2461572.053820},  {1, 3, 2461603.507282},  {1, 4, 2461634.857874},
        {1, 5, 2461665.855703},  {1, 6, 2461696.354632},  {1, 7, 2461726.347481},  {1, 8, 2461755.958887},
        {3, 3, 2461474.276083},  {3, 4, 2461521.755956},  {3, 5, 2461591.452326},  {3, 6, 2461641.670730},
        {3, 7, 2461686.320447},  {3, 8, 2461727.623238},  {3, 9, 2461766.802794},  {5, 3, 2461430.308924},
        {5, 4, 2461582.457973},
        {5, 5, 2461736.019229},  {7, 0, 2461559.440962},  {7, 11, 2461698.522843},
    };
    struct Station {
        int body;
        bool retrograde;
        double jdUt;
    };
    const Station kStations[] = {
        {3, true, 2461416.032965},  {3, false, 2461497.086614}, {4, true, 2461446.228837}, {4, false, 2461468.018517},
        {4, true, 2461567.256691},  {4, false, 2461591.316302}, {4, true, 2461686.104231}, {4, false, 2461707.086150},
        {5, false, 2461508.584994}, {7, true, 2461627.173544},  {7, false, 2461763.597260},
    };
    for (const int body : {1, 3, 5, 7}) {
        SCOPED_TRACE(body);
        std::vector<Entry> expected;
        for (const Entry& entry : kEntries)
            if (entry.body == body) expected.push_back(entry);
        const std::vector<Json> entries = RowsOf(json, "sign_entry", body, kStart2027);
        ASSERT_EQ(entries.size(), expected.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].at("sign").at("index"), expected[i].sign) << entries[i];
            EXPECT_NEAR(JulianDayOf(entries[i].at("moment")), expected[i].jdUt, 2 * kSecond) << entries[i];
            // A stay ends where the next begins.
            if (i + 1 < entries.size()) {
                EXPECT_EQ(entries[i].at("until"), entries[i + 1].at("moment")) << entries[i];
            }
        }
    }
    for (const int body : {3, 4, 5, 7}) {
        SCOPED_TRACE(body);
        std::vector<Station> expected;
        for (const Station& station : kStations)
            if (station.body == body) expected.push_back(station);
        const std::vector<Json> stations = RowsOf(json, "station", body, kStart2027);
        ASSERT_EQ(stations.size(), expected.size());
        for (std::size_t i = 0; i < stations.size(); ++i) {
            EXPECT_EQ(stations[i].at("retrograde"), expected[i].retrograde) << stations[i];
            // Near its station Jupiter's speed changes by a hundredth of a degree a day in a day: the speed
            // of two calls of the library that differ by 1e-7 degree a day puts the turn two seconds apart.
            EXPECT_NEAR(JulianDayOf(stations[i].at("moment")), expected[i].jdUt, 10 * kSecond) << stations[i];
        }
    }
}

// A stay that runs at the span's start is told from the entry that began it, and no entry is made up
// at the start: Mars, in Cancer since 2024-10-20, is a span's first Mars row from 2024-10-25, until it
// went back into Gemini. Without it, Mars's entry was lost and false entries stood on the first day.
// The moments the sidereal sign of swetest -bjJD -ut -p4 -sid1 -true -fl changes, halved down to a
// millisecond: into Cancer 2460603.863159, back into Gemini 2460696.686937.
TEST_F(CliTransitsTest, AStayRunningAtTheStartIsToldFromItsEntry) {
    const Json json = Transits("2024-10-25", "2024-11-05");
    const std::vector<Json> mars = RowsOf(json, "sign_entry", 3, 0.0);
    ASSERT_EQ(mars.size(), 1u) << json.dump().substr(0, 2000);
    EXPECT_EQ(mars[0].at("sign").at("index"), 3);
    EXPECT_NEAR(JulianDayOf(mars[0].at("moment")), 2460603.863159, 2 * kSecond);
    EXPECT_NEAR(JulianDayOf(mars[0].at("until")), 2460696.686937, 2 * kSecond);
    constexpr double kStart = 2460608.5 - 5.5 / 24.0; // 2024-10-25 0:00 at +5:30
    for (const Json& row : json.at("transits"))
        if (row.at("kind") == "sign_entry" || row.at("kind") == "nakshatra_entry") {
            EXPECT_GT(std::abs(JulianDayOf(row.at("moment")) - kStart), kSecond) << row;
        }
}

// Saturn over the natal Moon (277.0196796, swetest -bj2437699.4792491086 -ut -p1 -sid1 -true) three
// times in 2020, forward, back and forward, where the sign of its distance from it changes (swetest
// stepped half a day and halved); the Sade Sati that runs through the year given whole: Saturn first
// enters Sagittarius, the 12th from the Moon's Capricorn, on 2457780.022048, steps back into Scorpio and
// in again, and last enters Pisces, the 3rd, on 2460764.116116 (sign entries as below).
TEST_F(CliTransitsTest, PassagesOverTheNatalMoonAndTheSadeSatiAreSwetests) {
    const Json json = Transits("2020-01-01", "2021-01-01");
    std::vector<Json> overMoon;
    for (const Json& row : RowsOf(json, "passage", 7, 0.0))
        if (row.at("over").contains("body") && row.at("over").at("body").at("index") == 2) overMoon.push_back(row);
    const struct {
        double jdUt;
        bool retrograde;
    } kPassages[] = {{2458949.009549, false}, {2459012.645525, true}, {2459211.368870, false}};
    ASSERT_EQ(overMoon.size(), std::size(kPassages));
    for (std::size_t i = 0; i < overMoon.size(); ++i) {
        EXPECT_NEAR(JulianDayOf(overMoon[i].at("moment")), kPassages[i].jdUt, 2 * kSecond) << overMoon[i];
        EXPECT_EQ(overMoon[i].at("retrograde"), kPassages[i].retrograde) << overMoon[i];
        EXPECT_NEAR(overMoon[i].at("over").at("longitude").get<double>(), 277.0196796, 1e-6);
        // Saturn in the natal Moon's own sign: the 1st house from it, a bad one, in the Moon's star.
        EXPECT_EQ(overMoon[i].at("from_moon").at("house"), 1) << overMoon[i];
        EXPECT_EQ(overMoon[i].at("from_moon").at("good"), false) << overMoon[i];
        EXPECT_EQ(overMoon[i].at("tara").at("name"), "Janma") << overMoon[i];
    }
    const std::vector<Json> sadeSati = RowsOf(json, "sade_sati", 7, 0.0);
    ASSERT_EQ(sadeSati.size(), 1u);
    EXPECT_NEAR(JulianDayOf(sadeSati[0].at("moment")), 2457780.022048, 2 * kSecond);
    EXPECT_NEAR(JulianDayOf(sadeSati[0].at("until")), 2460764.116116, 2 * kSecond);
    EXPECT_EQ(sadeSati[0].at("sign").at("name"), "Sagittarius");
}

// Saturn's spells from the natal Moon's sign, each one row from its first entry to its last exit however
// often Saturn steps back over a sign's edge, with its sign entries inside: the moments Saturn's sidereal
// sign changes in swetest -bjJD -ut -p6 -sid1 -true -fl, stepped two days and halved to 1e-7 day:
//   2457780.022048 Sg, 2457925.411873 Sc, 2458052.853784 Sg, 2458872.621451 Cp, ...
//   2461559.440962 Ar, 2461698.522843 Pi, 2461825.021989 Ar, 2462356.739694 Ta, 2462414.925790 Ar,
//   2462608.593589 Ta, 2463383.338765 Ge, 2464156.395611 Cn.
// A birth with the Moon in Taurus (45.02, swetest -b8.1.1990 -ut6:30 -p1 -sid1 -true): its Sade Sati in
// Aries, Taurus and Gemini, seen from a year at its start; its ashtama in Sagittarius, seen from a year
// after the retrogression. The crowded birth's Moon in Capricorn: its kantaka in Aries.
TEST_F(CliTransitsTest, SaturnsSpellsAreWholeAcrossRetrogressions) {
    const std::vector<std::string> taurusMoon = {"--date", "1990-01-08", "--time",  "12:00",
                                                 "--zone", "+5:30",      "--place", "New Delhi"};
    const struct {
        const std::vector<std::string>* birth;
        const char* from;
        const char* to;
        const char* kind;
        std::vector<std::pair<double, const char*>> entries; // the first starts the spell
        double until;
    } cases[] = {
        {&taurusMoon,
         "2027-01-01",
         "2028-01-01",
         "sade_sati",
         {{2461559.440962, "Aries"},
          {2461698.522843, "Pisces"},
          {2461825.021989, "Aries"},
          {2462356.739694, "Taurus"},
          {2462414.925790, "Aries"},
          {2462608.593589, "Taurus"},
          {2463383.338765, "Gemini"}},
         2464156.395611},
        {&taurusMoon,
         "2018-01-01",
         "2019-01-01",
         "ashtama",
         {{2457780.022048, "Sagittarius"}, {2457925.411873, "Scorpio"}, {2458052.853784, "Sagittarius"}},
         2458872.621451},
        {&kCrowdedBirth,
         "2027-01-01",
         "2028-01-01",
         "kantaka",
         {{2461559.440962, "Aries"},
          {2461698.522843, "Pisces"},
          {2461825.021989, "Aries"},
          {2462356.739694, "Taurus"},
          {2462414.925790, "Aries"}},
         2462608.593589},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const ProgramRun run =
            Run(With({"transits"}, *c.birth,
                     {"--from", c.from, "--to", c.to, "--ayanamsa", "lahiri", "--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<Json> spells = RowsOf(Json::parse(run.out), c.kind, 7, 0.0);
        ASSERT_EQ(spells.size(), 1u);
        const Json& spell = spells[0];
        EXPECT_NEAR(JulianDayOf(spell.at("moment")), c.entries.front().first, 2 * kSecond);
        EXPECT_EQ(spell.at("sign").at("name"), c.entries.front().second);
        EXPECT_NEAR(JulianDayOf(spell.at("until")), c.until, 2 * kSecond);
        const Json& entries = spell.at("entries");
        ASSERT_EQ(entries.size(), c.entries.size()) << entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_NEAR(JulianDayOf(entries[i].at("moment")), c.entries[i].first, 2 * kSecond) << i;
            EXPECT_EQ(entries[i].at("sign").at("name"), c.entries[i].second) << i;
        }
    }
}

// Each row is judged as the transit calendar judges the moment, and told in the civil time of its date:
// a London birth's transits fall in winter at +0:00 and in summer at +1:00.
TEST_F(CliTransitsTest, RowsAreJudgedAndToldInTheCivilTimeOfTheirDates) {
    const ProgramRun run = Run({"transits", "--date", "1970-01-01", "--time", "12:00", "--place", "London",
                                "--from", "2027-01-01", "--to", "2027-12-31", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    ASSERT_FALSE(json.at("transits").empty());
    for (const Json& row : json.at("transits")) {
        const Json& moment = row.at("moment");
        const std::string month = moment.at("date").get<std::string>().substr(5, 2);
        if (month == "01" || month == "12") {
            EXPECT_EQ(moment.at("zone"), 0.0) << row;
        } else if (month == "07") {
            EXPECT_EQ(moment.at("zone"), 1.0) << row;
        }
        for (const char* from : {"from_moon", "from_lagna"}) {
            const int house = row.at(from).at("house");
            EXPECT_TRUE(house >= 1 && house <= 12) << row;
            // Only a good house can be obstructed.
            if (row.at(from).at("vedha") == true) {
                EXPECT_EQ(row.at(from).at("good"), true) << row;
            }
        }
        const int tara = row.at("tara").at("index");
        EXPECT_TRUE(tara >= 0 && tara <= 8) << row;
        const bool node = row.at("body").at("index") >= 8;
        EXPECT_EQ(row.at("bindus").is_null(), node) << row;
        EXPECT_EQ(row.at("kakshya").at("good").is_null(), node) << row;
        EXPECT_EQ(row.contains("murthi"), row.at("kind") == "sign_entry" && row.at("body").at("index") != 2) << row;
    }
}

// A CSV is the one table of the rows, flat; the text names each row's graha and event.
TEST_F(CliTransitsTest, CsvAndTextHoldTheSameRows) {
    const Json json = Transits("2027-03-01", "2027-03-15");
    const ProgramRun csv = Run(With({"transits"}, kCrowdedBirth, {"--from", "2027-03-01", "--to", "2027-03-15",
                                                                  "--ayanamsa", "lahiri", "--format", "csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<CsvRecord> records = ReadCsvRecords(csv.out, "output");
    ASSERT_EQ(records.size(), json.at("transits").size() + 1);
    const std::vector<std::string>& header = records[0].fields;
    for (const char* column : {"kind", "body_index", "body_name", "moment_date", "moment_julian_day", "until_date",
                               "sign_name", "nakshatra_name", "over_longitude", "from_moon_house", "tara_name",
                               "kakshya_lord_name", "bindus", "murthi_name"})
        EXPECT_NE(std::ranges::find(header, column), header.end()) << column;
    const ProgramRun text = Run(With({"transits"}, kCrowdedBirth, {"--from", "2027-03-01", "--to", "2027-03-15",
                                                                   "--ayanamsa", "lahiri"}));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Transits from 2027-03-01 00:00:00 to 2027-03-15 00:00:00"), std::string::npos);
    EXPECT_NE(text.out.find("enters "), std::string::npos);
    EXPECT_NE(text.out.find("over natal Moon"), std::string::npos);
}

TEST_F(CliTransitsTest, ABadSpanIsToldOnOneLine) {
    const struct {
        std::vector<std::string> span;
        const char* message;
    } kCases[] = {
        {{"--from", "2027-03-01", "--to", "2027-01-01"}, "kalomithra: --from: \"2027-03-01\" comes after --to"},
        {{"--from", "2027-01-01", "--to", "2200-01-01"}, "kalomithra: --to: \"2200-01-01\" lies more than 120 years"},
        {{"--to", "2027-01-01"}, "--from is required"},
        {{"--from", "2027-13-01"}, "kalomithra: --from:"},
    };
    for (const auto& c : kCases) {
        const ProgramRun run = Run(With({"transits"}, kCrowdedBirth, c.span));
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
