#pragma once
// The present moment on the clock of the default place.
#include <ctime>

#include "core/angle_time.h"

// The system clock's present moment in the default place's civil time now: the zone database's for
// the place's IANA zone where the atlas has the place (its name, region and coordinates), else its
// summer zone when its region's rules keep daylight saving now, else its standard zone (zones hours,
// positive west).
void SetToClockTime(CLocalDateTime& moment);

// The same for the universal time `utc` (seconds since 1970-01-01 00:00 UT).
void SetToUtcMoment(std::time_t utc, CLocalDateTime& moment);
