#pragma once
// The birth's data at the foot of a picture, as the window's printed chart writes them under its chart:
// the name, date, time, zone, place and ayanamsa, each label beside its value.
#include <string>
#include <vector>

#include "picture/chart_picture.h"
#include "platform/geometry.h"

class CChart;
class RecordingSurface;

// What the block left the figure: the room, pixels from the picture's top left corner, and the facts it
// had no room for, named ("the ayanamsa"); the whole picture and every fact where it wrote none.
struct BirthDataFit {
    Size room;
    std::vector<std::string> leftOut;
    bool written = true;
};

// Records the block into `surface`, in the picture's pixels, in a text that grows with the picture but is
// never lower than the window's tables write their rows, centred across its foot, or beside a chart where
// that leaves the chart's square larger (a picture wider than tall). Where a line to each fact would leave
// the figure too little of a small picture, the facts are written compactly at its foot, as phrases (the
// date, time and zone; the city and its coordinates) in as few lines as the width holds; where that is
// still too tall, the least of them are left out (the ayanamsa first, then the coordinates, the zone, the
// name, the city, the time), and all of them where even the date alone is.
BirthDataFit RecordBirthData(RecordingSurface& surface, const CChart& chart, const PictureRequest& request);
