#pragma once
// `eclipses`: the solar and lunar eclipses between two dates, each solar one marked as seen from the
// place or not, with the contacts the eclipse form shows.
#include "cli/report.h"

class CTavroDoc;

// From the natal chart's moment to `toJd` (UT Julian day); throws ComputeError when the ephemeris ends
// before it.
Report EclipsesReport(const CTavroDoc& document, double toJd);
