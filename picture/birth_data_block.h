#pragma once
// The birth's data at the foot of a picture, as the window's printed chart writes them under its chart:
// the name, date, time, zone, place and ayanamsa, each label beside its value.
#include "picture/chart_picture.h"

class CChart;
class RecordingSurface;

// Records the block into `surface`, in the picture's pixels, centred across its width at its foot, in a
// text that grows with the picture but stays legible; returns the height it takes. Where a line to each
// fact would leave the figure too little of a small picture, the same facts are written compactly, as
// phrases (the date, time and zone; the city and its coordinates) in as few lines as the width holds.
int RecordBirthData(RecordingSurface& surface, const CChart& chart, const PictureRequest& request);
