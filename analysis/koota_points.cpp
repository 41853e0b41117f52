#include "analysis/koota_points.h"

#include <cmath>

#include "analysis/koota_tables.h"
#include "core/body_names.h"
#include "core/chart_record.h"
#include "core/planet_tables.h"
#include "core/vocabulary_names.h"
#include "core/zodiac_names.h"

namespace {

constexpr double kNakshatraDegrees = 360.0 / 27;
constexpr int kBadTaras[] = {2, 4, 6}; // Vipat, Pratyak, Naidhana, counted from 0 Janma

// One partner's Moon: its sign, degrees in the sign and nakshatra.
struct Moon {
    int sign;
    double degreesInSign;
    int nakshatra;
    explicit Moon(double longitude)
        : sign(static_cast<int>(longitude / 30) % 12), degreesInSign(std::fmod(longitude, 30.0)),
          nakshatra(static_cast<int>(longitude / kNakshatraDegrees) % 27) {}
};

} // namespace

int VashyaClass(int sign, double degreesInSign) {
    // Sagittarius is human in its first half and a quadruped in its second; Capricorn a quadruped, then
    // a water sign.
    const bool secondHalf = degreesInSign >= 15;
    if (sign == 8) return secondHalf ? 0 : 1;
    if (sign == 9) return secondHalf ? 2 : 0;
    return kSignVashya[sign];
}

namespace {

// The tara, 0 Janma .. 8 Parama Mitra, of nakshatra `to` counted from `from`.
int Tara(int from, int to) {
    return ((to - from + 27) % 27) % 9;
}

bool GoodTara(int tara) {
    for (const int bad : kBadTaras)
        if (tara == bad) return false;
    return true;
}

// Friends both ways 5, friend and neutral 4, both neutral 3, friend and enemy 1, neutral and enemy
// one half, enemies both ways 0; one lord for both signs counts as friends.
double MaitriPoints(int lord1, int lord2) {
    if (lord1 == lord2) return 5;
    const int one = g_nNaturalRelation[lord1 - 1][lord2 - 1], two = g_nNaturalRelation[lord2 - 1][lord1 - 1];
    const int friends = (one == 2) + (two == 2), enemies = (one == 4) + (two == 4);
    if (friends == 2) return 5;
    if (enemies == 2) return 0;
    if (friends == 1) return enemies == 1 ? 1 : 4;
    return enemies == 1 ? 0.5 : 3;
}

// The bridegroom's Moon sign counted from the bride's, 1-12: 2/12, 5/9 and 6/8 apart give none.
int BhakootPoints(int brideSign, int bridegroomSign) {
    const int count = (bridegroomSign - brideSign + 12) % 12 + 1;
    for (const int bad : {2, 12, 5, 9, 6, 8})
        if (count == bad) return 0;
    return 7;
}

// Nadi runs Adi, Madhya, Antya, Antya, Madhya, Adi over each six nakshatras from Aswini.
int Nadi(int nakshatra) {
    const int place = nakshatra % 6;
    return place < 3 ? place : 5 - place;
}

} // namespace

const char* const g_kootaNames[kKootaCount] = {"Varna", "Vashya", "Tara",    "Yoni",
                                               "Graha maitri", "Gana", "Bhakoot", "Nadi"};

KootaScores ScoreKootas(double brideMoonLongitude, double bridegroomMoonLongitude) {
    const Moon bride(brideMoonLongitude), groom(bridegroomMoonLongitude);
    const int brideVarna = kSignVarna[bride.sign], groomVarna = kSignVarna[groom.sign];
    const int brideVashya = VashyaClass(bride.sign, bride.degreesInSign),
              groomVashya = VashyaClass(groom.sign, groom.degreesInSign);
    // Each tara counted from the other's star: the bride's from the bridegroom's and his from hers.
    const int brideTara = Tara(groom.nakshatra, bride.nakshatra), groomTara = Tara(bride.nakshatra, groom.nakshatra);
    const int brideYoni = kNakshatraYoni[bride.nakshatra], groomYoni = kNakshatraYoni[groom.nakshatra];
    const int brideLord = kPlainSignLords[bride.sign], groomLord = kPlainSignLords[groom.sign];
    const int brideGana = kNakshatraGana[bride.nakshatra], groomGana = kNakshatraGana[groom.nakshatra];
    const int brideNadi = Nadi(bride.nakshatra), groomNadi = Nadi(groom.nakshatra);

    KootaScores scores{{{
        {Koota::kVarna, groomVarna >= brideVarna ? 1.0 : 0.0, 1, g_varnaNames[brideVarna], g_varnaNames[groomVarna]},
        {Koota::kVashya, kVashyaPoints[groomVashya][brideVashya], 2, g_vashyaClassNames[brideVashya],
         g_vashyaClassNames[groomVashya]},
        {Koota::kTara, 1.5 * (GoodTara(brideTara) + GoodTara(groomTara)), 3, g_taraNames[brideTara],
         g_taraNames[groomTara]},
        {Koota::kYoni, static_cast<double>(kYoniPoints[brideYoni][groomYoni]), 4, g_yoniNames[brideYoni],
         g_yoniNames[groomYoni]},
        {Koota::kGrahaMaitri, MaitriPoints(brideLord, groomLord), 5, g_planetNames[brideLord], g_planetNames[groomLord]},
        {Koota::kGana, static_cast<double>(kGanaPoints[groomGana][brideGana]), 6, g_ganaNames[brideGana],
         g_ganaNames[groomGana]},
        {Koota::kBhakoot, static_cast<double>(BhakootPoints(bride.sign, groom.sign)), 7, g_signNames[bride.sign],
         g_signNames[groom.sign]},
        {Koota::kNadi, brideNadi == groomNadi ? 0.0 : 8.0, 8, g_nadiNames[brideNadi], g_nadiNames[groomNadi]},
    }},
                       0};
    for (const KootaScore& koota : scores.kootas) scores.total += koota.points;
    return scores;
}
