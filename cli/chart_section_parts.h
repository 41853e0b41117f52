#pragma once
// What every chart section is written with: the request it answers, the bodies it lists and the
// putting of its table and JSON into the report. Apart from chart_sections.h, which includes the
// sections written in files of their own, so that those include this and never it.
#include <string>
#include <vector>

#include "cli/dasa_listing.h"
#include "cli/report.h"
#include "settings/body_table_rows.h"

struct ChartRequest {
    std::vector<std::string> sections; // names of ChartSectionNames
    bool allBodies = false;            // the 105 bodies and points, not only the groups the user shows
    std::vector<int> vargaColumns;     // varga columns of the vargas section
    DasaListing dasa;                  // the dasa section
};

// A body or point of the bodies section, with its number, as the body table lists it; an extra-point
// slot no point fills is `empty`, labelled by what the slot holds.
struct ChartBody {
    int body;
    ListedPoint point;
    bool empty = false;
};

// A section's table and its JSON member `key` into the report (the table only where tables are
// wanted); the table's CSV rows are the member, or its member `rows` ("planets").
void PutSection(Report& report, const char* key, ReportTable table, Json json, const char* rows = nullptr);
