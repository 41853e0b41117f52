#pragma once
// The chart sections of the grahas' bearing on one another: `aspects`, the window's aspect table of
// the rasi chart (how strongly each graha aspects every other and each house, with the compound
// relationship that colours the value), and `relationships`, the natural, temporary and compound
// friendship tables. Grahas are bodies 1 Sun .. 9 Ketu.
#include "cli/chart_section_parts.h"

class CChart;

void AddAspects(const CChart& chart, const ChartRequest& request, Report& report);
void AddRelationships(const CChart& chart, const ChartRequest& request, Report& report);
