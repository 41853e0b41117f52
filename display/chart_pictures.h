#pragma once
// Chart pictures: where the charts of each picture lie, the picture files (PNG, SVG or PDF, with the
// picture's resolution) and the choices the user makes for them (file, title). Sizes are pixels of the
// picture; k is its resolution factor.
#include <functional>
#include <optional>
#include <string>

#include "core/whole_file.h"
#include "display/picture_files.h"
#include "platform/geometry.h"

class QWidget;
class RecordingSurface;

enum class ChartPicture {
    kAsOnScreen,  // the pane as the screen shows it
    kSouthNorth,  // a book picture: the pane's chart in the South and North Indian styles, with a legend
    kRasiNavamsa, // a book picture: the rasi and navamsa charts in the user's style, with a legend
};

// Resolution factors: the screen; the pane "as on the screen" at 300 dpi; the book pictures at 300 dpi.
inline constexpr int kScreenPicture = 1;
inline constexpr int kScreenPicture300Dpi = 2;
inline constexpr int kBookPicture300Dpi = 3;
// The resolution written for a screen picture and for a 300 dpi one, dots per inch.
inline constexpr int kScreenDotsPerInch = 96;
inline constexpr int kPrintDotsPerInch = 300;

struct ChartPictureLayout {
    Size size;   // the whole picture
    Rect first;  // the chart, or the left chart of a book picture
    Rect second; // the right chart of a book picture; empty for the pane as on screen
};
// As on screen: (360k + 22) square, the chart 360k square at (6k, 6k). Books: 663k x 392k, the charts
// (6k, 6k, 325k, 325k) and (337k, 6k, 656k, 325k), the legend below them.
ChartPictureLayout LayOutChartPicture(ChartPicture picture, int k);
// 300 for the 300 dpi pictures, 96 for those at screen resolution.
int PictureDotsPerInch(ChartPicture picture, int k);

// The file a picture is saved to, in its format: a name typed with the ending of a format (.png, .svg or
// .pdf, in any case) is saved as typed, in that format; any other name gets the ending of `chosen`, the
// format of the dialog's filter.
struct PictureFile {
    std::string path;
    PictureFormat format = PictureFormat::kPng;
};
PictureFile PictureFileOf(const std::string& typed, PictureFormat chosen);

// Writes `drawing`, enlarged by `factor`, as a picture `size` pixels whole to `file` or not at all; the
// result says why it failed.
FileWriteResult SaveChartPictureFile(const RecordingSurface& drawing, double factor, Size size,
                                     const PictureFile& file, int dotsPerInch);

// What the user chose in the save dialog.
struct PictureTarget {
    std::string path; // as typed; PictureFileOf gives the file
    PictureFormat format = PictureFormat::kPng; // of the filter chosen
    bool birthData = true; // the birth's data drawn with the figure (pictures that have them)
};
// The choices a picture command asks of the user. Tests put answers in place of the dialogs.
struct PictureDialogs {
    // "Save chart picture as", opened in the folder and with the format and data choice of `last`: none when
    // cancelled.
    std::function<std::optional<PictureTarget>(QWidget* parent, const PictureTarget& last)> chooseFile;
    // "Enter the chart title", prefilled with `title`: the title entered, or none when cancelled.
    std::function<std::optional<std::string>(QWidget* parent, const std::string& title)> askTitle;
};
// The dialogs in use (the real ones unless replaced).
const PictureDialogs& ChartPictureDialogs();
// Replaces the dialogs; an empty member keeps the real one. Returns the set it replaces.
PictureDialogs SetChartPictureDialogs(PictureDialogs dialogs);

// The last choice of the save dialog this run, which the next opens with (no path before the first).
extern PictureTarget g_lastPictureTarget;
// The save dialog in use, opened with the last choice; the choice made is remembered. None when cancelled.
std::optional<PictureTarget> ChoosePictureTarget(QWidget* parent);
