#pragma once
// `eclipses`: the solar and lunar eclipses between two dates, each marked as seen from the place or not
// (a lunar one while the Moon is above the horizon), with the contacts the eclipse form shows.
#include "cli/report.h"

class CTavroDoc;

// From the natal chart's moment to `toJd` (UT Julian day); throws ComputeError when the ephemeris ends
// before it.
Report EclipsesReport(const CTavroDoc& document, double toJd);
