#pragma once
// `panchanga`: a day, or the month of the date, at the birth's place, as the panchanga view writes it:
// the view's monthly copy as text, its table for spreadsheets as CSV, and the day's entries as JSON.
#include "cli/report.h"

class CTavroDoc;

// The days from the natal chart's date (the first of its month with `wholeMonth`); throws ComputeError
// when a day cannot be computed.
Report PanchangaReport(const CTavroDoc& document, bool wholeMonth);
