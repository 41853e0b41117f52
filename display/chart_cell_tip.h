#pragma once
// The tool tip of a chart cell: what the cell holds written out, so that a cell too small for its
// labels can still be read by resting the mouse on it.
#include <string>

class CChart;

// The text of sign `sign`'s (0-11) cell in pane `pane` (0-14) showing varga column `varga` (0-28) of
// `chart`, one line each: the sign's name; the lagna and the grahas the pane shows in it, each with its
// longitude in the varga's sign as the body table writes it (" (R)" after a retrograde graha's name);
// then the pane's other points in it, by name, and the user's extra points.
std::string ChartCellTip(CChart& chart, int varga, int pane, int sign);

// The first line of a sign's tip: its full name in the language the chart writes its signs in.
const char* SignTipName(int sign);
// A body's line of a tip, as the chart cells' tips write the lagna and the grahas: its name, " (R)" when
// retrograde in `chart`, then its longitude in `inVarga` (the varga's chart) as the body table writes it;
// the name alone when `inVarga` is null (a varga that cannot be calculated).
std::string BodyTipLine(const CChart& chart, const CChart* inVarga, int body);
