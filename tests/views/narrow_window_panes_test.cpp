// The panes in a window the user has made narrow, with the fonts made three sizes bigger through the menu:
// the key data and the Body table show every text within the pane (a value behind a horizontal scroll
// reads as none), and the two-chart view keeps both its panes at a usable width.
#include "main_window_test.h"
#include "shell/layout_table.h"

namespace {

constexpr int kPresses = 3;
constexpr int kNarrowWindow = 700; // pixels
// The two-chart view's ashtakavarga beside its chart, in the layout table.
constexpr unsigned kMixedAshtakavargaNode = 7;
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

// Basics > Key Info: the key data below and the Body table above, every value in sight.
TEST_F(NarrowWindowPanesTest, TheKeyDataAndTheBodyTableShowEveryValueWithinThePane) {
    StartNarrow();
    for (const unsigned id : {unsigned{kNodeKeyData}, unsigned{kNodeBasicInfo}}) {
        SCOPED_TRACE(testing::Message() << "node " << id);
        CView* pane = ShownPane(id);
        ASSERT_NE(pane, nullptr);
        ASSERT_GT(pane->GetClientRect().right, 0);
        EXPECT_EQ(OutOfSight(*pane), std::vector<std::string>{});
    }
}

// Chakras > Mixed 2-Vargas: the ashtakavarga beside the two-chart view keeps a usable width, as the chart
// does.
TEST_F(NarrowWindowPanesTest, TheTwoChartViewKeepsBothPanesAtAUsableWidth) {
    StartNarrow();
    for (const unsigned id : {unsigned{kNodeMixedChart}, kMixedAshtakavargaNode}) {
        CView* pane = ShownPane(id);
        ASSERT_NE(pane, nullptr);
        EXPECT_GE(pane->width(), kUsableWidth) << "node " << id;
    }
}

} // namespace
