/*
 * Angle arithmetic on degrees through Reduce360, with small integer helpers for one-based
 * remainders, boxes and sign counting.
 */
#include "core/angle_math.h"

#include <cmath>

double AngleDiff(double a, double b) {
    return Reduce360(a - b);
}

double AngleSum(double a, double b) {
    return Reduce360(a + b);
}

double AngleDistance(double a, double b) {
    // For a=350, b=10: d=340, which folds to 20.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

double AngleMidpoint(double a, double b, double c) {
    return Reduce360(b + AngleDiff(a, b) / 2.0 + c);
}

bool IsAngleBetween(double x, double a, double b) {
    // For x=5, a=350, b=20: 15 < 30, so it is true across 0°.
    return Reduce360(x - a) < Reduce360(b - a);
}

double Fabs(double a) {
    return std::fabs(a);
}

unsigned ModOneBased(unsigned x, unsigned n) {
    const unsigned r = x % n;
    return r == 0 ? n : r;
}

int SignedModOneBased(int x, int n) {
    const int r = x % n;
    return r == 0 ? n : r;
}

bool PtInBox(int x, int y, int left, int top, int right, int bottom) {
    return left <= x && x < right && top <= y && y < bottom;
}

int CountSigns(int a, int n, int m, int mode, bool reverse) {
    if (reverse) n = -n;
    int result = a;
    switch (mode) {
    case 0:
        result = a + n;
        break;
    case 1:
        result = a - n;
        break;
    case 2:
        result = a + n + 1;
        break;
    case 3:
        result = a - n + 1;
        break;
    case 4:
        result = a + n - 1;
        break;
    case 5:
        result = a - n - 1;
        break;
    default:
        break;
    }
    while (result < 0) result += m;
    return result % m;
}
