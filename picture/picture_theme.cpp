#include "picture/picture_theme.h"

#include <algorithm>
#include <cmath>


namespace {

constexpr double kDarkening = 0.85; // white's lightness on the dark ground: 0.15

// Hue, saturation and lightness (HSL) of one colour, each 0 to 1.
struct Hsl {
    double hue, saturation, lightness;
};

Hsl ToHsl(ColorRef color) {
    const double r = RedOf(color) / 255.0, g = GreenOf(color) / 255.0, b = BlueOf(color) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double lightness = (high + low) / 2, chroma = high - low;
    if (chroma == 0) return {0, 0, lightness};
    const double saturation = chroma / (1 - std::fabs(2 * lightness - 1));
    double hue = high == r ? std::fmod((g - b) / chroma, 6.0) : high == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
    if (hue < 0) hue += 6;
    return {hue / 6, saturation, lightness};
}

ColorRef FromHsl(const Hsl& hsl) {
    const double chroma = (1 - std::fabs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double sector = hsl.hue * 6;
    const double second = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector) % 6) {
    case 0: r = chroma, g = second; break;
    case 1: r = second, g = chroma; break;
    case 2: g = chroma, b = second; break;
    case 3: g = second, b = chroma; break;
    case 4: r = second, b = chroma; break;
    default: r = chroma, b = second; break;
    }
    const double shift = hsl.lightness - chroma / 2;
    const auto byte = [&](double value) { return static_cast<int>(std::lround(std::clamp(value + shift, 0.0, 1.0) * 255)); };
    return Rgb(byte(r), byte(g), byte(b));
}

} // namespace

ColorRef DarkThemeColor(ColorRef color) {
    Hsl hsl = ToHsl(color);
    hsl.lightness = 1 - kDarkening * hsl.lightness;
    return FromHsl(hsl);
}

PictureTheme::PictureTheme(bool dark) : m_dark(dark) {
    if (!m_dark) return;
    m_kept = g_colors;
    for (ColorRef& color : g_colors) color = DarkThemeColor(color);
}

PictureTheme::~PictureTheme() {
    if (m_dark) g_colors = m_kept;
}

ColorRef PictureTheme::Ground() const {
    const ColorRef white = Rgb(255, 255, 255);
    return m_dark ? DarkThemeColor(white) : white;
}
