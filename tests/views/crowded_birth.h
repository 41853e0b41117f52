#pragma once
// A birth whose grahas crowd one sign: the chart file's text.
#include <string>

// 1962-02-04 05:00:07.123, zone +5:30, New Delhi 77 12'36" E 28 36'36" N: eight grahas in Capricorn.
inline const std::string kCrowdedBirthText =
    "2\r\n4\r\n1962\r\n5.001187166667\r\n-5.300000\r\n-77.123600\r\n28.363600\r\n";
