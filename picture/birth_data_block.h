#pragma once
// The birth's data at the foot of a picture, as the window's printed chart writes them under its chart:
// the name, date, time, zone, place and ayanamsa, each label beside its value.
#include "picture/chart_picture.h"
#include "platform/geometry.h"

class CChart;
class RecordingSurface;

// Records the block into `surface`, in the picture's pixels, in a text that grows with the picture but stays
// legible, centred across its foot, or beside a chart where that leaves the chart's square larger (a picture
// wider than tall); returns the room it leaves the figure, pixels from the picture's top left corner. Where
// a line to each fact would leave the figure too little of a small picture, the same facts are written
// compactly at its foot, as phrases (the date, time and zone; the city and its coordinates) in as few lines
// as the width holds.
Size RecordBirthData(RecordingSurface& surface, const CChart& chart, const PictureRequest& request);
