#pragma once
// A picture's colours: the user's, or for a dark theme the same colours turned to light on a dark
// ground, each kept its hue and saturation and given the lightness opposite its own.
#include <array>

#include "platform/color_ref.h"
#include "settings/color_settings.h"

// `color` for a dark ground: its lightness L (0 black .. 1 white) made 1 - 0.85 L, so that white becomes
// a dark grey ground, black white text, and a dark line or text a light one of its hue.
ColorRef DarkThemeColor(ColorRef color);

// While it stands, the colour settings are those of the theme (the user's when `dark` is false); the
// user's are put back when it ends.
class PictureTheme {
public:
    explicit PictureTheme(bool dark);
    ~PictureTheme();
    PictureTheme(const PictureTheme&) = delete;
    PictureTheme& operator=(const PictureTheme&) = delete;

    // What the picture is drawn on: white, or the dark ground.
    ColorRef Ground() const;

private:
    bool m_dark;
    std::array<ColorRef, kColorCount> m_kept{}; // the user's colours, while the theme's stand
};
