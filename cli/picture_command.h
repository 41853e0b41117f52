#pragma once
// `picture`: a chart or a chakra drawn as the window draws it, written as SVG, PNG or PDF; and a batch's
// pictures. The drawing needs Qt, which the command line does not load: a `kalomithra` without it hands
// such a run to `kalomithra-pictures` beside it, the same program with the window's drawing.
#include <functional>
#include <string>

#include "picture/chart_picture.h"

class CTavroDoc;
namespace CLI {
class App;
}

// The picture options as typed.
struct PictureArguments {
    std::string chart = "south";
    std::string varga = "D-1";
    std::string size = "600";
    int dotsPerInch = 0; // 0: not given
    bool noData = false; // --no-data: the picture without the birth's data
    std::string theme = "light";
};

// Adds --chart, --varga, --size, --dpi, --no-data and --theme to `command`.
void AddPictureOptions(CLI::App& command, PictureArguments& arguments);

// The picture asked for. `format` is svg, png, pdf, or empty for the ending of `outputPath` (svg when
// there is none); `formatOption` names the option in messages. The document's varga labels must be in
// place (a document made), and the options in force (the data name the ayanamsa). Throws InputError
// naming the option at fault.
PictureRequest ReadPictureRequest(const PictureArguments& arguments, const std::string& format,
                                  const std::string& outputPath, const std::string& formatOption);

// The drawing, given by the program that links it.
using PictureDrawer = std::function<std::string(CTavroDoc&, const PictureRequest&)>;
void SetPictureDrawer(PictureDrawer drawer);

// Returns when this program draws pictures. Otherwise runs kalomithra-pictures from this program's
// folder with the same arguments `argv` in its place, never returning; throws InputError naming
// `argument` when there is none (a build without Qt).
void EnsurePictureDrawer(char** argv, const std::string& argument);

// The picture's file: DrawPictureFile of the drawer in place.
std::string DrawPicture(CTavroDoc& document, const PictureRequest& request);

// A batch row's picture written whole into `folder` as "<line>-<name>.<ending>", the name's characters
// that change how it shows dropped (controls, bidirectional controls, separators, U+FEFF) and its other
// ASCII characters but letters, digits, '.', '_' and '-' made '_', its data naming the row's name;
// returns its path. Throws ComputeError when it cannot be written.
std::string WriteBatchPicture(CTavroDoc& document, const PictureRequest& request, const std::string& folder,
                              int line, const std::string& name);

// Removes from `folder` the temporary files of pictures a batch of `request`'s format writes there
// ("<line>[-<name>].<ending>.tmp-<number>") that a batch ended midway left, none that a write still holds
// (RemoveStaleTemporaries): a batch's start, before it writes a picture.
void RemoveStaleBatchPictures(const std::string& folder, const PictureRequest& request);
