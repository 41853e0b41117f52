#pragma once
// One moment's transits judged as the transit calendar judges a row: the planets' houses from the
// natal Moon and lagna with their vedhas, tara, natal ashtakavarga and kakshya. No Qt.
#include "document/transit_calendar.h"

// The planets' transits at `jdUt` (UT) judged against `natal` as a calendar row holds them, without the
// murthis (-1): `probe` is cast then at `natal`'s place and zone, with the varga columns and
// nakshatras the judgement reads. Columns 0-22 as in the calendar's request; fails when the moment
// cannot be cast.
CalcStatus JudgeTransitMoment(const CChart& natal, double jdUt, int natalColumn, int transitColumn, CChart& probe,
                              CalendarRow& row);
