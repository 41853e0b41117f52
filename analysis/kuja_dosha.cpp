// The houses and exceptions are those of the common rule (B. V. Raman's reading of the classical
// verses): Mars in the 2nd in Gemini or Virgo, the 4th in Aries or Scorpio, the 7th in Cancer or
// Capricorn, the 8th in Sagittarius or Pisces, the 12th in Taurus or Libra gives no dosha; nor does
// Mars in Leo or Aquarius, in its own sign or exaltation, or joined or aspected by Jupiter.
#include "analysis/kuja_dosha.h"

namespace {

constexpr int kAries = 0, kTaurus = 1, kGemini = 2, kCancer = 3, kLeo = 4, kVirgo = 5, kLibra = 6, kScorpio = 7,
              kSagittarius = 8, kCapricorn = 9, kAquarius = 10, kPisces = 11;

struct HouseRule {
    int house;
    int signs[2];     // Mars in either excepts the house
    const char* text; // the exception, said
};
constexpr HouseRule kAfflictingHouses[] = {
    {1, {-1, -1}, nullptr},
    {2, {kGemini, kVirgo}, "Mars in the 2nd house in Gemini or Virgo"},
    {4, {kAries, kScorpio}, "Mars in the 4th house in Aries or Scorpio"},
    {7, {kCancer, kCapricorn}, "Mars in the 7th house in Cancer or Capricorn"},
    {8, {kSagittarius, kPisces}, "Mars in the 8th house in Sagittarius or Pisces"},
    {12, {kTaurus, kLibra}, "Mars in the 12th house in Taurus or Libra"},
};

// House 1-12 of `sign` counted from `from`.
int HouseFrom(int from, int sign) {
    return (sign - from + 12) % 12 + 1;
}

} // namespace

const char* const g_kujaReferenceNames[kKujaReferenceCount] = {"Lagna", "Moon", "Venus"};

KujaDosha FindKujaDosha(const KujaSigns& signs) {
    KujaDosha dosha{};
    const int references[kKujaReferenceCount] = {signs.lagna, signs.moon, signs.venus};
    bool afflicted = false;
    for (int r = 0; r < kKujaReferenceCount; ++r) {
        KujaHouse& house = dosha.houses[r];
        house = {static_cast<KujaReference>(r), HouseFrom(references[r], signs.mars), false, nullptr};
        for (const HouseRule& rule : kAfflictingHouses) {
            if (rule.house != house.house) continue;
            house.afflicted = true;
            if (signs.mars == rule.signs[0] || signs.mars == rule.signs[1]) house.excepted = rule.text;
        }
        afflicted = afflicted || (house.afflicted && !house.excepted);
    }
    if (signs.mars == kAries || signs.mars == kScorpio) dosha.cancellations.push_back("Mars in its own sign");
    if (signs.mars == kCapricorn) dosha.cancellations.push_back("Mars exalted, in Capricorn");
    if (signs.mars == kLeo || signs.mars == kAquarius) dosha.cancellations.push_back("Mars in Leo or Aquarius");
    const int fromJupiter = HouseFrom(signs.jupiter, signs.mars);
    if (fromJupiter == 1) dosha.cancellations.push_back("Mars joined by Jupiter");
    if (fromJupiter == 5 || fromJupiter == 7 || fromJupiter == 9)
        dosha.cancellations.push_back("Mars aspected by Jupiter");
    dosha.present = afflicted && dosha.cancellations.empty();
    return dosha;
}
