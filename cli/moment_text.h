#pragma once
// Dates and times of day as typed on the command line and in a batch's columns: ISO dates
// (YYYY-MM-DD, the year in four digits or more) on the Gregorian calendar, and times of day on the
// 24-hour clock. Each reader throws InputError naming the argument and the form it expects.
#include <string>

#include "core/angle_time.h"

struct CivilDate {
    int year = 0, month = 0, day = 0;
};

// "1962-02-04": a date that exists, its year within the ephemeris files (EphemerisYearRange).
// A year of fewer than four digits ("23-02-28") is refused rather than read as the year 23.
CivilDate ReadIsoDate(const std::string& text, const std::string& argument);

// "HH:MM", "HH:MM:SS" or "HH:MM:SS.fff", the seconds kept as typed.
CHmsTime ReadClockTime(const std::string& text, const std::string& argument);

// A date with an optional time of day after a space or a 'T' ("2030-01-01", "2030-01-01 14:30",
// "2030-01-01T14:30:05"), as a local moment: the time is midnight when left out.
struct CivilMoment {
    CivilDate date;
    CHmsTime time;
};
CivilMoment ReadIsoMoment(const std::string& text, const std::string& argument);
