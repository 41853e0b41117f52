/*
 * Finds the tip of the cell under the mouse by turning viewport points into content points (adding
 * the scroll position) and asking the finder. Handle answers Qt's tip requests, and while one of
 * this view's tips shows, each mouse move re-shows it.
 */
#include "display/cell_tip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <utility>

#include "platform/view.h"

CellTipFollower::CellTipFollower(CView& view, Finder find) : m_view(view), m_find(std::move(find)) {
    // Without tracking, no MouseMove arrives unless a button is held, so a shown tip could not
    // follow the mouse.
    m_view.viewport()->setMouseTracking(true);
}

bool CellTipFollower::Show(QPoint at, QPoint global) {
    const Point scroll = m_view.GetScrollPosition();
    const std::optional<CellTip> tip = m_find(Point{at.x() + scroll.x, at.y() + scroll.y});
    m_shown = tip.has_value();
    if (!tip) {
        QToolTip::hideText();
        return false;
    }
    const Rect& cell = tip->cell;
    // The cell goes back to viewport pixels (left 200 scrolled by 150 gives 50), and Qt hides the
    // tip once the mouse leaves that box.
    QToolTip::showText(global, QString::fromStdString(tip->text), m_view.viewport(),
                       QRect(cell.left - scroll.x, cell.top - scroll.y, cell.Width() + 1, cell.Height() + 1));
    return true;
}

bool CellTipFollower::Handle(QEvent* event) {
    if (event->type() == QEvent::MouseMove && m_shown && QToolTip::isVisible()) {
        const auto* move = static_cast<QMouseEvent*>(event);
        Show(move->position().toPoint(), move->globalPosition().toPoint());
    }
    // A mouse move still returns false, so the view gets it too.
    if (event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!Show(help->pos(), help->globalPos())) event->ignore();
    return true;
}
