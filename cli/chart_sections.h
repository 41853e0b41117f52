#pragma once
// The sections of `chart`: the body table, houses, varga signs, karakas, arudhas, special lagnas,
// upagrahas, sphutas, sahams, ashtakavarga, shadbala and bhava bala, avasthas, yogas,
// the birth's panchanga and a dasa, each as a table of the window's texts and
// as JSON.
#include <string>
#include <vector>

#include "cli/chart_section_parts.h"

class CTavroDoc;

// The sections a chart report can hold, in the order they are written, and those written by default.
const std::vector<std::string>& ChartSectionNames();
const std::vector<std::string>& DefaultChartSections();

// Whose sections: a birth chart's, or a year chart's (which have no dasa: "all" leaves it out).
enum class SectionsOf { kChart, kYear };
// "bodies,houses" or "all": the section names (as the names table reads them: "Bodies", "special lagnas"),
// checked; throws InputError naming --sections.
std::vector<std::string> ReadSections(const std::string& text, SectionsOf sectionsOf = SectionsOf::kChart);
// "D-9,D-10,D-60", "d9,navamsa" or "all": varga columns 0-28; throws InputError naming `option`.
std::vector<int> ReadVargaColumns(const std::string& text, const std::string& option = "--vargas");

class CChart;
// The bodies section's bodies of `chart`: the 105 with `allBodies`, else those the user shows and the
// extra points named.
std::vector<ChartBody> ChartBodies(const CChart& chart, bool allBodies);
// The body's name in the bodies section: the planet's name ("Sun"), an extra point's label.
std::string ChartBodyName(const ChartBody& body);

// The birth of the chart: a table and the JSON "birth" member.
void AddBirthSection(const CChart& chart, Report& report);

// Whether any of `sections` reads the chart's analysis (its ashtakavarga, shadbala, avasthas or yogas): a
// chart asked for none of them need not make it.
bool SectionsReadAnalysis(const std::vector<std::string>& sections);

// The moment of `chart` (one of the document's) and the sections asked for of it into the report; the
// dasa section is always the natal chart's.
void AddChartSections(CTavroDoc& document, const CChart& chart, const ChartRequest& request, Report& report);

// The schema of a chart's JSON, alone or as a line of a batch.
inline constexpr const char* kChartSchema = "kalomithra-chart";

// The report of the document's natal chart (calculated): the birth, then the sections asked for; its
// JSON left out unless `jsonWanted`, its tables unless `tablesWanted`.
Report ChartReport(CTavroDoc& document, const ChartRequest& request, bool jsonWanted, bool tablesWanted = true);
