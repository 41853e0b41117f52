/*
 * Gregorian leap years and month lengths, worked out by plain integer arithmetic.
 */
#include "core/gregorian_calendar.h"

bool IsLeapYear(int year) {
    // So 1900 is not a leap year, but 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int year) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
