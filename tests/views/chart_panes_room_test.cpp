// The chart views of every tab in the window app/ assembles, on a 1366 x 768, a 1600 x 1000 and a
// 1920 x 1080 screen: each chart shown writes its grahas at least as large as the positions table beside
// the charts writes its text, the charts leave no blank band wider than a chart beside or below them, and
// where charts were left out for room the pane says how to see them. Read from what the panes draw.
#include <algorithm>
#include <typeinfo>

#include "../display/label_layout_surface.h"
#include "main_window_test.h"

namespace {

constexpr MainWindowScreen kWideScreen{{1920, 1080}, QSize(1920, 1055)};

class ChartPanesRoomTest : public MainWindowTest {
protected:
    // The median height of the texts `drawn`, pixels; 0 for none.
    static int MedianHeight(std::vector<int> heights) {
        if (heights.empty()) return 0;
        std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
        return heights[heights.size() / 2];
    }

    // The height the positions table of the Basics tab writes its rows in, pixels.
    int TableTextHeight() {
        CVisualNode* node = m_frame->Framework().GetNode(kNodeBasicInfo);
        EXPECT_NE(node, nullptr);
        if (!node) return 0;
        Show(node);
        auto* table = dynamic_cast<CView*>(node->m_pWnd.data());
        EXPECT_NE(table, nullptr);
        if (!table) return 0;
        LabelLayoutSurface drawn;
        table->OnDraw(drawn);
        std::vector<int> heights;
        for (const LabelLayoutSurface::Text& t : drawn.texts) heights.push_back(t.fontHeight);
        return MedianHeight(heights);
    }

    // The chart views of the tabs (not the two-chart view, not a form's chart), each with its node.
    std::vector<std::pair<CVisualNode*, CChartView*>> ChartViews() {
        std::vector<std::pair<CVisualNode*, CChartView*>> views;
        for (const auto& [node, view] : Panes<CChartView>())
            if (typeid(*view) == typeid(CChartView)) views.emplace_back(node, view);
        return views;
    }
};

TEST_F(ChartPanesRoomTest, ChartsWriteTheirGrahasAsLargeAsTheTablesAndFillTheirPanes) {
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen, kWideScreen}) {
        SCOPED_TRACE(testing::Message() << "window " << screen.window.width() << " x " << screen.window.height());
        Start(screen);
        const int tableHeight = TableTextHeight();
        ASSERT_GT(tableHeight, 0);
        const auto views = ChartViews();
        ASSERT_FALSE(views.empty());
        for (const auto& [node, view] : views) {
            SCOPED_TRACE(node->DisplayName());
            Show(node);
            LabelLayoutSurface drawn;
            view->OnDraw(drawn);
            const int shown = view->ShownPanes();
            ASSERT_GE(shown, 1);
            Rect grid = view->PaneRect(0);
            for (int pane = 0; pane < shown; ++pane) {
                const Rect rect = view->PaneRect(pane);
                grid = Rect{std::min(grid.left, rect.left), std::min(grid.top, rect.top),
                            std::max(grid.right, rect.right), std::max(grid.bottom, rect.bottom)};
                std::vector<int> grahas;
                for (const LabelLayoutSurface::Text& t : drawn.texts)
                    if (IsGrahaLabel(t.text) && rect.Contains(Point{t.letters.center().toPoint().x(),
                                                                    t.letters.center().toPoint().y()}))
                        grahas.push_back(t.fontHeight);
                EXPECT_GE(MedianHeight(grahas), tableHeight)
                    << "pane " << pane << " of " << shown << ", " << rect.Width() << " px, the table's text "
                    << tableHeight << " px";
            }
            const int side = view->PaneRect(0).Width();
            const int width = view->viewport()->width(), height = view->viewport()->height();
            EXPECT_LE(grid.left, side) << "blank left of the charts";
            EXPECT_LE(width - grid.right, side) << "blank right of the charts, " << width << " px wide";
            EXPECT_LE(height - grid.bottom, side) << "blank below the charts, " << height << " px high";
            // "2 of 12 charts at the size of the tables' text: right-click a chart ...", wrapped to the pane.
            const std::string count = std::to_string(shown) + " of " + std::to_string(CChartView::WantedPanes());
            const bool told = std::any_of(drawn.texts.begin(), drawn.texts.end(), [&](const auto& t) {
                return t.text.rfind(count + " charts", 0) == 0;
            });
            EXPECT_EQ(told, shown < CChartView::WantedPanes()) << shown << " of " << CChartView::WantedPanes();
        }
    }
}

// The charts shown first are the first panes': the rasi, then the navamsa.
TEST_F(ChartPanesRoomTest, TheRasiAndTheNavamsaAreShownFirst) {
    Start(kLargeScreen);
    CChartView* view = ShowChartView(kBasicsChartNode);
    ASSERT_NE(view, nullptr);
    ASSERT_LT(view->ShownPanes(), CChartView::WantedPanes()); // the Basics tab has no room for all
    ASSERT_GE(view->ShownPanes(), 2);
    EXPECT_EQ(g_nPaneVarga[0], 0);
    EXPECT_EQ(g_nPaneVarga[1], 1);
}

// A window started on the smaller screen and narrowed to 700 pixels keeps the division of its panes: even
// the rasi alone is then smaller than the tables' text, and the words below it say so where a wider
// window's promise the size of the charts they show.
TEST_F(ChartPanesRoomTest, APaneTooSmallForOneReadableChartSaysSo) {
    Start(kSmallScreen);
    for (const QSize window : {kSmallScreen.window, kNarrowWindow.window}) {
        const bool narrow = window.width() == kNarrowWindow.window.width();
        SCOPED_TRACE(narrow ? "narrowed to 700 px" : "1366 px");
        m_frame->resize(window);
        QApplication::processEvents();
        CChartView* view = ShowChartView(kBasicsChartNode);
        ASSERT_NE(view, nullptr);
        ASSERT_LT(view->ShownPanes(), CChartView::WantedPanes());
        LabelLayoutSurface drawn;
        view->OnDraw(drawn);
        std::string words;
        for (const LabelLayoutSurface::Text& t : drawn.texts) words += t.text + " ";
        EXPECT_EQ(words.find("the pane is too small for a chart at the size of the tables' text") != std::string::npos,
                  narrow)
            << view->PaneRect(0).Width() << " px: " << words;
        EXPECT_EQ(words.find("charts at the size of the tables' text") != std::string::npos, !narrow) << words;
    }
}

} // namespace
