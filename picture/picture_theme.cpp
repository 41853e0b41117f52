#include "picture/picture_theme.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QPolygon>

#include "display/polygon_region.h"

namespace {

// The sRGB transfer function and its inverse (IEC 61966-2-1), a channel 0..255 to linear light 0..1.
double LinearOf(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
int ChannelOf(double linear) {
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255));
}

// The luminance weights of the linear channels red, green and blue (WCAG 2.x, ITU-R BT.709).
constexpr std::array<double, 3> kWeights = {0.2126, 0.7152, 0.0722};
// What WCAG adds to both luminances of a contrast ratio: the flare of a screen.
constexpr double kFlare = 0.05;

// `color` given the relative luminance `luminance` (clamped to 0..1), its hue kept: made darker by its
// linear channels scaled down alike, lighter by white taken into them.
ColorRef WithLuminance(ColorRef color, double luminance) {
    std::array<double, 3> linear = {LinearOf(RedOf(color)), LinearOf(GreenOf(color)), LinearOf(BlueOf(color))};
    const double own = RelativeLuminance(color);
    const double wanted = std::clamp(luminance, 0.0, 1.0);
    if (wanted <= own) {
        for (double& channel : linear) channel *= own > 0 ? wanted / own : 0;
    } else {
        const double whiteShare = (wanted - own) / (1 - own);
        for (double& channel : linear) channel += whiteShare * (1 - channel);
    }
    return Rgb(ChannelOf(linear[0]), ChannelOf(linear[1]), ChannelOf(linear[2]));
}

// `text` made to read against `ground` at kLeastTextContrast: lighter where it is the lighter of the two
// and white reaches that contrast, or where black does not; else darker. It is aimed a fiftieth higher,
// which the channels' rounding to whole numbers does not undo.
ColorRef ReadableOn(ColorRef text, ColorRef ground) {
    if (ContrastRatio(text, ground) >= kLeastTextContrast) return text;
    const double aim = kLeastTextContrast * 1.02;
    const double under = RelativeLuminance(ground);
    const double lighter = aim * (under + kFlare) - kFlare;
    const double darker = (under + kFlare) / aim - kFlare;
    const bool lighten = darker < 0 || (RelativeLuminance(text) >= under && lighter <= 1);
    return WithLuminance(text, lighten ? lighter : darker);
}

} // namespace

double RelativeLuminance(ColorRef color) {
    return kWeights[0] * LinearOf(RedOf(color)) + kWeights[1] * LinearOf(GreenOf(color)) +
           kWeights[2] * LinearOf(BlueOf(color));
}

double ContrastRatio(ColorRef a, ColorRef b) {
    const double first = RelativeLuminance(a), second = RelativeLuminance(b);
    return (std::max(first, second) + kFlare) / (std::min(first, second) + kFlare);
}

ColorRef DarkThemeColor(ColorRef color) {
    // The contrast with white, (1 + flare) / (Y + flare), made the contrast with the ground.
    const double ground = RelativeLuminance(kDarkGround);
    return WithLuminance(color, (1 + kFlare) * (ground + kFlare) / (RelativeLuminance(color) + kFlare) - kFlare);
}

void DarkThemeSurface::SelectPen(const LogicalPen& pen) {
    LogicalPen turned = pen;
    turned.color = DarkThemeColor(pen.color);
    m_target.SelectPen(turned);
}

void DarkThemeSurface::SelectBrush(const LogicalBrush& brush) {
    m_brush = brush;
    m_brush.color = DarkThemeColor(brush.color);
    m_target.SelectBrush(m_brush);
}

void DarkThemeSurface::SetTextBackground(ColorRef color, bool opaque) {
    const ColorRef turned = DarkThemeColor(color);
    m_textGround = opaque ? std::optional<ColorRef>(turned) : std::nullopt;
    m_target.SetTextBackground(turned, opaque);
}

void DarkThemeSurface::Polygon(std::span<const Point> points) {
    if (!m_brush.hollow && !points.empty()) {
        std::vector<Point> corners;
        for (const Point& p : points) corners.push_back(Point{p.x + m_origin.x, p.y + m_origin.y});
        m_fills.push_back({Fill::Shape::kPolygon, BoundsOf(corners), corners, m_brush.color});
    }
    m_target.Polygon(points);
}

void DarkThemeSurface::Rectangle(const Rect& rect) {
    if (!m_brush.hollow) m_fills.push_back({Fill::Shape::kRectangle, Moved(rect, m_origin), {}, m_brush.color});
    m_target.Rectangle(rect);
}

void DarkThemeSurface::FillRect(const Rect& rect, ColorRef color) {
    const ColorRef turned = DarkThemeColor(color);
    m_fills.push_back({Fill::Shape::kRectangle, Moved(rect, m_origin), {}, turned});
    m_target.FillRect(rect, turned);
}

void DarkThemeSurface::Ellipse(const Rect& bounds) {
    if (!m_brush.hollow) m_fills.push_back({Fill::Shape::kEllipse, Moved(bounds, m_origin), {}, m_brush.color});
    m_target.Ellipse(bounds);
}

void DarkThemeSurface::SetViewportOrigin(Point origin) {
    m_origin = origin;
    m_target.SetViewportOrigin(origin);
}

ColorRef DarkThemeSurface::GroundAt(Point point) const {
    for (auto fill = m_fills.rbegin(); fill != m_fills.rend(); ++fill) {
        const Rect& b = fill->bounds;
        if (point.x < b.left || point.x > b.right || point.y < b.top || point.y > b.bottom) continue;
        switch (fill->shape) {
        case Fill::Shape::kRectangle:
            return fill->color;
        case Fill::Shape::kEllipse: {
            const double rx = b.Width() / 2.0, ry = b.Height() / 2.0;
            const double dx = (point.x - b.left - rx) / rx, dy = (point.y - b.top - ry) / ry;
            if (rx > 0 && ry > 0 && dx * dx + dy * dy <= 1) return fill->color;
            break;
        }
        case Fill::Shape::kPolygon: {
            QPolygon polygon;
            for (const Point& p : fill->corners) polygon << QPoint(p.x, p.y);
            if (polygon.containsPoint(QPoint(point.x, point.y), Qt::OddEvenFill)) return fill->color;
            break;
        }
        }
    }
    return kDarkGround;
}

Rect DarkThemeSurface::DrawText(std::string_view text, const Rect& rect, std::uint32_t format) {
    if (format & kTextCalcRect) return m_target.DrawText(text, rect, format);
    // The middle of the text as the surface lays it out in `rect`.
    const Rect extent = m_target.DrawText(text, rect, format | kTextCalcRect);
    int left = rect.left, top = rect.top;
    if (format & kTextCenter) left = rect.left + (rect.Width() - extent.Width()) / 2;
    else if (format & kTextRight) left = rect.right - extent.Width();
    if ((format & kTextSingleLine) && (format & kTextVCenter)) top = rect.top + (rect.Height() - extent.Height()) / 2;
    else if ((format & kTextSingleLine) && (format & kTextBottom)) top = rect.bottom - extent.Height();
    const Point middle{left + extent.Width() / 2 + m_origin.x, top + extent.Height() / 2 + m_origin.y};
    m_target.SetTextColor(ReadableOn(m_textColor, m_textGround.value_or(GroundAt(middle))));
    return m_target.DrawText(text, rect, format);
}
