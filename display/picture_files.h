#pragma once
// A drawing written as a picture file: PNG, SVG or PDF. The window's Save chart picture and the command
// line's pictures write their files through it, so that both give the same file of a drawing.
#include <QSize>
#include <functional>
#include <string>

#include "platform/picture_format.h"

class QPainter;


// The unit an SVG drawing's size is written in: the one its size was asked in.
enum class SvgSizeUnit { kPixels, kMillimetres };

// Paints the picture onto `painter`, already on the file's device: `dots` device dots to a picture's
// pixel, the ground to be filled being `area` device dots.
using PicturePainting = std::function<void(QPainter& painter, double dots, QSizeF area)>;

// The picture file of what `paint` paints on a picture `size` pixels at `dotsPerInch` (its size on paper),
// an SVG drawing's size written in `svgUnit`: the file's bytes, empty when it could not be made; throws
// std::runtime_error when the format's writer cannot be loaded (svg_drawing.h). A PDF has no creation
// date: the same picture makes the same bytes.
std::string EncodePictureFile(const PicturePainting& paint, QSize size, PictureFormat format, int dotsPerInch,
                              SvgSizeUnit svgUnit = SvgSizeUnit::kPixels);
