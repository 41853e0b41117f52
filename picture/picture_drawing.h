#pragma once
// A picture's drawing before it is written to a file: the figure (a chart or a chakra) and the birth's
// data block, each recorded, and the theme it is replayed in. The picture's file replays it; tests read it.
#include <string>

#include "picture/chart_picture.h"
#include "platform/recording_surface.h"

class CTavroDoc;

struct PictureDrawing {
    // The figure at its own scale, in the user's colours: a picture enlarges it by `factor` (a chakra
    // whose pane stops growing short of the picture's size), or makes it smaller (a chakra whose pane
    // would scroll); 1 for a chart.
    RecordingSurface figure;
    double factor = 1.0;
    // The birth's data block, in the picture's pixels, in the user's colours; nothing with --no-data.
    RecordingSurface data;
    bool dark = false; // replayed through DarkThemeSurface, on its dark ground
    Size size;         // the picture's, pixels: the request's, or the least that holds a chakra readably
};

// Records the picture of `request` for the natal chart of `document` (calculated) into `drawing`, which
// must be fresh. Makes the offscreen application at its first call; throws std::runtime_error when the
// picture cannot be drawn.
void RecordPicture(CTavroDoc& document, const PictureRequest& request, PictureDrawing& drawing);

// The file of `drawing` in the format of `request`, its size on paper that of its resolution (an SVG's size
// in the unit it was asked in); throws std::runtime_error when it cannot be made.
std::string EncodePicture(const PictureDrawing& drawing, const PictureRequest& request);

// What the picture is drawn on: white, or the dark ground.
ColorRef PictureGround(const PictureDrawing& drawing);
// Replays `recorded` (the figure or the data block of `drawing`) onto `target` in the picture's theme.
void ReplayInTheme(const PictureDrawing& drawing, const RecordingSurface& recorded, DrawSurface& target);
