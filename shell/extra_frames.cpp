#include "shell/extra_frames.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/document_base.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "platform/view.h"
#include "shell/app_icon.h"
#include "settings/display_options.h"
#include "shell/frame_geometry.h"

std::function<void()> g_updateAllViewsOfMainDoc;

namespace {

// A frame that keeps its views' document alive; its view goes before the document does.
class CDocumentFrame : public CFrameWnd {
public:
    explicit CDocumentFrame(std::shared_ptr<CDocument> document) : m_document(std::move(document)) {}
    ~CDocumentFrame() override { delete takeCentralWidget(); }

private:
    std::shared_ptr<CDocument> m_document;
};

CFrameWnd* LoadFrame(CFrameWnd* frame, const std::string& className, const CCreateContext& context) {
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle("Kalomithra Hora");
    frame->setWindowIcon(ApplicationIcon());
    QWidget* view = CreatePaneOfClass(className, frame, &context);
    if (!view) {
        delete frame;
        return nullptr;
    }
    frame->setCentralWidget(view);
    frame->SetActiveView(view);
    if (auto* v = dynamic_cast<CView*>(view)) v->OnInitialUpdate();
    return frame;
}

Rect ToRect(const QRect& r) {
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

const QScreen* ScreenAt(const Rect& rect) {
    const QScreen* screen = QGuiApplication::screenAt(QPoint(rect.left, rect.top));
    return screen ? screen : QGuiApplication::primaryScreen();
}

// How far the frame's title bar and borders reach beyond its client area, pixels on each side; before
// the window manager has framed the window, its title bar at least.
Rect DecorationOf(const CFrameWnd& frame) {
    const Rect client = ToRect(frame.geometry());
    const QRect outer = frame.frameGeometry();
    if (outer == frame.geometry())
        return Rect{0, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
    return Rect{client.left - outer.left(), client.top - outer.top(),
                outer.left() + outer.width() - client.right, outer.top() + outer.height() - client.bottom};
}

// Where frames open on the screen of `rect`: the main frame's panes where they stand on it (the frame's
// menus and toolbars stay in reach), else the screen's available area.
Rect WorkAreaAt(const Rect& rect) {
    const QScreen* screen = ScreenAt(rect);
    if (!screen) return rect;
    const QRect available = screen->availableGeometry();
    const QRect panes(g_rcWorkArea.left, g_rcWorkArea.top, g_rcWorkArea.Width(), g_rcWorkArea.Height());
    const QRect common = available.intersected(panes);
    return ToRect(common.isEmpty() ? available : common);
}

// The frame placed with its client area at `rect`, title bar and borders kept in the work area. A frame
// that has to move is placed by its outer corner, as a cascaded one is: its borders are only guessed
// before the window manager frames it.
void PlaceInsideScreen(CFrameWnd* frame, const Rect& rect) {
    frame->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    if (!ScreenAt(rect)) return;
    const Rect decoration = DecorationOf(*frame);
    const Rect wanted{rect.left - decoration.left, rect.top - decoration.top, rect.right + decoration.right,
                      rect.bottom + decoration.bottom};
    const Rect placed = FrameRectInside(rect, decoration, WorkAreaAt(rect));
    if (placed == wanted) return;
    frame->resize(placed.Width() - decoration.left - decoration.right,
                  placed.Height() - decoration.top - decoration.bottom);
    frame->move(placed.left, placed.top);
}

// The whole frame, title bar and borders, inside the cascade rectangle `outer` (moved into the work
// area when it is not). The frame is placed by its outer corner, which the window manager keeps however
// high its title bar is, so the frame never reaches above the rectangle's top.
void PlaceInCascadeRect(CFrameWnd* frame, const Rect& outer) {
    const Rect placed = FrameRectInside(outer, Rect{}, WorkAreaAt(outer));
    const Rect decoration = DecorationOf(*frame);
    frame->resize(placed.Width() - decoration.left - decoration.right,
                  placed.Height() - decoration.top - decoration.bottom);
    frame->move(placed.left, placed.top);
}

// The cascade rectangle `outer` made as wide as the frame's pane needs for its content laid out whole
// (CView::ContentWidth) with the pane's borders and a scroll bar beside it, within the span the cascade
// rectangles take across (moved left where it would reach past them); its height stays the cascade's, so
// that it keeps apart from the frame opened below it.
Rect WidenedToContent(const CFrameWnd& frame, const Rect& outer) {
    const auto* pane = dynamic_cast<const CView*>(frame.centralWidget());
    if (!pane || pane->ContentWidth() <= 0) return outer;
    const Rect decoration = DecorationOf(frame);
    const int needed = pane->ContentWidth() + 2 * pane->frameWidth() +
                       pane->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + decoration.left + decoration.right;
    int from = outer.left, to = outer.right;
    for (const Rect& rect : g_rcCascade) {
        from = std::min(from, rect.left);
        to = std::max(to, rect.right);
    }
    const int width = std::min(std::max(outer.Width(), needed), to - from);
    const int left = std::clamp(outer.left, from, to - width);
    return Rect{left, outer.top, left + width, outer.bottom};
}

// Shows the frame after `place` has put it where it goes.
int ShowFrame(CFrameWnd* frame, const std::function<void(CFrameWnd*)>& place, CFrameWnd** outFrame) {
    if (outFrame) *outFrame = frame;
    if (!frame) return 0;
    place(frame);
    frame->show();
    if (g_updateAllViewsOfMainDoc) g_updateAllViewsOfMainDoc();
    return 1;
}

// A frame for a view of `document`: one that keeps it alive when it is shared.
CFrameWnd* NewFrameFor(CDocument* document) {
    std::shared_ptr<CDocument> shared = document ? document->weak_from_this().lock() : nullptr;
    if (shared) return new CDocumentFrame(std::move(shared));
    return new CFrameWnd;
}

// What a window titled by TitleOwnWindow shows, kept on the window.
constexpr char kShownProperty[] = "shownInWindow";

void TitleWindowApart(CFrameWnd& window, const CDocument& document) {
    window.setWindowTitle(window.property(kShownProperty).toString() + " - " +
                          QString::fromStdString(document.GetTitle()));
}

Rect NextCascadeRect() {
    const Rect rect = g_rcCascade[static_cast<size_t>(g_nCascadeSlot)];
    g_nCascadeSlot = (g_nCascadeSlot + 1) % static_cast<int>(g_rcCascade.size());
    return rect;
}

// A frame with a view of `className` in the next cascade rectangle, widened to the view's content where
// `widen` says so.
int OpenInCascade(const std::string& className, CDocument* document, CFrameWnd** outFrame, bool widen) {
    const Rect rect = NextCascadeRect();
    const CCreateContext context{document};
    return ShowFrame(
        LoadFrame(NewFrameFor(document), className, context),
        [&rect, widen](CFrameWnd* frame) {
            PlaceInCascadeRect(frame, widen ? WidenedToContent(*frame, rect) : rect);
        },
        outFrame);
}

} // namespace

int OpenChildWindow(int, const std::string& className, CDocument* document, CFrameWnd** outFrame) {
    // A pane that knows its content's width (the transit calendar) opens as wide, its title whole.
    return OpenInCascade(className, document, outFrame, true);
}

int OpenChildWindowInRect(int, const std::string& className, const Rect& rect, CDocument* document,
                          CFrameWnd** outFrame) {
    const CCreateContext context{document};
    return ShowFrame(
        LoadFrame(NewFrameFor(document), className, context),
        [&rect](CFrameWnd* frame) { PlaceInsideScreen(frame, rect); }, outFrame);
}

bool OpenAspectTableWindow(QWidget* parent, CDocument* document) {
    constexpr int kAspectTableResource = 164;
    const Rect rect{g_nAspTblPosLeft, g_nAspTblPosTop, g_nAspTblPosRight, g_nAspTblPosBottom};
    const int opened = rect.Width() > 0 && rect.Height() > 0
                           ? OpenChildWindowInRect(kAspectTableResource, "CAspectTableView", rect, document)
                           : OpenInCascade("CAspectTableView", document, nullptr, true);
    if (!opened) MessageBox(parent, "Unable to create window.", "Oops");
    return opened != 0;
}

void TitleOwnWindow(CView& pane, const std::string& what) {
    const CDocument* document = pane.GetDocument();
    auto* window = dynamic_cast<CFrameWnd*>(pane.window());
    if (!document || !window || window->centralWidget() != &pane) return;
    window->setProperty(kShownProperty, QString::fromStdString(what));
    TitleWindowApart(*window, *document);
}

void RetitleWindowsApart(const CDocument& document) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<CFrameWnd*>(widget);
        const auto* pane = window ? dynamic_cast<CView*>(window->centralWidget()) : nullptr;
        if (pane && pane->GetDocument() == &document && window->property(kShownProperty).isValid())
            TitleWindowApart(*window, document);
    }
}
