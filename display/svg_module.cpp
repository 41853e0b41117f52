// The module kalomithra-svg.so: the one piece of the programs linked to Qt Svg (see svg_drawing.h).
#include <QPainter>
#include <QSvgGenerator>
#include <type_traits>

#include "display/svg_drawing.h"

extern "C" Q_DECL_EXPORT void KalomithraPaintSvg(QIODevice* device, QSize size, int dotsPerInch,
                                                  const PicturePainting* paint) {
    static_assert(std::is_same_v<decltype(KalomithraPaintSvg), SvgModuleFunction>);
    QSvgGenerator svg;
    svg.setOutputDevice(device);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(dotsPerInch);
    svg.setTitle("Kalomithra Hora");
    QPainter painter(&svg);
    (*paint)(painter, 1.0, size);
}
