#pragma once
// `batch`: births from CSV, one JSON object a line in input order, computed by several processes.
#include <string>

#include "cli/chart_sections.h"

struct BatchRequest {
    std::string input; // a CSV file; empty or "-": standard input
    int jobs = 1;      // processes
    ChartRequest chart;
};

// Columns the header may name: name, date, time, zone, place, lon, lat (date and time, and place or lon
// and lat, required; zone may be left out with a place). Each row gives a line: the chart's JSON with
// "line" and "name", or {"line", "name", "error": {"field", "message"}} for a bad row. Throws InputError
// for an input that cannot be read or a header without the columns a birth needs.
void RunBatch(const BatchRequest& request, const std::string& outputPath);
