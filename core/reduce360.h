#pragma once
// Degrees reduced into one turn: the bottom of the angle values, below the angles split for print
// (printed_angle.h) and the value classes (angle_time.h).

// Degrees reduced into [0, 360).
double Reduce360(double degrees);
