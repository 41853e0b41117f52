#include "views/chakras/name_reading.h"

#include <algorithm>
#include <cmath>

#include "views/chakras/figure_obstacles.h"

namespace {

long long SquaredDistance(Point a, Point b) {
    const long long dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// How much further every other name of its ring stands from a label than its own name, squared, in
// sixteenths.
int FurtherSquared(Nearness nearness) {
    return nearness == Nearness::kByItsName ? 36 : 16;
}

constexpr std::uint64_t kNoKey = ~std::uint64_t{0}; // no place reaches bit 63
constexpr std::size_t kFirstSlots = std::size_t{1} << 12;

} // namespace

Point BoxMiddle(const Rect& box) {
    return Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

bool StandsByItsName(Point middle, std::size_t place, std::span<const SignPlace> places,
                     std::span<const Point> names, const FigureObstacles& figure, Nearness nearness) {
    // The names first: a line between is looked for along the whole way to the name.
    const long long own = SquaredDistance(middle, names[place]);
    const int further = FurtherSquared(nearness);
    for (std::size_t other = 0; other < places.size(); ++other)
        if (places[other].ring == places[place].ring && other != place &&
            16 * SquaredDistance(middle, names[other]) <= further * own)
            return false;
    return figure.Reaches(names[place], Rect{middle.x, middle.y, middle.x, middle.y});
}

Rect MiddlesByItsName(std::size_t place, std::span<const SignPlace> places, std::span<const Point> names,
                      Nearness nearness) {
    struct Spot {
        double x, y;
    };
    constexpr double kFar = 1e6; // beyond any pane
    const Spot own{static_cast<double>(names[place].x), static_cast<double>(names[place].y)};
    // What the other names leave, a convex polygon; only its bounds are asked for.
    std::vector<Spot> cell{{own.x - kFar, own.y - kFar},
                           {own.x + kFar, own.y - kFar},
                           {own.x + kFar, own.y + kFar},
                           {own.x - kFar, own.y + kFar}};
    const double ratio = FurtherSquared(nearness) / 16.0; // squared
    for (std::size_t other = 0; other < places.size(); ++other) {
        if (places[other].ring != places[place].ring || other == place) continue;
        const Spot o{static_cast<double>(names[other].x), static_cast<double>(names[other].y)};
        if (ratio == 1) {
            // Its own name's side of the mid-line, 2 (own - o) . m + |o|^2 - |own|^2 >= 0
            // (Sutherland-Hodgman).
            const double a = 2 * (own.x - o.x), b = 2 * (own.y - o.y),
                         c = o.x * o.x + o.y * o.y - own.x * own.x - own.y * own.y;
            const auto side = [&](const Spot& m) { return a * m.x + b * m.y + c; };
            std::vector<Spot> kept;
            for (std::size_t i = 0; i < cell.size(); ++i) {
                const Spot& p = cell[i];
                const Spot& q = cell[(i + 1) % cell.size()];
                if (side(p) >= 0) kept.push_back(p);
                if ((side(p) >= 0) != (side(q) >= 0)) {
                    const double t = side(p) / (side(p) - side(q));
                    kept.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
                }
            }
            cell = std::move(kept);
        } else {
            // Within the circle whose middle is (ratio own - o) / (ratio - 1), its radius sqrt(ratio)
            // |own - o| / (ratio - 1): the cell's corners kept to its bounds, which keeps the cell's bounds
            // to theirs.
            const Spot middle{(ratio * own.x - o.x) / (ratio - 1), (ratio * own.y - o.y) / (ratio - 1)};
            const double radius = std::sqrt(ratio) * std::hypot(own.x - o.x, own.y - o.y) / (ratio - 1);
            for (Spot& corner : cell)
                corner = {std::clamp(corner.x, middle.x - radius, middle.x + radius),
                          std::clamp(corner.y, middle.y - radius, middle.y + radius)};
        }
    }
    if (cell.empty()) return Rect{names[place].x, names[place].y, names[place].x, names[place].y};
    Spot least = cell.front(), most = cell.front();
    for (const Spot& corner : cell) {
        least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
        most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
    }
    // A pixel wider each way, for the rounding.
    return Rect{static_cast<int>(std::floor(least.x)) - 1, static_cast<int>(std::floor(least.y)) - 1,
                static_cast<int>(std::ceil(most.x)) + 1, static_cast<int>(std::ceil(most.y)) + 1};
}

NameReading::NameReading(std::span<const SignPlace> places, std::span<const Point> names,
                         const FigureObstacles& figure)
    : m_places(places), m_names(names), m_figure(figure), m_middles(2 * places.size()),
      m_keys(kFirstSlots, kNoKey), m_reads(kFirstSlots) {}

const Rect& NameReading::Middles(std::size_t place, Nearness nearness) {
    std::optional<Rect>& middles = m_middles[2 * place + (nearness == Nearness::kInItsSector)];
    if (!middles) middles = MiddlesByItsName(place, m_places, m_names, nearness);
    return *middles;
}

bool NameReading::Reads(const Rect& box, std::size_t place, Nearness nearness) {
    const Point middle = BoxMiddle(box);
    // The place, the nearness and the middle, each coordinate kept to 24 bits (the pane is far smaller).
    const std::uint64_t key =
        (static_cast<std::uint64_t>(place) << 49) |
        (static_cast<std::uint64_t>(nearness == Nearness::kInItsSector) << 48) |
        ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(middle.x)) & 0xFFFFFF) << 24) |
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(middle.y)) & 0xFFFFFF);
    std::size_t slot = SlotOf(key);
    if (m_keys[slot] == key) return m_reads[slot] != 0;
    const bool reads = StandsByItsName(middle, place, m_places, m_names, m_figure, nearness);
    if (2 * (m_kept + 1) > m_keys.size()) {
        Grow();
        slot = SlotOf(key);
    }
    m_keys[slot] = key;
    m_reads[slot] = reads;
    ++m_kept;
    return reads;
}

std::size_t NameReading::SlotOf(std::uint64_t key) const {
    const std::size_t mask = m_keys.size() - 1;
    std::size_t slot =
        static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask; // Fibonacci hashing
    while (m_keys[slot] != key && m_keys[slot] != kNoKey) slot = (slot + 1) & mask;
    return slot;
}

void NameReading::Grow() {
    std::vector<std::uint64_t> keys(2 * m_keys.size(), kNoKey);
    std::vector<unsigned char> reads(keys.size());
    std::swap(keys, m_keys);
    std::swap(reads, m_reads);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != kNoKey) {
            const std::size_t slot = SlotOf(keys[i]);
            m_keys[slot] = keys[i];
            m_reads[slot] = reads[i];
        }
}
