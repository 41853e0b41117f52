// The eight kootas one by one and Kuja dosha, each against its classical rule.
#include <gtest/gtest.h>

#include <map>

#include "analysis/koota_points.h"
#include "analysis/koota_tables.h"
#include "analysis/kuja_dosha.h"

namespace {

// Each of the 27 nakshatras spans 13 1/3 degrees.
constexpr double kNakshatra = 360.0 / 27;

// The middle of nakshatra n (0 Aswini), as a Moon's longitude.
double InNakshatra(int n) {
    // The middle keeps the Moon clear of a star's edges: nakshatra 2 gives 2.5 * 13.333 = 33.33
    // degrees.
    return (n + 0.5) * kNakshatra;
}

// Checks the tables' shape rather than each entry: how many stars each yoni has, a symmetric score
// matrix with 4 on the diagonal, 0 for the listed sworn enemies, and 9 stars in each gana.
TEST(KootaTables, EachAnimalHasItsTwoStarsAndSwornEnemiesScoreNothing) {
    std::map<int, int> stars;
    // Counts how many of the 27 stars map to each yoni index.
    for (const int yoni : kNakshatraYoni) ++stars[yoni];
    for (int y = 0; y < kYoniCount; ++y) {
        SCOPED_TRACE(g_yoniNames[y]);
        // The mongoose's other star is Abhijit, which the 27 leave out.
        EXPECT_EQ(stars[y], std::string(g_yoniNames[y]) == "Mongoose" ? 1 : 2);
        // An animal paired with itself scores the full 4.
        EXPECT_EQ(kYoniPoints[y][y], 4);
        // The matrix is symmetric, so swapping bride and groom cannot change the yoni score.
        for (int z = 0; z < kYoniCount; ++z) EXPECT_EQ(kYoniPoints[y][z], kYoniPoints[z][y]);
    }
    const std::pair<const char*, const char*> swornEnemies[] = {{"Horse", "Buffalo"}, {"Elephant", "Lion"},
                                                                {"Sheep", "Monkey"},  {"Serpent", "Mongoose"},
                                                                {"Dog", "Deer"},      {"Cat", "Rat"},
                                                                {"Cow", "Tiger"}};
    // Finds a yoni's index by its name in g_yoniNames.
    const auto yoni = [](const char* name) {
        for (int y = 0; y < kYoniCount; ++y)
            if (std::string(g_yoniNames[y]) == name) return y;
        return -1;
    };
    // Streaming both names into the message identifies the failing pair.
    for (const auto& [one, other] : swornEnemies) EXPECT_EQ(kYoniPoints[yoni(one)][yoni(other)], 0) << one << other;
    std::map<int, int> ganas;
    for (const int gana : kNakshatraGana) ++ganas[gana];
    // Three ganas of 9 stars each account for all 27 stars.
    EXPECT_EQ(ganas, (std::map<int, int>{{0, 9}, {1, 9}, {2, 9}}));
}

// The vashya class of a Moon early and late in each sign, as B. V. Raman's "Muhurtha" (ch. on marriage)
// and the guna milan tables list them after Muhurta Chintamani: quadrupeds Aries, Taurus, Sagittarius's
// second half, Capricorn's first; human Gemini, Virgo, Libra, Aquarius, Sagittarius's first half; watery
// Cancer, Pisces, Capricorn's second half; wild Leo; insect Scorpio.
TEST(KootaTables, VashyaClassOfEachSign) {
    // Each sign is sampled once in each half, at 5 and 25 degrees.
    const struct {
        const char* sign;
        const char* early; // at 5 degrees
        const char* late;  // at 25 degrees
    } cases[] = {
        {"Aries", "Chatushpada", "Chatushpada"},
        {"Taurus", "Chatushpada", "Chatushpada"},
        {"Gemini", "Manava", "Manava"},
        {"Cancer", "Jalachara", "Jalachara"},
        {"Leo", "Vanachara", "Vanachara"},
        {"Virgo", "Manava", "Manava"},
        {"Libra", "Manava", "Manava"},
        {"Scorpio", "Keeta", "Keeta"},
        {"Sagittarius", "Manava", "Chatushpada"},
        {"Capricorn", "Chatushpada", "Jalachara"},
        {"Aquarius", "Manava", "Manava"},
        {"Pisces", "Jalachara", "Jalachara"},
    };
    // VashyaClass takes a sign index counted from 0 for Aries, and degrees within that sign.
    for (int sign = 0; sign < 12; ++sign) {
        SCOPED_TRACE(cases[sign].sign);
        EXPECT_STREQ(g_vashyaClassNames[VashyaClass(sign, 5)], cases[sign].early);
        EXPECT_STREQ(g_vashyaClassNames[VashyaClass(sign, 25)], cases[sign].late);
    }
    // Sagittarius is index 8. At 14.99 degrees it is still in its first half; at 15 it is already
    // in the second.
    EXPECT_STREQ(g_vashyaClassNames[VashyaClass(8, 14.99)], "Manava");
    EXPECT_STREQ(g_vashyaClassNames[VashyaClass(8, 15)], "Chatushpada");
}

// Longitudes are absolute, so 95 is Cancer 5 and 245 is Sagittarius 5.
struct KootaCase {
    const char* what;
    double bride, bridegroom; // Moons, sidereal degrees
    Koota koota;
    double points;
};

// Each rule at its edges: the varna's order, vashya's half signs, the taras counted both ways, the sign
// lords' friendship, the gana's rows, bhakoot's distances and the nadi's zigzag.
const KootaCase kKootaCases[] = {
    {"varna: Brahmin bride (Cancer), Kshatriya groom (Leo)", 95, 125, Koota::kVarna, 0},
    {"varna: Shudra bride (Gemini), Vaishya groom (Virgo)", 65, 155, Koota::kVarna, 1},
    {"vashya: Sagittarius before 15 degrees is human, Gemini human", 244, 65, Koota::kVashya, 2},
    {"vashya: Sagittarius after 15 degrees is a quadruped, Aries one", 256, 5, Koota::kVashya, 2},
    {"vashya: Capricorn after 15 degrees is watery, Leo wild", 286, 125, Koota::kVashya, 1},
    {"vashya: Leo wild and Gemini human", 125, 65, Koota::kVashya, 0},
    {"vashya: Virgo human and Sagittarius's first half human", 155, 245, Koota::kVashya, 2},
    {"tara: groom 3rd from bride (Vipat), bride 26th from groom (Mitra)", InNakshatra(0), InNakshatra(2),
     Koota::kTara, 1.5},
    {"tara: groom 7th (Naidhana), bride 22nd (Kshema)", InNakshatra(0), InNakshatra(6), Koota::kTara, 1.5},
    {"tara: groom 2nd (Sampat), bride 27th (Parama Mitra)", InNakshatra(0), InNakshatra(1), Koota::kTara, 3},
    {"tara: 10th, Janma again, and 19th, Janma", InNakshatra(0), InNakshatra(9), Koota::kTara, 3},
    {"yoni: Aswini horse, Hasta buffalo", InNakshatra(0), InNakshatra(12), Koota::kYoni, 0},
    {"yoni: Aswini horse, Satabhisha horse", InNakshatra(0), InNakshatra(23), Koota::kYoni, 4},
    {"maitri: Moon (Cancer) and Mercury (Gemini): friend and enemy", 95, 65, Koota::kGrahaMaitri, 1},
    {"maitri: Moon (Cancer) and Venus (Taurus): neutral and enemy", 95, 35, Koota::kGrahaMaitri, 0.5},
    {"maitri: Sun (Leo) and Venus (Libra): enemies", 125, 185, Koota::kGrahaMaitri, 0},
    {"maitri: Mars in both (Aries, Scorpio)", 5, 215, Koota::kGrahaMaitri, 5},
    {"gana: Deva bride (Aswini), Rakshasa groom (Krittika)", InNakshatra(0), InNakshatra(2), Koota::kGana, 1},
    {"gana: Rakshasa bride (Krittika), Deva groom (Aswini)", InNakshatra(2), InNakshatra(0), Koota::kGana, 0},
    {"gana: Deva bride (Aswini), Manushya groom (Bharani)", InNakshatra(0), InNakshatra(1), Koota::kGana, 5},
    {"bhakoot: the same sign", 5, 25, Koota::kBhakoot, 7},
    {"bhakoot: 2nd", 5, 35, Koota::kBhakoot, 0},
    {"bhakoot: 3rd", 5, 65, Koota::kBhakoot, 7},
    {"bhakoot: 4th", 5, 95, Koota::kBhakoot, 7},
    {"bhakoot: 5th", 5, 125, Koota::kBhakoot, 0},
    {"bhakoot: 6th", 5, 155, Koota::kBhakoot, 0},
    {"bhakoot: 7th", 5, 185, Koota::kBhakoot, 7},
    {"bhakoot: 8th", 5, 215, Koota::kBhakoot, 0},
    {"bhakoot: 9th, the 5th counted back", 5, 245, Koota::kBhakoot, 0},
    {"bhakoot: 10th", 5, 275, Koota::kBhakoot, 7},
    {"bhakoot: 11th", 5, 305, Koota::kBhakoot, 7},
    {"bhakoot: 12th", 5, 335, Koota::kBhakoot, 0},
    {"nadi: Aswini and Ardra, both Adi", InNakshatra(0), InNakshatra(5), Koota::kNadi, 0},
    {"nadi: Rohini and Magha, both Antya", InNakshatra(3), InNakshatra(9), Koota::kNadi, 0},
    {"nadi: Bharani Madhya, Revati Antya", InNakshatra(1), InNakshatra(26), Koota::kNadi, 8},
};

// Each case checks only its own koota. The maximum expected is the koota's enum value plus one,
// from varna's 1 to nadi's 8, and the full points in the cases agree: maitri 5, bhakoot 7, nadi 8.
TEST(KootaPoints, EachKootaByItsRule) {
    for (const KootaCase& c : kKootaCases) {
        SCOPED_TRACE(c.what);
        const KootaScores scores = ScoreKootas(c.bride, c.bridegroom);
        // Scores are indexed by the koota's enum value, and the entry's own koota field must agree
        // with that index.
        const KootaScore& koota = scores.kootas[static_cast<int>(c.koota)];
        EXPECT_EQ(koota.koota, c.koota);
        EXPECT_EQ(koota.points, c.points);
        EXPECT_EQ(koota.maximum, static_cast<int>(c.koota) + 1);
    }
}

// Both Moons are in nakshatra 7. Every koota except nadi scores its maximum: 36 - 8 = 28.
TEST(KootaPoints, TheSameStarGivesAllButNadi) {
    // Adding 1 degree stays within the same star, because the middle lies 6.67 degrees from either
    // edge.
    const KootaScores scores = ScoreKootas(InNakshatra(7), InNakshatra(7) + 1);
    EXPECT_EQ(scores.total, 28);
    EXPECT_EQ(scores.kootas[static_cast<int>(Koota::kNadi)].points, 0);
}

// houses gives Mars's house counted from each reference in KujaSigns order: lagna, Moon, Venus.
// For example, Mars in sign 1 with the lagna in sign 7 is in house (1-7+12)%12+1 = 7.
struct KujaCase {
    const char* what;
    KujaSigns signs; // lagna, moon, venus, mars, jupiter
    int houses[3];
    bool present;
    // The number of cancellations FindKujaDosha lists. In every case with a cancellation, present
    // is expected to be false.
    std::size_t cancellations;
};

// Signs are indices from 0 for Aries. So {1, 0, 3, 2, 1} puts the lagna in Taurus, Venus in Cancer
// and Mars in Gemini, which is the 2nd house from the lagna, the 3rd from the Moon and the 12th
// from Venus.
const KujaCase kKujaCases[] = {
    {"7th from the lagna in Taurus", {7, 1, 1, 1, 3}, {7, 1, 1}, true, 0},
    {"nothing from any", {0, 0, 0, 2, 1}, {3, 3, 3}, false, 0},
    {"the 2nd in Gemini is excepted", {1, 0, 0, 2, 1}, {2, 3, 3}, false, 0},
    {"the 2nd in Gemini excepted, but the 12th from Venus in Gemini is not", {1, 0, 3, 2, 1}, {2, 3, 12}, true, 0},
    {"the 7th in Cancer is excepted", {9, 9, 9, 3, 1}, {7, 7, 7}, false, 0},
    {"own sign cancels", {6, 6, 6, 0, 1}, {7, 7, 7}, false, 1},
    {"exalted cancels", {3, 3, 3, 9, 2}, {7, 7, 7}, false, 1},
    {"Leo cancels", {10, 10, 10, 4, 1}, {7, 7, 7}, false, 1},
    {"Jupiter joined", {10, 10, 10, 1, 1}, {4, 4, 4}, false, 1},
    {"Mars in the 5th from Jupiter, aspected", {10, 10, 10, 1, 9}, {4, 4, 4}, false, 1},
    {"Jupiter 4th from Mars does not aspect it", {10, 10, 10, 1, 10}, {4, 4, 4}, true, 0},
};

TEST(KujaDoshaRule, HousesExceptionsAndCancellations) {
    for (const KujaCase& c : kKujaCases) {
        SCOPED_TRACE(c.what);
        const KujaDosha dosha = FindKujaDosha(c.signs);
        // The reference index r is streamed into the message, so a failure shows which reference's
        // house differs.
        for (int r = 0; r < kKujaReferenceCount; ++r) EXPECT_EQ(dosha.houses[r].house, c.houses[r]) << r;
        EXPECT_EQ(dosha.present, c.present);
        EXPECT_EQ(dosha.cancellations.size(), c.cancellations);
    }
}

} // namespace
