// The dasa page of the main window at its size on a 1366 x 768 screen while the user changes the fonts:
// scrolled down, the page stays within its extent and its title within reach; the hover frame stays on
// the row under the pointer; a page out of sight meanwhile is laid out in the new fonts when it is shown.
#include <QMouseEvent>
#include <algorithm>

#include "../main_window_test.h"
#include "document/dasa_tree.h"
#include "shell/layout_table.h"
#include "views/periods/dasa_view.h"

namespace {

using DasaPageZoomTest = MainWindowTest;

// A left click at `point` of the page's viewport.
void ClickAt(CDasaView& page, QPoint point) {
    QMouseEvent release(QEvent::MouseButtonRelease, point, page.viewport()->mapToGlobal(point),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page.viewport(), &release);
}

QPoint Centre(const Rect& rect, Point scrolled) {
    return QPoint((rect.left + rect.right) / 2 - scrolled.x, (rect.top + rect.bottom) / 2 - scrolled.y);
}

// The pointer moved to `point` of the page's viewport.
void MoveTo(CDasaView& page, QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, page.viewport()->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page.viewport(), &move);
}

// The title's or a row's rectangle that holds `point` of the viewport; empty when none does.
Rect RowUnder(const CDasaView& page, QPoint point) {
    const Point scrolled = page.GetScrollPosition();
    const Point at{point.x() + scrolled.x, point.y() + scrolled.y};
    const auto holds = [&](const Rect& rect) { return rect.Contains(at); };
    const auto level = std::find_if(page.LevelRects().begin(), page.LevelRects().end(), holds);
    if (level != page.LevelRects().end()) return *level;
    const auto period = std::find_if(page.PeriodRects().begin(), page.PeriodRects().end(), holds);
    return period != page.PeriodRects().end() ? *period : Rect{};
}

// The nakshatra dasa page, shown (a page is built when first shown); null when there is none.
CDasaView* ShowNakshatraDasaPage(CMainFrame& frame) {
    CVisualNode* node = frame.Framework().GetNode(kNodeNakshatraDasas);
    if (!node || !frame.Framework().ActivateNode(node)) return nullptr;
    QApplication::processEvents();
    return dynamic_cast<CDasaView*>(node->m_pWnd.data());
}

// The page scrolled to its end at the largest fonts, then "Use smaller fonts" step by step down to the
// smallest: after each step, before the page is painted, it scrolls within its new extent (its end in
// reach, and no room scrolled past it), and painting it leaves it there; the title stands below the "<",
// "|", ">" buttons, and a click on it goes back to the maha dasas.
TEST_F(DasaPageZoomTest, APageScrolledDownStaysInItsExtentAndItsTitleInReachAsTheFontsShrink) {
    Start(kSmallScreen);
    CDasaView* page = ShowNakshatraDasaPage(*m_frame);
    ASSERT_NE(page, nullptr);
    QAction* bigger = FontSizeCommand(1);
    QAction* smaller = FontSizeCommand(-1);
    ASSERT_TRUE(bigger && smaller);
    while (g_nFontSizeSelection < kFontSizeSteps - 1) bigger->trigger();
    QApplication::processEvents();
    // A maha dasa opened: its antardasas below it.
    ClickAt(*page, Centre(page->PeriodRects()[2], page->GetScrollPosition()));
    ASSERT_EQ(m_document.m_dasaTree.nLevel, 1);
    QApplication::processEvents();
    QScrollBar& bar = *page->verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    bar.setValue(bar.maximum());
    QApplication::processEvents();

    const QRect cycleButton = page->Button(3)->geometry(); // "<"
    const int buttonRowBottom = cycleButton.y() + cycleButton.height();
    const std::string& dasaName = m_document.m_dasaTree.strName;
    while (g_nFontSizeSelection > 0) {
        smaller->trigger();
        SCOPED_TRACE(testing::Message() << "font size " << g_nFontSizeSelection);
        const int end = bar.maximum(), at = bar.value(), step = bar.pageStep();
        EXPECT_LE(at, end);
        TakenTextSurface repaint;
        page->OnDraw(repaint);
        page->viewport()->grab();
        EXPECT_EQ(bar.maximum(), end);
        EXPECT_EQ(bar.value(), at);
        EXPECT_EQ(bar.pageStep(), step);

        const int visible = page->viewport()->height();
        const int bottom = repaint.Reach().y; // of the help lines, the page's last texts
        EXPECT_LE(bottom - end, visible);
        if (end > 0) {
            EXPECT_GE(bottom - end, visible - 20);
        }
        const TakenTextSurface::Taken* title = nullptr;
        for (const auto& text : repaint.texts)
            if (!title && text.text.starts_with(dasaName)) title = &text;
        ASSERT_NE(title, nullptr);
        EXPECT_GE(title->taken.top, buttonRowBottom);
    }

    bar.setValue(0);
    const QPoint onTitle = Centre(page->LevelRects()[0], page->GetScrollPosition());
    EXPECT_EQ(page->viewport()->childAt(onTitle), nullptr);
    ClickAt(*page, onTitle);
    EXPECT_EQ(m_document.m_dasaTree.nLevel, 0);
}

// The pointer rests on a row while the user makes the fonts bigger and smaller from the menu: the rows
// move under it, and the hover frame goes round the row that is under it then (none between two rows or
// below the last), not where the row it framed stood. A pointer gone from the page leaves no frame.
TEST_F(DasaPageZoomTest, TheHoverFrameFollowsTheRowsUnderAStillPointerAsTheFontsChange) {
    Start(kSmallScreen);
    CDasaView* page = ShowNakshatraDasaPage(*m_frame);
    ASSERT_NE(page, nullptr);
    const QPoint pointer = Centre(page->PeriodRects()[6], page->GetScrollPosition());
    MoveTo(*page, pointer);
    ASSERT_EQ(page->HoverRect(), page->PeriodRects()[6]);
    int framed = 0; // font sizes at which the pointer stood on a row
    for (const int step : {1, 1, 1, -1, -1, -1, -1, -1}) {
        ChangeFontSize(step);
        SCOPED_TRACE(testing::Message() << "font size " << g_nFontSizeSelection);
        const Rect under = RowUnder(*page, pointer);
        EXPECT_EQ(page->HoverRect(), under);
        if (under != Rect{}) ++framed;
    }
    EXPECT_GT(framed, 0);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(page, &leave);
    ChangeFontSize(1);
    EXPECT_EQ(page->HoverRect(), Rect{});
}

// The fonts made bigger while the Basics tab is current: the dasa page, shown afterwards, is laid out in
// them, so that each row's frame (where a click or the menu picks the period) stands where the row is
// drawn.
TEST_F(DasaPageZoomTest, APageShownAfterTheFontsChangedOutOfSightIsLaidOutInThem) {
    Start(kSmallScreen);
    CDasaView* page = ShowNakshatraDasaPage(*m_frame);
    ASSERT_NE(page, nullptr);
    Show(m_frame->Framework().GetNode(kNodeBasicInfo));
    ASSERT_FALSE(page->isVisible());
    ChangeFontSize(3);
    Show(m_frame->Framework().GetNode(kNodeNakshatraDasas));

    TakenTextSurface drawn;
    page->OnDraw(drawn);
    const CDasaTree& tree = m_document.m_dasaTree;
    ASSERT_GT(tree.nCount, 0);
    for (int i = 0; i < tree.nCount; ++i) {
        const auto* name = drawn.Find(tree.period[i].Name() + ":");
        ASSERT_NE(name, nullptr) << i;
        const Rect& frame = page->PeriodRects()[i];
        EXPECT_EQ(name->box.top, frame.top) << tree.period[i].Name();
        EXPECT_EQ(name->box.left, frame.left) << tree.period[i].Name();
        EXPECT_LE(name->taken.bottom, frame.bottom) << tree.period[i].Name();
    }
}

} // namespace
