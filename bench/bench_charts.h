#pragma once
// The natal charts the benchmarks cast.
#include "chart/chart.h"
#include "core/ayanamsa.h"

// Delhi (77.2 E, 28.6 N, zone 5.5 hours east) under the default ayanamsa, true Lahiri; the caller sets
// the moment.
inline CChart DelhiChart() {
    g_ayanamsaSettings.m_nAyanamsaId = kAyanamsaTrueLahiri;
    ApplyAyanamsaSettings(g_ayanamsaSettings);
    CChart chart;
    chart.m_longitude.m_dValue = -77.2;
    chart.m_longitude.SplitDegrees();
    chart.m_latitude.m_dValue = 28.6;
    chart.m_latitude.SplitDegrees();
    chart.m_dateTime.m_zone.m_dHours = -5.5;
    chart.m_dateTime.m_zone.SplitHours();
    return chart;
}

// 10:25 am on 15 May 1990 at Chennai (80 deg 16' E, 13 deg 05' N, zone 5 h 30 m east): a chart file's text.
inline constexpr char kChennaiChartFile[] =
    "5\r\n15\r\n1990\r\n10.250000000000000\r\n-5.300000\r\n-80.160000\r\n13.050000\r\n6.000000\r\n"
    "-5.500000\r\n-5.500000\r\n0\r\n105\r\nChennai\r\nTamil^Nadu\r\n1\r\n1013.250000\r\n30.000000\r\n1\r\n";
