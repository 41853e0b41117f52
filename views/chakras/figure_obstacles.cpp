#include "views/chakras/figure_obstacles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "display/label_placement.h"
#include "display/print_bands.h"
#include "display/styled_text.h"

namespace {

constexpr int kCircleChords = 72; // a circle is kept as this many chords: within a pixel at these sizes

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether two boxes whose edges belong to them have a point in common.
bool BoundsMeet(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

Rect BoundsOf(Point a, Point b) {
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The least and the greatest of which side of the line through `from` and `to` (twice the signed area)
// the corners of `box` lie on: the box lies on one side of the line when both have one sign.
struct SideRange {
    long long least = 0, greatest = 0;
};
SideRange CornerSides(Point from, Point to, const Rect& box) {
    // The side is ux (y - from.y) - uy (x - from.x): its least and greatest are those of each term's.
    const long long ux = to.x - from.x, uy = to.y - from.y;
    const long long down[] = {ux * (box.top - from.y), ux * (box.bottom - from.y)};
    const long long across[] = {-uy * (box.left - from.x), -uy * (box.right - from.x)};
    return {std::min(down[0], down[1]) + std::min(across[0], across[1]),
            std::max(down[0], down[1]) + std::max(across[0], across[1])};
}

// Whether the segment from p to q meets `box`, edges included: no axis parts them, neither across nor down
// (their bounds meet) nor across the segment (the box's corners lie on both sides of its line, or on it).
// In whole numbers, so that the moves of a box along a row that meet a stroke (StrokeMoves) are this test's.
bool Crosses(Point p, Point q, const Rect& box) {
    if (!BoundsMeet(BoundsOf(p, q), box)) return false;
    const SideRange sides = CornerSides(p, q, box);
    return sides.least <= 0 && 0 <= sides.greatest;
}

// Whether the segments p-q and a-b have a point in common.
bool SegmentsMeet(Point p, Point q, Point a, Point b) {
    const auto side = [](Point from, Point to, Point at) {
        const long long s = static_cast<long long>(to.x - from.x) * (at.y - from.y) -
                            static_cast<long long>(to.y - from.y) * (at.x - from.x);
        return (s > 0) - (s < 0);
    };
    const int d1 = side(a, b, p), d2 = side(a, b, q), d3 = side(p, q, a), d4 = side(p, q, b);
    if (d1 != d2 && d3 != d4) return true;
    // Collinear touching points: a path along a stroke meets it.
    const auto within = [](Point from, Point to, Point at) {
        return std::min(from.x, to.x) <= at.x && at.x <= std::max(from.x, to.x) &&
               std::min(from.y, to.y) <= at.y && at.y <= std::max(from.y, to.y);
    };
    return (d1 == 0 && within(a, b, p)) || (d2 == 0 && within(a, b, q)) || (d3 == 0 && within(p, q, a)) ||
           (d4 == 0 && within(p, q, b));
}

Point Centre(const Rect& box) {
    return Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// The moves dx, both ends included, that a range holds; none where `first` > `last`.
struct Moves {
    long long first = 0, last = -1;
};

long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
long long CeilDiv(long long a, long long b) {
    return -FloorDiv(-a, b);
}

// The moves dx across at which `box` moved by dx meets the segment from p to q (Crosses), `bounds` the
// segment's (BoundsOf): those at which their bounds meet across, and at which the box's corners lie on both
// sides of the segment's line, whose sides change by -(q.y - p.y) dx with the move. None where the box's row
// does not meet the segment's.
Moves StrokeMoves(Point p, Point q, const Rect& bounds, const Rect& box) {
    if (bounds.top > box.bottom || box.top > bounds.bottom) return {};
    Moves moves{bounds.left - box.right, bounds.right - box.left};
    const SideRange sides = CornerSides(p, q, box);
    const long long uy = q.y - p.y;
    if (uy == 0) return sides.least <= 0 && 0 <= sides.greatest ? moves : Moves{};
    // least - uy dx <= 0 <= greatest - uy dx.
    const long long low = uy > 0 ? CeilDiv(sides.least, uy) : CeilDiv(-sides.greatest, -uy);
    const long long high = uy > 0 ? FloorDiv(sides.greatest, uy) : FloorDiv(-sides.least, -uy);
    return {std::max(moves.first, low), std::min(moves.last, high)};
}

} // namespace

// The moves (dx, dy) of one box, each within a reach, at which it is clear (IsClear), row by row, each row
// made when first asked for: a bit a move, set where a stroke or a box stands in its way. A box tried at
// every move within the reach looked at what lies near it at each; a row looks once.
class FigureObstacles::ClearMoves {
public:
    ClearMoves(const FigureObstacles& obstacles, const Rect& box, int gap, int reach)
        : m_obstacles(obstacles), m_box(box), m_gap(gap), m_reach(std::max(reach, 0)),
          m_width(2 * static_cast<std::size_t>(m_reach) + 1), m_words((m_width + 63) / 64),
          m_made(m_width, 0), m_blocked(m_width * m_words, 0) {}

    // Whether the box moved by (dx, dy), each within the reach, is clear.
    bool IsClear(int dx, int dy) {
        const std::size_t index = static_cast<std::size_t>(dy + m_reach);
        if (!m_made[index]) MakeRow(index, dy);
        const std::size_t bit = static_cast<std::size_t>(dx + m_reach);
        return !(m_blocked[index * m_words + bit / 64] >> (bit % 64) & 1);
    }
    // The first of the moves dx, dx + step, ... up to `last` in row `dy` at which the box is clear; past
    // `last` when none is. A run of 64 moves blocked is passed at once.
    int NextClear(int dx, int last, int step, int dy) {
        const std::size_t index = static_cast<std::size_t>(dy + m_reach);
        if (!m_made[index]) MakeRow(index, dy);
        const std::uint64_t* row = &m_blocked[index * m_words];
        for (; dx <= last; dx += step) {
            const std::size_t bit = static_cast<std::size_t>(dx + m_reach);
            if (row[bit / 64] == ~std::uint64_t{0}) {
                // To the last move of this step within the word.
                dx += static_cast<int>((63 - bit % 64) / static_cast<std::size_t>(step)) * step;
                continue;
            }
            if (!(row[bit / 64] >> (bit % 64) & 1)) return dx;
        }
        return dx;
    }

private:
    void MakeRow(std::size_t index, int dy) {
        std::uint64_t* row = &m_blocked[index * m_words];
        m_made[index] = 1;
        // The moves from `first` to `last` blocked, those within the reach.
        const auto block = [&](long long first, long long last) {
            first = std::max<long long>(first, -m_reach);
            last = std::min<long long>(last, m_reach);
            if (first > last) return false;
            const std::size_t from = static_cast<std::size_t>(first + m_reach),
                              to = static_cast<std::size_t>(last + m_reach);
            const std::uint64_t all = ~std::uint64_t{0};
            const std::uint64_t fromOn = all << (from % 64), toAndBefore = all >> (63 - to % 64);
            if (from / 64 == to / 64) {
                row[from / 64] |= fromOn & toAndBefore;
                return false;
            }
            row[from / 64] |= fromOn;
            for (std::size_t word = from / 64 + 1; word < to / 64; ++word) row[word] = all;
            row[to / 64] |= toAndBefore;
            return false;
        };
        if (!m_gathered) GatherNear();
        // As IsClear: no stroke through the box grown by the gap, no box within the gap side by side.
        const Rect grown{m_box.left - m_gap, m_box.top - m_gap + dy, m_box.right + m_gap,
                         m_box.bottom + m_gap + dy};
        for (const std::uint32_t id : m_strokes) {
            const Stroke& s = m_obstacles.m_strokes[id];
            const Moves moves = StrokeMoves(s.from, s.to, s.bounds, grown);
            block(moves.first, moves.last);
        }
        const Rect wider{m_box.left - m_gap, m_box.top + dy, m_box.right + m_gap, m_box.bottom + dy};
        for (const std::uint32_t id : m_boxes) {
            const Rect& b = m_obstacles.m_boxes[id];
            // Overlap: wider.left + dx < b.right and b.left < wider.right + dx.
            if (b.top < wider.bottom && wider.top < b.bottom)
                block(b.left - wider.right + 1, b.right - wider.left - 1);
        }
    }

    // The strokes and boxes that may stand in the way of a move within the reach, each once.
    void GatherNear() {
        m_gathered = true;
        const int around = m_gap + m_reach;
        const Rect window{m_box.left - around, m_box.top - around, m_box.right + around,
                          m_box.bottom + around};
        const auto gather = [&](const SquareIndex& index, std::size_t items,
                                std::vector<std::uint32_t>& near) {
            std::vector<bool> seen(items, false);
            index.AnyNear(window, [&](std::uint32_t id) {
                if (!seen[id]) near.push_back(id);
                seen[id] = true;
                return false;
            });
        };
        gather(m_obstacles.m_strokesNear, m_obstacles.m_strokes.size(), m_strokes);
        gather(m_obstacles.m_boxesNear, m_obstacles.m_boxes.size(), m_boxes);
    }

    const FigureObstacles& m_obstacles;
    Rect m_box;
    int m_gap;
    int m_reach;
    std::size_t m_width;                  // moves a row, and rows
    std::size_t m_words;                  // of a row
    std::vector<unsigned char> m_made;    // whether a row is made, by dy + reach
    std::vector<std::uint64_t> m_blocked; // row by row, dy + reach, each bit dx + reach
    bool m_gathered = false;
    std::vector<std::uint32_t> m_strokes; // those near (GatherNear)
    std::vector<std::uint32_t> m_boxes;
};

void FigureObstacles::Line(Point from, Point to) {
    const Rect bounds = BoundsOf(from, to);
    m_strokesNear.File(static_cast<std::uint32_t>(m_strokes.size()), bounds,
                       [&](const Rect& square) { return Crosses(from, to, square); });
    m_strokes.push_back({from, to, bounds});
}

void FigureObstacles::AddBox(const Rect& box) {
    m_boxesNear.File(static_cast<std::uint32_t>(m_boxes.size()), box);
    m_boxes.push_back(box);
}

void FigureObstacles::Polyline(std::span<const Point> points) {
    for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
}

void FigureObstacles::Polygon(std::span<const Point> points) {
    Polyline(points);
    if (points.size() > 2) Line(points.back(), points.front());
}

void FigureObstacles::Rectangle(const Rect& rect) {
    const Point corners[] = {
        {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    Polygon(corners);
}

void FigureObstacles::Ellipse(const Rect& bounds) {
    const double cx = (bounds.left + bounds.right) / 2.0, cy = (bounds.top + bounds.bottom) / 2.0;
    const double rx = bounds.Width() / 2.0, ry = (bounds.bottom - bounds.top) / 2.0;
    const auto at = [&](int k) {
        const double a = 2 * std::numbers::pi * k / kCircleChords;
        return Point{static_cast<int>(std::lround(cx + rx * std::cos(a))),
                     static_cast<int>(std::lround(cy + ry * std::sin(a)))};
    };
    for (int k = 0; k < kCircleChords; ++k) Line(at(k), at(k + 1));
}

Rect FigureObstacles::DrawText(std::string_view text, const Rect& rect, std::uint32_t format) {
    const Rect taken = m_measure.DrawText(text, rect, format | kTextCalcRect);
    if (!(format & kTextCalcRect)) AddBox(AlignedTextBox(taken, rect, format));
    return taken;
}

bool FigureObstacles::IsCrossed(const Rect& box) const {
    return m_strokesNear.AnyNear(box, [&](std::uint32_t id) {
        const Stroke& s = m_strokes[id];
        return Crosses(s.from, s.to, box);
    });
}

bool FigureObstacles::IsClear(const Rect& box, int gap) const {
    if (IsCrossed(Rect{box.left - gap, box.top - gap, box.right + gap, box.bottom + gap})) return false;
    // A text's box already holds its line's leading: boxes may touch above and below, but keep `gap`
    // between them side by side, so that a label does not read as part of its neighbour.
    const Rect wider{box.left - gap, box.top, box.right + gap, box.bottom};
    return !m_boxesNear.AnyNear(wider, [&](std::uint32_t id) { return Overlap(m_boxes[id], wider); });
}

bool FigureObstacles::Reaches(Point from, const Rect& to) const {
    const Point b = Centre(to);
    const Rect path = BoundsOf(from, b);
    return !m_strokesNear.AnyNear(path, [&](std::uint32_t id) {
        const Stroke& s = m_strokes[id];
        return BoundsMeet(s.bounds, path) && SegmentsMeet(from, b, s.from, s.to);
    });
}

Rect FigureObstacles::ClearPlace(const Rect& box, int gap, int reach,
                                 const std::function<bool(const Rect&)>& allowed,
                                 const std::optional<Rect>& middles) const {
    ClearMoves moves(*this, box, gap, reach);
    // The moves that may keep the middle within `middles`: a box's middle moves with it, give or take
    // the rounding of its halves.
    const Point middle = Centre(box);
    const Rect within = middles.value_or(
        Rect{middle.x - reach - 1, middle.y - reach - 1, middle.x + reach + 1, middle.y + reach + 1});
    const int leftmost = within.left - middle.x - 1, rightmost = within.right - middle.x + 1;
    const int highest = within.top - middle.y - 1, lowest = within.bottom - middle.y + 1;
    const auto fits = [&](int dx, int dy) {
        const Rect tried = Moved(box, Point{dx, dy});
        const Point at = Centre(tried);
        return within.left <= at.x && at.x <= within.right && within.top <= at.y && at.y <= within.bottom &&
               moves.IsClear(dx, dy) && (!allowed || allowed(tried));
    };
    if (fits(0, 0)) return box;
    // Rings of shifts ever further out, kShiftStep apart: the first fitting place on the nearest ring, row
    // by row from the top, each row from the left.
    constexpr int kShiftStep = 2; // pixels
    // The first shift from `start` on, kShiftStep apart, that is `least` or more.
    const auto firstFrom = [](int start, int least) {
        return least <= start ? start
                              : start + static_cast<int>(CeilDiv(least - start, kShiftStep)) * kShiftStep;
    };
    for (int r = kShiftStep; r <= reach; r += kShiftStep)
        for (int dy = firstFrom(-r, highest); dy <= std::min(r, lowest); dy += kShiftStep) {
            if (dy == -r || dy == r) {
                const int last = std::min(r, rightmost);
                for (int dx = moves.NextClear(firstFrom(-r, leftmost), last, kShiftStep, dy); dx <= last;
                     dx = moves.NextClear(dx + kShiftStep, last, kShiftStep, dy))
                    if (fits(dx, dy)) return Moved(box, Point{dx, dy});
            } else {
                for (const int dx : {-r, r})
                    if (leftmost <= dx && dx <= rightmost && fits(dx, dy)) return Moved(box, Point{dx, dy});
            }
        }
    return box;
}

FigureObstacles::LabelPlace
FigureObstacles::PlaceLabel(const LogicalFont& font, const std::function<Rect(const LogicalFont&)>& boxIn,
                            int gap, int reach, const std::function<bool(const Rect&)>& allowed,
                            std::optional<int> least, const std::optional<Rect>& middles) const {
    LabelPlace place;
    const auto fits = [&](int height) {
        place.font = height == font.height ? font : FontOfHeight(font, height);
        place.own = boxIn(place.font);
        place.placed = ClearPlace(place.own, gap, reach, allowed, middles);
        return IsClear(place.placed, gap) && (!allowed || allowed(place.placed));
    };
    const int lowest = std::min(font.height, least.value_or(LegibleHeightsOn(*this).crowded));
    place.clear = GreatestFittingHeight(font.height, lowest, fits).has_value();
    if (!place.clear) place.placed = place.own;
    return place;
}
