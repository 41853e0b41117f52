#pragma once
// `batch`: births from CSV, one JSON object a line in input order, computed by several processes.
#include <functional>
#include <string>

#include "cli/chart_sections.h"
#include "picture/chart_picture.h"

struct BatchRequest {
    std::string input; // a CSV file; empty or "-": standard input
    int jobs = 1;      // processes
    ChartRequest chart;
    std::string picturesFolder; // each birth's picture drawn into it (made when missing); empty: none
    PictureRequest picture;
};

// Columns the header may name: name, date, time, zone, place, lon, lat (date and time, and place or lon
// and lat, required; zone may be left out with a place). Each row gives a line: the chart's JSON with
// "line" and "name", or {"line", "name", "error": {"field", "message"}} for a bad row (field null where
// no column is at fault: a field more than the header names); with a pictures folder, a good row's line
// names its picture in "picture". Rows are read, computed and written as they
// come, so memory does not grow with their number; --output is put in place at the end. Throws
// InputError for an input that cannot be read, a header without the columns a birth needs, or an output
// path that cannot take the file (before any row is computed).
void RunBatch(const BatchRequest& request, const std::string& outputPath);

struct BatchRow;
// One row's line of a batch, as JSON: the chart's sections with "line" and "name", or
// {"line", "name", "error": {"field", "message"}} when the row is bad or its birth cannot be cast.
// `document` is reused from row to row.
Json BatchLine(CTavroDoc& document, const BatchRow& row, const BatchRequest& request);

// The row's birth cast into `document`, then `work` done with it: null, or the row's error as its line
// holds it ({"field", "message"}) when the row is bad, its birth cannot be cast or the work fails.
Json WithBatchBirth(CTavroDoc& document, const BatchRow& row, const std::function<void()>& work);
