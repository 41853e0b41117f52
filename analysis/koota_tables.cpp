// The koota tables as the classical matching rules give them (Muhurta Chintamani's kootas, in the
// form the common guna milan tables print them).
#include "analysis/koota_tables.h"

// Aries Kshatriya, Taurus Vaishya, Gemini Shudra, Cancer Brahmin, and so on by element.
const std::array<int, 12> kSignVarna = {2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3};
const char* const g_varnaNames[4] = {"Shudra", "Vaishya", "Kshatriya", "Brahmin"};

const char* const g_vashyaClassNames[kVashyaClassCount] = {"Chatushpada", "Manava", "Jalachara", "Vanachara",
                                                           "Keeta"};
// Muhurta Chintamani's classes as the guna milan tables print them: Aries, Taurus and the second half of
// Sagittarius quadrupeds; Gemini, Virgo, Libra, Aquarius and the first half of Sagittarius human; Cancer,
// Pisces and the second half of Capricorn watery; Leo wild; Scorpio an insect.
const std::array<int, 12> kSignVashya = {0, 0, 1, 2, 3, 1, 1, 4, 1, 0, 1, 2};
const std::array<std::array<double, kVashyaClassCount>, kVashyaClassCount> kVashyaPoints = {{
    {2, 1, 1, 0.5, 1}, // Chatushpada
    {1, 2, 0.5, 0, 1}, // Manava
    {1, 0.5, 2, 1, 1}, // Jalachara
    {0.5, 0, 1, 2, 0}, // Vanachara
    {1, 1, 1, 0, 2},   // Keeta
}};

// Horse, Elephant, Sheep, Serpent, Dog, Cat, Rat, Cow, Buffalo, Tiger, Deer, Monkey, Mongoose, Lion.
const std::array<int, 27> kNakshatraYoni = {0, 1, 2, 3, 3, 4,  5,  2,  5, 6, 6,  7, 8, 9,
                                            8, 9, 10, 10, 4, 11, 12, 11, 13, 0, 13, 7, 1};
const char* const g_yoniNames[kYoniCount] = {"Horse", "Elephant", "Sheep",  "Serpent", "Dog",    "Cat",      "Rat",
                                             "Cow",   "Buffalo",  "Tiger", "Deer",    "Monkey", "Mongoose", "Lion"};
// 4 the same animal, 3 friends, 2 neutral, 1 enemies, 0 sworn enemies (horse and buffalo, elephant and
// lion, sheep and monkey, serpent and mongoose, dog and deer, cat and rat, cow and tiger).
const std::array<std::array<int, kYoniCount>, kYoniCount> kYoniPoints = {{
    {4, 2, 2, 3, 2, 2, 2, 1, 0, 1, 3, 3, 2, 1}, // Horse
    {2, 4, 3, 3, 2, 2, 2, 2, 3, 1, 2, 3, 2, 0}, // Elephant
    {2, 3, 4, 2, 1, 2, 1, 3, 3, 1, 2, 0, 3, 1}, // Sheep
    {3, 3, 2, 4, 2, 1, 1, 1, 1, 2, 2, 2, 0, 2}, // Serpent
    {2, 2, 1, 2, 4, 2, 1, 2, 2, 1, 0, 2, 1, 1}, // Dog
    {2, 2, 2, 1, 2, 4, 0, 2, 2, 1, 3, 3, 2, 1}, // Cat
    {2, 2, 1, 1, 1, 0, 4, 2, 2, 2, 2, 2, 1, 2}, // Rat
    {1, 2, 3, 1, 2, 2, 2, 4, 3, 0, 3, 2, 2, 1}, // Cow
    {0, 3, 3, 1, 2, 2, 2, 3, 4, 1, 2, 2, 2, 1}, // Buffalo
    {1, 1, 1, 2, 1, 1, 2, 0, 1, 4, 1, 1, 2, 1}, // Tiger
    {3, 2, 2, 2, 0, 3, 2, 3, 2, 1, 4, 2, 2, 1}, // Deer
    {3, 3, 0, 2, 2, 3, 2, 2, 2, 1, 2, 4, 3, 2}, // Monkey
    {2, 2, 3, 0, 1, 2, 1, 2, 2, 2, 2, 3, 4, 2}, // Mongoose
    {1, 0, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 4}, // Lion
}};

const std::array<int, 27> kNakshatraGana = {0, 1, 2, 1, 0, 1, 0, 0, 2, 2, 1, 1, 0, 2,
                                            0, 2, 0, 2, 2, 1, 1, 0, 2, 2, 1, 1, 0};
const char* const g_ganaNames[3] = {"Deva", "Manushya", "Rakshasa"};
const std::array<std::array<int, 3>, 3> kGanaPoints = {{
    {6, 6, 0}, // bridegroom Deva
    {5, 6, 0}, // bridegroom Manushya
    {1, 0, 6}, // bridegroom Rakshasa
}};

const char* const g_nadiNames[3] = {"Adi", "Madhya", "Antya"};

