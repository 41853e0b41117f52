// Fonts of records: a font is sized by the measure of the face its own weight comes to, whichever other
// weights of the family were asked for before it and share that measure.
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/qt_fonts.h"

namespace {

// The pixel size and stretch of `record` found as a font of it is sized: the face its weight comes to
// measured on its own at a large size.
std::pair<int, int> SizedOnItsOwn(const LogicalFont& record, const QPaintDevice& device) {
    QFont probe(InstalledFamilyFor(record.faceName));
    probe.setPixelSize(1000);
    probe.setWeight(QFont::Weight(record.weight));
    const QFontMetricsF metrics(probe, &device);
    const double cellPerEm = (metrics.ascent() + metrics.descent()) / 1000;
    const int pixels = std::max(1, static_cast<int>(std::lround(record.height / cellPerEm)));
    const double natural = metrics.averageCharWidth() / 1000 * pixels;
    const int stretch = record.width > 0 ? std::clamp(static_cast<int>(std::lround(100.0 * record.width / natural)), 1, 4000)
                                         : QFont::AnyStretch;
    return {pixels, stretch};
}

TEST(QtFonts, EveryWeightIsSizedByTheFaceItComesTo) {
    const QImage device(10, 10, QImage::Format_RGB32);
    // Families of two styles, of many weights (Noto Sans) and of slanted styles beside upright ones
    // (DejaVu Sans); weights on both sides of where a family's styles part, and at a style's own weight.
    const char* const faces[] = {"Arial Narrow", "Times New Roman", "Arial", "Noto Sans", "DejaVu Sans"};
    const int weights[] = {100, 169, 237, 300, 399, 400, 401, 449, 450, 499, 549, 550, 551, 600, 650, 699, 700, 701, 900};
    for (const char* face : faces)
        for (const int weight : weights)
            for (const int width : {0, 7}) {
                const LogicalFont record{face, 18, width, weight};
                SCOPED_TRACE(testing::Message() << face << " weight " << weight << " width " << width);
                const QFont font = QFontFromLogicalFont(record, device);
                const auto [pixels, stretch] = SizedOnItsOwn(record, device);
                EXPECT_EQ(font.pixelSize(), pixels);
                EXPECT_EQ(font.stretch(), stretch);
            }
}

TEST(QtFonts, ACharacterHeightIsTheEm) {
    const QImage device(10, 10, QImage::Format_RGB32);
    for (const int height : {-9, -12, -31})
        EXPECT_EQ(QFontFromLogicalFont(LogicalFont{"Arial", height, 0, 330}, device).pixelSize(), -height);
}

} // namespace
