#include "platform/qt_fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "core/font_faces.h"

namespace {

constexpr int kNormalWeight = 400; // the weight a record of weight 0 asks for

// Cell height and average character width of one pixel of em, per family and device resolution;
// measured once at a large size so the ratios are exact enough.
struct FaceRatios {
    double cellPerEm;
    double averageWidthPerEm;
};

const FaceRatios& RatiosFor(const QString& family, int weight, const QPaintDevice& device) {
    static std::map<std::pair<QString, int>, FaceRatios> cache;
    const auto key = std::make_pair(family + '@' + QString::number(device.logicalDpiY()), weight);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    constexpr int kProbeEm = 1000;
    QFont probe(family);
    probe.setPixelSize(kProbeEm);
    probe.setWeight(QFont::Weight(weight));
    const QFontMetricsF metrics(probe, &device);
    const FaceRatios ratios{(metrics.ascent() + metrics.descent()) / kProbeEm,
                            metrics.averageCharWidth() / kProbeEm};
    return cache.emplace(key, ratios).first->second;
}

QFont MakeFont(const LogicalFont& record, const QPaintDevice& device) {
    const QString family = InstalledFamilyFor(record.faceName);
    const int weight = std::clamp(record.weight > 0 ? record.weight : kNormalWeight, 1, 1000);
    QFont font(family);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(record.italic != 0);
    font.setUnderline(record.underline != 0);
    font.setStrikeOut(record.strikeOut != 0);
    if (record.height == 0 && record.width == 0) return font;

    const FaceRatios& ratios = RatiosFor(family, weight, device);
    double em = record.height > 0 ? record.height / ratios.cellPerEm : -record.height;
    if (record.height == 0) em = QFontMetricsF(font, &device).height() / ratios.cellPerEm;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    if (record.width > 0 && ratios.averageWidthPerEm > 0) {
        const double natural = ratios.averageWidthPerEm * font.pixelSize();
        font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * record.width / natural)), 1, 4000));
    }
    return font;
}

} // namespace

QString InstalledFamilyFor(const std::string& faceName) {
    if (faceName == "Arial Narrow") return kFaceArialNarrow;
    if (faceName == "Arial") return kFaceArial;
    if (faceName == "Times New Roman") return kFaceTimesNewRoman;
    return QString::fromStdString(faceName);
}

QFont QFontFromLogicalFont(const LogicalFont& record, const QPaintDevice& device) {
    // Each record becomes a Qt font once a resolution, not on every paint; the copies handed out share
    // the glyph engines the first one found.
    using Key = std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t, std::uint8_t, std::uint8_t,
                           std::uint8_t, int>;
    static std::map<Key, QFont> made;
    constexpr std::size_t kMostKept = 1024; // fonts of every zoom and printer; the rest are made again
    const Key key{record.faceName, record.height,    record.width,     record.weight,
                  record.italic,   record.underline, record.strikeOut, device.logicalDpiY()};
    if (const auto found = made.find(key); found != made.end()) return found->second;
    if (made.size() >= kMostKept) made.clear();
    return made.emplace(key, MakeFont(record, device)).first->second;
}
