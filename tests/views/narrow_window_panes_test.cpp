// The panes in a window the user has made narrow, with the fonts made three sizes bigger through the menu:
// the key data show every text within the pane (a value behind a horizontal scroll reads as none), the Body
// table keeps a line to a row (its rows are read along, so it scrolls across), and the two-chart view gives
// its chart the room before the ashtakavarga beside it; a table scrolls across by whole columns.
#include <QScrollBar>
#include <QWheelEvent>
#include <set>

#include "../display/label_layout_surface.h"
#include "main_window_test.h"
#include "shell/layout_table.h"
#include "views/info/basic_info_view.h"

namespace {

constexpr int kPresses = 3;
constexpr int kNarrowWindow = 700; // pixels
// The two-chart view's ashtakavarga beside its chart, in the layout table.
constexpr unsigned kMixedAshtakavargaNode = 7;
// Transits > Special Search: the Body table beside the form.
constexpr unsigned kSpecialSearchBodies = 91;
// The least width a pane of a splitter is left: a few columns of a table, the better part of a small chart.
constexpr int kUsableWidth = 150;

class NarrowWindowPanesTest : public MainWindowTest {
protected:
    // The window at its size on a 1366 x 768 screen, then made narrow by the user, and the fonts made
    // bigger through the menu.
    void StartNarrow() {
        Start(kSmallScreen);
        m_frame->setWindowState(Qt::WindowNoState);
        m_frame->resize(kNarrowWindow, 700);
        QApplication::processEvents();
        ChangeFontSize(kPresses);
    }
    CView* ShownPane(unsigned id) {
        CVisualNode* node = m_frame->Framework().GetNode(id);
        EXPECT_NE(node, nullptr) << id;
        if (!node) return nullptr;
        Show(node);
        return dynamic_cast<CView*>(node->m_pWnd.data());
    }
};

// What of the pane's content stands right of what it shows: the scroll width beyond its visible width,
// and each text reaching past it, as "\"Ashwini\" to 812".
std::vector<std::string> OutOfSight(CView& pane) {
    std::vector<std::string> out;
    const int visible = pane.GetClientRect().right;
    if (pane.GetTotalSize().cx > visible)
        out.push_back("scrolls to " + std::to_string(pane.GetTotalSize().cx) + " of " +
                      std::to_string(visible));
    TakenTextSurface drawn;
    pane.OnDraw(drawn);
    for (const TakenTextSurface::Taken& t : drawn.texts)
        if (t.taken.right > visible) out.push_back('"' + t.text + "\" to " + std::to_string(t.taken.right));
    return out;
}

// Basics > Key Info: the key data below, every value in sight, and the Body table above, a body to a line.
TEST_F(NarrowWindowPanesTest, TheKeyDataShowEveryValueAndTheBodyTableABodyToALine) {
    StartNarrow();
    CView* keyData = ShownPane(kNodeKeyData);
    ASSERT_NE(keyData, nullptr);
    ASSERT_GT(keyData->GetClientRect().right, 0);
    EXPECT_EQ(OutOfSight(*keyData), std::vector<std::string>{});
    auto* bodies = dynamic_cast<CBasicInfoView*>(ShownPane(kNodeBasicInfo));
    ASSERT_NE(bodies, nullptr);
    EXPECT_EQ(bodies->RowLines(), 1);
}

// Chakras > Mixed 2-Vargas, the crowded birth: the chart takes the room its square needs, the ashtakavarga
// beside it keeping a usable width, and writes the crowded sign's grahas no lower than the crowded height.
TEST_F(NarrowWindowPanesTest, TheTwoChartViewGivesTheChartItsRoom) {
    ASSERT_TRUE(m_document.ReadChartText(kCrowdedBirthText, "crowded.tvd").ok());
    StartNarrow();
    CView* chart = ShownPane(kNodeMixedChart);
    CView* ashtakavarga = ShownPane(kMixedAshtakavargaNode);
    ASSERT_TRUE(chart && ashtakavarga);
    EXPECT_GE(ashtakavarga->width(), kUsableWidth);
    // The chart's square at the pane's height, or all the room the ashtakavarga leaves.
    const int square = chart->viewport()->height();
    EXPECT_GE(chart->width() + kUsableWidth / 10, std::min(square, chart->width() + ashtakavarga->width() - kUsableWidth))
        << "chart " << chart->width() << ", ashtakavarga " << ashtakavarga->width();
    LabelLayoutSurface drawn;
    chart->OnDraw(drawn);
    for (const LabelLayoutSurface::Text& t : drawn.texts) {
        if (!IsGrahaLabel(t.text)) continue;
        EXPECT_GE(t.fontHeight, kCrowdedTextHeight) << '"' << t.text << "\" at " << t.letters.left() << ","
                                                     << t.letters.top();
    }
}

// Transits > Special Search in the narrow window: the Body table, wider than its pane, scrolled across by
// an arrow of its scroll bar, a page, the wheel or the thumb, shows the first column in sight whole, not
// every row cut by a letter ("ody" for "Body"); and it comes back to its first column.
TEST_F(NarrowWindowPanesTest, TheSpecialSearchTableScrollsAcrossByWholeColumns) {
    StartNarrow();
    auto* bodies = dynamic_cast<CBasicInfoView*>(ShownPane(kSpecialSearchBodies));
    ASSERT_NE(bodies, nullptr);
    ASSERT_EQ(bodies->RowLines(), 1);
    QScrollBar* across = bodies->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0) << "the table fits its pane";
    std::set<int> edges;
    for (int c = 0; c < bodies->ColumnCount(); ++c) edges.insert(bodies->CellBounds(c).left);
    const auto expectWholeColumnFirst = [&](const char* how) {
        const int at = bodies->GetScrollPosition().x;
        EXPECT_TRUE(edges.count(at) || at == across->maximum()) << how << ": at " << at;
    };
    across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_GT(bodies->GetScrollPosition().x, 0);
    expectWholeColumnFirst("an arrow");
    across->triggerAction(QAbstractSlider::SliderPageStepAdd);
    expectWholeColumnFirst("a page");
    QWheelEvent wheel(QPointF(10, 10), bodies->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(-40, 0),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(across, &wheel);
    expectWholeColumnFirst("the wheel");
    across->setSliderPosition(across->sliderPosition() - 7);
    expectWholeColumnFirst("the thumb");
    while (across->value() > 0) {
        const int before = across->value();
        across->triggerAction(QAbstractSlider::SliderSingleStepSub);
        ASSERT_LT(across->value(), before);
        expectWholeColumnFirst("an arrow back");
    }
}

} // namespace
