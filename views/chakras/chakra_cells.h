#pragma once
// The cells of a chakra as last drawn on screen, for the tool tip of the cell under the mouse: each cell's
// title (the name of its sign or star), the labels written there and the box round its name and labels.
// A cell too crowded to read its labels in can so always be read, as a chart's cell can.
#include <optional>
#include <string>
#include <vector>

#include "display/cell_tip.h"
#include "views/chakras/chakra_groups.h"

class CChart;

class ChakraCells {
public:
    // `count` cells, none holding anything yet.
    void Reset(std::size_t count);
    // Cell `cell` is called `title` and writes its name in `box` (pixels).
    void Name(std::size_t cell, std::string title, const Rect& box);
    // Cell `cell` writes `label` in `box` (pixels).
    void Hold(std::size_t cell, const ChakraLabel& label, const Rect& box);

    // The tip of the cell at `point` (pixels): the cell of the name or label there, else the cell whose name
    // and labels `point` lies among, the one whose middle is nearest where several are; its title, then each
    // of its labels as the charts' cells' tips write a body (BodyTipLine, the longitudes those of `inVarga`),
    // a sahama by its short name and its longitude. None where no cell lies.
    std::optional<CellTip> TipAt(Point point, const CChart& chart, const CChart* inVarga) const;
    // The tip of cell `cell`, written as TipAt writes it, standing while the mouse stays in `box` (pixels);
    // none for a cell not drawn.
    std::optional<CellTip> TipOf(std::size_t cell, const Rect& box, const CChart& chart,
                                 const CChart* inVarga) const;

private:
    struct Cell {
        std::string title;
        std::vector<ChakraLabel> labels;
        std::vector<Rect> boxes;    // its name's and its labels'
        std::optional<Rect> bounds; // round them all
    };
    void Take(Cell& cell, const Rect& box);
    static CellTip Tip(const Cell& cell, const Rect& box, const CChart& chart, const CChart* inVarga);
    // The cell with a text at `point`; else the one whose texts' bounds hold it, whose middle is nearest.
    const Cell* CellAt(Point point) const;
    std::vector<Cell> m_cells;
};
