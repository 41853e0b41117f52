#pragma once
// The classical tables the kootas are scored by, each indexed as its comment says.
#include <array>

inline constexpr int kYoniCount = 14;
inline constexpr int kVashyaClassCount = 5;

// Varna of each sign from Aries, 0 Shudra (air) .. 3 Brahmin (water): a higher varna ranks higher.
extern const std::array<int, 12> kSignVarna;
extern const char* const g_varnaNames[4];
// Vashya class: 0 Chatushpada (quadruped), 1 Manava (human), 2 Jalachara (water), 3 Vanachara
// (wild), 4 Keeta (insect).
extern const char* const g_vashyaClassNames[kVashyaClassCount];
// The vashya class of each sign from Aries; Sagittarius's and Capricorn's are of their first halves
// (their second halves are a quadruped and a water sign).
extern const std::array<int, 12> kSignVashya;
// Vashya points [bridegroom's class][bride's class], 0-2.
extern const std::array<std::array<double, kVashyaClassCount>, kVashyaClassCount> kVashyaPoints;
// Yoni animal of each nakshatra from Aswini, and the yoni points [one animal][other], 0-4 (symmetric).
extern const std::array<int, 27> kNakshatraYoni;
extern const char* const g_yoniNames[kYoniCount];
extern const std::array<std::array<int, kYoniCount>, kYoniCount> kYoniPoints;
// Gana of each nakshatra from Aswini: 0 Deva, 1 Manushya, 2 Rakshasa; points [bridegroom's][bride's].
extern const std::array<int, 27> kNakshatraGana;
extern const char* const g_ganaNames[3];
extern const std::array<std::array<int, 3>, 3> kGanaPoints;
// Nadi names: 0 Adi (Vata), 1 Madhya (Pitta), 2 Antya (Kapha).
extern const char* const g_nadiNames[3];
