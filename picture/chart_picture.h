#pragma once
// Chart pictures drawn by the window's own code (the chart renderers and the chakra panes) and written
// as SVG, PNG or PDF, offscreen. A plain C++ interface, so that the command line can ask for them.
#include <functional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/picture_format.h"

class CChart;
class CTavroDoc;
class RecordingSurface;

// What a picture shows: a chart in one of the three styles, or a chakra, by the name the command line
// takes. `paneClass` is the chakra pane's class; empty for a chart, whose `chartStyle` is the window's
// ChartStyle number (0 South Indian, 2 North Indian, 4 East Indian with its frame).
struct PictureForm {
    std::string_view name;
    std::string_view paneClass;
    int chartStyle;
};
inline constexpr PictureForm kPictureForms[] = {
    {"south", "", 0},
    {"north", "", 2},
    {"east", "", 4},
    {"sarvatobhadra", "CSarvatobhadraChakraView", 0},
    {"kalachakra", "CKalaChakraView", 0},
    {"kota", "CKotaChakraView", 0},
    {"sudarsana", "CSudarsanaChakraView", 0},
    {"tripataki", "CTripatakiChakraView", 0},
    {"shoola", "CShoolaChakraView", 0},
    {"chandra-kalanala", "CCKChakraView", 0},
    {"surya-kalanala", "CSKChakraView", 0},
};

struct PictureRequest {
    PictureForm form = kPictureForms[0];
    int varga = 0;         // the varga column (0-28) of a chart; chakras draw the document's own
    int width = 600;       // pixels
    int height = 600;      // pixels
    int dotsPerInch = 96;  // the resolution a size in millimetres was given at: the picture's size on paper
    bool millimetres = false; // the size was asked in millimetres, which an SVG's size is then written in
    PictureFormat format = PictureFormat::kSvg;
    bool birthData = true; // the birth's data under the figure, as the window's printed chart has it
    bool dark = false;     // the colours turned to light on a dark ground
    std::string name;      // the birth's name for its data, or empty
    std::string ayanamsa;  // the name of the ayanamsa in force, for the data
    // A chart a pane of the window shows (a varga of a Tajaka year, of a transit ...) and that pane's
    // number, whose settings (the bodies shown, the display mode) it is drawn with; the data stay the
    // birth's. None: the document's natal chart, in a pane of the picture's own.
    const CChart* chart = nullptr;
    int pane = -1;
    // A figure a pane of the window draws as it stands (the ashtakavarga charts), in place of the form's:
    // records it at its own scale and gives its size, pixels; the picture makes it smaller or larger as a
    // whole to fill its room. None: the form's chart or chakra.
    std::function<Size(RecordingSurface& surface)> paneFigure;
    // Told a line of what the picture drew otherwise than asked (made larger to be read, drawn without
    // its data); none: not told.
    std::function<void(const std::string& line)> notice;
};

// The picture of `request` for the natal chart of `document` (calculated), as the bytes of its file. The
// drawing is the window's at the picture's size in pixels: a chart fills the largest square that fits with
// its whole frame, a chakra is laid out as its pane would be in a window of that size (enlarged as a whole
// where the pane's figure stops growing, made smaller as a whole where the pane would scroll); the birth's
// data, when asked for, stand in a block below the figure (beside a chart, where that leaves its square
// larger), which then takes the room left. A chakra is never laid out in a window smaller than its labels
// need to stand clear of its lines, nor drawn with a text below the legible height: where the size asked
// for is too small for that, the picture is made at the least size that holds it, and `notice` told. The
// data are never written lower than the window's tables write their text: where the picture has no room for
// some of them at that size, those are left out (RecordBirthData), and all of them where they would take
// more than half the picture's height, and `notice` told. Makes an offscreen application at its first call;
// throws std::runtime_error when the picture cannot be drawn.
std::string DrawPictureFile(CTavroDoc& document, const PictureRequest& request);

// Where XDG_RUNTIME_DIR is unset, points Qt at a runtime folder of the program's own: at its start, before
// it starts the processes that draw a batch's pictures, which draw in that folder too. Seeds Qt's hashes
// alike in every run, so that a picture's file is the same byte for byte.
void PreparePictureDrawing();

// Closes the drawing's application, if a picture made one, and removes the runtime folder: before the
// program returns from main.
void ClosePictureDrawing();
