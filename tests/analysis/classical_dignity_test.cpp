// Dignity by degree (BPHS ch. 3, R. Santhanam's translation, slokas 49-54: the Sun's moolatrikona the
// first 20 degrees of Leo; the Moon exalted in the first 3 of Taurus, moolatrikona in the rest; Mars's
// moolatrikona the first 12 of Aries; Mercury exalted in the first 15 of Virgo, moolatrikona to 20, own
// after; Jupiter's moolatrikona the first 10 of Sagittarius, Venus's the first 15 of Libra, Saturn's the
// first 20 of Aquarius) and combustion by the orbs of Surya Siddhanta ch. 9 (Burgess's translation: the
// Moon 12, Mars 17, Mercury 14 or 12 retrograde, Jupiter 11, Venus 10 or 8 retrograde, Saturn 15).
#include <gtest/gtest.h>

#include "analysis/classical_dignity.h"
#include "core/chart_core.h"
#include "core/planet_tables.h"

namespace {

// Longitudes run from Aries 0 in 30-degree signs, so Leo 19 is 4*30+19 = 139. The cases sit on
// both sides of each moolatrikona edge: Mars at Aries 12 expects own, so the end degree itself
// lies outside.
TEST(ClassicalDignity, ByDegreeWithinTheSign) {
    // what is the label that SCOPED_TRACE attaches to a failure.
    const struct {
        const char* what;
        int planet;
        double longitude;
        ClassicalDignity dignity;
    } cases[] = {
        {"Mars at Aries 10: moolatrikona", kMars, 10, ClassicalDignity::kMoolatrikona},
        {"Mars at Aries 28: own", kMars, 28, ClassicalDignity::kOwn},
        {"Mars at Aries 12: own, past the moolatrikona", kMars, 12, ClassicalDignity::kOwn},
        {"Mars at Scorpio 10: own", kMars, 220, ClassicalDignity::kOwn},
        {"Mars at Capricorn 29: exalted", kMars, 299, ClassicalDignity::kExalted},
        {"Mars at Cancer 1: debilitated", kMars, 91, ClassicalDignity::kDebilitated},
        {"the Sun at Leo 19: moolatrikona", kSun, 139, ClassicalDignity::kMoolatrikona},
        {"the Sun at Leo 21: own", kSun, 141, ClassicalDignity::kOwn},
        {"the Sun at Aries 25: exalted", kSun, 25, ClassicalDignity::kExalted},
        {"the Sun at Libra 2: debilitated", kSun, 182, ClassicalDignity::kDebilitated},
        {"the Sun at Cancer 5: none of these", kSun, 95, ClassicalDignity::kNone},
        {"the Moon at Taurus 2: exalted", kMoon, 32, ClassicalDignity::kExalted},
        {"the Moon at Taurus 10: moolatrikona", kMoon, 40, ClassicalDignity::kMoolatrikona},
        {"the Moon at Cancer 10: own", kMoon, 100, ClassicalDignity::kOwn},
        {"the Moon at Scorpio 20: debilitated", kMoon, 230, ClassicalDignity::kDebilitated},
        {"Mercury at Virgo 10: exalted", kMercury, 160, ClassicalDignity::kExalted},
        {"Mercury at Virgo 17: moolatrikona", kMercury, 167, ClassicalDignity::kMoolatrikona},
        {"Mercury at Virgo 25: own", kMercury, 175, ClassicalDignity::kOwn},
        {"Mercury at Gemini 5: own", kMercury, 65, ClassicalDignity::kOwn},
        {"Mercury at Pisces 25: debilitated", kMercury, 355, ClassicalDignity::kDebilitated},
        {"Jupiter at Sagittarius 9: moolatrikona", kJupiter, 249, ClassicalDignity::kMoolatrikona},
        {"Jupiter at Sagittarius 11: own", kJupiter, 251, ClassicalDignity::kOwn},
        {"Jupiter at Capricorn 5: debilitated", kJupiter, 275, ClassicalDignity::kDebilitated},
        {"Venus at Libra 14: moolatrikona", kVenus, 194, ClassicalDignity::kMoolatrikona},
        {"Venus at Libra 16: own", kVenus, 196, ClassicalDignity::kOwn},
        {"Venus at Pisces 27: exalted", kVenus, 357, ClassicalDignity::kExalted},
        {"Venus at Virgo 27: debilitated", kVenus, 177, ClassicalDignity::kDebilitated},
        {"Saturn at Aquarius 19: moolatrikona", kSaturn, 319, ClassicalDignity::kMoolatrikona},
        {"Saturn at Aquarius 21: own", kSaturn, 321, ClassicalDignity::kOwn},
        {"Saturn at Capricorn 10: own", kSaturn, 280, ClassicalDignity::kOwn},
        {"Saturn at Libra 20: exalted", kSaturn, 200, ClassicalDignity::kExalted},
        {"Saturn at Aries 20: debilitated", kSaturn, 20, ClassicalDignity::kDebilitated},
    };
    // SCOPED_TRACE adds the case's text to any failing expectation inside the loop, so a failure
    // names its case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Other signs test the remaining cases: own signs away from any moolatrikona, exaltation
        // and debilitation signs, and the Sun in Cancer, which has none of these.
        EXPECT_EQ(ClassicalDignityOf(c.planet, c.longitude), c.dignity);
    }
}

// Each planet is tested on both sides of its orb. Mars at 16 degrees from the Sun is combust and
// at 18 is not, with an orb of 17.
TEST(ClassicalCombustion, ByEachPlanetsOrbEitherSideOfTheSun) {
    const struct {
        const char* what;
        int planet;
        double longitude, sun;
        bool retrograde;
        // nullopt stands for bodies that have no combustion: the Sun itself, Rahu and Ketu.
        std::optional<bool> combust;
        // The orb expected for this planet with this motion; nullopt where combust is nullopt.
        std::optional<double> orb;
    } cases[] = {
        {"Mars 16 degrees behind the Sun", kMars, 100, 116, false, true, 17},
        {"Mars 18 degrees behind the Sun", kMars, 100, 118, false, false, 17},
        {"Mars 16 degrees ahead, across Aries 0", kMars, 6, 350, false, true, 17},
        {"retrograde Venus 9 degrees from the Sun", kVenus, 209, 200, true, false, 8},
        {"retrograde Venus 7 degrees from the Sun", kVenus, 207, 200, true, true, 8},
        {"direct Venus 9 degrees from the Sun", kVenus, 209, 200, false, true, 10},
        {"direct Mercury 13 degrees from the Sun", kMercury, 13, 0, false, true, 14},
        {"retrograde Mercury 13 degrees from the Sun", kMercury, 13, 0, true, false, 12},
        {"Jupiter 10.9 degrees from the Sun", kJupiter, 50, 39.1, false, true, 11},
        {"Jupiter 11.1 degrees from the Sun", kJupiter, 50, 38.9, false, false, 11},
        {"Saturn 14 degrees from the Sun", kSaturn, 300, 286, false, true, 15},
        {"the Moon 11 degrees from the Sun", kMoon, 11, 0, false, true, 12},
        {"the Moon 13 degrees from the Sun", kMoon, 13, 0, false, false, 12},
        {"the Sun itself", kSun, 0, 0, false, std::nullopt, std::nullopt},
        {"Rahu on the Sun", kRahu, 0, 0, true, std::nullopt, std::nullopt},
        {"Ketu on the Sun", kKetu, 0, 0, true, std::nullopt, std::nullopt},
    };
    // Mars at 6 with the Sun at 350 needs the separation taken around the circle: 360-350+6 = 16,
    // which is within 17. Jupiter at 10.9 and 11.1 degrees tests the edge of its 11-degree orb.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Retrograde motion changes the verdict: Venus 9 degrees away is combust when direct (orb
        // 10) but not when retrograde (orb 8).
        EXPECT_EQ(IsClassicallyCombust(c.planet, c.longitude, c.sun, c.retrograde), c.combust);
        // The orb is checked on its own, so a wrong orb cannot pass behind a right verdict.
        EXPECT_EQ(CombustionOrb(c.planet, c.retrograde), c.orb);
    }
}

} // namespace
