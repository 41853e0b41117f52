// Resting the mouse on a chart cell shows a tool tip naming what the cell holds: its sign, then the lagna
// and the grahas in it with their longitudes in the sign as the body table writes them. A cell too small
// for its labels (the crowded birth's Capricorn, eight grahas in a North Indian corner of 34 x 17 pixels)
// can so always be read, in every chart form of the main window; the tip leaves the click's hit as it was.
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "../display/chart_label_census.h"
#include "core/body_names.h"
#include "core/zodiac_names.h"
#include "core/sign_longitude_text.h"
#include "main_window_test.h"
#include "shell/layout_table.h"

namespace {

constexpr int kCapricorn = 9;
constexpr int kRasiPane = 0;

class ChartCellTipsTest : public MainWindowTest {
protected:
    ~ChartCellTipsTest() override { QToolTip::hideText(); }

    // The tool tip shown when the mouse rests at `point` (content pixels) of `view`, as Qt asks the view's
    // viewport for it; empty when the view takes up no tip (a tip goes only some time after it is hidden).
    static std::string TipAt(CChartView& view, Point point) {
        const Point scroll = view.GetScrollPosition();
        const QPoint at(point.x - scroll.x, point.y - scroll.y);
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    }

    // A point of sign `sign`'s cell in pane `pane` that no other cell or pane holds; a failure when none.
    static Point PointInCell(CChartView& view, int pane, int sign) {
        const CPolygonRegion& cell = view.DrawState().Region(pane, sign);
        const Rect bounds = cell.Bounds();
        for (int y = bounds.top; y <= bounds.bottom; ++y)
            for (int x = bounds.left; x <= bounds.right; ++x) {
                if (!cell.ContainsPoint(x, y) || view.PaneAt(Point{x, y}) != pane) continue;
                bool alone = true;
                for (int other = 0; other < 12; ++other)
                    alone =
                        alone && (other == sign || !view.DrawState().Region(pane, other).ContainsPoint(x, y));
                if (alone) return Point{x, y};
            }
        ADD_FAILURE() << "no point of sign " << sign << " in pane " << pane;
        return Point{-1, -1};
    }

    // The tip's lines.
    static std::vector<std::string> Lines(const std::string& tip) {
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t end; (end = tip.find('\n', from)) != std::string::npos; from = end + 1)
            lines.push_back(tip.substr(from, end - from));
        lines.push_back(tip.substr(from));
        return lines;
    }

    // The line the tip gives body `body` of `chart`: its name and its longitude in the sign.
    static std::string BodyLine(const CChart& chart, int body) {
        return std::string(g_pszPlanetNames[body]) + (chart.m_bodies[body].m_bRetrograde ? " (R)" : "") +
               "  " + FormatSignLongitude(chart.m_bodies[body].m_dLongitude);
    }
};

// The crowded birth's Rasi in the Basics tab at the window's size on a 1366 x 768 screen, in each style:
// the tip of Capricorn names the sign, then each of its eight grahas (and the lagna, when there) with its
// longitude, in body order; the hit of the last right click stays as it was.
TEST_F(ChartCellTipsTest, TheCrowdedRasisCapricornNamesAllItsGrahas) {
    ASSERT_TRUE(m_document.ReadChartText(kCrowdedBirthText, "crowded.tvd").ok());
    Start(kSmallScreen);
    for (const int style : kChartStyles) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        const auto [view, chart] = ShowBasicsChart(style, kRasiPane);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(g_nPaneVarga[kRasiPane], 0);
        std::vector<std::string> expected{g_signNames[kCapricorn]};
        int grahas = 0;
        for (int body = kLagna; body <= kKetu; ++body)
            if (static_cast<int>(std::floor(chart->m_bodies[body].m_dLongitude / 30)) == kCapricorn) {
                expected.push_back(BodyLine(*chart, body));
                grahas += body != kLagna;
            }
        ASSERT_EQ(grahas, 8);
        const int pane = view->CurrentPane(), rasi = view->CurrentRasi(), body = view->CurrentBody();
        const std::vector<std::string> lines = Lines(TipAt(*view, PointInCell(*view, kRasiPane, kCapricorn)));
        ASSERT_GE(lines.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
        EXPECT_EQ(view->CurrentPane(), pane);
        EXPECT_EQ(view->CurrentRasi(), rasi);
        EXPECT_EQ(view->CurrentBody(), body);
    }
}

// The Sun's cell in every pane of Many Vargas and in both charts of the two-chart form, in each style at the
// window's size on a 1366 x 768 screen: the tip names the pane's sign of the Sun, then the lagna and the
// grahas there, the Sun among them. Outside the panes no tip shows.
TEST_F(ChartCellTipsTest, EveryChartFormShowsTheTipOfTheCellUnderTheMouse) {
    Start(kSmallScreen);
    for (const int style : kChartStyles) {
        ChooseChartStyle(style);
        for (const unsigned id : {unsigned{kNodeManyVargas}, unsigned{kNodeMixedChart}}) {
            CChartView* view = ShowChartView(id);
            ASSERT_NE(view, nullptr);
            for (const int pane : DrawnPanes(*view)) {
                SCOPED_TRACE(testing::Message() << "style " << style << ", node " << id << ", pane " << pane);
                const CChart* chart = view->PaneChart(pane);
                ASSERT_NE(chart, nullptr);
                const int sign = chart->m_vargaSign.Sign(kSun, g_nPaneVarga[view->VargaPane(pane)]);
                const std::string tip = TipAt(*view, PointInCell(*view, pane, sign));
                const std::vector<std::string> lines = Lines(tip);
                EXPECT_EQ(lines.front(), g_signNames[sign]);
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                    return line.starts_with("Sun ");
                })) << tip;
            }
            EXPECT_EQ(TipAt(*view, Point{0, 0}), ""); // the margin
        }
    }
}

} // namespace
