#pragma once
// Leap years and month lengths of the Gregorian calendar: plain arithmetic that includes nothing, below
// the angle arithmetic (angle_math.h) and the civil dates and Julian days (julian_day.h), which stand
// above the angle and time values (angle_time.h).

bool IsLeapYear(int year); // Gregorian rule
// Days in `month` (1-12) of `year` by the Gregorian rule (the date fields judge both calendars by it);
// 31 for a month outside 1-12.
int DaysInMonth(int month, int year);
