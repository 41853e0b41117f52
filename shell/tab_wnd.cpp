/*
 * Implements the tab window. Tabs are CTabItem records whose pages are children of this widget,
 * all sized to PageRect, with only the active page shown and enabled. LayoutStrip measures each
 * visible title on m_measure, gives tabs their left and right edges from m_nFirstShown on, and
 * places and enables the two scroll arrows; painting draws at those edges, and HitTest reads them
 * for clicks. SetActiveTab swaps pages, scrolls the new tab into view, runs OnTabChanged and the
 * global tab-change effects, and can pass activation through nested splitters and tab windows to a
 * view. AddTab, SetStyle and resizing each redo the page geometry and the strip layout.
 */
#include "shell/tab_wnd.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <numeric>

#include "platform/frame_wnd.h"
#include "platform/painter_surface.h"
#include "platform/splitter_wnd.h"
#include "platform/view.h"
#include "shell/visual_framework.h"

namespace {

// Colours of the strip, from the desktop's palette like the rest of the window's controls.
struct StripColors {
    ColorRef face, hilite, shadow, light, black;
};

ColorRef FromQColor(const QColor& c) {
    // Only red, green and blue carry over; the alpha channel is dropped.
    return Rgb(c.red(), c.green(), c.blue());
}

// Read on every paint, so a palette change shows at the next repaint: Button gives the face, Light
// the highlight, Dark the shadow, Midlight the light edge, and black is fixed.
StripColors ColorsOf(const QWidget& widget) {
    const QPalette& p = widget.palette();
    return {FromQColor(p.color(QPalette::Button)), FromQColor(p.color(QPalette::Light)),
            FromQColor(p.color(QPalette::Dark)), FromQColor(p.color(QPalette::Midlight)), Rgb(0, 0, 0)};
}

// The tab titles use the desktop's general font, at its pixel height: looked up once for every tab window.
const LogicalFont& TitleFont() {
    // A function-local static, built on first use, so every CTabWnd shares one title font and a
    // later change of the system font is not picked up.
    static const LogicalFont font = [] {
        const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        const QFontInfo info(system);
        LogicalFont title;
        title.faceName = info.family().toStdString();
        title.height = -info.pixelSize();
        title.weight = system.weight();
        return title;
    }();
    return font;
}

void HLine(DrawSurface& s, int y, int x0, int x1) {
    s.Line(Point{x0, y}, Point{x1, y});
}

void Pen(DrawSurface& s, ColorRef color, int width) {
    s.SelectPen(LogicalPen{color, width, PenStyle::kSolid});
}

// A rectangle's edges: top and left in one colour, bottom and right in the other.
void Draw3dRect(DrawSurface& s, int x, int y, int cx, int cy, ColorRef topLeft, ColorRef bottomRight) {
    // The top and left bands stop one pixel short of the far corner, so the bottom-right colour
    // owns those corners: with x 0 and cx 10 the top band covers columns 0 to 8 and the right band
    // column 9.
    s.FillRect(Rect{x, y, x + cx - 1, y + 1}, topLeft);
    s.FillRect(Rect{x, y, x + 1, y + cy - 1}, topLeft);
    s.FillRect(Rect{x + cx - 1, y, x + cx, y + cy}, bottomRight);
    s.FillRect(Rect{x, y + cy - 1, x + cx, y + cy}, bottomRight);
}

constexpr int kTabGap = 6;       // a tab is its label width plus this
constexpr int kLabelPadding = 4; // label width beyond the title's text
// Distance from the window's bottom up to the line a bottom strip's tabs hang from.
constexpr int kBottomTabOffset = 26;
constexpr int kArrowHeight = 20;

// Auto-repeat lets a held arrow keep scrolling, no focus keeps the page's focus on a click, and
// the button stays hidden until LayoutStrip finds an overflow.
QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

} // namespace

// The arrows exist before any layout call reaches them, and the measuring surface gets the same
// font the strip paints with, so measured widths match drawn ones.
CTabWnd::CTabWnd(QWidget* parent)
    : QWidget(parent), m_font(TitleFont()), m_scrollBack(MakeArrow(this, Qt::LeftArrow)),
      m_scrollOn(MakeArrow(this, Qt::RightArrow)) {
    setAutoFillBackground(false);
    m_measure.Surface().SelectFont(m_font);
    connect(m_scrollBack, &QToolButton::clicked, this, [this] { ScrollTabs(-1); });
    connect(m_scrollOn, &QToolButton::clicked, this, [this] { ScrollTabs(1); });
}

CTabWnd::~CTabWnd() = default;

// The page sits below a top strip and above a bottom one, so both the page geometry and the strip
// layout are redone.
void CTabWnd::SetStyle(int style) {
    m_nStyle = style;
    RecalcLayout();
    LayoutStrip();
}

CTabItem* CTabWnd::AddTab(QWidget* page, const std::string& title) {
    page->setParent(this);
    m_tabs.push_back(std::make_unique<CTabItem>(page, title));
    // Only the first tab added starts shown; later pages stay hidden and disabled until
    // SetActiveTab shows them, which matches m_nActive starting at 0.
    if (m_tabs.size() > 1) {
        page->setEnabled(false);
        page->hide();
    } else {
        page->show();
    }
    RecalcLayout();
    LayoutStrip();
    return m_tabs.back().get();
}

void CTabWnd::ReplacePage(int index, QWidget* page) {
    CTabItem* item = GetTab(index);
    // An index out of range, a null page, or the page already held leaves everything untouched.
    if (!item || !page || item->m_pWnd == page) return;
    QWidget* old = item->m_pWnd;
    item->m_pWnd = page;
    page->setParent(this);
    page->setGeometry(ToQRect(PageRect()));
    // The new page takes the tab's state: it is visible only when its tab is active, and enabled
    // only when the item is enabled too.
    const bool shown = index == m_nActive;
    page->setEnabled(shown && item->m_bEnabled);
    page->setVisible(shown);
    // The old page may be in the middle of its own showing: it goes later, and draws nothing till then.
    if (old) old->deleteLater();
}

CTabItem* CTabWnd::GetTab(int index) const {
    // An index of -1 (no active tab) or one past the end gives null instead of indexing outside
    // the vector.
    return index >= 0 && index < GetTabCount() ? m_tabs[static_cast<size_t>(index)].get() : nullptr;
}

int CTabWnd::FindPage(const QWidget* page) const {
    for (int i = 0; i < GetTabCount(); ++i)
        if (page && m_tabs[static_cast<size_t>(i)]->m_pWnd == page) return i;
    return -1;
}

// The page area keeps a one-pixel border at left and right. With a top strip it starts just below
// the 30-pixel strip; with a bottom strip it ends where the strip begins. A 400 by 300 window with
// a top strip gives {1, 31, 399, 299}.
Rect CTabWnd::PageRect() const {
    const int w = width(), h = height();
    if (m_nStyle == kTabStripTop) return Rect{1, kStripHeight + 1, w - 1, h - 1};
    return Rect{1, 0, w - 1, h - kStripHeight};
}

void CTabWnd::RecalcLayout() {
    const QRect page = ToQRect(PageRect());
    // Every page, shown or hidden, gets the same rectangle, so switching tabs needs no resize.
    for (const auto& item : m_tabs) item->m_pWnd->setGeometry(page);
}

void CTabWnd::resizeEvent(QResizeEvent*) {
    RecalcLayout();
    // A narrower window can push the active tab past the arrows, so the strip is laid out again
    // and scrolled to keep that tab in view.
    EnsureTabShown(m_nActive);
}

// The sum starts from the first tab, not from m_nFirstShown, so the arrows stay up while the strip
// is scrolled. Three titles measuring 96 pixels give 100 plus the 6-pixel gap each, 318 in all,
// which overflows a 300-pixel window.
bool CTabWnd::TabsOverflow() const {
    int right = 0;
    for (const auto& item : m_tabs)
        if (item->m_bVisible) right += TabWidth(m_measure.Surface(), *item) + kTabGap;
    return right > width();
}

int CTabWnd::StripRight() const {
    // Clamped at 0, so a window narrower than the two 18-pixel arrows leaves no room for tabs
    // instead of a negative edge.
    return TabsOverflow() ? std::max(0, width() - 2 * kArrowWidth) : width();
}

void CTabWnd::LayoutStrip() {
    const int count = GetTabCount();
    // Hidden tabs count as zero width: they take no room, and the next tab starts at the same x.
    std::vector<int> widths(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        const CTabItem& item = *m_tabs[static_cast<size_t>(i)];
        if (item.m_bVisible) widths[static_cast<size_t>(i)] = TabWidth(m_measure.Surface(), item) + kTabGap;
    }
    const auto widthFrom = [&widths](int first) {
        // Total width of the tabs from `first` to the end.
        return std::accumulate(widths.begin() + first, widths.end(), 0);
    };
    const int right = StripRight();
    // No room is left empty at the right while tabs are scrolled away at the left.
    m_nFirstShown = std::clamp(m_nFirstShown, 0, std::max(0, count - 1));
    while (m_nFirstShown > 0 && widthFrom(m_nFirstShown - 1) <= right) --m_nFirstShown;

    int x = 0;
    for (int i = 0; i < count; ++i) {
        CTabItem& item = *m_tabs[static_cast<size_t>(i)];
        if (i < m_nFirstShown) {
            // Tabs scrolled away at the left get -1 for both edges, so HitTest's inclusive range
            // matches them only at x = -1, outside the window.
            item.m_nLeft = item.m_nRight = -1;
            continue;
        }
        if (item.m_bVisible) item.m_nLeft = x;
        x += widths[static_cast<size_t>(i)];
        item.m_nRight = x;
    }

    // The arrows show whenever all tabs together exceed the window, even when only the back arrow
    // can move.
    const bool arrows = TabsOverflow();
    // The arrows sit in the band where clicks hit tabs: 6 pixels down for a top strip, or 26
    // pixels up from the bottom for a bottom strip.
    const int top = m_nStyle == kTabStripTop ? kHitBandTop : height() - kHitBandBottom;
    // The back arrow starts at StripRight, just past the clip edge of the tabs, and the on arrow
    // follows it.
    m_scrollBack->setGeometry(right, top, kArrowWidth, kArrowHeight);
    m_scrollOn->setGeometry(right + kArrowWidth, top, kArrowWidth, kArrowHeight);
    m_scrollBack->setEnabled(m_nFirstShown > 0);
    // x is now the right edge of the last tab, so the on arrow is live only while tabs still reach
    // past the room.
    m_scrollOn->setEnabled(x > right);
    m_scrollBack->setVisible(arrows);
    m_scrollOn->setVisible(arrows);
    update();
}

void CTabWnd::ScrollTabs(int tabs) {
    for (; tabs < 0 && m_nFirstShown > 0; ++tabs) {
        // Steps over hidden tabs so each click moves by one visible tab, but stops at tab 0 even
        // if that tab is hidden.
        do --m_nFirstShown;
        while (m_nFirstShown > 0 && !m_tabs[static_cast<size_t>(m_nFirstShown)]->m_bVisible);
        // Laid out after each step because LayoutStrip may pull the first shown tab back again,
        // and because it updates the on arrow's enabled state, which the second loop checks.
        LayoutStrip();
    }
    for (; tabs > 0 && m_scrollOn->isEnabled(); --tabs) {
        do ++m_nFirstShown;
        while (m_nFirstShown < GetTabCount() - 1 && !m_tabs[static_cast<size_t>(m_nFirstShown)]->m_bVisible);
        LayoutStrip();
    }
}

void CTabWnd::EnsureTabShown(int index) {
    const CTabItem* item = GetTab(index);
    // A tab at the left of the strip simply becomes the first shown; an invalid index only lays
    // the strip out again.
    if (item && index < m_nFirstShown) m_nFirstShown = index;
    LayoutStrip();
    // Scrolls on one tab at a time while the tab's right edge is past the room. The m_nFirstShown
    // < index test stops once the tab is first, so a tab wider than the room stays at the left
    // edge instead of looping.
    while (item && item->m_nRight > StripRight() && m_nFirstShown < index && m_scrollOn->isEnabled())
        ScrollTabs(1);
}

// Only a horizontal band counts: y 6 to 26 for a top strip, mirrored for a bottom strip (a
// 300-pixel window takes y 274 to 294). Edges are inclusive, so the x where one tab ends and the
// next begins hits the earlier tab.
int CTabWnd::HitTest(int x, int y) const {
    const int bandTop = m_nStyle == kTabStripTop ? kHitBandTop : height() - kHitBandBottom;
    const int bandBottom = m_nStyle == kTabStripTop ? kHitBandBottom : height() - kHitBandTop;
    if (y < bandTop || y > bandBottom) return -1;
    for (int i = 0; i < GetTabCount(); ++i) {
        const CTabItem& item = *m_tabs[static_cast<size_t>(i)];
        if (item.m_bSelectable && item.m_bVisible && item.m_nLeft <= x && x <= item.m_nRight) return i;
    }
    return -1;
}

// By default every change is allowed; a subclass can veto one by returning false.
bool CTabWnd::CanChangeTab(QWidget*, QWidget*) {
    return true;
}

// By default does nothing; it is called after the pages are swapped and before the global
// tab-change effects.
void CTabWnd::OnTabChanged(QWidget*, QWidget*) {}

bool CTabWnd::SetActiveTab(int index, bool activate) {
    // HitTest gives -1 on a miss, which is a quiet no. Choosing the active tab again succeeds
    // without running the effects again.
    if (index == -1) return false;
    if (index == m_nActive) return true;
    CTabItem* item = GetTab(index);
    if (!item || !item->m_bSelectable || !item->m_bVisible) return false;
    // m_nActive may be -1 or out of range, so there may be no old page to hide.
    QWidget* oldPage = m_nActive != -1 && GetTab(m_nActive) ? GetTab(m_nActive)->m_pWnd : nullptr;
    QWidget* newPage = item->m_pWnd;
    if (!CanChangeTab(oldPage, newPage)) return false;

    // The old page is hidden and disabled before m_nActive moves and the new page shows, so at
    // most one page is visible.
    if (oldPage) {
        oldPage->setEnabled(false);
        oldPage->hide();
    }
    m_nActive = index;
    newPage->setEnabled(item->m_bEnabled);
    newPage->show();
    newPage = item->m_pWnd; // a page shown the first time is built in its stand-in's place
    newPage->setFocus(Qt::OtherFocusReason);
    EnsureTabShown(index);
    OnTabChanged(oldPage, newPage);
    // Each tab window acts on its own change of tab, once per change.
    RunTabChangeEffects(m_nStyle, item->GetTitle());
    // Activation goes to the enclosing frame, with the page as it is after being shown.
    if (activate) ActivatePage(GetParentFrame(this), newPage);
    return true;
}

// Searches down from `page`. A view becomes active directly. A splitter keeps the frame's active
// view when it already holds it; otherwise it tries its enabled panes row by row and falls back to
// pane (0, 0). A tab window recurses into its active page. True only when the search itself
// reached a view.
bool CTabWnd::ActivatePage(CFrameWnd* frame, QWidget* page) {
    if (!frame || !page) return false;
    if (dynamic_cast<CView*>(page)) {
        frame->SetActiveView(page);
        return true;
    }
    if (auto* splitter = dynamic_cast<CSplitterWnd*>(page)) {
        QWidget* active = frame->GetActiveView();
        if (active && splitter->isAncestorOf(active)) {
            frame->SetActiveView(active);
            // Returns false even though an active view was set again.
            return false;
        }
        for (int row = 0; row < splitter->GetRowCount(); ++row)
            for (int col = 0; col < splitter->GetColumnCount(); ++col) {
                QWidget* pane = splitter->GetPane(row, col);
                // Disabled panes are skipped, and the first pane that yields a view wins.
                if (pane && pane->isEnabled() && ActivatePage(frame, pane)) return true;
            }
        frame->SetActiveView(splitter->GetPane(0, 0));
        return false;
    }
    if (auto* tabs = dynamic_cast<CTabWnd*>(page)) {
        const CTabItem* item = tabs->GetTab(tabs->m_nActive);
        return item && item->m_pWnd && ActivatePage(frame, item->m_pWnd);
    }
    return false;
}

// Acts on release of the left button only. A click outside any tab gives -1, which SetActiveTab
// ignores; the framework's history calls still run around it.
void CTabWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    if (g_pVisualFramework) g_pVisualFramework->StartHistoryIfEmpty();
    SetActiveTab(HitTest(at.x(), at.y()), true);
    if (g_pVisualFramework) g_pVisualFramework->RecordActiveView();
}

// Qt painting goes through the same DrawStrip used for any other drawing surface.
void CTabWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterSurface surface(painter);
    DrawStrip(surface);
}

void CTabWnd::DrawStrip(DrawSurface& s) {
    const StripColors colors = ColorsOf(*this);
    const int w = width(), h = height();
    // A bottom strip's fill reaches 3 pixels above the 30-pixel strip height.
    if (m_nStyle == kTabStripTop)
        s.FillRect(Rect{0, 0, w, kStripHeight}, colors.face);
    else
        s.FillRect(Rect{0, h - kStripHeight - 3, w, h}, colors.face);
    DrawFrame(s);
    s.SelectFont(m_font);
    // The tabs end where the arrows begin.
    s.SetClipRect(Rect{0, 0, StripRight(), h});
    // When the active tab is scrolled away or hidden, nothing draws the line between strip and
    // page, so DrawBaseLine draws it once clipping is cleared.
    bool activeShown = false;
    // std::max keeps a negative first index from reaching the vector.
    for (int i = std::max(0, m_nFirstShown); i < GetTabCount(); ++i) {
        const CTabItem& item = *m_tabs[static_cast<size_t>(i)];
        if (!item.m_bVisible) continue;
        DrawTab(s, item.m_nLeft, item, i == m_nActive);
        activeShown = activeShown || i == m_nActive;
    }
    s.ClearClip();
    if (!activeShown) DrawBaseLine(s);
}

void CTabWnd::DrawBaseLine(DrawSurface& s) {
    const StripColors c = ColorsOf(*this);
    // The same lines the active tab draws beside itself, here across the full width: rows 25 and
    // 27 at the top, or height - 26 and the row above it at the bottom.
    if (m_nStyle == kTabStripTop) {
        Pen(s, c.black, 1);
        HLine(s, 25, 0, width());
        Pen(s, c.hilite, 2);
        HLine(s, 27, 0, width());
    } else {
        const int t = height() - kBottomTabOffset;
        Pen(s, c.black, 1);
        HLine(s, t, 0, width());
        Pen(s, c.shadow, 1);
        HLine(s, t - 1, 0, width());
    }
}

void CTabWnd::DrawFrame(DrawSurface& s) {
    const StripColors c = ColorsOf(*this);
    const int w = width(), h = height();
    // Only a strip placed directly in a frame window gets the extra two-line edge against the
    // frame.
    const bool inFrame = dynamic_cast<CFrameWnd*>(parentWidget()) != nullptr;
    if (m_nStyle == kTabStripTop) {
        if (inFrame) {
            s.FillRect(Rect{0, 0, w, 1}, c.shadow);
            s.FillRect(Rect{0, 1, w, 2}, c.hilite);
        }
        // Two nested bevels around the page area, shadow and highlight outside and black and light
        // inside, make the page look sunken.
        Draw3dRect(s, 0, kStripHeight, w, h - kStripHeight, c.shadow, c.hilite);
        Draw3dRect(s, 1, kStripHeight + 1, w - 2, h - kStripHeight - 2, c.black, c.light);
    } else {
        if (inFrame) {
            s.FillRect(Rect{0, h - 2, w, h - 1}, c.shadow);
            s.FillRect(Rect{0, h - 1, w, h}, c.hilite);
        }
        Draw3dRect(s, 0, 0, w, h - kStripHeight + 1, c.shadow, c.hilite);
        Draw3dRect(s, 1, 1, w - 2, h - kStripHeight - 1, c.black, c.light);
    }
}

int CTabWnd::TabWidth(DrawSurface& s, const CTabItem& item) const {
    // Capped at kMaxLabelWidth: a title measuring 30 pixels gives 34, and layout then adds the
    // 6-pixel gap.
    return std::min(s.TextExtent(item.GetTitle()).cx + kLabelPadding, kMaxLabelWidth);
}

void CTabWnd::DrawTitle(DrawSurface& s, int x, int w, int bandTop, const CTabItem& item) {
    constexpr int kBandHeight = 20;
    s.SetTextColor(Rgb(0, 0, 0));
    s.SetTextBackground(0, false);
    // The text starts 3 pixels into the tab, on one line, vertically centred in a 20-pixel band,
    // with no prefix processing.
    s.DrawText(item.GetTitle(), Rect{x + 3, bandTop, x + 3 + w - 2, bandTop + kBandHeight},
               kTextLeft | kTextVCenter | kTextSingleLine | kTextNoPrefix);
}

// Tabs as raised buttons: the active one opens into the page, the others stand behind the page's edge.
void CTabWnd::DrawTab(DrawSurface& s, int x, const CTabItem& item, bool active) {
    const StripColors c = ColorsOf(*this);
    const int w = TabWidth(s, item);
    const int right = width();
    if (m_nStyle == kTabStripTop) {
        if (active) {
            s.FillRect(Rect{x + 3, 9, x + 3 + w, 29}, c.face);
            Pen(s, c.black, 1);
            const Point outline[] = {{x, 25}, {x, 6}, {x + w + 5, 6}, {x + w + 5, 26}};
            s.Polyline(outline);
            Pen(s, c.hilite, 2);
            const Point light[] = {{x + 2, 25}, {x + 2, 8}, {x + w + 2, 8}};
            s.Polyline(light);
            Pen(s, c.shadow, 2);
            s.Line(Point{x + w + 4, 8}, Point{x + w + 4, 25});
            Pen(s, c.face, 1);
            // Erases the base line under the active tab, joining the tab to the page.
            HLine(s, 26, x - 1, x + w + 6);
            HLine(s, 27, x - 1, x + w + 6);
            Pen(s, c.black, 1);
            HLine(s, 25, 0, x);
            HLine(s, 25, x + w + 7, right);
            Pen(s, c.hilite, 2);
            // Skipped when the tab starts at x 0, where no line lies to its left.
            if (x > 0) HLine(s, 27, 0, x);
            HLine(s, 27, x + w + 6, right);
        } else {
            s.FillRect(Rect{x + 2, 8, x + w + 4, 25}, c.face);
            Pen(s, c.hilite, 1);
            const Point light[] = {{x + 1, 25}, {x + 1, 7}, {x + w + 4, 7}};
            s.Polyline(light);
            Pen(s, c.shadow, 1);
            s.Line(Point{x + w + 4, 7}, Point{x + w + 4, 25});
        }
        DrawTitle(s, x, w, 8, item);
    } else {
        const int t = height() - kBottomTabOffset;
        if (active) {
            s.FillRect(Rect{x + 3, t, x + 3 + w, t + 18}, c.face);
            Pen(s, c.black, 1);
            const Point outline[] = {{x, t}, {x, t + 20}, {x + w + 5, t + 20}, {x + w + 5, t}};
            s.Polyline(outline);
            Pen(s, c.hilite, 2);
            s.Line(Point{x + 2, t}, Point{x + 2, t + 19});
            Pen(s, c.shadow, 2);
            s.Line(Point{x + 2, t + 19}, Point{x + w + 2, t + 19});
            s.Line(Point{x + w + 4, t}, Point{x + w + 4, t + 19});
            Pen(s, c.black, 1);
            HLine(s, t, 0, x);
            HLine(s, t, x + w + 6, right);
            Pen(s, c.shadow, 1);
            if (x > 0) HLine(s, t - 1, 0, x);
            HLine(s, t - 1, x + w + 4, right);
        } else {
            s.FillRect(Rect{x + 1, t + 1, x + w + 3, t + 18}, c.face);
            Pen(s, c.shadow, 1);
            s.Line(Point{x + 1, t + 19}, Point{x + w + 4, t + 19});
            s.Line(Point{x + w + 4, t}, Point{x + w + 4, t + 19});
        }
        DrawTitle(s, x, w, t + 1, item);
    }
}
