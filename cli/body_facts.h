#pragma once
// What a body of a chart's body table stands in besides its longitude: the house it occupies by the
// house system in force, its nakshatra lord (the KP star lord) and KP sub lord, and for the grahas Sun
// .. Ketu their dignity, speed, ecliptic latitude, declination, combustion and planetary war, as the
// window's KP pane, aspect table and basic information tables give them.
#include <array>
#include <optional>
#include <string>

#include "chart/aspect_table_cells.h"
#include "cli/chart_sections.h"

class CChart;

// The dignity of a graha in its sign, strongest first: exalted, debilitated, moolatrikona, its own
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
    std::optional<bool> combust; // Mars .. Saturn only, as the window's combustion table
    bool warWins = false;        // the window's planetary war table: "Wins?" and "Loses?"
    bool warLoses = false;
};

struct BodyFacts {
    int house = 0;                   // 1-12
    std::optional<int> nakshatraLord; // body 1-9; bodies of the chart record only (not the extra points)
    std::optional<int> subLord;
    std::optional<GrahaFacts> graha; // Sun .. Ketu only
};

// The facts of the bodies of one chart, the tables they are read from made once.
class ChartBodyFacts {
public:
    // Throws ComputeError when a declination cannot be calculated.
    explicit ChartBodyFacts(const CChart& chart);
    BodyFacts Of(const ChartBody& body) const;

private:
    const CChart& m_chart;
    AspectTable m_aspects;                // the window's D-1 aspect table, for its dignities
    std::array<double, 10> m_declinations; // of the grahas 1-9, degrees
};
