#include "views/chakras/square_index.h"

#include <algorithm>

namespace {

// The square that pixel coordinate `v` lies in, counted from 0 (negative left of and above the origin).
int SquareOf(int v) {
    return v >= 0 ? v / SquareIndex::kSquareSide
                  : -((-v + SquareIndex::kSquareSide - 1) / SquareIndex::kSquareSide);
}

// How many squares a grid grows by past what it must hold at least, on the side it grows: a figure is drawn
// outwards from its first stroke, and a grid grown square by square would move its items each time.
constexpr int kGrowthSquares = 8;

} // namespace

Rect SquareIndex::SquareBox(int column, int row) {
    return Rect{column * kSquareSide - 1, row * kSquareSide - 1, (column + 1) * kSquareSide + 1,
                (row + 1) * kSquareSide + 1};
}

SquareIndex::Squares SquareIndex::SquaresOf(const Rect& box) {
    return Squares{SquareOf(std::min(box.left, box.right)), SquareOf(std::min(box.top, box.bottom)),
                   SquareOf(std::max(box.left, box.right)), SquareOf(std::max(box.top, box.bottom))};
}

SquareIndex::Squares SquareIndex::Clamped(Squares s) const {
    s.left = std::max(s.left, m_grid.left);
    s.top = std::max(s.top, m_grid.top);
    s.right = std::min(s.right, m_grid.right);
    s.bottom = std::min(s.bottom, m_grid.bottom);
    if (s.left > s.right || s.top > s.bottom) return Squares{};
    return s;
}

void SquareIndex::Grow(const Squares& s) {
    const bool empty = m_items.empty();
    if (!empty && s.left >= m_grid.left && s.right <= m_grid.right && s.top >= m_grid.top &&
        s.bottom <= m_grid.bottom)
        return;
    Squares grown = s;
    if (!empty) {
        grown.left = s.left < m_grid.left ? s.left - kGrowthSquares : m_grid.left;
        grown.top = s.top < m_grid.top ? s.top - kGrowthSquares : m_grid.top;
        grown.right = s.right > m_grid.right ? s.right + kGrowthSquares : m_grid.right;
        grown.bottom = s.bottom > m_grid.bottom ? s.bottom + kGrowthSquares : m_grid.bottom;
    }
    std::vector<std::vector<std::uint32_t>> items(static_cast<std::size_t>(grown.right - grown.left + 1) *
                                                  static_cast<std::size_t>(grown.bottom - grown.top + 1));
    const Squares old = m_grid;
    m_grid = grown;
    if (!empty)
        for (int row = old.top; row <= old.bottom; ++row)
            for (int column = old.left; column <= old.right; ++column)
                items[Cell(column, row)] = std::move(m_items[CellIn(old, column, row)]);
    m_items = std::move(items);
}

void SquareIndex::File(std::uint32_t id, const Rect& bounds, const std::function<bool(const Rect&)>& lies) {
    const Squares s = SquaresOf(bounds);
    Grow(s);
    for (int row = s.top; row <= s.bottom; ++row)
        for (int column = s.left; column <= s.right; ++column)
            if (!lies || lies(SquareBox(column, row))) m_items[Cell(column, row)].push_back(id);
}
