#pragma once
// Items of a figure filed by the squares of a grid they lie in, so that what may meet a box is looked for
// among the few items of the squares the box covers rather than among all. The grid grows to hold what is
// filed; an item is named by its number. Pixels.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/geometry.h"

class SquareIndex {
public:
    // The side of a square, pixels: some label heights, so that a label's box covers a few squares.
    static constexpr int kSquareSide = 32;

    // A square's box, edges included, grown by a pixel each way: filing by it keeps an item that only
    // touches the square's edge.
    static Rect SquareBox(int column, int row);

    // Files item `id` under every square of `bounds` (edges included) where `lies`(square's box) holds, or
    // under every one when none is given.
    void File(std::uint32_t id, const Rect& bounds, const std::function<bool(const Rect&)>& lies = {});

    // Calls `visit`(id) for the items filed under the squares `box` (edges included) covers, until it
    // returns true; whether one did. An item under several of those squares may be visited again.
    template <class Visit> bool AnyNear(const Rect& box, Visit&& visit) const {
        const Squares s = Clamped(SquaresOf(box));
        for (int row = s.top; row <= s.bottom; ++row)
            for (int column = s.left; column <= s.right; ++column)
                for (const std::uint32_t id : m_items[Cell(column, row)])
                    if (visit(id)) return true;
        return false;
    }

private:
    // A range of squares, by column and row from the grid's origin at pixel (0, 0), both ends included.
    struct Squares {
        int left = 0, top = 0, right = -1, bottom = -1;
    };
    static Squares SquaresOf(const Rect& box);
    // `s` within the grid; empty where they do not meet.
    Squares Clamped(Squares s) const;
    // The index of a square of `grid` among its squares, row by row.
    static std::size_t CellIn(const Squares& grid, int column, int row) {
        return static_cast<std::size_t>(row - grid.top) *
                   static_cast<std::size_t>(grid.right - grid.left + 1) +
               static_cast<std::size_t>(column - grid.left);
    }
    std::size_t Cell(int column, int row) const { return CellIn(m_grid, column, row); }
    // Makes the grid hold `s` too, its squares' items kept where they were.
    void Grow(const Squares& s);

    Squares m_grid;                                  // the squares the grid holds; none at first
    std::vector<std::vector<std::uint32_t>> m_items; // by square, row by row
};
