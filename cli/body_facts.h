#pragma once
// What a body of a chart's body table stands in besides its longitude: the house it occupies by the
// house system in force, its nakshatra lord (the KP star lord) and KP sub lord, and for the grahas Sun
// .. Ketu their dignity and combustion as the classical texts count them (analysis/classical_dignity.h),
// speed, ecliptic latitude, declination and planetary war, as the window's KP pane and basic information
// tables give them.
#include <array>
#include <optional>
#include <string>

#include "cli/chart_section_parts.h"

class CChart;

// The dignity of a graha at its degree, strongest first: exalted, debilitated, moolatrikona, its own
// sign, else its compound relationship to the sign's lord.
inline constexpr int kDignityCount = 9;
extern const char* const kDignityNames[kDignityCount]; // "exalted" .. "great enemy"
// The name of relationship code 0-5 of the relationship tables: "own" (the planet itself), "great
// friend" .. "great enemy".
const char* RelationName(int code);

struct GrahaFacts {
    int dignity = 0;          // index into kDignityNames
    double speed = 0.0;       // degrees a day in longitude, negative while retrograde
    double latitude = 0.0;    // ecliptic latitude, degrees, north positive
    double declination = 0.0; // degrees, north positive, of the true equator of date
    std::optional<bool> combust;         // the Moon .. Saturn only, within combustionOrb of the Sun
    std::optional<double> combustionOrb; // degrees, the planet's orb as it moves now
    bool warWins = false;        // the window's planetary war table: "Wins?" and "Loses?"
    bool warLoses = false;
};

struct BodyFacts {
    int house = 0;                   // 1-12
    std::optional<int> nakshatraLord; // body 1-9; bodies of the chart record only (not the extra points)
    std::optional<int> subLord;
    std::optional<GrahaFacts> graha; // Sun .. Ketu only
};

// Whether the body moves back along the zodiac: the chart's flag, but for the nodes, whose flag the chart
// keeps clear as the window's tables show them, their speed (true nodes move forward for days at a time).
bool MovesBack(const CChart& chart, const ChartBody& body);

// The facts of the bodies of one chart, the tables they are read from made once.
class ChartBodyFacts {
public:
    // Throws ComputeError when a declination cannot be calculated.
    explicit ChartBodyFacts(const CChart& chart);
    BodyFacts Of(const ChartBody& body) const;

private:
    const CChart& m_chart;
    std::array<double, 10> m_declinations; // of the grahas 1-9, degrees
};
