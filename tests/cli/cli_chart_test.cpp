// `kalomithra chart` as a process: the body table's rows in text are the window's rows of the same
// chart, its CSV rows are the bodies' numbers and names, and its JSON holds every section, the schema's
// version and the chart's own longitudes to the last bit.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "chart/chart.h"
#include "cli/chart_sections.h"
#include "cli/csv_reader.h"
#include "core/body_names.h"
#include "core/vocabulary_names.h"
#include "core/zodiac_names.h"
#include "settings/body_table_rows.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

// Each case carries a label for SCOPED_TRACE and the birth's command-line arguments. The same
// arguments are cast in process with Cast and passed to the program through With, so both sides
// describe one birth.
struct BirthCase {
    const char* name;
    std::vector<std::string> birth;
};

// Every test that loops over kBirths checks both of these births: the crowded one and the one
// given as typed coordinates.
const BirthCase kBirths[] = {{"crowded birth at New Delhi", kCrowdedBirth}, {"typed coordinates", kTypedBirth}};

// The window's rows, padded as it pads them ("Lagna ").
std::vector<std::vector<std::string>> ExpectedBodyRows(const CChart& chart) {
    std::vector<std::vector<std::string>> rows;
    // ListedPoints(chart, true) gives the points in the window's order. LongitudeRowTexts turns
    // each point into the column texts the window shows, and these are the cells the text table
    // must repeat.
    for (const ListedPoint& point : ListedPoints(chart, true)) rows.push_back(LongitudeRowTexts(point));
    return rows;
}

// Compares the raw bytes, which is stricter than ==. For example, 0.0 and -0.0 differ here. A
// longitude survives only if the printed text parses back to exactly the same double.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The fixture adds nothing to CliTest; it only gives these tests their own suite name.
class CliChartTest : public CliTest {};

TEST_F(CliChartTest, TextRowsOfTheBodyTableAreTheWindowsRowsInTheirColumns) {
    for (const BirthCase& c : kBirths) {
        SCOPED_TRACE(c.name);
        CTavroDoc document;
        // The in-process cast of the same birth supplies the expected rows, which are then
        // compared with the program's text output.
        Cast(document, c.birth);
        const ProgramRun run = Run(With({"chart"}, c.birth));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = Lines(run.out);
        // The table is found by its title line. The heading line comes right after it, and the
        // body rows start two lines below the title.
        const auto title = std::ranges::find(lines, "Bodies");
        ASSERT_NE(title, lines.end());
        const std::string& header = *(title + 1);
        // The window's columns, then what the body stands in.
        const std::vector<std::string> headings = {"Body",  "Longitude", "Nakshatra", "Pada",     "Rasi",
                                                   "Navamsa", "House",   "Lord",      "Sub lord", "Dignity"};
        std::vector<std::size_t> starts;
        // Each column's start is where its heading begins in the header line.
        for (const std::string& heading : headings) starts.push_back(header.find(heading));
        // npos is the largest size_t. A missing heading in the middle breaks the sort order, and a
        // missing last heading is caught by the npos test, so together the two checks prove every
        // heading is present and in order.
        ASSERT_TRUE(std::ranges::is_sorted(starts) && starts.back() != std::string::npos) << header;
        const auto expected = ExpectedBodyRows(document.m_natalChart);
        ASSERT_GT(expected.size(), 10u);
        for (std::size_t r = 0; r < expected.size(); ++r) {
            // Row r sits at title + 2 + r. This relies on the table having no separator line
            // between the header and the rows.
            const std::string& line = *(title + 2 + static_cast<std::ptrdiff_t>(r));
            for (std::size_t k = 0; k < expected[r].size(); ++k) {
                // Each cell stands where its heading starts, followed by blanks up to the next.
                const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : line.size();
                // substr clamps at the line's end, so a short line yields a short cell, and the
                // size check below then fails on it.
                std::string cell = line.substr(starts[k], end - starts[k]);
                const std::string& want = expected[r][k];
                ASSERT_GE(cell.size(), want.size()) << line;
                EXPECT_EQ(cell.substr(0, want.size()), want) << line;
                // After the expected text, the cell may hold only blanks. Anything else means a
                // value spilled into the wrong column.
                EXPECT_EQ(cell.find_first_not_of(' ', want.size()), std::string::npos) << line;
            }
        }
        // The line after the last expected row must be blank. This proves the table has exactly as
        // many rows as the window lists.
        EXPECT_TRUE((title + 2 + static_cast<std::ptrdiff_t>(expected.size()))->empty());
    }
}

// Text is written from the tables alone: a report that leaves its JSON out holds the tables of one
// that keeps it, in every section.
TEST_F(CliChartTest, AReportWithoutItsJsonHoldsTheSameTables) {
    CTavroDoc document;
    Cast(document, kCrowdedBirth);
    ChartRequest request;
    // The request asks for every section, every body and the first three varga columns, so each
    // table is exercised.
    request.sections = ChartSectionNames();
    request.allBodies = true;
    request.vargaColumns = {0, 1, 2};
    // The third argument decides whether the report's json is filled. The whole report has
    // "bodies" and the other does not, yet their text must match byte for byte.
    const Report whole = ChartReport(document, request, true);
    const Report tablesAlone = ChartReport(document, request, false);
    EXPECT_EQ(FormatReport(tablesAlone, OutputFormat::kText), FormatReport(whole, OutputFormat::kText));
    EXPECT_TRUE(whole.json.contains("bodies"));
    EXPECT_FALSE(tablesAlone.json.contains("bodies"));
}

// A CSV row holds the body's number and name, its longitude to the last bit, and the sign, nakshatra,
// pada and navamsa that longitude falls in, each as its number and whole name.
TEST_F(CliChartTest, CsvRowsOfTheBodyTableAreTheBodiesNumbersAndNames) {
    for (const BirthCase& c : kBirths) {
        SCOPED_TRACE(c.name);
        CTavroDoc document;
        Cast(document, c.birth);
        const CChart& chart = document.m_natalChart;
        const ProgramRun run = Run(With({"chart"}, c.birth, {"--format", "csv", "--sections", "bodies"}));
        ASSERT_EQ(run.status, 0) << run.err;
        // The first record is the heading row; each later record is one listed point.
        const std::vector<CsvRecord> records = ReadCsvRecords(run.out, "output");
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records[0].fields,
                  (std::vector<std::string>{"body", "name", "longitude", "retrograde", "sign_index", "sign_name",
                                            "nakshatra_index", "nakshatra_name", "pada", "navamsa_index",
                                            "navamsa_name", "house", "nakshatra_lord_index", "nakshatra_lord_name",
                                            "sub_lord_index", "sub_lord_name", "dignity", "speed", "latitude",
                                            "declination", "combust", "combustion_orb", "planetary_war_wins",
                                            "planetary_war_loses"}));
        // One heading row plus one row per point that the window lists.
        ASSERT_EQ(records.size(), ListedPoints(chart, true).size() + 1);
        for (std::size_t r = 1; r < records.size(); ++r) {
            const std::vector<std::string>& f = records[r].fields;
            const int body = std::stoi(f[0]);
            // Only bodies below kFirstExtraPointBody appear here, so their names come from
            // g_pszPlanetNames indexed by body number.
            ASSERT_LT(body, kFirstExtraPointBody) << f[1];
            EXPECT_EQ(f[1], g_pszPlanetNames[body]);
            const double longitude = std::stod(f[2]);
            // std::stod must give back the exact double the chart holds, which means the CSV
            // writes enough digits to round-trip.
            EXPECT_TRUE(SameBits(longitude, chart.m_bodies[body].m_dLongitude)) << f[1];
            const int sign = static_cast<int>(longitude / 30.0);
            // Worked example: a longitude of 291.352 gives sign 9 (291.352 / 30), pada count 87
            // (291.352 / 3.333…), nakshatra 87 / 4 = 21 and pada 87 % 4 + 1 = 4.
            const int pada = static_cast<int>(longitude / (360.0 / 108.0)); // 108 padas from Aries
            EXPECT_EQ(f[4], std::to_string(sign)) << f[1];
            EXPECT_EQ(f[5], g_signNames[sign]);
            EXPECT_EQ(f[6], std::to_string(pada / 4)) << f[1];
            EXPECT_EQ(f[7], g_nakshatraNames[pada / 4]);
            EXPECT_EQ(f[8], std::to_string(pada % 4 + 1)) << f[1];
            // Bodies after kKetu in this table have navamsas that follow another rule, so only the
            // grahas' navamsa columns are checked.
            if (body > kKetu) continue; // the varnada lagnas' navamsas go by a rule of their own
            // A sign holds nine padas, and the 108 padas walk the twelve signs nine times from
            // Aries. So the navamsa sign is the pada count mod 12; for 87 that is 3.
            EXPECT_EQ(f[9], std::to_string(pada % 12)) << f[1]; // a graha's navamsa is its pada
            EXPECT_EQ(f[10], g_signNames[pada % 12]);
        }
    }
}

TEST_F(CliChartTest, JsonHoldsEverySectionTheVersionAndTheChartsOwnLongitudes) {
    for (const BirthCase& c : kBirths) {
        SCOPED_TRACE(c.name);
        CTavroDoc document;
        Cast(document, c.birth);
        const CChart& chart = document.m_natalChart;
        const ProgramRun run =
            Run(With({"chart"}, c.birth, {"--format", "json", "--sections", "all", "--bodies", "all", "--vargas", "all"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json json = Json::parse(run.out);
        // The schema name and version are fixed strings that readers of the JSON key on. A change
        // to the layout changes the version this checks.
        EXPECT_EQ(json.at("schema"), "kalomithra-chart");
        EXPECT_EQ(json.at("version"), 4);
        EXPECT_TRUE(json.at("units").contains("longitude"));
        EXPECT_TRUE(json.contains("birth"));
        for (const std::string& section : ChartSectionNames()) EXPECT_TRUE(json.contains(section)) << section;

        const Json& bodies = json.at("bodies");
        // Body numbers index the array directly: the entry at position b has "body" b, as the next
        // check requires.
        ASSERT_EQ(bodies.size(), 105u); // every body and point, the extra-point slots no point fills too
        for (const Json& body : bodies) {
            const int b = body.at("body");
            EXPECT_EQ(b, &body - &bodies[0]);
            // An extra-point slot whose name is kNoExtraPoint is written as a stub, with "empty"
            // set and only its name. No longitude is compared for it.
            if (b >= kFirstExtraPointBody && chart.m_extraName[b - kFirstExtraPointBody] == kNoExtraPoint) {
                EXPECT_EQ(body.at("empty"), true) << b;
                EXPECT_EQ(body.at("name"), FullBodyName(b));
                continue;
            }
            const double longitude = body.at("longitude");
            // Extra points keep their longitudes in m_extraPoint, offset by kFirstExtraPointBody.
            // All other bodies keep theirs in m_bodies.
            const double own = b < kFirstExtraPointBody ? chart.m_bodies[b].m_dLongitude
                                                        : chart.m_extraPoint[b - kFirstExtraPointBody].m_dLongitude;
            EXPECT_TRUE(SameBits(longitude, own)) << b << ": " << longitude << " written, " << own << " held";
        }
        for (int h = 0; h < 12; ++h) {
            // House middles must also round-trip bit for bit against m_bhava.
            const double middle = json.at("houses")[h].at("middle").at("longitude");
            EXPECT_TRUE(SameBits(middle, chart.m_bhava[h].m_middle.m_dLongitude)) << h;
        }
        const Json& vargas = json.at("vargas");
        EXPECT_EQ(vargas.at("columns").size(), static_cast<std::size_t>(kVargaColumnCount));
        for (const Json& body : vargas.at("bodies")) {
            const int b = body.at("body");
            // Varga signs are compared only for bodies below the extra points, column by column
            // against m_vargaSign.
            if (b >= kFirstExtraPointBody) continue;
            for (int column = 0; column < kVargaColumnCount; ++column)
                EXPECT_EQ(body.at("signs")[column], chart.m_vargaSign.Sign(b, column)) << b << " " << column;
        }
        // A Vimsottari listing has more than one period per lord, so more than nine periods shows
        // the dasa section was filled.
        EXPECT_GT(json.at("dasa").at("periods").size(), 9u);
    }
}

// A chart asked for none of the sections that read its analysis (ashtakavarga, shadbala, avasthas, yogas)
// leaves the analysis unmade: every section it writes is the one a chart asked for all of them writes.
TEST_F(CliChartTest, SectionsReadingNoAnalysisAreTheSameWhenTheAnalysisIsNotMade) {
    std::string others;
    for (const std::string& section : ChartSectionNames())
        if (!SectionsReadAnalysis({section})) others += (others.empty() ? "" : ",") + section;
    // These two guards keep the test meaningful: at least one section needs the analysis, and the
    // default set of sections does not.
    ASSERT_TRUE(SectionsReadAnalysis({"yogas"}));
    ASSERT_FALSE(SectionsReadAnalysis(DefaultChartSections()));
    for (const BirthCase& c : kBirths) {
        SCOPED_TRACE(c.name);
        const ProgramRun all = Run(With({"chart"}, c.birth, {"--format", "json", "--sections", "all", "--bodies", "all"}));
        const ProgramRun some = Run(With({"chart"}, c.birth, {"--format", "json", "--sections", others, "--bodies", "all"}));
        ASSERT_EQ(all.status, 0) << all.err;
        ASSERT_EQ(some.status, 0) << some.err;
        const Json whole = Json::parse(all.out), part = Json::parse(some.out);
        EXPECT_FALSE(part.contains("yogas"));
        // Each section written without the analysis must equal the same section from the run that
        // made it.
        for (const auto& [section, value] : part.items()) EXPECT_EQ(value, whole.at(section)) << section;
    }
}

TEST_F(CliChartTest, TypedCoordinatesCastTheChartOfTheSameBirthReadFromAChartFile) {
    // The file holds degrees and minutes as D.MM with the minutes' fraction after them: 18.96 E is
    // 18 57.6' (stored positive west), 69.65 N is 69 39'; the zone +1 is an hour east (stored west).
    const std::filesystem::path file = m_scratch.Write("typed.tvd", "6\r\n21\r\n1990\r\n12.0\r\n-1.0\r\n-18.576\r\n69.39\r\n");
    const ProgramRun typed = Run(With({"chart"}, kTypedBirth, {"--format", "json", "--bodies", "all"}));
    const ProgramRun read = Run({"chart", "--file", file.string(), "--format", "json", "--bodies", "all"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    ASSERT_EQ(read.status, 0) << read.err;
    const Json typedBodies = Json::parse(typed.out).at("bodies"), readBodies = Json::parse(read.out).at("bodies");
    ASSERT_EQ(typedBodies.size(), readBodies.size());
    for (std::size_t b = 0; b < typedBodies.size(); ++b)
        EXPECT_EQ(typedBodies[b].value("longitude", Json()), readBodies[b].value("longitude", Json())) << typedBodies[b].at("name");
}

TEST_F(CliChartTest, AnOptionSetOnTheCommandLineChangesWhatItRules) {
    const auto bodies = [&](std::vector<std::string> more) {
        // The option pair goes in front of the extra options, so every call writes the bodies
        // section as JSON.
        more.insert(more.begin(), {"--format", "json", "--sections", "bodies"});
        const ProgramRun run = Run(With({"chart"}, kCrowdedBirth, more));
        EXPECT_EQ(run.status, 0) << run.err;
        return Json::parse(run.out).at("bodies");
    };
    // mean uses the default settings; trueNodes overrides one setting with --set.
    const Json mean = bodies({}), trueNodes = bodies({"--set", "TrueNodes=1"});
    const auto longitudeOf = [](const Json& list, int body) {
        return std::ranges::find_if(list, [&](const Json& b) { return b.at("body") == body; })->at("longitude");
    };
    // Body 1 is the Sun, which TrueNodes must not move. Body 8 is Rahu, which it must move.
    EXPECT_EQ(longitudeOf(mean, 1), longitudeOf(trueNodes, 1)); // the Sun
    EXPECT_NE(longitudeOf(mean, 8), longitudeOf(trueNodes, 8)); // Rahu
}

// Placidus with each cusp the start of its house, as KP reads it, by --set HouseCuspsInMiddle=0, and with
// each cusp its house's middle, the default. The cusps of swetest -bj2437699.4792491086 -ut -p
// -house77.224445,28.635833333333334,P -sid1: 255.7946717, 291.4545263, 328.8874870, 1.9388669, ...,
// 111.4545263 (8th), 148.8874870 (9th); the Sun (291.35) stands just before the 2nd cusp.
TEST_F(CliChartTest, PlacidusCuspsAreTheHousesStartsOrTheirMiddles) {
    // These are the cusps of houses 1 to 12. Each of the last six is the cusp six houses earlier
    // plus 180.
    const double kCusps[] = {255.7946717, 291.4545263, 328.8874870, 1.9388669, 29.0173418, 52.5057834,
                             75.7946717,  111.4545263, 148.8874870, 181.9388669, 209.0173418, 232.5057834};
    const struct {
        const char* middle;
        int houses[10]; // Lagna .. Ketu
    } cases[] = {{"0", {1, 1, 1, 1, 2, 2, 2, 1, 8, 2}}, {"1", {1, 2, 2, 2, 2, 2, 2, 2, 8, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.middle);
        const Json json = JsonOf(With({"chart"}, kCrowdedBirth,
                                      {"--ayanamsa", "lahiri", "--houses", "placidus", "--set",
                                       std::string("HouseCuspsInMiddle=") + c.middle, "--sections", "bodies,houses",
                                       "--format", "json"}));
        for (int body = 0; body < 10; ++body) EXPECT_EQ(json.at("bodies").at(body).at("house"), c.houses[body]) << body;
        // With cusps as starts, the swetest cusps appear as each house's start; with cusps as
        // middles, they appear as its middle.
        const char* cusp = std::string(c.middle) == "0" ? "start" : "middle";
        for (int house = 0; house < 12; ++house)
            EXPECT_NEAR(json.at("houses").at(house).at(cusp).at("longitude").get<double>(), kCusps[house], 1e-6) << house;
    }
}

TEST_F(CliChartTest, SectionsOfPointsListTheirBodiesAtTheChartsOwnLongitudes) {
    struct Section {
        const char* name;
        std::vector<int> bodies;
    };
    const auto range = [](int first, int last) {
        std::vector<int> bodies;
        for (int body = first; body <= last; ++body) bodies.push_back(body);
        return bodies;
    };
    // The special lagnas are bodies 13 to 21 followed by body 47, and rows must come in exactly
    // this order.
    std::vector<int> lagnas = range(13, 21);
    lagnas.push_back(47); // the Varnada lagna
    const Section sections[] = {{"special_lagnas", lagnas}, {"upagrahas", range(22, 32)}, {"sphutas", range(33, 46)}};
    for (const BirthCase& c : kBirths) {
        SCOPED_TRACE(c.name);
        CTavroDoc document;
        Cast(document, c.birth);
        const ProgramRun run = Run(With({"chart"}, c.birth, {"--format", "json", "--sections", "special_lagnas,upagrahas,sphutas"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json json = Json::parse(run.out);
        for (const Section& section : sections) {
            SCOPED_TRACE(section.name);
            const Json& rows = json.at(section.name);
            ASSERT_EQ(rows.size(), section.bodies.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const int body = section.bodies[i];
                EXPECT_EQ(rows[i].at("body"), body);
                EXPECT_EQ(rows[i].at("name"), g_planetNames[body]);
                // Each row's longitude is the one held in m_bodies, compared bit for bit.
                EXPECT_TRUE(SameBits(rows[i].at("longitude"), document.m_natalChart.m_bodies[body].m_dLongitude)) << body;
            }
        }
    }
}

TEST_F(CliChartTest, ArudhaLagnaStandsAsFarFromTheLagnasLordAsTheLordFromTheLagna) {
    // Lords of Aries .. Pisces (Mars for Scorpio, Saturn for Aquarius: neither birth rises there).
    constexpr int kLords[] = {kMars, kVenus, kMercury, kMoon, kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kSaturn, kJupiter};
    const struct {
        const char* name;
        std::vector<std::string> birth;
        const char* al; // worked by hand: Sg rising, Jupiter in Cp; Vi rising, Mercury in Ta
    } cases[] = {{"crowded birth", kCrowdedBirth, "Aquarius"}, {"typed coordinates", kTypedBirth, "Capricorn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTavroDoc document;
        Cast(document, c.birth);
        const CChart& chart = document.m_natalChart;
        const int lagna = static_cast<int>(chart.m_bodies[kLagna].m_dLongitude / 30.0);
        const int lord = static_cast<int>(chart.m_bodies[kLords[lagna]].m_dLongitude / 30.0);
        // Counts as far from the lord as the lord is from the lagna, and the +24 keeps the value
        // non-negative. Crowded birth: Sagittarius 8, Jupiter in 9, so 2·9 − 8 + 24 = 34, and 34 %
        // 12 = 10, Aquarius. Typed birth: Virgo 5, Mercury in 1, so 21 % 12 = 9, Capricorn.
        int al = (2 * lord - lagna + 24) % 12;
        // When the count lands on the lagna or its 7th, adding 9 moves it to the 10th sign from
        // there.
        if (al == lagna || al == (lagna + 6) % 12) al = (al + 9) % 12; // the 10th from it instead
        const ProgramRun run = Run(With({"chart"}, c.birth, {"--format", "json", "--sections", "arudhas"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json arudhas = Json::parse(run.out).at("arudhas");
        // The first twelve entries are the arudhas of the houses, from AL to UL, and the graha
        // arudhas follow, ending with Saturn's Aquarius arudha.
        ASSERT_EQ(arudhas.size(), 12u + 19u); // AL .. UL, then the graha arudhas
        EXPECT_EQ(arudhas[0].at("name"), "AL");
        EXPECT_EQ(arudhas[0].at("sign").at("index"), al);
        EXPECT_EQ(arudhas[0].at("sign").at("name"), c.al);
        EXPECT_EQ(arudhas.back().at("name"), "Saturn's Aq Arudha");
    }
}

TEST_F(CliChartTest, AgeAvasthasGoBySixDegreesForwardInOddSignsAndBackwardInEven) {
    for (const BirthCase& c : kBirths) {
        SCOPED_TRACE(c.name);
        CTavroDoc document;
        Cast(document, c.birth);
        const ProgramRun run = Run(With({"chart"}, c.birth, {"--format", "json", "--sections", "avasthas"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json avasthas = Json::parse(run.out).at("avasthas");
        EXPECT_EQ(avasthas.at("varga"), "D-1");
        const Json& planets = avasthas.at("planets");
        ASSERT_EQ(planets.size(), 9u);
        // Only the Sun to Saturn are checked, and planets[p - 1] holds body p because the Sun is
        // body 1.
        for (int p = kSun; p <= kSaturn; ++p) {
            const double longitude = document.m_natalChart.m_bodies[p].m_dLongitude;
            // The age step is the six-degree slice of the sign, from 0 to 4.
            const int step = static_cast<int>(std::fmod(longitude, 30.0) / 6.0);
            const bool oddSign = static_cast<int>(longitude / 30.0) % 2 == 0; // Aries is the first
            // Worked example: 291.352 lies 21.352 into sign 9. That is step 3, and since index 9
            // is an even sign, the age is 4 − 3 = 1.
            const int age = oddSign ? step : 4 - step;
            EXPECT_EQ(planets[p - 1].at("age").at("index"), age) << p;
            // The name and meaning together, formatted as "name (meaning)", must equal the
            // catalogue's text.
            EXPECT_EQ(planets[p - 1].at("age").at("name").get<std::string>() + " (" +
                          planets[p - 1].at("age").at("meaning").get<std::string>() + ")",
                      g_ageAvasthaNames[age]);
        }
    }
}

TEST_F(CliChartTest, YogasAreThoseTheWindowsChartFinds) {
    for (const BirthCase& c : kBirths) {
        SCOPED_TRACE(c.name);
        CTavroDoc document;
        Cast(document, c.birth);
        const ProgramRun run = Run(With({"chart"}, c.birth, {"--format", "csv", "--sections", "yogas"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<CsvRecord> records = ReadCsvRecords(run.out, "output");
        ASSERT_FALSE(records.empty());
        const std::vector<std::string>& heading = records[0].fields;
        const auto column = [&](const std::string& name) {
            // A heading that is missing gives heading.size(), an index past every row. ASSERT_LT
            // catches this for a giver's name, and the check after the loop skips its column.
            return static_cast<std::size_t>(std::ranges::find(heading, name) - heading.begin());
        };
        const std::vector<CYogaRecord>& yogas = document.m_natalChart.m_yogaList.m_records;
        ASSERT_FALSE(yogas.empty());
        // The program writes one CSV row per yoga the in-process chart finds, in the same order.
        ASSERT_EQ(records.size(), yogas.size() + 1);
        for (std::size_t i = 0; i < yogas.size(); ++i) {
            const std::vector<std::string>& row = records[i + 1].fields;
            EXPECT_EQ(row[column("name")], yogas[i].m_strName);
            EXPECT_EQ(row[column("varga")], "D-1");
            // Each giver in columns of its own, its number and its name; none left over.
            for (int g = 0; g < yogas[i].m_nGiverCount; ++g) {
                // Each giver is stored as a body number, and its name is written through
                // FullBodyName.
                const int body = yogas[i].m_nGivers[static_cast<std::size_t>(g)];
                const std::string giver = "givers_" + std::to_string(g + 1);
                ASSERT_LT(column(giver + "_name"), row.size());
                EXPECT_EQ(row[column(giver + "_body")], std::to_string(body));
                EXPECT_EQ(row[column(giver + "_name")], FullBodyName(body));
            }
            // Giver columns are numbered from 1. If a column exists for the next giver after this
            // yoga's last one, it must be empty in this row.
            const std::string after = "givers_" + std::to_string(yogas[i].m_nGiverCount + 1) + "_body";
            if (column(after) < row.size()) {
                EXPECT_EQ(row[column(after)], "");
            }
        }
    }
}

} // namespace
