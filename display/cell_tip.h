#pragma once
// The tool tip of the cell under the mouse, for a pane whose cells may be too crowded to read: resting the
// mouse on a cell shows what it holds; off every cell no tip shows. While the tip shows it follows the mouse
// at every move: a move that jumps from one cell into another shows the other's tip at once (Qt asks for a
// tip again only once the mouse rests), and the same cell's tip stays.
#include <QPoint>
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"

class CView;
class QEvent;

// What a cell holds, written out, and the box round the cell (content pixels): the tip goes when the mouse
// leaves the box, so that the next cell's comes up.
struct CellTip {
    std::string text;
    Rect cell;
};

class CellTipFollower {
public:
    // The tip of the cell at a point of `view`'s content (pixels); none where no cell lies.
    using Finder = std::function<std::optional<CellTip>(Point)>;
    // Tracks the mouse over `view`'s viewport, so that a tip shown follows it from cell to cell.
    CellTipFollower(CView& view, Finder find);

    // Takes the view's viewport events that concern the tip: true when `event` was the request for a tip,
    // answered (ignored where no cell lies); false for every other event, which goes on to the view.
    bool Handle(QEvent* event);

private:
    // The tip of the cell at `at` (viewport pixels) shown at `global`, or the tip hidden where no cell lies
    // there; true when shown.
    bool Show(QPoint at, QPoint global);

    CView& m_view;
    Finder m_find;
    bool m_shown = false; // the tip shown last was one of this view's cells
};
