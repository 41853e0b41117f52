/*
 * Holds up to kCapacity vertices of a chart cell's polygon, fills it, and tests points against it.
 * CalcNorthIndianCell and SetCellPolygon turn a cell rectangle and a shape number into vertices
 * through SetPoints. ContainsPoint rejects points outside the bounding box, then requires the
 * point to lie on the same side of each edge as the vertex after that edge, a test that fits
 * convex cells. The side test compares direction angles measured from the edge.
 */
#include "display/polygon_region.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

void CPolygonRegion::SetPoints(std::initializer_list<Point> list) {
    // Longer lists are cut to kCapacity vertices.
    count = static_cast<int>(std::min<size_t>(list.size(), kCapacity));
    std::copy_n(list.begin(), count, points.begin());
}

void CPolygonRegion::Fill(DrawSurface& surface, ColorRef fill) const {
    // Fewer than three vertices enclose nothing, so nothing is drawn.
    if (count < 3) return;
    // A null pen lets only the brush paint, so no outline is drawn.
    surface.SelectPen(LogicalPen{fill, 1, PenStyle::kNull});
    surface.SelectBrush(LogicalBrush{fill, false});
    surface.Polygon(std::span<const Point>(points.data(), static_cast<size_t>(count)));
}

bool CPolygonRegion::ContainsPoint(int x, int y) const {
    if (count < 3) return false;
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.begin() + count,
                                                  [](const Point& a, const Point& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.begin() + count,
                                                  [](const Point& a, const Point& b) { return a.y < b.y; });
    // The bounds test is inclusive, so points on the box's edge go on to the edge tests.
    if (x < minX->x || x > maxX->x || y < minY->y || y > maxY->y) return false;
    // The edges close the polygon by wrapping the indices, so no copy is written behind the last vertex.
    for (int i = 0; i < count; ++i) {
        // Edge i runs to i+1, and i+2 is its reference vertex. For a triangle at i = 2, the edge
        // runs from points[2] to points[0] and the reference is points[1].
        if (!IsOnInnerSide(points[i], points[(i + 1) % count], points[(i + 2) % count], Point{x, y}))
            return false;
    }
    return true;
}

namespace {

// Direction from `from` to `to` in radians, [0, 2 pi).
double DirectionAngle(Point from, Point to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // Axis directions are returned exactly rather than through atan2. Coincident points would give
    // pi, but IsOnInnerSide returns before measuring them.
    if (dy == 0) return dx > 0 ? 0.0 : std::numbers::pi;
    if (dx == 0) return dy > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    // atan2 gives (-pi, pi]; negative angles are shifted up by 2 pi.
    double angle = std::atan2(dy, dx);
    while (angle < 0) angle += 2 * std::numbers::pi;
    return angle;
}

double TurnFrom(double base, double angle) {
    // The turn is brought into [0, 2 pi). For example, base 3 pi/2 and angle 0 give pi/2.
    double turn = angle - base;
    while (turn < 0) turn += 2 * std::numbers::pi;
    return turn;
}

} // namespace

Rect CPolygonRegion::Bounds() const {
    return BoundsOf(std::span<const Point>(points.data(), static_cast<size_t>(count)));
}

Rect BoundsOf(std::span<const Point> points) {
    // An empty span gives the zero rectangle.
    if (points.empty()) return Rect{};
    Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

bool IsOnInnerSide(Point a, Point b, Point c, Point p) {
    // A point on a vertex, or a degenerate edge, counts as inside.
    if (c == a || c == b || p == a || p == b) return true;
    const double base = DirectionAngle(a, b);
    const double turnC = TurnFrom(base, DirectionAngle(a, c));
    const double turnP = TurnFrom(base, DirectionAngle(a, p));
    constexpr double kPi = std::numbers::pi;
    // Both turns at most pi, or both at least pi, put c and p on the same side of the line a-b; a
    // turn of exactly pi counts for both sides. For a=(0,0), b=(10,0), c=(5,5), p=(5,-5): turnC is
    // pi/4 and turnP is 7 pi/4, so the result is false.
    return (turnC <= kPi && turnP <= kPi) || (turnC >= kPi && turnP >= kPi);
}

void CalcNorthIndianCell(CPolygonRegion& region, int shape, int x0, int y0, int x1, int y1) {
    // Shape 0 is the diamond through the edge midpoints. Shapes 1 to 4 are triangles on the top,
    // left, bottom and right edges with their apex at the centre. Any other shape leaves the
    // region unchanged.
    const int mx = (x0 + x1) / 2;
    const int my = (y0 + y1) / 2;
    switch (shape) {
    case 0:
        region.SetPoints({{mx, y0}, {x1, my}, {mx, y1}, {x0, my}});
        break;
    case 1:
        region.SetPoints({{x0, y0}, {x1, y0}, {mx, my}});
        break;
    case 2:
        region.SetPoints({{x0, y0}, {x0, y1}, {mx, my}});
        break;
    case 3:
        region.SetPoints({{x0, y1}, {x1, y1}, {mx, my}});
        break;
    case 4:
        region.SetPoints({{x1, y0}, {x1, y1}, {mx, my}});
        break;
    default:
        break;
    }
}

void SetCellPolygon(CPolygonRegion& region, int shape, int x0, int y0, int x1, int y1) {
    // Shape 0 is the whole rectangle. Shapes 1 to 4 are diagonal halves: upper right, lower left,
    // upper left and lower right. Any other shape leaves the region unchanged.
    switch (shape) {
    case 0:
        region.SetPoints({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        break;
    case 1:
        region.SetPoints({{x0, y0}, {x1, y0}, {x1, y1}});
        break;
    case 2:
        region.SetPoints({{x0, y0}, {x1, y1}, {x0, y1}});
        break;
    case 3:
        region.SetPoints({{x0, y0}, {x1, y0}, {x0, y1}});
        break;
    case 4:
        region.SetPoints({{x1, y0}, {x1, y1}, {x0, y1}});
        break;
    default:
        break;
    }
}
