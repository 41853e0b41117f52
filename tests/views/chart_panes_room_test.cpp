// The chart views of every tab in the window app/ assembles, on a 1366 x 768, a 1600 x 1000 and a
// 1920 x 1080 screen, in the South, North and East Indian styles: each chart shown writes every graha, a
// crowded cell's too, at least as large as the positions table beside the charts writes its text, the
// charts leave no blank band wider than a chart beside or below them, and
// where charts were left out for room the pane says how to see them. Read from what the panes draw.
#include <algorithm>
#include <sstream>
#include <typeinfo>

#include "../display/chart_label_census.h"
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
        Start(screen);
        const int tableHeight = TableTextHeight();
        ASSERT_GT(tableHeight, 0);
        const auto views = ChartViews();
        ASSERT_FALSE(views.empty());
        for (const int style : kChartStyles) {
            ChooseChartStyle(style);
            for (const auto& [node, view] : views) {
                SCOPED_TRACE(testing::Message() << "window " << screen.window.width() << " x "
                                                << screen.window.height() << ", chart style " << style << ", "
                                                << node->DisplayName());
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
                    // Every graha, those of a crowded cell too.
                    for (const LabelLayoutSurface::Text& t : drawn.texts) {
                        const QPoint middle = t.letters.center().toPoint();
                        if (!IsGrahaLabel(t.text) || !rect.Contains(Point{middle.x(), middle.y()})) continue;
                        EXPECT_GE(t.fontHeight, tableHeight)
                            << t.text << " in pane " << pane << " of " << shown << ", " << rect.Width() << " px";
                    }
                }
                const int side = view->PaneRect(0).Width();
                const int width = view->viewport()->width(), height = view->viewport()->height();
                EXPECT_LE(grid.left, side) << "blank left of the charts";
                EXPECT_LE(width - grid.right, side) << "blank right of the charts, " << width << " px wide";
                EXPECT_LE(height - grid.bottom, side) << "blank below the charts, " << height << " px high";
                // "2 of 12 charts at the size of the tables' text: right-click a chart ...", wrapped to the
                // pane.
                const std::string count =
                    std::to_string(shown) + " of " + std::to_string(CChartView::WantedPanes());
                const bool told = std::any_of(drawn.texts.begin(), drawn.texts.end(), [&](const auto& t) {
                    return t.text.rfind(count + " charts", 0) == 0;
                });
                EXPECT_EQ(told, shown < CChartView::WantedPanes()) << shown << " of " << CChartView::WantedPanes();
            }
        }
    }
}

// The letters of the lagna and the grahas `drawn` holds that a line or another text crosses, as
// "\"Su\" at 10,20 under \"A4\"": a text drawn after a graha crosses its letters where they meet, one
// drawn before it only where the graha has no halo to keep its letters whole, and so do lines.
std::vector<std::string> CrossedGrahas(const LabelLayoutSurface& drawn) {
    std::vector<std::string> crossed;
    const auto& texts = drawn.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const LabelLayoutSurface::Text& graha = texts[i];
        if (!IsGrahaLabel(graha.text)) continue;
        std::ostringstream at;
        at << '"' << graha.text << "\" at " << graha.letters.left() << "," << graha.letters.top();
        const QRectF letters = graha.letters.adjusted(1, 1, -1, -1);
        for (std::size_t k = graha.hidesStrokes; k < drawn.strokes.size(); ++k)
            if (StrokeCrosses(drawn.strokes[k], graha.letters)) {
                const LabelLayoutSurface::Stroke& s = drawn.strokes[k];
                crossed.push_back(at.str() + " under the line " + std::to_string(s.from.x) + "," +
                                  std::to_string(s.from.y) + "-" + std::to_string(s.to.x) + "," +
                                  std::to_string(s.to.y));
            }
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const bool hidden = j < i && graha.halo > 0;
            if (j != i && !hidden && letters.intersects(texts[j].letters.adjusted(1, 1, -1, -1)))
                crossed.push_back(at.str() + " under \"" + texts[j].text + "\"");
        }
    }
    return crossed;
}

// On a laptop's 1366 x 768 screen the Basics tab shows the rasi and the navamsa both, whole, in every chart
// style, with the lagna and every graha at least as large as the positions table beside them writes its
// text; each chart draws every body it holds in its sign's cell, and nothing crosses a graha's letters.
TEST_F(ChartPanesRoomTest, ALaptopShowsTheRasiAndTheNavamsaWithGrahasAsLargeAsTheTables) {
    Start(kSmallScreen);
    const int tableHeight = TableTextHeight();
    ASSERT_GT(tableHeight, 0);
    for (const int style : kChartStyles) {
        SCOPED_TRACE(testing::Message() << "chart style " << style);
        ChooseChartStyle(style);
        CChartView* view = ShowChartView(kBasicsChartNode);
        ASSERT_NE(view, nullptr);
        LabelLayoutSurface drawn;
        view->OnDraw(drawn);
        ASSERT_GE(view->ShownPanes(), 2);
        EXPECT_EQ(g_nPaneVarga[0], 0);
        EXPECT_EQ(g_nPaneVarga[1], 1);
        const Rect inSight{0, 0, view->viewport()->width(), view->viewport()->height()};
        for (const int pane : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "pane " << pane);
            const Rect rect = view->PaneRect(pane);
            EXPECT_TRUE(inSight.Contains(Point{rect.left, rect.top}) &&
                        inSight.Contains(Point{rect.right - 1, rect.bottom - 1}))
                << rect.left << "," << rect.top << "-" << rect.right << "," << rect.bottom << " in "
                << inSight.right << " x " << inSight.bottom;
            int grahas = 0;
            for (const LabelLayoutSurface::Text& t : drawn.texts) {
                const QPoint middle = t.letters.center().toPoint();
                if (!IsGrahaLabel(t.text) || !rect.Contains(Point{middle.x(), middle.y()})) continue;
                ++grahas;
                EXPECT_GE(t.fontHeight, tableHeight) << t.text << " in a " << rect.Width() << " px chart";
            }
            EXPECT_EQ(grahas, kLabelledBodies);
        }
        EXPECT_EQ(MissingLabels(*view, {0, 1}, drawn), std::vector<std::string>{});
        EXPECT_EQ(CrossedGrahas(drawn), std::vector<std::string>{});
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

// A window started on the smaller screen and narrowed to 560 pixels keeps the division of its panes: even
// the rasi alone is then too small for grahas of the tables' text, and the words below it say so where a
// wider window's promise the size of the charts they show.
TEST_F(ChartPanesRoomTest, APaneTooSmallForOneReadableChartSaysSo) {
    Start(kSmallScreen);
    const QSize narrowed(560, kSmallScreen.window.height());
    for (const QSize window : {kSmallScreen.window, narrowed}) {
        const bool narrow = window == narrowed;
        SCOPED_TRACE(narrow ? "narrowed to 560 px" : "1366 px");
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
