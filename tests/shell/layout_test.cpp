// The pane tree the main frame builds: its windows, tab titles and splitter shapes, activation of
// every pane, the start-up selections, and a pane that cannot be created.
#include <functional>
#include <map>

#include "core/calc_options.h"
#include "platform/splitter_wnd.h"
#include "shell/command_ids.h"
#include "settings/display_options.h"
#include "shell/layout_table.h"
#include "shell/pane_state.h"
#include "shell/view_registry.h"
#include "tests/shell/main_frame_fixture.h"

namespace {

std::vector<std::string> TitlesOf(CTabWnd* tabs) {
    std::vector<std::string> titles;
    for (int i = 0; tabs && i < tabs->GetTabCount(); ++i) titles.push_back(tabs->GetTab(i)->GetTitle());
    return titles;
}

TEST_F(MainFrameTest, TabWindowsHoldTheirTabsInOrder) {
    Build();
    ShowEveryPane();
    EXPECT_EQ(m_frame->Framework().Nodes().size(), 95u);
    const std::map<unsigned, std::vector<std::string>> expected = {
        {1,
         {"Chakras", "Basics", "Strengths", "Dasas", "Transits", "Tajaka", "Tithi Pravesha", "Mundane",
          "Miscellany"}},
        {2,
         {"Many Vargas", "Mixed 2-Vargas", "Kalachakra", "Sarvatobhadra", "Kota Chakra", "Surya Kalanala",
          "Chandra Kalanala", "Sudarsana", "Shoola", "Tripataki"}},
        {22, {"Key Info", "Houses", "Amsa rulers", "KP"}},
        {42, {"Ashtakavarga", "Other strengths", "Bar graphs"}},
        {62, {"Nakshatra dasas", "Rasi dasas", "Other dasas"}},
        {82, {"Basic Transit Results", "Transit Calendar", "Special Search", "Longitude Correlation"}},
        {162, {"Angular Return", "Progressions", "Prasna (Horary)", "Panchanga", "Laghu Parasari"}},
    };
    for (const auto& [id, titles] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(TitlesOf(Tabs(id)), titles);
    }
    EXPECT_EQ(Tabs(1)->GetStyle(), kTabStripTop);
    EXPECT_EQ(Tabs(2)->GetStyle(), kTabStripTop);
    for (unsigned id : {22u, 42u, 62u, 82u, 162u}) EXPECT_EQ(Tabs(id)->GetStyle(), kTabStripBottom) << id;
}

TEST_F(MainFrameTest, SplittersHaveTheirShapesAndPanesTheirPlaces) {
    Build();
    ShowEveryPane();
    struct Shape {
        unsigned id, rows, cols;
    };
    const Shape shapes[] = {{4, 1, 2},   {20, 1, 2},  {23, 2, 1},  {25, 1, 2},  {40, 1, 2},  {44, 3, 1},
                            {60, 1, 2},  {80, 1, 2},  {83, 3, 1},  {86, 1, 2},  {89, 2, 2},  {195, 2, 1},
                            {100, 1, 2}, {102, 2, 2}, {120, 1, 2}, {122, 2, 2}, {140, 1, 2}, {142, 2, 1},
                            {144, 1, 2}, {160, 1, 2}, {163, 2, 2}, {164, 2, 2}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.id);
        auto* splitter = dynamic_cast<CSplitterWnd*>(Node(shape.id).m_pWnd.data());
        ASSERT_NE(splitter, nullptr);
        EXPECT_EQ(splitter->GetRowCount(), int(shape.rows));
        EXPECT_EQ(splitter->GetColumnCount(), int(shape.cols));
        for (unsigned row = 0; row < shape.rows; ++row)
            for (unsigned col = 0; col < shape.cols; ++col) EXPECT_NE(splitter->GetPane(row, col), nullptr);
    }
    // A few panes by place and class: the key data beside the small ashtakavarga under the basic tables.
    struct Pane {
        unsigned id, parent;
        int row, col;
        const char* className;
    };
    const Pane panes[] = {{24, 23, 0, 0, "CBasicInfoView"},    {26, 25, 0, 0, "CCoreInfoView"},
                          {27, 25, 0, 1, "CAVSmalView"},       {197, 195, 1, 0, "CTranResearchView"},
                          {173, 163, 1, 1, "CMixedChartView"}, {48, 44, 2, 0, "CYogasView"}};
    for (const Pane& pane : panes) {
        SCOPED_TRACE(pane.id);
        auto* splitter = dynamic_cast<CSplitterWnd*>(Node(pane.parent).m_pWnd.data());
        ASSERT_NE(splitter, nullptr);
        auto* empty = dynamic_cast<CEmptyPane*>(splitter->GetPane(pane.row, pane.col));
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->ClassName(), pane.className);
        EXPECT_EQ(Node(pane.id).m_pWnd.data(), empty);
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(MainFrameTest, ActivatingAnyPaneShowsItAndSelectsItsTabs) {
    Build();
    for (const auto& [id, node] : m_frame->Framework().Nodes()) {
        SCOPED_TRACE(id);
        const bool activated = m_frame->Framework().ActivateNode(node.get());
        QWidget* wnd = node->m_pWnd;
        const bool container = dynamic_cast<CTabWnd*>(wnd) || dynamic_cast<CSplitterWnd*>(wnd);
        ASSERT_EQ(activated, !container);
        if (container) continue;
        EXPECT_TRUE(wnd->isVisibleTo(m_frame.get()));
        EXPECT_EQ(m_frame->GetActiveView(), wnd);
        for (CVisualNode* n = node.get(); n->m_pParent; n = n->m_pParent) {
            if (auto* tabs = dynamic_cast<CTabWnd*>(n->m_pParent->m_pWnd.data())) {
                EXPECT_EQ(tabs->GetActiveIndex(), tabs->FindPage(n->m_pWnd)) << n->m_nId;
            }
        }
    }
}

// A tab page out of sight waits, as a stand-in, until it is first shown; then it is built whole: every
// pane the layout gives it, in place and shown, but the pages of its own tab windows that are out of sight,
// whichever way it comes into sight (its menu command, a click on its tab, Ctrl+Tab in a pane beside it).
TEST_F(MainFrameTest, PagesOutOfSightAreBuiltWholeWhenFirstShown) {
    struct Way {
        const char* how;
        unsigned page;
        std::function<void(CMainFrame&)> show;
    };
    const Way ways[] = {
        {"Kota Chakra command", kNodeKotaChakra,
         [](CMainFrame& f) { f.FindAction(kCmdKotaChakra)->trigger(); }},
        {"Mixed Chart command", 4, [](CMainFrame& f) { f.FindAction(kCmdTwoVargas)->trigger(); }},
        {"click on Strengths", 40,
         [](CMainFrame& f) {
             dynamic_cast<CTabWnd*>(f.Framework().GetNode(1)->m_pWnd.data())->SetActiveTab(2, true);
         }},
        {"Ctrl+Tab from Key Info", 28,
         [](CMainFrame& f) {
             f.Framework().HandleCtrlTab(f.Framework().GetNode(kNodeBasicInfo)->m_pWnd, false);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        Build();
        CVisualNode& page = Node(way.page);
        EXPECT_EQ(page.m_pWnd, nullptr);
        // It waits as a stand-in in its tab, or with the page that holds its tab window.
        if (page.m_pStandIn) {
            EXPECT_FALSE(page.m_pStandIn->isVisible());
        }

        way.show(*m_frame);
        ASSERT_NE(page.m_pWnd, nullptr);
        EXPECT_TRUE(page.m_pWnd->isVisible());
        auto* owner = dynamic_cast<CTabWnd*>(page.m_pOwner.data());
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->FindPage(page.m_pWnd), owner->GetActiveIndex());
        std::vector<CVisualNode*> nodes = {&page};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            CVisualNode& node = *nodes[i];
            auto* tabs = dynamic_cast<CTabWnd*>(node.m_pOwner.data());
            if (&node != &page && tabs && tabs->FindPage(node.m_pStandIn) >= 0) {
                EXPECT_NE(tabs->FindPage(node.m_pStandIn), tabs->GetActiveIndex()) << node.m_nId;
                continue; // out of sight: it waits in turn
            }
            ASSERT_NE(node.m_pWnd, nullptr) << node.m_nId;
            EXPECT_TRUE(node.m_pWnd->isVisible()) << node.m_nId;
            EXPECT_TRUE(page.m_pWnd->isAncestorOf(node.m_pWnd) || &node == &page) << node.m_nId;
            if (auto* pane = dynamic_cast<CEmptyPane*>(node.m_pWnd.data())) {
                EXPECT_EQ(pane->ClassName(), node.m_className);
            }
            nodes.insert(nodes.end(), node.m_children.begin(), node.m_children.end());
        }
        EXPECT_GE(nodes.size(), 1u);
        EXPECT_TRUE(m_messages.empty());
    }
}

// The start builds the panes the window shows, Basics with its Key Info, and nothing out of sight.
TEST_F(MainFrameTest, AStartBuildsOnlyWhatItShows) {
    Build();
    for (unsigned id : {20u, 21u, 22u, 23u, unsigned{kNodeBasicInfo}, 25u, 26u, 27u})
        EXPECT_NE(Node(id).m_pWnd, nullptr) << id;
    for (const auto& [id, node] : m_frame->Framework().Nodes()) {
        if (node->m_pWnd) {
            EXPECT_TRUE(node->m_pWnd->isVisible()) << id;
        }
    }
}

TEST_F(MainFrameTest, StartUpSelectionsHold) {
    const int saved = g_nCurrentDasaViewType;
    g_nCurrentDasaViewType = 2;
    Build();
    g_nCurrentDasaViewType = saved;
    EXPECT_EQ(ActiveTitle(1), "Basics");
    EXPECT_EQ(ActiveTitle(2), "Many Vargas");
    EXPECT_EQ(ActiveTitle(22), "Key Info");
    EXPECT_EQ(ActiveTitle(42), "Bar graphs");
    EXPECT_EQ(ActiveTitle(62), "Other dasas");
    EXPECT_EQ(ActiveTitle(162), "Progressions");
    EXPECT_EQ(m_frame->GetActiveView(), Node(kNodeBasicInfo).m_pWnd.data());
    EXPECT_EQ(g_pVisualFramework, &m_frame->Framework());
    // The build itself is not in the history.
    EXPECT_EQ(g_nNavCurrent, -1);
}

TEST_F(MainFrameTest, DasaPageOfTheSavedViewTypeIsSelected) {
    const int saved = g_nCurrentDasaViewType;
    for (int type : {0, 1}) {
        g_nCurrentDasaViewType = type;
        Build();
        EXPECT_EQ(Tabs(62)->GetActiveIndex(), type);
    }
    g_nCurrentDasaViewType = saved;
}

// A page is built when it is first shown: what of it cannot be created is reported then, once, and the
// rest of the page and of the window opens.
TEST_F(MainFrameTest, APaneThatCannotBeCreatedIsReportedAndTheRestOpens) {
    RegisterPaneClass("CKPView", [](QWidget*) { return nullptr; });
    RegisterPaneClass("CTransitView", [](QWidget*) { return nullptr; });
    Build();
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();

    EXPECT_TRUE(m_frame->Framework().ActivateNode(&Node(kNodeTransitForm)));
    EXPECT_FALSE(m_frame->Framework().ActivateNode(&Node(85)));
    EXPECT_TRUE(Tabs(22)->SetActiveTab(3, true)); // KP
    ShowEveryPane();
    UnregisterPaneClass("CKPView");
    UnregisterPaneClass("CTransitView");
    EXPECT_EQ(m_frame->Framework().FailedNodes(),
              (std::vector<std::string>{"CTransitView", "KP", "CTransitView"}));
    EXPECT_EQ(m_messages, (std::vector<std::string>{"Oops: Unable to create window.\n\nCTransitView",
                                                    "Oops: Unable to create window.\n\nKP",
                                                    "Oops: Unable to create window.\n\nCTransitView"}));
    EXPECT_EQ(TitlesOf(Tabs(22)), (std::vector<std::string>{"Key Info", "Houses", "Amsa rulers", "KP"}));
    EXPECT_EQ(Node(30).m_pWnd, nullptr);
    EXPECT_NE(Node(kNodeTransitForm).m_pWnd, nullptr);
}

} // namespace
