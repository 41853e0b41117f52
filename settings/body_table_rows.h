#pragma once
// The rows of the body table: which bodies it lists (the body groups the user chose to show), each
// body's label, and the texts of its row. The window's basic information pane and the command line
// write them through these functions, so that both show a body alike, character for character.
#include <string>
#include <vector>

#include "core/chart_record.h"

class CChart;

// Bodies of the shown body groups in group order. `limited`: bodies from 59 on are left out unless
// longitude-based bhava arudhas are on, and then only up to 82. The named extra points are not included.
std::vector<int> ListedBodies(bool limited);
// The body's name, " (R) " when retrograde (else " "), and for planets 1-8 "- " with its chara
// karaka abbreviations joined by "/".
std::string BodyLabel(const CChart& chart, int body);

// A listed body or named extra point of a chart: its label, position and where it falls.
struct ListedPoint {
    std::string label;
    CRasiLongitude position;
    int nakshatra = 0;
    int pada = 0;
    int rasi = 0;
    int navamsa = 0;
};

// Body 0-101 of `chart` as the table lists it.
ListedPoint BodyPoint(const CChart& chart, int body);
// Extra point 0-2 (body 102-104), named in its slot.
ListedPoint ExtraPoint(const CChart& chart, int extra);
// The listed bodies of `chart` followed by its named extra points.
std::vector<ListedPoint> ListedPoints(const CChart& chart, bool limited);

// The body table's columns and a point's row under them: "Body", the longitude in its sign,
// "Nakshatra", "Pada", "Rasi", "Navamsa".
std::vector<std::string> LongitudeRowTexts(const ListedPoint& point);
