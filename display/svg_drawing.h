#pragma once
// SVG drawings are written by a module of their own, kalomithra-svg.so in the modules folder (data_folder.h), loaded when
// the first one is written: Qt Svg's library is then loaded by the runs that write SVG alone, and not
// searched and relocated at every start of the window.
#include <QSize>

#include "display/picture_files.h"

class QIODevice;

// The module's one function, by the name `kSvgModuleFunction`: paints `paint` as an SVG drawing of
// `size` pixels at `dotsPerInch`, its size written in `unit`, onto `device`, open for writing.
using SvgModuleFunction = void(QIODevice* device, QSize size, int dotsPerInch, SvgSizeUnit unit,
                               const PicturePainting* paint);
inline constexpr char kSvgModuleFunction[] = "KalomithraPaintSvg";

// The module's file name, in the program's own folder in the build tree and the installation alike.
inline constexpr char kSvgModuleFile[] = "kalomithra-svg.so";

// Writes what `paint` paints as an SVG drawing onto `device` (see SvgModuleFunction), loading the module
// at the first call; throws std::runtime_error naming the module and the loader's reason when it cannot be
// loaded.
void PaintSvgDrawing(QIODevice& device, QSize size, int dotsPerInch, SvgSizeUnit unit, const PicturePainting& paint);
