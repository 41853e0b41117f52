/*
 * Tracks a frame's active view and whether the user chose it, and finds the frame that holds a
 * widget by walking up its parents.
 */
#include "platform/frame_wnd.h"

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent) {}

void CFrameWnd::SetActiveView(QWidget* view, ViewChoice choice) {
    // The program re-selecting the current view keeps the user's choice; any other program choice,
    // or a null view, clears it.
    m_chosenByUser = choice == ViewChoice::kUser || (view && view == m_activeView && m_chosenByUser);
    m_activeView = view;
    if (view) view->setFocus(Qt::OtherFocusReason);
}

CFrameWnd* GetParentFrame(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<CFrameWnd*>(w)) return frame;
    return nullptr;
}
