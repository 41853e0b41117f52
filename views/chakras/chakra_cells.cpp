/*
 * Records the cells of a chakra as they are drawn and answers which cell lies under a point, so
 * that cell's tooltip can be built. Reset must come first and sets how many cells there are. Name
 * and Hold then store a cell's title or a label, together with the box it was written in, and Take
 * widens that cell's bounds to cover each new box. CellAt picks the cell under a point. TipAt and
 * TipOf both format the tip through Tip.
 */
#include "views/chakras/chakra_cells.h"

#include <algorithm>

#include "core/sign_longitude_text.h"
#include "display/chart_cell_tip.h"

// Every earlier cell is thrown away. A cell that is never named or held keeps empty bounds, so
// TipOf gives it no tip.
void ChakraCells::Reset(std::size_t count) {
    m_cells.assign(count, Cell{});
}

void ChakraCells::Take(Cell& cell, const Rect& box) {
    cell.boxes.push_back(box);
    // The first box sets the bounds outright, and later boxes widen them to the union. For
    // example, bounds {10,10,50,20} and box {40,15,80,30} give {10,10,80,30}.
    if (!cell.bounds) {
        cell.bounds = box;
        return;
    }
    Rect& b = *cell.bounds;
    b = Rect{std::min(b.left, box.left), std::min(b.top, box.top), std::max(b.right, box.right),
             std::max(b.bottom, box.bottom)};
}

void ChakraCells::Name(std::size_t cell, std::string title, const Rect& box) {
    // An index past the count set by Reset is ignored without notice.
    if (cell >= m_cells.size()) return;
    m_cells[cell].title = std::move(title);
    Take(m_cells[cell], box);
}

void ChakraCells::Hold(std::size_t cell, const ChakraLabel& label, const Rect& box) {
    if (cell >= m_cells.size()) return;
    m_cells[cell].labels.push_back(label);
    Take(m_cells[cell], box);
}

namespace {
bool Holds(const Rect& box, Point point) {
    return box.left <= point.x && point.x <= box.right && box.top <= point.y && point.y <= box.bottom;
}
} // namespace

const ChakraCells::Cell* ChakraCells::CellAt(Point point) const {
    // A text under the mouse tells its cell, the text whose middle is nearest where texts overlap (a crowded
    // label written over a name); else the cell whose texts surround the mouse, the nearest of several:
    // their bounds overlap where the cells meet.
    const auto distance = [&](const Rect& box) {
        // The offsets are doubled so they stay whole numbers rather than halving the box's sum.
        // For example, point (10,10) and box {0,0,10,10} give dx = 20-0-10 = 10, dy = 10, and a
        // distance of 200.
        const long long dx = 2 * point.x - box.left - box.right, dy = 2 * point.y - box.top - box.bottom;
        return dx * dx + dy * dy;
    };
    const Cell* found = nullptr;
    long long nearest = 0;
    const auto take = [&](const Cell& cell, const Rect& box) {
        // A box only wins if it is strictly nearer, so on a tie the earlier cell keeps the point.
        if (!Holds(box, point) || (found && distance(box) >= nearest)) return;
        found = &cell;
        nearest = distance(box);
    };
    for (const Cell& cell : m_cells)
        for (const Rect& box : cell.boxes) take(cell, box);
    // Bounds are searched only when no single text box holds the point.
    if (found) return found;
    for (const Cell& cell : m_cells)
        if (cell.bounds) take(cell, *cell.bounds);
    return found;
}

CellTip ChakraCells::Tip(const Cell& cell, const Rect& box, const CChart& chart, const CChart* inVarga) {
    std::string text = cell.title;
    // Each label adds one line to the tip. A body (body >= 0) is written as BodyTipLine writes it,
    // and a sahama as its text and formatted longitude.
    for (const ChakraLabel& label : cell.labels)
        text += "\n" + (label.body >= 0 ? BodyTipLine(chart, inVarga, label.body)
                                        : label.text + "  " + FormatSignLongitude(label.longitude));
    return CellTip{text, box};
}

std::optional<CellTip> ChakraCells::TipAt(Point point, const CChart& chart, const CChart* inVarga) const {
    const Cell* cell = CellAt(point);
    if (!cell) return std::nullopt;
    // A cell found by CellAt has at least one box, so Take has already set its bounds.
    return Tip(*cell, *cell->bounds, chart, inVarga);
}

std::optional<CellTip> ChakraCells::TipOf(std::size_t cell, const Rect& box, const CChart& chart,
                                          const CChart* inVarga) const {
    if (cell >= m_cells.size() || !m_cells[cell].bounds) return std::nullopt;
    return Tip(m_cells[cell], box, chart, inVarga);
}
