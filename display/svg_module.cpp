// The module kalomithra-svg.so: the one piece of the programs linked to Qt Svg (see svg_drawing.h).
#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <type_traits>

#include "display/svg_drawing.h"

namespace {

// Qt's generator writes the drawing's width and height in millimetres at its resolution, which a reader
// rounds back to other pixels (52.9167mm: 201 pixels for 200): where pixels were asked, the root element
// says them in pixels, as many as its view box holds.
void WritePixelSize(QByteArray& svg, QSize size) {
    const qsizetype root = svg.indexOf("<svg");
    const qsizetype rootEnd = root < 0 ? -1 : svg.indexOf('>', root);
    if (rootEnd < 0) return;
    QString element = QString::fromUtf8(svg.mid(root, rootEnd - root));
    static const QRegularExpression millimetres(R"( width="[^"]*mm" height="[^"]*mm")");
    element.replace(millimetres, QString(R"( width="%1" height="%2")").arg(size.width()).arg(size.height()));
    svg.replace(root, rootEnd - root, element.toUtf8());
}

} // namespace

extern "C" Q_DECL_EXPORT void KalomithraPaintSvg(QIODevice* device, QSize size, int dotsPerInch,
                                                 SvgSizeUnit unit, const PicturePainting* paint) {
    static_assert(std::is_same_v<decltype(KalomithraPaintSvg), SvgModuleFunction>);
    QByteArray svgBytes;
    {
        QBuffer buffer(&svgBytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(dotsPerInch);
        svg.setTitle("Kalomithra Hora");
        QPainter painter(&svg);
        (*paint)(painter, 1.0, size);
    }
    if (unit == SvgSizeUnit::kPixels) WritePixelSize(svgBytes, size);
    device->write(svgBytes);
}
