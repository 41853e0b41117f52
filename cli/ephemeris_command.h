#pragma once
// `ephemeris`: the month of the date at the place, as the planetary movements view gives it: each day's
// sunrise, sunset, sidereal time and longitudes, and the month's sign and nakshatra entries, conjunctions
// and oppositions in order of time.
#include "cli/report.h"

class CTavroDoc;

// The month of the natal chart's date; throws ComputeError when a day or a movement cannot be computed.
Report EphemerisReport(const CTavroDoc& document);
