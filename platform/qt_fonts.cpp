#include "platform/qt_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/font_faces.h"

namespace {

constexpr int kNormalWeight = 400; // the weight a record of weight 0 asks for

// Cell height and average character width of one pixel of em, per family and device resolution;
// measured once at a large size so the ratios are exact enough.
struct FaceRatios {
    double cellPerEm;
    double averageWidthPerEm;
};

// The weight of the style Qt takes for an upright `family` asked at `weight`, where that weight asked for
// takes the same style: all the weights that come to one face then share one measurement of it, each of
// which loads a face at the probe's size, a match among every installed font. Qt takes a family's upright
// style whose weight is nearest in whole tens (a slanted one only where there is no upright one); `weight`
// itself where two weights are as near, where the family has several foundries (whose styles Qt weighs
// otherwise) or none of its own (a substitute stands in), or where it has no upright style.
int FaceWeight(const QString& family, int weight) {
    static std::map<std::pair<QString, int>, int> cache;
    const auto key = std::make_pair(family, weight);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    static const QStringList plainFamilies = QFontDatabase::families(); // "Name [Foundry]" where several
    std::vector<int> weights;
    if (plainFamilies.contains(family))
        for (const QString& style : QFontDatabase::styles(family))
            if (const QFont face = QFontDatabase::font(family, style, 12); face.style() == QFont::StyleNormal)
                weights.push_back(face.weight());
    // The weight nearest `asked` as Qt weighs them, where only one is.
    const auto nearest = [&weights](int asked) -> std::optional<int> {
        std::optional<int> best;
        int bestDistance = 0;
        bool tied = false;
        for (const int w : weights) {
            const int distance = std::abs(asked - w) / 10;
            if (best && distance == bestDistance) tied = tied || w != *best;
            if (!best || distance < bestDistance) {
                best = w;
                bestDistance = distance;
                tied = false;
            }
        }
        return tied ? std::nullopt : best;
    };
    const std::optional<int> face = nearest(weight);
    const int probe = face && nearest(*face) == face ? *face : weight;
    return cache.emplace(key, probe).first->second;
}

const FaceRatios& RatiosFor(const QString& family, int weight, const QPaintDevice& device) {
    static std::map<std::pair<QString, int>, FaceRatios> cache;
    const int faceWeight = FaceWeight(family, weight);
    const auto key = std::make_pair(family + '@' + QString::number(device.logicalDpiY()), faceWeight);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    constexpr int kProbeEm = 1000;
    QFont probe(family);
    probe.setPixelSize(kProbeEm);
    probe.setWeight(QFont::Weight(faceWeight));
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

    // A character height is the em itself: the face is measured only where a cell height or a width asks.
    const auto ratios = [&] { return RatiosFor(family, weight, device); };
    double em = record.height > 0 ? record.height / ratios().cellPerEm : -record.height;
    if (record.height == 0) em = QFontMetricsF(font, &device).height() / ratios().cellPerEm;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    if (record.width > 0 && ratios().averageWidthPerEm > 0) {
        const double natural = ratios().averageWidthPerEm * font.pixelSize();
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
