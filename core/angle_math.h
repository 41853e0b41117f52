#pragma once
// Angle arithmetic on longitudes (degrees, any real value unless stated) and small integer helpers.
// It stands above the angle and time values (angle_time.h), as do the civil dates and Julian days
// (julian_day.h, through the options that hold such values); the values include neither. The degrees
// reduced into one turn (reduce360.h) and the month lengths of the calendar (gregorian_calendar.h) are
// below all three.
#include "core/angle_time.h"

double AngleDiff(double a, double b);     // Reduce360(a - b): how far a lies ahead of b
double AngleSum(double a, double b);      // Reduce360(a + b)
double AngleDistance(double a, double b); // |a - b| folded into [0, 180]
// Reduce360(b + AngleDiff(a, b) / 2 + c): the forward midpoint from b to a, moved on by c.
double AngleMidpoint(double a, double b, double c);
// True when x lies on the forward arc from a to b (a included, b excluded).
bool IsAngleBetween(double x, double a, double b);
double Fabs(double a);

// x mod n, with n in place of 0 (1..n).
unsigned ModOneBased(unsigned x, unsigned n);
// The same on signed values: 1..n for x >= 0; a negative x gives a negative remainder.
int SignedModOneBased(int x, int n);

// left <= x < right and top <= y < bottom.
bool PtInBox(int x, int y, int left, int top, int right, int bottom);

// Sign a moved by n (with `reverse`, by -n) in a zodiac of m signs. Modes: 0 a + n, 1 a - n,
// 2 a + n + 1, 3 a - n + 1, 4 a + n - 1, 5 a - n - 1; raised by m until not negative, then mod m.
int CountSigns(int a, int n, int m, int mode, bool reverse);
