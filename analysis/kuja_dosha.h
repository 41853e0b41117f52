#pragma once
// Kuja dosha (Manglik): Mars in the 1st, 2nd, 4th, 7th, 8th or 12th house counted from the lagna, the
// Moon or Venus, houses counted sign by sign, and the cancellations that stand.
#include <array>
#include <vector>

// The signs (0 Aries .. 11 Pisces) of a chart's rasi that the dosha reads.
struct KujaSigns {
    int lagna, moon, venus, mars, jupiter;
};

enum class KujaReference { kLagna, kMoon, kVenus };
inline constexpr int kKujaReferenceCount = 3;
extern const char* const g_kujaReferenceNames[kKujaReferenceCount]; // "Lagna", "Moon", "Venus"

// Mars counted from one reference.
struct KujaHouse {
    KujaReference reference;
    int house;            // 1-12
    bool afflicted;       // a house of the dosha
    const char* excepted; // the house's own exception that cancels it (Mars in the 2nd in Gemini ...), or null
};

struct KujaDosha {
    std::array<KujaHouse, kKujaReferenceCount> houses;
    std::vector<const char*> cancellations; // those of the whole chart that stand, as sentences
    bool present;                           // some house afflicted, not excepted, and no cancellation
};

KujaDosha FindKujaDosha(const KujaSigns& signs);

// Both partners' dosha cancel each other.
inline constexpr char kKujaMutualCancellation[] = "Both charts have Kuja dosha, which cancel each other";
