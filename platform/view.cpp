/*
 * Implements the pane base on a scroll area. Painting shifts a QPainter by the scroll offset and
 * wraps it in a PainterSurface, so OnDraw always works in content coordinates. SetScrollSizes
 * stores the total, page and line sizes, and UpdateScrollBars turns them into bar ranges and
 * steps; it runs again on every resize. Clicks and focus changes make the pane the frame's active
 * view. Printing and preview go through a client made on first use that replays OnDraw.
 */
#include "platform/view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "platform/painter_surface.h"

namespace {

// Printing a pane without print routines of its own: its drawing on one page, as on screen.
class CDrawingPrint : public CPrintClient {
public:
    explicit CDrawingPrint(CView& view) : m_view(view) {}
    // The print info is not read, so the output is the whole OnDraw drawing on the given surface.
    void OnPrint(DrawSurface& surface, CPrintInfo&) override { m_view.OnDraw(surface); }

private:
    // The client is owned by the view's m_drawingPrint, so it never outlives the view it refers
    // to.
    CView& m_view;
};

// A menu asked for from the keyboard opens this far right of and below the pane's top-left, pixels.
constexpr int kKeyboardMenuOffset = 5;
} // namespace

CView::CView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // With auto fill and the Base role, the viewport clears its background before paintEvent, so
    // OnDraw only needs to draw content.
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
}

void CView::OnUpdate(CView*, long) {
    Invalidate();
}

void CView::OnContextMenu(QPoint) {}

CPrintClient& CView::PrintClient() {
    // The client is built once and kept, so each later call returns the same object, bound to this
    // view.
    if (!m_drawingPrint) m_drawingPrint = std::make_unique<CDrawingPrint>(*this);
    return *m_drawingPrint;
}

void CView::OnFilePrint() {
    ReportPrintOutcome(this, RunPrintDialog(this, PrintClient()));
}

void CView::OnFilePrintPreview() {
    // Only a kFailed status is reported; any other outcome of the preview passes silently.
    if (RunPrintPreview(this, PrintClient()).status == PrintStatus::kFailed)
        MessageBox(this, "Command failed.", "Sorry", MessageIcon::kError);
}

void CView::Invalidate() {
    viewport()->update();
}

void CView::SetScrollSizes(Size total) {
    // Zero page and line sizes make UpdateScrollBars fall back to the visible size and the text
    // line height.
    SetScrollSizes(total, Size{}, Size{});
}

void CView::SetScrollSizes(Size total, Size page, Size line) {
    m_total = total;
    m_page = page;
    m_line = line;
    UpdateScrollBars();
}

Point CView::GetScrollPosition() const {
    return Point{horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CView::ScrollToPosition(Point position) {
    horizontalScrollBar()->setValue(position.x);
    verticalScrollBar()->setValue(position.y);
}

Rect CView::GetClientRect() const {
    return Rect{0, 0, viewport()->width(), viewport()->height()};
}

int CView::TextLineHeight() const {
    return fontMetrics().lineSpacing();
}

void CView::UpdateScrollBars() {
    // Content that fits the pane without scroll bars needs none, though bars shown now take some room.
    const QSize whole = maximumViewportSize();
    // maximumViewportSize is the room with no bars shown. If the total fits there, that room is
    // used, so bars shown now are not kept by their own width. Example: the room is 400x300 and
    // the total is 380x280, so both ranges come out 0. With a total of 500x280, the real viewport
    // size is used.
    const QSize visible = m_total.cx <= whole.width() && m_total.cy <= whole.height() ? whole : viewport()->size();
    const int line = std::max(1, TextLineHeight());
    // A page is the visible height less the fixed header, but never less than one line. Example:
    // 300 visible minus a 20 header gives a 280 page.
    const int pageHeight = std::max(line, visible.height() - FixedHeaderHeight());
    // The range is the part of the total beyond the visible width, clamped at 0. Example: a total
    // of 500 in 400 visible gives 0..100.
    horizontalScrollBar()->setRange(0, std::max(0, m_total.cx - visible.width()));
    horizontalScrollBar()->setPageStep(m_page.cx > 0 ? m_page.cx : std::max(1, visible.width()));
    horizontalScrollBar()->setSingleStep(m_line.cx > 0 ? m_line.cx : line);
    verticalScrollBar()->setRange(0, std::max(0, m_total.cy - visible.height()));
    verticalScrollBar()->setPageStep(m_page.cy > 0 ? m_page.cy : pageHeight);
    verticalScrollBar()->setSingleStep(m_line.cy > 0 ? m_line.cy : line);
}

void CView::wheelEvent(QWheelEvent* event) {
    // Ignoring the event lets it propagate to the parent widget. This only happens when the pane
    // opted in and Shift or Ctrl is held.
    if (m_bShiftCtrlWheelIgnored && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        event->ignore();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void CView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* vertical = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Home:
        // Home and End move only the vertical bar. The event is then accepted below the switch.
        vertical->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        vertical->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        // Returning here leaves acceptance to the base class; only Home and End fall through to
        // accept().
        QAbstractScrollArea::keyPressEvent(event); // arrows by lines, Page Up and Down by pages
        return;
    }
    event->accept();
}

void CView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const Point scrolled = GetScrollPosition();
    // Shifting by the negative scroll offset draws content point (x, y) at viewport (x - sx, y -
    // sy). Example: at scroll (0, 40), content row 40 appears at the viewport's top.
    painter.translate(-scrolled.x, -scrolled.y);
    PainterSurface surface(painter);
    OnDraw(surface);
}

void CView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // This runs after the base handler so the viewport already has its new size when the bars are
    // recomputed.
    UpdateScrollBars();
}

void CView::mousePressEvent(QMouseEvent* event) {
    // The pane becomes active before the base class handles the press, so any command the click
    // triggers acts on it.
    MakeActiveView(ViewChoice::kUser);
    QAbstractScrollArea::mousePressEvent(event);
}

void CView::focusInEvent(QFocusEvent* event) {
    // The focus the user moved (a click, Tab, a shortcut) chooses the pane; the focus a window's activation
    // or the program gives it does not.
    const Qt::FocusReason reason = event->reason();
    const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                        reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    MakeActiveView(byUser ? ViewChoice::kUser : ViewChoice::kProgram);
    QAbstractScrollArea::focusInEvent(event);
}

void CView::MakeActiveView(ViewChoice choice) {
    CFrameWnd* frame = GetParentFrame(this);
    if (!frame) return;
    // SetActiveView is called when another view is active, or when a user choice upgrades a view
    // the program chose. Repeated clicks on an already user-chosen view call nothing.
    if (frame->GetActiveView() != this || (choice == ViewChoice::kUser && !frame->ActiveViewChosenByUser()))
        frame->SetActiveView(this, choice);
}

void CView::contextMenuEvent(QContextMenuEvent* event) {
    // A keyboard request has no meaningful mouse position, so the menu is placed at a fixed offset
    // from the viewport's top-left, mapped to screen coordinates.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? viewport()->mapToGlobal(QPoint(kKeyboardMenuOffset, kKeyboardMenuOffset))
                          : event->globalPos();
    OnContextMenu(at);
}
