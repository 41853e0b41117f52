#pragma once
// `transits`: a birth's transits between two dates: each graha's entries into signs and nakshatras
// (with its stay, the gochara period, counted from the natal Moon), its passages over the natal bodies
// and house cusps, its stations and the Sade Sati, each judged as the transit calendar judges it
// (houses from the Moon and the lagna with their vedhas, tara, kakshya, natal ashtakavarga, murthi),
// each moment in the civil time of its own date.
#include "cli/report.h"

class CTavroDoc;

// From `fromJd` to `toJd` (UT Julian days) against the document's natal chart; throws ComputeError when
// a moment cannot be calculated.
Report TransitsReport(const CTavroDoc& document, double fromJd, double toJd);
