#pragma once
// `year`: the Tajaka year chart of an age and the Tithi Pravesha chart of the same year, each with the
// chart sections asked for, as the Tajaka and Tithi Pravesha forms cast them.
#include "cli/report.h"

class CTavroDoc;
struct ChartRequest;

// The year charts of `age` (completed years since birth) of the document's natal chart. Throws
// InputError naming --sections when the dasa section is asked for, ComputeError when a return cannot be
// found in the ephemeris.
Report YearReport(CTavroDoc& document, int age, const ChartRequest& request);
