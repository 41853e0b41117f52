#include <cmath>
#include <filesystem>

#include <swephexp.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/ayanamsa.h"
#include "core/calc_options.h"
#include "core/ephemeris_calls.h"
#include "core/ephemeris_flags.h"
#include "core/ephemeris_setup.h"
#include "core_test_helpers.h"
#include "reference_table.h"

namespace {

// Keeps the process-wide ayanamsa choice and star options as they were before each test.
class AyanamsaTest : public testing::Test {
protected:
    // The ayanamsa of a moment with its star anchoring, as a geocentric chart computes it.
    static CalcValue MomentAyanamsa(double jdUt) {
        CalcValue ayanamsa = GetAyanamsaValue(jdUt, g_ayanamsaSettings);
        const auto anchor = StarAnchorOf(g_ayanamsaSettings.m_nAyanamsaId);
        if (!ayanamsa.ok() || !anchor) return ayanamsa;
        const std::int32_t flags =
            SetTopocentric(0, 0, 0) | (g_ayanamsaSettings.m_bOwnValue ? 0 : kFlagSidereal);
        const CalcValue k = CalcStarCorrection(*anchor, jdUt, flags);
        if (!k.ok()) return k;
        return {ayanamsa.value - k.value, {}};
    }

private:
    CScopedOptions m_options;
};

} // namespace

TEST_F(AyanamsaTest, EveryIdAgreesWithSwetest) {
    const SwetestAyanamsas ref;
    ASSERT_EQ(ref.moments.size(), 3u);
    for (const std::string& jd : ref.moments) {
        for (int id = 0; id < kAyanamsaCount; ++id) {
            if (id == kAyanamsaSuryaSiddhanta) continue; // the traditional ayanamsa has tests of its own
            SCOPED_TRACE(testing::Message() << "id " << id << " JD " << jd);
            ChooseAyanamsa(id);
            const AyanamsaTableRow& row = g_ayanamsaTable[id];
            double expected;
            if (id == kAyanamsaTropical) {
                expected = 0.0;
            } else if (id == kAyanamsaChandraHari) { // own value: tropical star
                expected = 0.0 - (240.0 - ref.Star("Shaula", "trop", jd));
            } else if (row.star != nullptr) {
                const std::string mode = std::to_string(row.siderealMode);
                expected = ref.Aya(row.siderealMode, jd) - (row.starLongitude - ref.Star(row.star, mode, jd));
            } else if (id == kAyanamsaCustomStar) { // ",alVir" held at 180: the same as id 17
                expected = ref.Aya(1, jd) - (180.0 - ref.Star("Spica", "1", jd));
            } else {
                expected = ref.Aya(row.siderealMode, jd) - (id == kAyanamsaDevaDatta ? kDevaDattaShift : 0.0);
            }
            const CalcValue ayanamsa = MomentAyanamsa(std::stod(jd));
            ASSERT_TRUE(ayanamsa.ok()) << ayanamsa.status.error;
            EXPECT_NEAR(ayanamsa.value, expected, 0.001 * kArcsecond);
        }
    }
}

TEST_F(AyanamsaTest, SpicaIsHeldAtTheMiddleOfChitra) {
    ChooseAyanamsa(kAyanamsaTrueLahiri);
    const SwetestAyanamsas ref;
    for (const std::string& jd : ref.moments) {
        SCOPED_TRACE(jd);
        const CalcValue ayanamsa = MomentAyanamsa(std::stod(jd));
        ASSERT_TRUE(ayanamsa.ok());
        // Spica's sidereal longitude = its tropical longitude - the ayanamsa; tropical = mode-1 sidereal +
        // the mode-1 ayanamsa.
        const double tropicalSpica = ref.Star("Spica", "1", jd) + ref.Aya(1, jd);
        EXPECT_NEAR(tropicalSpica - ayanamsa.value, 180.0, 0.001 * kArcsecond);
    }
}

TEST_F(AyanamsaTest, CorrectionIsAddedToTheAyanamsa) {
    ChooseAyanamsa(kAyanamsaTraditionalLahiri, 1.5);
    const double jd = 2451545.0;
    const double lahiri = SwetestAyanamsas().Aya(1, "2451545.0");
    EXPECT_NEAR(GetAyanamsaValue(jd, g_ayanamsaSettings).value, lahiri + 1.5, 1e-9);
    ChooseAyanamsa(kAyanamsaTropical, -0.25);
    EXPECT_DOUBLE_EQ(GetAyanamsaValue(jd, g_ayanamsaSettings).value, -0.25);
}

TEST_F(AyanamsaTest, DevaDattaShiftIsStoredOnceAndHandedBackToTheUser) {
    ChooseAyanamsa(kAyanamsaDevaDatta);
    EXPECT_DOUBLE_EQ(g_ayanamsaSettings.m_correction.m_dValue, -kDevaDattaShift);
    EXPECT_EQ(g_ayanamsaSettings.m_correction.m_bPositive, 0);
    EXPECT_EQ(g_ayanamsaSettings.m_correction.m_nMinutes, 22);
    EXPECT_EQ(g_ayanamsaSettings.m_correction.m_dSeconds, 37.0);

    CDmsAngle asEntered;
    CopyAyanamsaPrefs(g_ayanamsaSettings, asEntered);
    EXPECT_NEAR(asEntered.m_dValue, 0.0, 1e-15);

    CAyanamsaSettings saved;
    GetAyanamsaSettings(saved);
    ResetAyanamsaSettings();
    EXPECT_EQ(g_ayanamsaSettings.m_nAyanamsaId, kAyanamsaTropical);
    EXPECT_EQ(g_ayanamsaSettings.m_correction.m_dValue, 0.0);
    SetAyanamsaSettings(saved);
    EXPECT_DOUBLE_EQ(g_ayanamsaSettings.m_correction.m_dValue, -kDevaDattaShift); // not lowered twice
    EXPECT_EQ(g_ayanamsaSettings.m_nSiderealMode, 1);
}

// The dialogs, the preference file and the start-up each apply the settings; however often that
// happens, the ayanamsa stays the one chosen (Deva-datta: Lahiri and the correction, less 22' 37'').
TEST_F(AyanamsaTest, ApplyingTheSameSettingsAgainChangesNoAyanamsa) {
    const SwetestAyanamsas ref;
    const std::string& jd = ref.moments.front();
    for (int id = 0; id < kAyanamsaCount; ++id) {
        SCOPED_TRACE(id);
        ChooseAyanamsa(id, 0.5);
        const CalcValue once = MomentAyanamsa(std::stod(jd));
        ApplyAyanamsaSettings(g_ayanamsaSettings);
        ApplyAyanamsaSettings(g_ayanamsaSettings);
        const CalcValue thrice = MomentAyanamsa(std::stod(jd));
        EXPECT_EQ(thrice.ok(), once.ok());
        EXPECT_EQ(thrice.value, once.value);
        if (id == kAyanamsaDevaDatta) {
            EXPECT_NEAR(thrice.value, ref.Aya(1, jd) + 0.5 - kDevaDattaShift, 1e-9);
        }
    }
}

TEST_F(AyanamsaTest, TableGivesFlagsAndModes) {
    struct Case {
        int id, ownValue, mode;
    };
    const Case kCases[] = {{0, 0, 1}, {1, 0, 512}, {8, 1, 1}, {13, 0, 17}, {16, 1, 30}, {17, 0, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        ChooseAyanamsa(c.id);
        EXPECT_EQ(g_ayanamsaSettings.m_bOwnValue, c.ownValue);
        EXPECT_EQ(g_ayanamsaSettings.m_nSiderealMode, c.mode);
    }
    ChooseAyanamsa(2);                       // Raman, mode 3
    ChooseAyanamsa(kAyanamsaSuryaSiddhanta); // own value; the mode is left as it was
    EXPECT_EQ(g_ayanamsaSettings.m_bOwnValue, 1);
    EXPECT_EQ(g_ayanamsaSettings.m_nSiderealMode, 3);
    ChooseAyanamsa(22); // no such id: nothing changes
    EXPECT_EQ(g_ayanamsaSettings.m_bOwnValue, 1);
    EXPECT_EQ(g_ayanamsaSettings.m_nSiderealMode, 3);
    for (int id = 0; id < kAyanamsaCount; ++id) EXPECT_EQ(g_ayanamsaTable[id].id, id);
}

TEST_F(AyanamsaTest, CustomStarFollowsTheFixedPlaneOption) {
    g_bFixedPlaneInCustomStarAyanamsa = true;
    ChooseAyanamsa(kAyanamsaCustomStar);
    EXPECT_EQ(g_ayanamsaSettings.m_nSiderealMode, 512);
    g_bFixedPlaneInCustomStarAyanamsa = false;
    ApplyAyanamsaSettings(g_ayanamsaSettings);
    EXPECT_EQ(g_ayanamsaSettings.m_nSiderealMode, 1);

    g_strCustomStarCode = ",deCnc";
    g_dCustomStarLongitude = 106.0;
    const double jd = 2451545.0;
    const SwetestAyanamsas ref;
    const CalcValue ayanamsa = MomentAyanamsa(jd);
    ASSERT_TRUE(ayanamsa.ok());
    EXPECT_NEAR(ayanamsa.value, ref.Aya(1, "2451545.0") - 106.0 + ref.Star(",deCnc", "1", "2451545.0"),
                0.001 * kArcsecond);
}

// A chart moment asks the library once for its ayanamsa and star; every body of it must come out as
// when the body is calculated alone, right after a calculation at another moment that leaves nothing
// to share, with or without speeds, 1800-2400, for a star-anchored id on each of its planes and for
// the library's own modes.
TEST_F(AyanamsaTest, RememberedMomentAyanamsaAgreesWithTheLibrarysOwn) {
    const int kIds[] = {kAyanamsaTrueLahiri, 1, kAyanamsaChandraHari, 13, kAyanamsaTraditionalLahiri};
    for (const int id : kIds) {
        ChooseAyanamsa(id);
        for (int year = 1800; year <= 2400; year += 50) {
            const double jd = 2451545.0 + (year - 2000) * 365.25 + 0.37;
            SCOPED_TRACE(testing::Message() << "id " << id << " year " << year);
            CChartCore chart = ChartAt(jd, 77.2, 28.6);
            ASSERT_TRUE(chart.CalcPlanets().ok());
            CChartCore probe = chart;
            std::uint8_t retrograde = 0;
            const auto alone = [&](int body, bool full) {
                (void)probe.CalcBody(kSun, jd + 0.5, retrograde, false);
                return probe.CalcBody(body, jd, retrograde, full);
            };
            for (int body = 0; body < kEphemerisBodyCount; ++body) {
                SCOPED_TRACE(body);
                const CalcValue own = alone(body, true);
                ASSERT_TRUE(own.ok());
                EXPECT_NEAR(Separation(chart.m_bodies[body].m_dLongitude, own.value), 0.0,
                            0.0001 * kArcsecond);
                // A search step without speeds right after the full calculation shares its star.
                const int searched = body == kKetu ? kRahu : body;
                const CalcValue step = probe.CalcBody(searched, jd, retrograde, false);
                EXPECT_NEAR(Separation(step.value, alone(searched, false).value), 0.0, 0.0001 * kArcsecond);
            }
        }
    }
}

// A search step between two exact values of moments 45 minutes apart takes the straight line between
// them without asking the library; it must stay within 0.0001 arcsecond of the library's own value,
// 1800-2400, for the library's ayanamsa and for each anchor star (delta Cancri lies on the ecliptic,
// so the Sun's deflection of its light bends it most).
TEST_F(AyanamsaTest, InterpolatedSearchStepAyanamsaAgreesWithTheExactOne) {
    const int kIds[] = {kAyanamsaTrueLahiri, 1, kAyanamsaChandraHari, 20, 21};
    for (const int id : kIds) {
        ChooseAyanamsa(id);
        const auto anchor = StarAnchorOf(id);
        ASSERT_TRUE(anchor.has_value());
        const std::int32_t flags =
            SetTopocentric(0, 0, 0) | (g_ayanamsaSettings.m_bOwnValue ? 0 : kFlagSidereal);
        for (int year = 1800; year <= 2400; year += 25) {
            const double jd = 2451545.0 + (year - 2000) * 365.25 + 0.37 * (year % 7);
            SCOPED_TRACE(testing::Message() << "id " << id << " year " << year);
            for (const double fraction : {0.1, 0.5, 0.93}) {
                const double between = jd + fraction * kAyanamsaInterpolationSpan;
                for (const double end : {jd, jd + kAyanamsaInterpolationSpan}) {
                    ASSERT_TRUE(GetAyanamsaValue(end, g_ayanamsaSettings).ok());
                    ASSERT_TRUE(CalcStarCorrection(*anchor, end, flags).ok());
                }
                const std::int64_t callsBefore = EphemerisCallsSoFar().Total();
                const CalcValue ayanamsa =
                    GetAyanamsaValue(between, g_ayanamsaSettings, AyanamsaUse::kSearchStep);
                const CalcValue k = CalcStarCorrection(*anchor, between, flags, AyanamsaUse::kSearchStep);
                EXPECT_EQ(EphemerisCallsSoFar().Total(), callsBefore) << "not interpolated";
                const CalcValue exactAyanamsa = GetAyanamsaValue(between, g_ayanamsaSettings);
                const CalcValue exactK = CalcStarCorrection(*anchor, between, flags);
                ASSERT_TRUE(ayanamsa.ok() && k.ok() && exactAyanamsa.ok() && exactK.ok());
                EXPECT_NEAR(ayanamsa.value, exactAyanamsa.value, 0.0001 * kArcsecond);
                EXPECT_NEAR(k.value, exactK.value, 0.0001 * kArcsecond);
            }
        }
    }
}

TEST_F(AyanamsaTest, UnknownStarFailsWithTheLibrarysMessage) {
    g_strCustomStarCode = "NoSuchStar";
    ChooseAyanamsa(kAyanamsaCustomStar);
    const CalcValue ayanamsa = MomentAyanamsa(2451545.0);
    EXPECT_FALSE(ayanamsa.ok());
    EXPECT_NE(ayanamsa.status.error.find("NoSuchStar"), std::string::npos) << ayanamsa.status.error;
}

TEST_F(AyanamsaTest, StarOutsideTheEphemerisFails) {
    ChooseAyanamsa(kAyanamsaTrueLahiri);
    const double year20000 = 2451545.0 + 18000 * 365.25;
    const CalcValue ayanamsa = MomentAyanamsa(year20000);
    EXPECT_FALSE(ayanamsa.ok());
    EXPECT_NE(ayanamsa.status.error.find("Spica"), std::string::npos) << ayanamsa.status.error;
}

// A missing star catalogue must stop the calculation, never leave the star at 0 degrees and turn the
// chart by the whole anchor longitude. The library keeps a few stars built in (Spica among them), so
// the catalogue's own stars show the failure.
TEST_F(AyanamsaTest, MissingStarCatalogueFailsLoudly) {
    namespace fs = std::filesystem;
    const fs::path empty = fs::temp_directory_path() / ("kh_empty_ephe_" + std::to_string(::getpid()));
    fs::create_directories(empty);
    std::string path = empty.string();
    swe_close(); // forget the catalogue the library has read
    swe_set_ephe_path(path.data());
    ChooseAyanamsa(20); // Aldebaran held at 46 deg 40'
    const CalcValue rohini = MomentAyanamsa(2451545.0);
    g_strCustomStarCode = "Regulus";
    ChooseAyanamsa(kAyanamsaCustomStar);
    const CalcValue custom = MomentAyanamsa(2451545.0);
    swe_close();
    InitialiseEphemeris();
    fs::remove_all(empty);

    EXPECT_FALSE(rohini.ok());
    EXPECT_NE(rohini.status.error.find("Aldebaran"), std::string::npos) << rohini.status.error;
    EXPECT_FALSE(custom.ok());
    EXPECT_NE(custom.status.error.find("Regulus"), std::string::npos) << custom.status.error;
}

TEST(SuryaSiddhantaAyanamsa, TriangularWave) {
    const double period = 7200 * 365.258756481482;
    struct Case {
        double d, expected;
    };
    const Case kCases[] = {
        {0.0, 0.0},          {period / 4, -27.0}, {period / 2, 0.0}, {3 * period / 4, 27.0},
        {period / 8, -13.5}, {period, 0.0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.d);
        EXPECT_NEAR(CalcSuryaSiddhantaAyanamsa(c.d), c.expected, 1e-7);
        EXPECT_NEAR(CalcSuryaSiddhantaAyanamsa(-c.d), -c.expected, 1e-7); // odd in d
    }
}
