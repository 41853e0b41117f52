#pragma once
// A picture's colours: the user's, or for a dark theme every colour drawn turned to light on a dark
// ground, each keeping its hue and the contrast it has against every other colour of the picture.
#include <optional>
#include <vector>

#include "platform/color_ref.h"
#include "platform/draw_surface.h"

// The relative luminance of `color` (0 black .. 1 white), its sRGB channels made linear (IEC 61966-2-1)
// and weighed as WCAG 2.x weighs them (ITU-R BT.709 primaries).
double RelativeLuminance(ColorRef color);
// How far apart two colours read, as WCAG 2.x measures it: (lighter + 0.05) / (darker + 0.05), their
// relative luminances; 1 for one colour, 21 for black on white.
double ContrastRatio(ColorRef a, ColorRef b);

// What the dark theme draws on: white turned dark (DarkThemeColor of white).
inline constexpr ColorRef kDarkGround = Rgb(24, 24, 24);

// `color` for the dark theme. Its luminance Y is given the one whose contrast with the dark ground is the
// contrast Y has with white, the lighter colours darker and the darker lighter: two colours keep the
// contrast between them (but where a colour darker than the ground's counterpart turns white, which
// reads more); its hue is kept, a lightened colour taking white into it, a darkened one its own channels
// made less.
ColorRef DarkThemeColor(ColorRef color);

// The least contrast a text of the dark theme keeps with the ground it stands on: WCAG 2.x's for text
// (success criterion 1.4.3, level AA).
inline constexpr double kLeastTextContrast = 4.5;

// Draws onto `target` with every colour turned as DarkThemeColor turns it: the pens, brushes, fills,
// texts, text grounds and halos of whatever is drawn through it, the figures' fixed colours too. A text
// whose colour, so turned, reads less than kLeastTextContrast against what it stands on (its own opaque
// ground, else the last area filled under its middle, else the dark ground) is drawn lighter, or darker on
// a light area, its hue kept, until it reads so: a pair of colours that was faint on white stays legible.
class DarkThemeSurface : public DrawSurface {
public:
    explicit DarkThemeSurface(DrawSurface& target) : m_target(target) {}

    void SelectPen(const LogicalPen& pen) override;
    void SelectBrush(const LogicalBrush& brush) override;
    void SelectFont(const LogicalFont& font) override { m_target.SelectFont(font); }
    void SetTextColor(ColorRef color) override { m_textColor = DarkThemeColor(color); }
    void SetTextBackground(ColorRef color, bool opaque) override;
    void SetTextHalo(ColorRef color, int width) override { m_target.SetTextHalo(DarkThemeColor(color), width); }
    void SetClipRect(const Rect& clip) override { m_target.SetClipRect(clip); }
    void ClearClip() override { m_target.ClearClip(); }
    void Line(Point from, Point to) override { m_target.Line(from, to); }
    void Polyline(std::span<const Point> points) override { m_target.Polyline(points); }
    void Polygon(std::span<const Point> points) override;
    void Rectangle(const Rect& rect) override;
    void FillRect(const Rect& rect, ColorRef color) override;
    void Ellipse(const Rect& bounds) override;
    void Arc(const Rect& bounds, double startDegrees, double spanDegrees) override {
        m_target.Arc(bounds, startDegrees, spanDegrees);
    }
    Rect DrawText(std::string_view text, const Rect& rect, std::uint32_t format) override;
    Size TextExtent(std::string_view text) override { return m_target.TextExtent(text); }
    double DevicePixelRatio() const override { return m_target.DevicePixelRatio(); }
    DrawSurface& Measurer() override { return m_target.Measurer(); }
    void SetViewportOrigin(Point origin) override;
    bool IsPrinter() const override { return m_target.IsPrinter(); }
    double DotsPerInch() const override { return m_target.DotsPerInch(); }

private:
    // An area filled, in the turned colour, where later texts stand on it.
    struct Fill {
        enum class Shape { kRectangle, kEllipse, kPolygon } shape;
        Rect bounds;
        std::vector<Point> corners; // of a polygon
        ColorRef color;
    };
    ColorRef GroundAt(Point point) const;

    DrawSurface& m_target;
    Point m_origin;
    ColorRef m_textColor = DarkThemeColor(0);
    std::optional<ColorRef> m_textGround; // an opaque text ground, turned
    LogicalBrush m_brush;                  // turned
    std::vector<Fill> m_fills;
};
