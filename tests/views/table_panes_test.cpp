// The tables of the Tithi Pravesha and Transits > Special Search tabs in the window at its size on a
// 1366 x 768 and a 1600 x 1000 screen: a table of positions, read row by row, keeps a line to a row and
// scrolls; a pane that shows at least half of its table's columns does too; the splitter gives a table the
// room its half-empty neighbour (the key data) does not use; the ashtakavarga above it shows its charts
// and its heading whole, none cut at its right edge, and the two-chart view's fills its pane; the Laghu
// Parasari table shows its every column; the houses and the strengths show every row and column, the
// transit results every column; the Basics tab's positions fill their pane at every size.
#include <QStyle>

#include "../display/label_layout_surface.h"
#include "main_window_test.h"
#include "shell/layout_table.h"
#include "views/forms/return_forms.h"
#include "views/info/ashtakavarga_view.h"
#include "views/info/basic_info_view.h"
#include "views/info/core_info_view.h"
#include "views/info/laghu_parasari_view.h"
#include "views/periods/transit_view.h"

namespace {

// Tithi Pravesha: the ashtakavarga beside the form, the key data and the Body table below them.
constexpr unsigned kTithiPraveshaAshtakavarga = 125;
constexpr unsigned kTithiPraveshaKeyData = 127;
constexpr unsigned kTithiPraveshaBodies = 128;
// Transits > Special Search: the transit results below, right of the key data.
constexpr unsigned kSpecialSearchKeyData = 92;
constexpr unsigned kSpecialSearchResults = 93;
// Miscellany > Laghu Parasari; Chakras > Mixed 2-Vargas' ashtakavarga.
constexpr unsigned kLaghuParasari = 167;
constexpr unsigned kMixedAshtakavarga = 7;
// Basics > Houses; Strengths > Other strengths' shadbalas and vaiseshikamsas; Transits > Basic Transit
// Results' table.
constexpr unsigned kHouses = 28;
constexpr unsigned kShadbalas = 46;
constexpr unsigned kVaiseshikamsas = 47;
constexpr unsigned kTransitResults = 85;
// Basics > Key Info's positions of the bodies.
constexpr unsigned kBasicsBodies = 24;
// Pixels a pane may stand short of the room its table takes, or its neighbour beyond its content.
constexpr int kSlack = 4;

class TablePanesTest : public MainWindowTest {
protected:
    template <class View> View* Shown(unsigned id) {
        CVisualNode* node = m_frame->Framework().GetNode(id);
        EXPECT_NE(node, nullptr) << id;
        if (!node) return nullptr;
        Show(node);
        auto* view = dynamic_cast<View*>(node->m_pWnd.data());
        EXPECT_NE(view, nullptr) << id;
        return view;
    }
    // The right edge of what the key data pane writes: its widest line, pixels.
    static int Reach(CView& pane) {
        LabelLayoutSurface drawn;
        pane.OnDraw(drawn);
        double right = 0;
        for (const LabelLayoutSurface::Text& t : drawn.texts) right = std::max(right, t.ink.right());
        return static_cast<int>(right);
    }
    // The table beside key data `keyData` keeps a line to a row, and is as wide as its columns or leaves
    // the key data no wider than what it writes.
    void ExpectRoomGiven(CCustomListView& table, CView& keyData) {
        EXPECT_EQ(table.RowLines(), 1);
        int columns = 0;
        for (int c = 0; c < table.ColumnCount(); ++c) columns += table.ColumnWidth(c);
        const int unused = keyData.viewport()->width() - Reach(keyData);
        EXPECT_TRUE(table.viewport()->width() + kSlack >= columns || unused <= 2 * kLabelGapAround)
            << "table " << table.viewport()->width() << " of " << columns << ", key data " << keyData.width()
            << " with " << unused << " unused";
    }
    // Room the key data keeps right of its widest line: its margin and a scroll bar's width.
    static constexpr int kLabelGapAround = 30;
};

TEST_F(TablePanesTest, TheTithiPraveshaPositionsKeepALineARowBesideTheKeyData) {
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen}) {
        SCOPED_TRACE(testing::Message() << "window " << screen.window.width() << " x " << screen.window.height());
        Start(screen);
        auto* bodies = Shown<CBasicInfoView>(kTithiPraveshaBodies);
        auto* keyData = Shown<CCoreInfoView>(kTithiPraveshaKeyData);
        ASSERT_TRUE(bodies && keyData);
        ExpectRoomGiven(*bodies, *keyData);
        // The ashtakavarga's charts stand whole within its pane, below its heading, whose words are all in
        // sight.
        CView* ashtakavarga = Shown<CView>(kTithiPraveshaAshtakavarga);
        ASSERT_NE(ashtakavarga, nullptr);
        LabelLayoutSurface drawn;
        ashtakavarga->OnDraw(drawn);
        const int width = ashtakavarga->viewport()->width();
        int right = 0, chartsTop = ashtakavarga->GetTotalSize().cy;
        for (const LabelLayoutSurface::Stroke& s : drawn.strokes) {
            right = std::max({right, s.from.x, s.to.x});
            chartsTop = std::min({chartsTop, s.from.y, s.to.y});
        }
        EXPECT_LE(right, width);
        for (const LabelLayoutSurface::Text& t : drawn.texts) {
            EXPECT_LE(t.ink.right(), width) << '"' << t.text << '"';
            if (t.ink.top() < chartsTop) {
                EXPECT_LE(t.ink.bottom(), chartsTop) << '"' << t.text << '"';
            }
        }
    }
}

// Once the form has found a Tithi Pravesha chart the key data tell of it and of the natal chart, the two
// stacked in a narrow pane: the positions beside it still get the room the key data do not use.
TEST_F(TablePanesTest, TheTithiPraveshaPositionsKeepTheirRoomOnceAPraveshaChartIsFound) {
    Start(kSmallScreen);
    auto* form = Shown<CTPFormView>(kNodeTithiPraveshaForm);
    ASSERT_NE(form, nullptr);
    form->m_findByYear->click();
    QApplication::processEvents();
    ASSERT_NE(m_document.m_pCurrentChart, &m_document.m_natalChart);
    auto* bodies = Shown<CBasicInfoView>(kTithiPraveshaBodies);
    auto* keyData = Shown<CCoreInfoView>(kTithiPraveshaKeyData);
    ASSERT_TRUE(bodies && keyData);
    ExpectRoomGiven(*bodies, *keyData);
}

TEST_F(TablePanesTest, TheSpecialSearchResultsKeepALineARowOnALaptopScreen) {
    Start(kSmallScreen);
    auto* results = Shown<CTransitView>(kSpecialSearchResults);
    auto* keyData = Shown<CCoreInfoView>(kSpecialSearchKeyData);
    ASSERT_TRUE(results && keyData);
    ExpectRoomGiven(*results, *keyData);
}

// Chakras > Mixed 2-Vargas on a large screen: the ashtakavarga beside the chart grows its charts to its
// pane, leaving no band below them higher than a chart, and none cut or scrolled to.
TEST_F(TablePanesTest, TheTwoChartViewsAshtakavargaFillsItsPane) {
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen}) {
        SCOPED_TRACE(testing::Message()
                     << "window " << screen.window.width() << " x " << screen.window.height());
        Start(screen);
        auto* ashtakavarga = Shown<CAshtakaVargaView>(kMixedAshtakavarga);
        ASSERT_NE(ashtakavarga, nullptr);
        LabelLayoutSurface drawn;
        ashtakavarga->OnDraw(drawn);
        int bottom = 0, right = 0;
        for (const LabelLayoutSurface::Stroke& s : drawn.strokes) {
            bottom = std::max({bottom, s.from.y, s.to.y});
            right = std::max({right, s.from.x, s.to.x});
        }
        const int chart = ashtakavarga->Cells()[0].Height();
        const int height = ashtakavarga->viewport()->height(), width = ashtakavarga->viewport()->width();
        if (ashtakavarga->GetTotalSize().cy <= height) {
            EXPECT_LT(height - bottom, chart)
                << "charts " << chart << " high to " << bottom << " of " << height;
        }
        EXPECT_LE(right, width);
        EXPECT_FALSE(ashtakavarga->horizontalScrollBar()->isVisible());
    }
}

// Miscellany > Laghu Parasari on a laptop screen: the dates of every cycle stand whole in the pane, the
// last ("Date 4") not cut at its right edge.
TEST_F(TablePanesTest, TheLaghuParasariTableShowsEveryDateOnALaptopScreen) {
    Start(kSmallScreen);
    auto* table = Shown<CLaghuParasariView>(kLaghuParasari);
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->ColumnCount(), 1);
    EXPECT_EQ(table->RowLines(), 1);
    EXPECT_EQ(table->ColumnHeader(table->ColumnCount() - 1), "Date 4 (age)");
    int columns = 0;
    for (int c = 0; c < table->ColumnCount(); ++c) columns += table->ColumnWidth(c);
    EXPECT_LE(columns, table->viewport()->width()) << table->ColumnCount() << " columns";
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
}

// Basics > Houses, twelve houses alone in their tab, and Strengths > Other strengths' shadbalas and
// vaiseshikamsas above the yogas: every row and every column in sight, without scrolling; the houses' rows
// take the tab's height rather than leave most of it blank. Transits > Basic Transit Results: every column
// in sight, "Causing vedha to" whole, the rows scrolled to as the pane's height allows.
TEST_F(TablePanesTest, TheHousesStrengthsAndTransitsShowEveryColumnOnALaptopScreen) {
    Start(kSmallScreen);
    struct Case {
        const char* pane;
        unsigned node;
        int rows;
        bool everyRow; // in sight without scrolling
    };
    // Twelve houses; the seven planets Sun to Saturn that shadbala is reckoned for; the vaiseshikamsas of
    // the nine planets Sun to Ketu; nine transiting planets, a blank line and the reference.
    const Case cases[] = {{"Houses", kHouses, 12, true},
                          {"Shadbala", kShadbalas, 7, true},
                          {"Vaiseshikamsas", kVaiseshikamsas, 9, true},
                          {"Transits", kTransitResults, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        auto* table = Shown<CCustomListView>(c.node);
        ASSERT_NE(table, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(table->RowCount(), c.rows);
        EXPECT_EQ(table->RowLines(), 1);
        int columns = 0;
        for (int col = 0; col < table->ColumnCount(); ++col) columns += table->ColumnWidth(col);
        EXPECT_LE(columns, table->viewport()->width()) << table->ColumnCount() << " columns";
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        ElisionProbe surface;
        table->OnDraw(surface);
        EXPECT_TRUE(surface.cut.empty()) << surface.cut.front();
        if (!c.everyRow) continue;
        EXPECT_LE(table->HeaderHeight() + table->RowCount() * table->RowHeight(), table->viewport()->height())
            << table->RowCount() << " rows of " << table->RowHeight() << " px";
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
    }
    auto* houses = Shown<CCustomListView>(kHouses);
    const int blank = houses->viewport()->height() - 13 * houses->RowHeight();
    EXPECT_LT(blank, houses->viewport()->height() / 3) << "rows of " << houses->RowHeight() << " px";
}

// Basics > Key Info's positions on a laptop's, a desktop's and a full HD screen: a line to a row, every column
// whole, and the columns across the whole pane, where at 1920 x 1080 a band wider than a chart stood blank
// right of them.
TEST_F(TablePanesTest, TheBasicsPositionsFillTheirPaneAtEverySize) {
    constexpr MainWindowScreen kFullHdScreen{{1920, 1080}, QSize(1920, 1055)};
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen, kFullHdScreen}) {
        SCOPED_TRACE(testing::Message() << "window " << screen.window.width() << " x " << screen.window.height());
        Start(screen);
        auto* table = Shown<CBasicInfoView>(kBasicsBodies);
        ASSERT_NE(table, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(table->RowLines(), 1);
        int columns = 0;
        for (int col = 0; col < table->ColumnCount(); ++col) columns += table->ColumnWidth(col);
        // The room a vertical scroll bar takes is kept whether it shows or not.
        const int bar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        EXPECT_LE(columns, table->viewport()->width());
        EXPECT_GE(columns + bar + kSlack, table->viewport()->width());
        ElisionProbe surface;
        table->OnDraw(surface);
        EXPECT_TRUE(surface.cut.empty()) << surface.cut.front();
    }
}

} // namespace
