#include "display/picture_files.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "display/svg_drawing.h"

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kPointsPerInch = 72.0;

// Qt writes the moment of writing as a PDF's creation date, so that no two files of one picture were
// alike: the entry is blanked with spaces, which keep the offsets of the file's table of objects.
void BlankCreationDate(QByteArray& pdf) {
    const QByteArray key = "/CreationDate (";
    const qsizetype start = pdf.indexOf(key);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(')', start + key.size());
    if (end < 0) return;
    pdf.replace(start, end + 1 - start, QByteArray(end + 1 - start, ' '));
}

} // namespace

std::string EncodePictureFile(const PicturePainting& paint, QSize size, PictureFormat format, int dotsPerInch,
                              SvgSizeUnit svgUnit) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case PictureFormat::kSvg:
        PaintSvgDrawing(buffer, size, dotsPerInch, svgUnit, paint);
        break;
    case PictureFormat::kPng: {
        // As the window's image surface makes its pictures: RGB pixels, no further painter hints.
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) return {};
        const int dotsPerMetre = static_cast<int>(dotsPerInch / kMetresPerInch + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        {
            QPainter painter(&image);
            paint(painter, 1.0, size);
        }
        if (!image.save(&buffer, "PNG")) return {};
        break;
    }
    case PictureFormat::kPdf: {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(dotsPerInch);
        pdf.setPageSize(QPageSize(QSizeF(size) * kPointsPerInch / dotsPerInch, QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator("Kalomithra Hora");
        QPainter painter(&pdf);
        // The page is measured in the writer's dots, a whole number of them: the drawing fills it.
        paint(painter, static_cast<double>(pdf.width()) / size.width(), QSizeF(pdf.width(), pdf.height()));
        painter.end();
        BlankCreationDate(data);
        break;
    }
    }
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}
