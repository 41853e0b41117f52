#include "picture/birth_data_block.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart.h"
#include "display/chart_colors.h"
#include "display/chart_info.h"
#include "display/chart_info_values.h"
#include "display/styled_text.h"
#include "platform/recording_surface.h"
#include "shell/display_fonts.h"

namespace {

// A picture's text is this part of its smaller side high (15 pixels at 600), never below the legible
// height; its lines stand 1.3 heights apart.
constexpr double kTextPerSide = 1.0 / 40;
constexpr double kLineSpacing = 1.3;

std::vector<std::pair<std::string, std::string>> DataLines(const CChart& chart, const PictureRequest& request) {
    std::vector<std::pair<std::string, std::string>> lines;
    if (!request.name.empty()) lines.emplace_back("Name:", request.name);
    lines.emplace_back("Date:", FormatInfoDate(chart));
    lines.emplace_back("Time:", FormatInfoTime(chart));
    lines.emplace_back("Time Zone:", FormatInfoZone(chart));
    lines.emplace_back("Place:", FormatInfoCoordinates(chart));
    if (const std::string city = FormatInfoCity(chart); !city.empty()) lines.emplace_back("", city);
    lines.emplace_back("Ayanamsa:", (request.ayanamsa.empty() ? "" : request.ayanamsa + " ") + AyanamsaText(chart));
    return lines;
}

} // namespace

int RecordBirthData(RecordingSurface& surface, const CChart& chart, const PictureRequest& request) {
    const auto lines = DataLines(chart, request);
    const int height = std::max(kLegibleTextHeight,
                                static_cast<int>(std::lround(std::min(request.width, request.height) * kTextPerSide)));
    const int step = static_cast<int>(std::lround(height * kLineSpacing));
    surface.SelectFont(FontOfHeight(g_displayFonts[3], height));
    int labelWidth = 0, valueWidth = 0;
    for (const auto& [label, value] : lines) {
        labelWidth = std::max(labelWidth, surface.TextExtent(label).cx);
        valueWidth = std::max(valueWidth, surface.TextExtent(value).cx);
    }
    const int gap = height;
    const int blockHeight = static_cast<int>(lines.size()) * step + height;
    const int left = std::max(height / 2, (request.width - labelWidth - gap - valueWidth) / 2);
    int top = request.height - blockHeight + height / 2;
    for (const auto& [label, value] : lines) {
        surface.SetTextColor(ColorOf(kColorCoreViewItemDescription));
        surface.DrawText(label, Rect{left, top, left + labelWidth, top + step}, kTextLeft | kTextNoClip);
        surface.SetTextColor(ColorOf(kColorCoreViewItemValue));
        const int valueLeft = left + labelWidth + gap;
        surface.DrawText(value, Rect{valueLeft, top, valueLeft + valueWidth, top + step}, kTextLeft | kTextNoClip);
        top += step;
    }
    return blockHeight;
}
