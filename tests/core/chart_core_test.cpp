/*
 * Checks the chart record against reference values from a table of swetest output, and pins down
 * how its options, limits and date arithmetic behave. Most tests set the process-wide position
 * options (topocentric, true nodes, house type, ayanamsa), build a chart with ChartAt, and then
 * call CalcPlanets or CalcBody and compare. The reference longitudes are mode-1 sidereal, so they
 * are turned by k = 180 - Spica before they are compared with the default star-anchored ayanamsa.
 * Other tests cover altitude and ephemeris range failures, Julian-day round trips, moments reused
 * under changed options, the traditional model, weekdays and pushkara navamsas.
 */
#include <cmath>
#include <map>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "core/ayanamsa.h"
#include "core/calc_options.h"
#include "core/chart_core.h"
#include "core/rise_set.h"
#include "core/surya_siddhanta.h"
#include "core_test_helpers.h"
#include "reference_table.h"

namespace {

// Each test starts from the program's default ayanamsa (id 17) and gets the options back afterwards.
class ChartCoreTest : public CalcOptionsTest {
protected:
    // Passing kAyanamsaTrueLahiri to the base makes every TEST_F here start with Spica held at
    // 180, which the turn k = 180 - Spica in the position tests relies on.
    ChartCoreTest() : CalcOptionsTest(kAyanamsaTrueLahiri) {}
};

// The cases of data/positions_swetest.txt.
struct PositionCase {
    // Moment and place of the case, with longitude east positive and altitude handed to ChartAt as
    // it stands.
    double jd = 0.0, longitudeEast = 0.0, latitude = 0.0, altitude = 0.0;
    // Read as true only when the table's column is exactly "1"; any other text gives false.
    bool topocentric = false, trueNode = false;
    // House code as the program numbers it, passed to g_nHouseTypeWanted; the Porphyry test relies
    // on case 3 carrying 3 here.
    int houseType = 1;
    double spica = 0.0;                  // mode-1 sidereal longitude of Spica
    std::map<int, double> bodies, cusps; // mode-1 sidereal longitudes (cusp 0 = ascendant)
    // Tropical longitude of the Sun, read from the fourth column of a "trop" row; used only when
    // the ayanamsa is tropical.
    double tropicalSun = 0.0;
    std::map<int, std::vector<double>> coordinates; // body -> lon, lat, dist, ra, dec
};

// Reads the same file once for each kind of row and merges the rows by case number, which is r[1]
// in every kind. std::map::operator[] creates a case the first time its number appears, so a row
// for a number that has no "case" row still yields a case with default fields. For example, a
// "pos" row whose fields give case 3, body 0 and 123.4 sets cases[3].bodies[0] = 123.4.
std::map<int, PositionCase> ReadPositionCases() {
    const std::string file = "positions_swetest.txt";
    std::map<int, PositionCase> cases;
    for (const auto& r : ReadReferenceTable(file, "case")) {
        PositionCase& c = cases[std::stoi(r[1])];
        c.jd = std::stod(r[2]);
        c.longitudeEast = std::stod(r[3]);
        c.latitude = std::stod(r[4]);
        c.altitude = std::stod(r[5]);
        c.topocentric = r[6] == "1";
        c.trueNode = r[7] == "1";
        c.houseType = std::stoi(r[8]);
    }
    for (const auto& r : ReadReferenceTable(file, "spica")) cases[std::stoi(r[1])].spica = std::stod(r[2]);
    for (const auto& r : ReadReferenceTable(file, "pos"))
        cases[std::stoi(r[1])].bodies[std::stoi(r[2])] = std::stod(r[3]);
    for (const auto& r : ReadReferenceTable(file, "cusp"))
        cases[std::stoi(r[1])].cusps[std::stoi(r[2])] = std::stod(r[3]);
    // A "trop" row's value sits in r[3], not r[2]; only the Sun is stored, so other bodies in such
    // rows are dropped.
    for (const auto& r : ReadReferenceTable(file, "trop"))
        cases[std::stoi(r[1])].tropicalSun = std::stod(r[3]);
    for (const auto& r : ReadReferenceTable(file, "coord")) {
        auto& values = cases[std::stoi(r[1])].coordinates[std::stoi(r[2])];
        // Appends exactly five values, r[3] to r[7], in the order lon, lat, dist, ra, dec that the
        // tests index as v[0] to v[4].
        for (int i = 3; i < 8; ++i) values.push_back(std::stod(r[i]));
    }
    return cases;
}

} // namespace

TEST_F(ChartCoreTest, PositionsAgreeWithSwetest) {
    const auto cases = ReadPositionCases();
    // Guards against a short or missing table, which would otherwise leave the loop with nothing
    // to check and let the test pass.
    ASSERT_GE(cases.size(), 23u);
    for (const auto& [n, c] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "case " << n << " JD " << c.jd << (c.topocentric ? " topocentric" : "")
                     << (c.trueNode ? " true node" : "") << " houses " << c.houseType);
        // These globals are process-wide, so each case sets all three itself rather than
        // inheriting the previous case's values.
        g_bTopocentricPositions = c.topocentric;
        g_bTrueNodes = c.trueNode;
        g_nHouseTypeWanted = c.houseType;
        CChartCore chart = ChartAt(c.jd, c.longitudeEast, c.latitude, c.altitude);
        const CalcStatus status = chart.CalcPlanets();
        ASSERT_TRUE(status.ok()) << status.error;
        // Spica is held at 180: the library's Lahiri positions turn by k = 180 - Spica.
        const double k = 180.0 - c.spica;
        for (const auto& [body, longitude] : c.bodies) {
            EXPECT_LT(Separation(chart.m_bodies[body].m_dLongitude, longitude + k), 0.001 * kArcsecond)
                << "body " << body;
        }
        // Ketu is checked as the point opposite the reference Rahu; c.bodies.at throws if a case
        // has no Rahu row.
        EXPECT_LT(Separation(chart.m_bodies[kKetu].m_dLongitude, c.bodies.at(kRahu) + k + 180.0),
                  0.001 * kArcsecond);
        // Cusp 0 in the table is the ascendant, so the lagna is compared with it.
        EXPECT_LT(Separation(chart.m_bodies[kLagna].m_dLongitude, c.cusps.at(0) + k), 0.001 * kArcsecond)
            << "lagna";
        for (int house = 1; house <= 12; ++house) {
            // m_dHouseCusps is indexed from 0 while the table numbers cusps 1 to 12, hence house -
            // 1.
            EXPECT_LT(Separation(chart.m_dHouseCusps[house - 1], c.cusps.at(house) + k), 0.001 * kArcsecond)
                << "cusp " << house;
        }
        EXPECT_NEAR(chart.GetJulianDay(), c.jd, 1e-8);
    }
}

// Code 11 maps to the library letter 'O'. With the traditional model off, its cusps must match the
// Porphyry reference of case 3, turned by the same k.
TEST_F(ChartCoreTest, HouseCodeElevenOutsideTheTraditionalModelIsPorphyry) {
    EXPECT_EQ(HouseSystemLetter(11), 'O');
    const PositionCase c = ReadPositionCases().at(3); // a Porphyry case
    ASSERT_EQ(c.houseType, 3);
    g_bTopocentricPositions = c.topocentric;
    g_bTrueNodes = c.trueNode;
    g_nHouseTypeWanted = 11;
    CChartCore chart = ChartAt(c.jd, c.longitudeEast, c.latitude, c.altitude);
    ASSERT_TRUE(chart.CalcPlanets().ok());
    for (int house = 1; house <= 12; ++house) {
        EXPECT_LT(Separation(chart.m_dHouseCusps[house - 1], c.cusps.at(house) + 180.0 - c.spica),
                  0.001 * kArcsecond);
    }
}

TEST_F(ChartCoreTest, TropicalIdGivesTheLibrarysTropicalSun) {
    ChooseAyanamsa(kAyanamsaTropical);
    for (const auto& [n, c] : ReadPositionCases()) {
        SCOPED_TRACE(n);
        g_bTopocentricPositions = c.topocentric;
        CChartCore chart = ChartAt(c.jd, c.longitudeEast, c.latitude, c.altitude);
        std::uint8_t retrograde = 0;
        // With the tropical id the ayanamsa is 0, so the full calculation must give the library's
        // tropical Sun directly, and the chart's m_dAyanamsa stays exactly 0.
        const CalcValue sun = chart.CalcBody(kSun, c.jd, retrograde, true);
        ASSERT_TRUE(sun.ok());
        EXPECT_LT(Separation(sun.value, c.tropicalSun), 0.001 * kArcsecond);
        EXPECT_EQ(chart.m_dAyanamsa, 0.0);
    }
}

TEST_F(ChartCoreTest, CoordinatesAgreeWithSwetest) {
    for (const auto& [n, c] : ReadPositionCases()) {
        // Only cases with "coord" rows carry coordinates; the others are skipped.
        if (c.coordinates.empty()) continue;
        g_bTopocentricPositions = c.topocentric;
        g_bTrueNodes = c.trueNode;
        CChartCore chart = ChartAt(c.jd, c.longitudeEast, c.latitude, c.altitude);
        for (const auto& [body, v] : c.coordinates) {
            SCOPED_TRACE(testing::Message() << "case " << n << " body " << body);
            CBodyCoordinates coordinates;
            const CalcStatus status = chart.CalcBodyTopo(body, c.jd, coordinates);
            ASSERT_TRUE(status.ok()) << status.error;
            EXPECT_LT(Separation(coordinates.m_longitude.m_dValue, v[0]), 0.001 * kArcsecond);
            EXPECT_NEAR(coordinates.m_latitude.m_dValue, v[1], 0.001 * kArcsecond);
            EXPECT_NEAR(coordinates.m_dDistance, v[2], 1e-9);
            EXPECT_LT(Separation(coordinates.m_rightAscension.m_dValue, v[3]), 0.001 * kArcsecond);
            EXPECT_NEAR(coordinates.m_declination.m_dValue, v[4], 0.001 * kArcsecond);
            // CalcDeclination must give the same declination that CalcBodyTopo puts in
            // m_declination, both checked against v[4].
            const CalcValue declination = chart.CalcDeclination(body, c.jd);
            ASSERT_TRUE(declination.ok()) << declination.status.error;
            EXPECT_NEAR(declination.value, v[4], 0.001 * kArcsecond);
        }
    }
}

TEST_F(ChartCoreTest, AyanamsaOfTheChartHoldsTheStarCorrection) {
    // Spica's sidereal longitude is 180 exactly: tropical Spica less the chart's ayanamsa.
    const double jd = 2451545.0;
    CChartCore chart = ChartAt(jd, 75.7683, 23.18);
    ASSERT_TRUE(chart.CalcPlanets().ok());
    const SwetestAyanamsas ref;
    const double spicaMode1 = ref.Star("Spica", "1", "2451545.0");
    const double lahiri = ref.Aya(1, "2451545.0");
    EXPECT_NEAR(spicaMode1 + lahiri - chart.m_dAyanamsa, 180.0, 0.001 * kArcsecond);

    // The nakshatra shift of tropical charts is 180 - tropical Spica, about -24 degrees in 2000.
    g_bSiderealNaksharasInTropical = true;
    // The chart's id is still sidereal here, so turning the option on must not produce a shift.
    EXPECT_EQ(chart.GetAyanamsa().value, 0.0);
    ChooseAyanamsa(kAyanamsaTropical);
    const CalcValue shift = chart.GetAyanamsa();
    ASSERT_TRUE(shift.ok());
    EXPECT_NEAR(shift.value, 180.0 - (spicaMode1 + lahiri), 0.001 * kArcsecond);
    g_bSiderealNaksharasInTropical = false;
    // With the option off again, even the tropical id gives no shift.
    EXPECT_EQ(chart.GetAyanamsa().value, 0.0);
}

TEST_F(ChartCoreTest, RefractionLiftsABodyAtTheHorizonOnly) {
    // The test sets apparent positions for the refraction runs and sets g_bTruePositions back to
    // true at its end.
    g_bTruePositions = false;
    // Sunrise (centre of the disc on the true horizon) in London and the Sun's culmination in Quito.
    struct Case {
        double longitudeEast, latitude;
        std::int32_t event;
        double minShift, maxShift; // degrees of longitude
    };
    const Case kCases[] = {
        {-0.1276, 51.5072, SE_CALC_RISE | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION, 0.1,
         1.0},                                        // 34' up a slanted vertical
        {-78.47, -0.18, SE_CALC_MTRANSIT, 0.0, 0.01}, // under a minute
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.latitude);
        double place[3] = {c.longitudeEast, c.latitude, 0.0};
        double event = 0.0;
        char error[AS_MAXCH] = "";
        // swe_rise_trans returns a negative value on failure, so a failure to find the event stops
        // the case here.
        ASSERT_GE(swe_rise_trans(2451716.5, SE_SUN, nullptr, SEFLG_SWIEPH, c.event, place, 1013.25, 20.0,
                                 &event, error),
                  0);
        CChartCore chart = ChartAt(event, c.longitudeEast, c.latitude);
        std::uint8_t retrograde = 0;
        // Taken with refraction off first, then again with it on, at the same moment and place, so
        // the shift is refraction alone.
        const double unrefracted = chart.CalcBody(kSun, event, retrograde, false).value;
        g_bApparentRefraction = true;
        const double refracted = chart.CalcBody(kSun, event, retrograde, false).value;
        g_bApparentRefraction = false;
        // At the London sunrise a lift of about 34' along a slanted vertical must move the
        // longitude by 0.1 to 1 degree; at Quito's culmination the Sun is near the zenith and the
        // shift must stay under 0.01 degree.
        const double shift = Separation(refracted, unrefracted);
        EXPECT_GE(shift, c.minShift);
        EXPECT_LE(shift, c.maxShift);
    }
    g_bTruePositions = true;
}

TEST_F(ChartCoreTest, MomentOutsideTheEphemerisIsReported) {
    struct Case {
        const char* what;
        double jd;
        int ayanamsa;
    };
    // The first two cases differ only in the ayanamsa, so the failure must be reported both with a
    // star anchor and with the library's plain Lahiri mode.
    const Case kCases[] = {
        {"year 20000", 2451545.0 + 18000 * 365.25, kAyanamsaTrueLahiri},
        {"year 20000, plain Lahiri", 2451545.0 + 18000 * 365.25, kAyanamsaTraditionalLahiri},
        {"year -9000", 2451545.0 - 11000 * 365.25, kAyanamsaTraditionalLahiri},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ChooseAyanamsa(c.ayanamsa);
        CChartCore chart = ChartAt(c.jd, 0.0, 51.5);
        const CalcStatus status = chart.CalcPlanets();
        EXPECT_FALSE(status.ok());
        EXPECT_NE(status.error.find("not found"), std::string::npos) << status.error; // the library's words
        std::uint8_t retrograde = 0;
        // A single body asked for directly must fail at that moment as well, not only CalcPlanets.
        EXPECT_FALSE(chart.CalcBody(kMoon, c.jd, retrograde, false).ok());
    }
}

// Seen from an absurd height the library answers "not a number" without an error: the chart refuses
// the altitude itself, and a position asked for directly fails naming the place it was asked for.
TEST_F(ChartCoreTest, AnAltitudeOutOfRangeIsRefusedAndNamed) {
    // Topocentric positions are switched on so that the chart actually uses the altitude.
    g_bTopocentricPositions = true;
    for (const double altitude : {1e300, -1e300, kMaxAltitude + 1, kMinAltitude - 1}) {
        SCOPED_TRACE(altitude);
        CChartCore chart = ChartAt(2451545.0, 77.2, 28.6, altitude);
        const CalcStatus status = chart.CalcPlanets();
        EXPECT_FALSE(status.ok());
        EXPECT_NE(status.error.find("altitude"), std::string::npos) << status.error;
    }
    // The limits themselves must be accepted, so the range is inclusive at both ends.
    for (const double altitude : {kMinAltitude, 0.0, kMaxAltitude}) {
        CChartCore chart = ChartAt(2451545.0, 77.2, 28.6, altitude);
        EXPECT_TRUE(chart.CalcPlanets().ok()) << altitude;
    }

    CChartCore chart = ChartAt(2451545.0, 77.2, 28.6, 1e300);
    std::uint8_t retrograde = 0;
    const CalcValue sun = chart.CalcBody(kSun, 2451545.0, retrograde, true);
    EXPECT_FALSE(sun.ok());
    // The error text includes the altitude as written by the program, "1e+300 m" for 1e300 metres.
    EXPECT_NE(sun.status.error.find("altitude 1e+300 m"), std::string::npos) << sun.status.error;
    CBodyCoordinates coordinates;
    EXPECT_FALSE(chart.CalcBodyTopo(kMoon, 2451545.0, coordinates).ok());
    EXPECT_FALSE(chart.CalcDeclination(kMoon, 2451545.0).ok());
}

// The program's altitudes lie within those the library's rise, set and transit search takes (-500 to
// 25000 m, its own limits, pinned here on both sides), so that no chart the program takes fails there.
// The library checks the place on its exact road only: transits, and rise and set beyond 60 degrees of
// latitude (65 for the Sun); nearer the equator its quick road takes any altitude.
TEST_F(ChartCoreTest, TheAltitudeRangeLiesWithinTheLibrarysRiseAndSetLimits) {
    // An upper transit at latitude 28.6 goes through the library's exact road, so its own altitude
    // check applies.
    const auto libraryTakes = [](double altitude) {
        double place[3] = {77.2, 28.6, altitude};
        double event = 0.0;
        char error[AS_MAXCH] = "";
        return swe_rise_trans(2451545.0, SE_SUN, nullptr, SEFLG_SWIEPH, SE_CALC_MTRANSIT, place, 1013.25, 20.0,
                              &event, error) >= 0;
    };
    // Each bound is probed half a metre inside and outside: -500 and 25000 pass, -500.5 and
    // 25000.5 fail.
    EXPECT_TRUE(libraryTakes(-500.0));
    EXPECT_FALSE(libraryTakes(-500.5));
    EXPECT_TRUE(libraryTakes(25000.0));
    EXPECT_FALSE(libraryTakes(25000.5));

    struct Case {
        double latitude;
        HorizonEvent event;
    };
    const double equinox = 2451624.5; // 20 March 2000, 0 h UT
    // An upper transit at 28.6 and a rise at 68, beyond 65 for the Sun, are both on the exact road
    // where the library checks the altitude.
    for (const Case c : {Case{28.6, HorizonEvent::kUpperTransit}, Case{68.0, HorizonEvent::kRise}}) {
        for (const double altitude : {kMinAltitude, kMaxAltitude}) {
            SCOPED_TRACE(testing::Message() << "latitude " << c.latitude << ", altitude " << altitude);
            const CChartCore place = ChartAt(equinox, 77.2, c.latitude, altitude);
            const HorizonEventResult found = NextHorizonEvent(place, equinox, kSun, c.event);
            EXPECT_TRUE(found.status.ok()) << found.status.error;
            EXPECT_TRUE(found.found);
        }
        // One metre below the program's lowest altitude the search must fail; if it succeeds, the
        // message reads it as the library's limit having moved.
        const CChartCore below = ChartAt(equinox, 77.2, c.latitude, kMinAltitude - 1);
        EXPECT_FALSE(NextHorizonEvent(below, equinox, kSun, c.event).status.ok()) << "the library's limit moved";
    }
}

TEST_F(ChartCoreTest, JulianDayRoundTripKeepsTheZone) {
    CChartCore chart;
    chart.m_dateTime.m_nYear = 2000;
    chart.m_dateTime.m_nMonth = 1;
    chart.m_dateTime.m_nDay = 1;
    chart.m_dateTime.m_time.m_dHours = 10.0;
    chart.m_dateTime.m_time.SplitHours();
    chart.m_dateTime.m_zone.m_dHours = -5.5;
    chart.m_dateTime.m_zone.SplitHours();
    chart.m_longitude.m_dValue = -75.7683;
    chart.m_latitude.m_dValue = 23.18;
    const double jd = chart.GetJulianDay();
    // UT here is local time plus the zone field: 10:00 + (-5.5 h) = 04:30, and 2451544.5 + 4.5/24
    // = 2451544.6875.
    EXPECT_DOUBLE_EQ(jd, 2451544.6875); // 04:30 UT

    CChartCore target;
    ASSERT_TRUE(chart.SetFromJulianDay(jd, target).ok());
    EXPECT_EQ(target.m_dateTime.m_nYear, 2000);
    EXPECT_EQ(target.m_dateTime.m_nMonth, 1);
    EXPECT_EQ(target.m_dateTime.m_nDay, 1);
    EXPECT_EQ(target.m_dateTime.m_time.FormatHms(), "10:00:00");
    EXPECT_EQ(target.m_dateTime.m_zone.m_dHours, -5.5);
    // The degree field holds 75 for the longitude -75.7683, so the sign is not kept in m_nDegrees.
    EXPECT_EQ(target.m_longitude.m_nDegrees, 75);
    EXPECT_NE(target.m_bodies[kSun].m_dLongitude, 0.0); // positions calculated

    CChartCore shifted;
    // The result is 1.5 days on (2.0 × 0.75), so 1 January 10:00 becomes 2 January 22:00.
    chart.ShiftByPeriod(2.0, shifted, 0.75);
    EXPECT_EQ(shifted.m_dateTime.m_nDay, 2);
    EXPECT_EQ(shifted.m_dateTime.m_time.FormatHms(), "22:00:00");
    // 30 hours back from 1 January 10:00 crosses the year to 31 December 1999 04:00; the zone is
    // kept.
    chart.ShiftByDays(-1.25);
    EXPECT_EQ(chart.m_dateTime.m_nYear, 1999);
    EXPECT_EQ(chart.m_dateTime.m_nDay, 31);
    EXPECT_EQ(chart.m_dateTime.m_time.FormatHms(), "4:00:00");
    EXPECT_EQ(chart.m_dateTime.m_zone.m_dHours, -5.5);
}

TEST_F(ChartCoreTest, CopyDataAndCalcTakesTheMomentAndPlaceButNotTheGender) {
    CChartCore source = ChartAt(2451545.25, 10.0, 50.0, 300.0);
    source.m_nGender = 1;
    CChartCore copy;
    // The copy takes the moment and the altitude from the source but leaves the gender at 0.
    ASSERT_TRUE(copy.CopyDataAndCalc(source).ok());
    EXPECT_EQ(copy.GetJulianDay(), source.GetJulianDay());
    EXPECT_EQ(copy.m_dAltitude, 300.0);
    EXPECT_EQ(copy.m_nGender, 0);
    CChartCore into;
    // CalcInto must fill the target with exactly the longitudes that the source's own CalcPlanets
    // gives.
    ASSERT_TRUE(source.CalcInto(into).ok());
    ASSERT_TRUE(source.CalcPlanets().ok());
    for (int body = 0; body < kEphemerisBodyCount; ++body) {
        EXPECT_EQ(into.m_bodies[body].m_dLongitude, source.m_bodies[body].m_dLongitude) << body;
    }
}

// A moment calculated once is taken back when a record is cast for it again, but only under the options
// and at the place it was calculated for: after each change the 13 bodies and the cusps must be those
// that each body's own calculation gives.
TEST_F(ChartCoreTest, RememberedMomentsFollowEveryPositionOption) {
    const CScopedOptions saved;
    const double jd = 2451545.0 + 123.456;
    struct Change {
        const char* what;
        void (*apply)(CChartCore& chart);
    };
    const Change kChanges[] = {
        {"true nodes", [](CChartCore&) { g_bTrueNodes = true; }},
        {"no nutation", [](CChartCore&) { g_bNoNutation = true; }},
        {"apparent positions", [](CChartCore&) { g_bTruePositions = false; }},
        {"refraction", [](CChartCore&) { g_bApparentRefraction = true; }},
        {"air pressure", [](CChartCore& chart) { chart.m_dPressure = 900.0; }},
        {"topocentric", [](CChartCore&) { g_bTopocentricPositions = true; }},
        {"altitude", [](CChartCore& chart) { chart.m_dAltitude = 2000.0; }},
        {"Placidus houses", [](CChartCore&) { g_nHouseTypeWanted = 4; }},
        {"ayanamsa correction", [](CChartCore&) { ChooseAyanamsa(kAyanamsaTrueLahiri, 0.5); }},
        {"plane of the ayanamsa", [](CChartCore&) { ChooseAyanamsa(1); }},
        {"custom star",
         [](CChartCore&) {
             g_strCustomStarCode = ",deCnc";
             ChooseAyanamsa(kAyanamsaCustomStar);
         }},
        {"custom star longitude", [](CChartCore&) { g_dCustomStarLongitude = 106.0; }},
        {"traditional model", [](CChartCore&) { g_nSiddhanta = 1; }},
    };
    CChartCore chart = ChartAt(jd, 77.2, 28.6, 200.0);
    // The changes are never undone, so each step checks the chart under all the changes made so
    // far, not just the latest.
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        // Calculating before the change stores the moment; if the change went unnoticed, the next
        // CalcPlanets would hand back the stale result.
        ASSERT_TRUE(chart.CalcPlanets().ok()); // remembered under the options before the change
        change.apply(chart);
        ASSERT_TRUE(chart.CalcPlanets().ok());
        // The copy works out each body by its own call, giving the reference that the reused
        // moment must match exactly, longitude and retrograde flag alike.
        CChartCore own = chart;
        for (int body = 0; body < kEphemerisBodyCount; ++body) {
            std::uint8_t retrograde = 0;
            const CalcValue longitude = own.CalcBody(body, jd, retrograde, true);
            ASSERT_TRUE(longitude.ok());
            EXPECT_DOUBLE_EQ(chart.m_bodies[body].m_dLongitude, longitude.value) << body;
            EXPECT_EQ(chart.m_bodies[body].m_bRetrograde, retrograde) << body;
        }
        for (int house = 0; house < 12; ++house)
            EXPECT_DOUBLE_EQ(chart.m_dHouseCusps[house], own.m_dHouseCusps[house]) << house;
    }
}

TEST_F(ChartCoreTest, KetuIsOppositeRahuOnlyWithTheFullFlag) {
    for (bool trueNode : {false, true}) {
        g_bTrueNodes = trueNode;
        CChartCore chart = ChartAt(2460000.3, 0.0, 51.5);
        const double jd = chart.GetJulianDay();
        // The flags start at 7 so the test can see whether a call wrote them.
        std::uint8_t rahuRetro = 7, ketuRetro = 7;
        const double rahu = chart.CalcBody(kRahu, jd, rahuRetro, true).value;
        const double ketu = chart.CalcBody(kKetu, jd, ketuRetro, true).value;
        EXPECT_DOUBLE_EQ(ketu, Reduce360(rahu + 180.0));
        EXPECT_EQ(rahuRetro, 0);
        EXPECT_EQ(ketuRetro, 0);
        std::uint8_t untouched = 7;
        // Without the full flag, asking for Ketu gives Rahu's longitude and leaves the retrograde
        // flag as it was.
        EXPECT_DOUBLE_EQ(chart.CalcBody(kKetu, jd, untouched, false).value, rahu);
        EXPECT_EQ(untouched, 7);
    }
}

TEST_F(ChartCoreTest, SuryaSiddhantaAyanamsaFollowsTheTrepidationWave) {
    // At the Kali epoch and a quarter period later, on Ujjain's meridian (the day count is the plain count
    // moved by the equation of time, minutes at most).
    ChooseAyanamsa(kAyanamsaSuryaSiddhanta, 0.5);
    const double quarter = 7200 * 365.258756481482 / 4;
    struct Case {
        double dayCount, expected;
    };
    // The ayanamsa is the wave plus the 0.5 correction: 0 + 0.5 at the epoch, -27 + 0.5 = -26.5 a
    // quarter period later, and -13.5 + 0.5 = -13 at three eighths of a period.
    for (const Case& c : {Case{0.0, 0.5}, Case{quarter, -26.5}, Case{3 * quarter / 2, 0.5 - 13.5}}) {
        SCOPED_TRACE(c.dayCount);
        // The day count is taken on Ujjain's meridian, so the Julian day is moved west by Ujjain's
        // longitude over 360 degrees.
        const double jd = 588465.5 + c.dayCount - kUjjainLongitudeEast / 360.0;
        CChartCore chart = ChartAt(jd, kUjjainLongitudeEast, 23.18);
        ASSERT_TRUE(chart.CalcPlanets().ok());
        EXPECT_NEAR(chart.m_dAyanamsa, c.expected, 1e-5);
        // m_dTraditionalAyanamsa holds the wave alone, without the 0.5 correction.
        EXPECT_NEAR(chart.m_dTraditionalAyanamsa, c.expected - 0.5, 1e-5);
        // Positions are the library's tropical ones less the chart's ayanamsa.
        ChooseAyanamsa(kAyanamsaTropical);
        CChartCore tropical = ChartAt(jd, kUjjainLongitudeEast, 23.18);
        ASSERT_TRUE(tropical.CalcPlanets().ok());
        // The Surya Siddhanta id and its correction are chosen again so that the next day count is
        // checked under them.
        ChooseAyanamsa(kAyanamsaSuryaSiddhanta, 0.5);
        for (int body : {kLagna, kSun, kMoon, kPluto}) {
            EXPECT_LT(Separation(chart.m_bodies[body].m_dLongitude,
                                 tropical.m_bodies[body].m_dLongitude - chart.m_dAyanamsa),
                      1e-9)
                << body;
        }
    }
}

TEST_F(ChartCoreTest, TraditionalModelCastsAWholeChart) {
    g_nSiddhanta = 1;
    ChooseAyanamsa(kAyanamsaSuryaSiddhanta);
    g_nHouseTypeWanted = 11;
    CChartCore chart = ChartAt(2451545.25, 75.7683, 23.18);
    ASSERT_TRUE(chart.CalcPlanets().ok());
    // The traditional model gives its own sidereal time for this moment, checked here as an exact
    // value.
    EXPECT_EQ(chart.m_dSiderealTime, 6.5);
    EXPECT_DOUBLE_EQ(chart.m_bodies[kRahu].m_dLongitude,
                     Reduce360(chart.m_bodies[kKetu].m_dLongitude + 180.0));
    EXPECT_EQ(chart.m_bodies[kRahu].m_bRetrograde, 0);
    EXPECT_EQ(chart.m_bodies[kKetu].m_bRetrograde, 0);
    // The traditional model gives the Moon no speed.
    EXPECT_EQ(chart.m_dBodySpeed[kMoon], 0.0);
    // Sripathi cusps: opposite houses 180 apart, the lagna on the first cusp.
    EXPECT_DOUBLE_EQ(chart.m_dHouseCusps[0], chart.m_bodies[kLagna].m_dLongitude);
    for (int house = 0; house < 6; ++house) {
        EXPECT_NEAR(Separation(chart.m_dHouseCusps[house + 6], chart.m_dHouseCusps[house]), 180.0, 1e-9)
            << house;
    }
    // The model stays within a few degrees of the ephemeris: compare with the ephemeris under the same
    // (traditional) ayanamsa.
    g_nSiddhanta = 0;
    CChartCore ephemeris = ChartAt(2451545.25, 75.7683, 23.18);
    ASSERT_TRUE(ephemeris.CalcPlanets().ok());
    // Allowed difference in degrees for each body; the last three entries allow only rounding, so
    // those bodies must match the ephemeris chart exactly.
    const double kAllowed[kEphemerisBodyCount] = {3, 3, 5, 3, 3, 2, 2, 5, 3, 3, 1e-9, 1e-9, 1e-9};
    for (int body = 0; body < kEphemerisBodyCount; ++body) {
        EXPECT_LT(Separation(chart.m_bodies[body].m_dLongitude, ephemeris.m_bodies[body].m_dLongitude),
                  kAllowed[body])
            << body;
    }
}

TEST(ChartCoreRecord, WeekdayOfTheLocalDate) {
    struct Case {
        int year, month, day;
        double time;
        int weekday;
    };
    // Weekdays count from Sunday as 0: 1 January 2000 was a Saturday (6) and 15 October 1582, the
    // first Gregorian day, a Friday (5).
    const Case kCases[] = {
        {2000, 1, 1, 0.0, 6}, {2000, 1, 1, 23.9, 6},  {1582, 10, 15, 12.0, 5},
        {1900, 1, 1, 6.0, 1}, {2024, 2, 29, 18.0, 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        CChartCore chart;
        chart.m_dateTime.m_nYear = c.year;
        chart.m_dateTime.m_nMonth = c.month;
        chart.m_dateTime.m_nDay = c.day;
        chart.m_dateTime.m_time.m_dHours = c.time;
        chart.m_dateTime.m_zone.m_dHours = -12.0; // the zone does not move the local date
        EXPECT_EQ(chart.GetWeekday(), c.weekday);
    }
}

TEST(ChartCoreRecord, PushkaraNavamsa) {
    struct Case {
        double longitude;
        bool pushkara;
    };
    // Every longitude lies inside a navamsa of 3 deg 20', never on a boundary, so rounding cannot
    // move a case into the next navamsa.
    const Case kCases[] = {
        {198.0, true},  // Libra, air: navamsa 59 = Pisces
        {186.0, false}, // navamsa 55 = Leo
        {20.5, true},   // Aries, fire: Libra navamsa
        {27.0, true},   // Sagittarius navamsa
        {30.5, false},  // Taurus starts at Capricorn
        {38.0, true},   // Taurus, earth: navamsa 11 = Pisces
        {98.0, true},   // Cancer, water: navamsa 29 = Leo
    };
    for (const auto& c : kCases) EXPECT_EQ(IsInPushkaraNavamsa(c.longitude), c.pushkara) << c.longitude;
}
