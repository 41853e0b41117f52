#pragma once
// The eight kootas (ashta koota) of a bride's and a bridegroom's birth stars, each scored by its own
// rule from the two Moons: varna 1, vashya 2, tara 3, yoni 4, graha maitri 5, gana 6, bhakoot 7 and
// nadi 8 points at most, 36 together. A koota may give half points (vashya, tara, graha maitri).
// Unlike g_kootaScores, the program's table of totals by nakshatra-sign group, these are the kootas
// one by one; their sum need not equal the table's entry.
#include <array>

enum class Koota { kVarna, kVashya, kTara, kYoni, kGrahaMaitri, kGana, kBhakoot, kNadi };
inline constexpr int kKootaCount = 8;

// "Varna" ... "Nadi", in the order of Koota.
extern const char* const g_kootaNames[kKootaCount];

// One koota of a pair: its points of its maximum, and what each partner brings to it (the bride's and
// the bridegroom's varna, vashya class, tara, yoni animal, sign lord, gana, Moon sign or nadi).
struct KootaScore {
    Koota koota;
    double points;
    int maximum;
    const char* bride;
    const char* bridegroom;
};

struct KootaScores {
    std::array<KootaScore, kKootaCount> kootas;
    double total; // the kootas' points added, out of 36
};

// The vashya class (koota_tables.h's g_vashyaClassNames) of a Moon in `sign` 0 Aries .. 11 Pisces at
// `degreesInSign` [0, 30): Sagittarius and Capricorn change class at 15 degrees.
int VashyaClass(int sign, double degreesInSign);

// The kootas of two Moons, each a sidereal longitude in degrees [0, 360). The order counts: varna,
// tara, yoni, gana and bhakoot are read from the bride to the bridegroom.
KootaScores ScoreKootas(double brideMoonLongitude, double bridegroomMoonLongitude);
