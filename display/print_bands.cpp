/*
 * Two surfaces built on text measuring: the extent surface records the box of each drawing,
 * widened by half the pen, and draws nothing, while the band surface forwards a drawing only when
 * the top of its box lies in its band. Both find a text's box by measuring it with kTextCalcRect
 * and then aligning that size in the given rectangle, so a text is judged by where it would land.
 */
#include "display/print_bands.h"

#include <algorithm>

#include "display/polygon_region.h"

// Vertical alignment applies only with kTextSingleLine. Centring a 40-wide text between left 0 and
// right 100 gives left (0 + 100 - 40) / 2 = 30.
Rect AlignedTextBox(const Rect& taken, const Rect& rect, std::uint32_t format) {
    const int width = taken.Width(), height = taken.Height();
    int left = rect.left;
    if (format & kTextCenter)
        left = (rect.left + rect.right - width) / 2;
    else if (format & kTextRight)
        left = rect.right - width;
    int top = rect.top;
    if ((format & kTextSingleLine) && (format & kTextVCenter))
        top = (rect.top + rect.bottom - height) / 2;
    else if ((format & kTextSingleLine) && (format & kTextBottom))
        top = rect.bottom - height;
    return Rect{left, top, left + width, top + height};
}

Rect DrawnTextBox(DrawSurface& measure, std::string_view text, const Rect& rect, std::uint32_t format) {
    return AlignedTextBox(measure.DrawText(text, rect, format | kTextCalcRect), rect, format);
}

void ExtentSurface::Keep(const Rect& box) {
    // A line's pen reaches half its width beyond the points.
    const int half = (m_penWidth + 1) / 2;
    // Rounded up, so a 3-unit pen widens each side by 2 and a null pen (width 0) by nothing.
    m_boxes.push_back(Rect{box.left - half, box.top - half, box.right + half, box.bottom + half});
}

void ExtentSurface::Line(Point from, Point to) {
    const Point ends[] = {from, to};
    Keep(BoundsOf(ends));
}

void ExtentSurface::Polyline(std::span<const Point> points) {
    if (!points.empty()) Keep(BoundsOf(points));
}

Rect ExtentSurface::DrawText(std::string_view text, const Rect& rect, std::uint32_t format) {
    // A measuring call is answered but not recorded, so sizing a text adds no box.
    if (format & kTextCalcRect) return m_measure.DrawText(text, rect, format);
    const Rect box = DrawnTextBox(m_measure, text, rect, format);
    // An empty text leaves no box and cannot stretch a piece's extent.
    if (box.Width() > 0 && box.Height() > 0) m_boxes.push_back(box);
    // The result is the measured size at the rectangle's top-left, not the aligned box.
    return Rect{rect.left, rect.top, rect.left + box.Width(), rect.top + box.Height()};
}

void BandSurface::Line(Point from, Point to) {
    // A line counts as starting at its higher end, the smaller y.
    if (m_band.Holds(std::min(from.y, to.y))) m_target.Line(from, to);
}

void BandSurface::Polyline(std::span<const Point> points) {
    if (!points.empty() && m_band.Holds(BoundsOf(points).top)) m_target.Polyline(points);
}

void BandSurface::Polygon(std::span<const Point> points) {
    if (!points.empty() && m_band.Holds(BoundsOf(points).top)) m_target.Polygon(points);
}

void BandSurface::Rectangle(const Rect& rect) {
    if (m_band.Holds(rect.top)) m_target.Rectangle(rect);
}

void BandSurface::FillRect(const Rect& rect, ColorRef color) {
    if (m_band.Holds(rect.top)) m_target.FillRect(rect, color);
}

void BandSurface::Ellipse(const Rect& bounds) {
    if (m_band.Holds(bounds.top)) m_target.Ellipse(bounds);
}

void BandSurface::Arc(const Rect& bounds, double startDegrees, double spanDegrees) {
    if (m_band.Holds(bounds.top)) m_target.Arc(bounds, startDegrees, spanDegrees);
}

Rect BandSurface::DrawText(std::string_view text, const Rect& rect, std::uint32_t format) {
    if (format & kTextCalcRect) return m_target.DrawText(text, rect, format);
    const Rect box = DrawnTextBox(m_target, text, rect, format);
    // Off the band, the same size is returned without drawing, so callers that lay out by the
    // result act the same in every band.
    if (m_band.Holds(box.top)) return m_target.DrawText(text, rect, format);
    return Rect{rect.left, rect.top, rect.left + box.Width(), rect.top + box.Height()};
}
