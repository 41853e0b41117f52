// The chakra tabs in the window at its size on a 1366 x 768 and on a 1600 x 1000 screen: each figure takes
// its pane's height and stands in the middle of its width, its lines centred (the Sarvatobhadra's grid
// with its table), as a picture fitted to its frame (its right half is not left empty); the
// Sarvatobhadra, whose cells have the room, writes its grahas as large as the charts of the same window
// write theirs, and every chakra its names and grahas as large as a chart of its pane's size writes its
// grahas.
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "../display/label_layout_surface.h"
#include "main_window_test.h"
#include "core/zodiac_names.h"
#include "views/chakras/chakra_groups.h"
#include "views/chakras/kota_chakra_view.h"
#include "views/chakras/sarvatobhadra_chakra_view.h"
#include "views/chakras/star_chakras.h"
#include "views/chakras/sudarsana_chakra_view.h"
#include "views/chakras/tripataki_chakra_view.h"

namespace {

// How far the middle of what a figure draws may stand from the middle of its pane, as a share of the
// pane's width: a title or a label reaching out on one side moves it a little.
constexpr double kOffMiddle = 0.1;
// How far the middle of a figure's lines may stand from the middle of its pane, pixels: its units rounded
// to pixels (the Kota chakra's stand 4 pixels left at 1600 x 1000), and a pane of odd width.
constexpr double kLinesOffMiddle = 6;
// The same for the Sarvatobhadra's grid and side table together, pixels: the table keeps room in its last
// column for a longer name than its texts, which end some pixels short of it.
constexpr double kTableOffMiddle = 12;
// The least share of the pane's height a figure takes.
constexpr double kLeastHeightTaken = 0.85;
// The least height of the Sarvatobhadra's grahas against the charts': its cells are smaller than a chart's,
// and its labels keep a pixel apart where the charts' may touch.
constexpr double kLeastShareOfChartLabels = 0.9;
// The least width of a graha's letters against its face's own width at that height: condensed further,
// they lose their shapes ("Me" reads "Ik"). The names are written in a narrow face by design.
constexpr double kLeastProportion = 0.8;

class ChakraPanesRoomTest : public MainWindowTest {
protected:
    // Every chakra of the Chakras tab, shown with its planets where it has a choice of groups: `check`
    // with its name, the pane and what it draws.
    void ForEachChakra(const std::function<void(const char*, CChakraView&, const LabelLayoutSurface&)>& check) {
        const std::pair<const char*, std::vector<std::pair<CVisualNode*, CChakraView*>>> chakras[] = {
            {"Kalachakra", Of<CKalaChakraView>()},     {"Sarvatobhadra", Of<CSarvatobhadraChakraView>()},
            {"Kota", Of<CKotaChakraView>()},           {"Surya Kalanala", Of<CSKChakraView>()},
            {"Chandra Kalanala", Of<CCKChakraView>()}, {"Sudarsana", Of<CSudarsanaChakraView>()},
            {"Shoola", Of<CShoolaChakraView>()},       {"Tripataki", Of<CTripatakiChakraView>()}};
        for (const auto& [name, panes] : chakras) {
            SCOPED_TRACE(name);
            ASSERT_EQ(panes.size(), 1u);
            const auto [node, pane] = panes.front();
            Show(node);
            pane->RunCommand(g_chakraGroups[kGroupPlanets].command);
            LabelLayoutSurface drawn;
            pane->OnDraw(drawn);
            check(name, *pane, drawn);
        }
    }
    template <class View> std::vector<std::pair<CVisualNode*, CChakraView*>> Of() {
        std::vector<std::pair<CVisualNode*, CChakraView*>> found;
        for (const auto& [node, view] : Panes<View>()) found.emplace_back(node, view);
        return found;
    }
};

// What a drawing covers, its background left out: its strokes, its texts' letters and the areas it fills
// after the first (the ground).
QRectF Covered(const LabelLayoutSurface& drawn) {
    QRectF covered;
    const auto take = [&](const QRectF& r) { covered = covered.isNull() ? r : covered.united(r); };
    for (const LabelLayoutSurface::Stroke& s : drawn.strokes)
        take(QRectF(QPointF(std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y)),
                    QPointF(std::max(s.from.x, s.to.x), std::max(s.from.y, s.to.y))));
    for (const LabelLayoutSurface::Text& t : drawn.texts) take(t.ink);
    for (std::size_t k = 1; k < drawn.fills.size(); ++k) take(drawn.fills[k].area.boundingRect());
    return covered;
}

// What the lines of a drawing cover.
QRectF Lines(const LabelLayoutSurface& drawn) {
    QRectF lines;
    for (const LabelLayoutSurface::Stroke& s : drawn.strokes) {
        const QRectF stroke(QPointF(std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y)),
                            QPointF(std::max(s.from.x, s.to.x), std::max(s.from.y, s.to.y)));
        lines = lines.isNull() ? stroke : lines.united(stroke);
    }
    return lines;
}

// The median of `heights`, 0 for none.
int Median(std::vector<int> heights) {
    if (heights.empty()) return 0;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

// The median font height of the grahas `drawn` by a chart view, pixels.
int ChartGrahasHeight(CChartView& charts) {
    LabelLayoutSurface drawn;
    charts.OnDraw(drawn);
    std::vector<int> grahas;
    for (const LabelLayoutSurface::Text& t : drawn.texts)
        if (IsGrahaLabel(t.text)) grahas.push_back(t.fontHeight);
    return Median(grahas);
}

TEST_F(ChakraPanesRoomTest, EachFigureTakesItsPanesHeightInTheMiddleOfItsWidth) {
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen}) {
        SCOPED_TRACE(testing::Message() << "window " << screen.window.width() << " x " << screen.window.height());
        Start(screen);
        ForEachChakra([](const char* name, CChakraView& pane, const LabelLayoutSurface& drawn) {
            const QRectF figure = Covered(drawn);
            const int width = pane.viewport()->width(), height = pane.viewport()->height();
            EXPECT_NEAR(figure.center().x(), width / 2.0, kOffMiddle * width)
                << "from " << figure.left() << " to " << figure.right() << " in " << width;
            // The Sarvatobhadra's picture is its grid with the table beside it, centred together.
            const bool withTable = std::string_view(name) == "Sarvatobhadra";
            const QRectF lines = withTable ? figure : Lines(drawn);
            EXPECT_NEAR(lines.center().x(), width / 2.0, withTable ? kTableOffMiddle : kLinesOffMiddle)
                << "lines from " << lines.left() << " to " << lines.right() << " in " << width;
            EXPECT_GE(figure.height(), kLeastHeightTaken * height) << figure.height() << " of " << height;
            EXPECT_FALSE(pane.horizontalScrollBar()->isVisible());
        });
    }
}

// The spread Chennai birth: the charts' grahas are those of Chakras > Mixed 2-Vargas, in the same window (Many
// Vargas shows fewer charts where its pane is small, each larger than the Sarvatobhadra's cells).
TEST_F(ChakraPanesRoomTest, TheSarvatobhadraWritesItsGrahasAsLargeAsTheCharts) {
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen}) {
        SCOPED_TRACE(testing::Message() << "window " << screen.window.width() << " x " << screen.window.height());
        Start(screen);
        CChartView* charts = ShowChartView(kNodeMixedChart);
        ASSERT_NE(charts, nullptr);
        const int chartHeight = ChartGrahasHeight(*charts);
        ASSERT_GT(chartHeight, 0);
        CSarvatobhadraChakraView* pane = ShowOnlyPane<CSarvatobhadraChakraView>();
        ASSERT_NE(pane, nullptr);
        LabelLayoutSurface drawn;
        pane->OnDraw(drawn);
        const CChart& chart = *m_document.m_pCurrentChart;
        for (int body = kLagna; body <= kKetu; ++body)
            for (const LabelLayoutSurface::Text& t : drawn.texts) {
                if (t.text != ChakraPlanetLabel(chart, body)) continue;
                EXPECT_GE(t.fontHeight, kLeastShareOfChartLabels * chartHeight)
                    << '"' << t.text << "\", the charts' " << chartHeight;
            }
        EXPECT_EQ(LayoutFaults(drawn), std::vector<std::string>{});
    }
}

// The spread Chennai birth, each chakra showing its planets: its star names, sign names and grahas (the
// smallest of them) as large as the grahas of Chakras > Mixed 2-Vargas, a chart area laid out as a chakra
// is, in a pane of the same height; the grahas in their letters' proportions; all within the pane, crossing no line
// and no other text; and every graha of the chart written.
TEST_F(ChakraPanesRoomTest, EachChakraWritesItsNamesAndGrahasAsLargeAsAChartOfItsSize) {
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen}) {
        SCOPED_TRACE(testing::Message() << "window " << screen.window.width() << " x " << screen.window.height());
        Start(screen);
        CChartView* chart = ShowChartView(kNodeMixedChart);
        ASSERT_NE(chart, nullptr);
        const int chartHeight = ChartGrahasHeight(*chart);
        ASSERT_GT(chartHeight, 0);
        const CChart& birth = *m_document.m_pCurrentChart;
        std::set<std::string> grahas;
        for (int body = kSun; body <= kKetu; ++body) grahas.insert(ChakraPlanetLabel(birth, body));
        std::set<std::string> labels(grahas);
        labels.insert(g_nakshatraShortNames28, g_nakshatraShortNames28 + kChakraStars);
        const char* const* signs = g_pszSignNames ? g_pszSignNames : g_signAbbrevs;
        labels.insert(signs, signs + kSignCount);
        ForEachChakra([&](const char*, CChakraView& pane, const LabelLayoutSurface& drawn) {
            const LabelLayoutSurface::Text* smallest = nullptr;
            std::set<std::string> written;
            for (const LabelLayoutSurface::Text& t : drawn.texts) {
                if (!labels.count(t.text)) continue;
                written.insert(t.text);
                if (!smallest || t.fontHeight < smallest->fontHeight) smallest = &t;
                if (grahas.count(t.text)) {
                    EXPECT_GE(t.stretch, kLeastProportion)
                        << '"' << t.text << "\" at " << t.letters.left() << "," << t.letters.top();
                }
                EXPECT_GE(t.ink.left(), 0) << t.text;
                EXPECT_LE(t.ink.right(), pane.viewport()->width()) << t.text;
            }
            ASSERT_NE(smallest, nullptr);
            EXPECT_GE(smallest->fontHeight, kLeastShareOfChartLabels * chartHeight)
                << '"' << smallest->text << "\" at " << smallest->letters.left() << "," << smallest->letters.top()
                << ", the chart's grahas " << chartHeight << " px, the figure " << Covered(drawn).width() << " x "
                << Covered(drawn).height() << " in " << pane.viewport()->width() << " x "
                << pane.viewport()->height();
            for (const std::string& graha : grahas) EXPECT_TRUE(written.count(graha)) << graha;
            EXPECT_EQ(LayoutFaults(drawn), std::vector<std::string>{});
        });
    }
}

} // namespace

namespace {

// Births at New Delhi, 4:30, zone 5:30 east, whose Sudarsana holds crowds of two and three grahas in a
// sector of its inner or middle ring: three in the inner ring's Aries (3 February 2025), three in the middle
// ring's Sagittarius (3 August 2025), three in the inner ring's Scorpio (17 November 2025).
const std::string kThreeInTheInnerRing =
    "2\r\n3\r\n2025\r\n4.500000000000\r\n-5.300000\r\n-77.123600\r\n28.363600\r\n";
const std::string kThreeInTheMiddleRing =
    "8\r\n3\r\n2025\r\n4.500000000000\r\n-5.300000\r\n-77.123600\r\n28.363600\r\n";
const std::string kThreeInScorpio =
    "11\r\n17\r\n2025\r\n4.500000000000\r\n-5.300000\r\n-77.123600\r\n28.363600\r\n";

// The most grahas a sector holds that the Sudarsana must write as large as the charts: more crowd a sector
// of a ring a ninth of the figure deep (the crowded birth's eight are packed at the legible height).
constexpr std::size_t kCrowdAtTheChartsSize = 3;

// Every graha the Sudarsana writes in a sector holding at most three, in each of its rings, as large as the
// charts of Chakras > Mixed 2-Vargas write theirs: the smallest label of the whole chakra once passed while
// a crowd of three in its inner ring was written at 11 pixels beside the charts' 16.
TEST_F(ChakraPanesRoomTest, TheSudarsanaWritesItsCrowdsAsLargeAsTheCharts) {
    const std::pair<const char*, const std::string*> births[] = {
        {"spread", &kChennaiChartText},          {"moment", &kMomentText},
        {"crowded", &kCrowdedBirthText},         {"three in the inner ring", &kThreeInTheInnerRing},
        {"three in the middle ring", &kThreeInTheMiddleRing}, {"three in Scorpio", &kThreeInScorpio}};
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen})
        for (const auto& [name, text] : births) {
            SCOPED_TRACE(testing::Message() << name << ", window " << screen.window.width() << " x "
                                            << screen.window.height());
            ASSERT_TRUE(m_document.ReadChartText(*text, "birth.tvd").ok());
            Start(screen);
            CChartView* charts = ShowChartView(kNodeMixedChart);
            ASSERT_NE(charts, nullptr);
            const int chartHeight = ChartGrahasHeight(*charts);
            ASSERT_GT(chartHeight, 0);
            CSudarsanaChakraView* pane = ShowOnlyPane<CSudarsanaChakraView>();
            ASSERT_NE(pane, nullptr);
            ASSERT_TRUE(pane->RunCommand(g_chakraGroups[kGroupPlanets].command));
            LabelLayoutSurface drawn;
            pane->OnDraw(drawn);
            // The labels of each sector (12 x ring + sector); each graha is written once in every ring, the
            // inner first.
            const std::vector<ChakraLabel> grahas = ChakraGroupLabels(
                kGroupPlanets, *m_document.m_pCurrentChart, true, g_sudarsanaSettings.vargaForBodies);
            std::map<int, std::vector<const LabelLayoutSurface::Text*>> sectors;
            for (const ChakraLabel& graha : grahas) {
                int ring = 0;
                for (const LabelLayoutSurface::Text& t : drawn.texts)
                    if (t.text == graha.text && ring < kSudarsanaRings) {
                        sectors[12 * ring + SudarsanaSector(graha.sign, pane->References()[ring])].push_back(&t);
                        ++ring;
                    }
                EXPECT_EQ(ring, kSudarsanaRings) << graha.text;
            }
            for (const auto& [sector, texts] : sectors) {
                if (texts.size() > kCrowdAtTheChartsSize) continue;
                for (const LabelLayoutSurface::Text* t : texts)
                    EXPECT_GE(t->fontHeight, kLeastShareOfChartLabels * chartHeight)
                        << "ring " << sector / 12 << ", sector " << sector % 12 << ", " << texts.size()
                        << " grahas: \"" << t->text << "\" at " << t->letters.left() << "," << t->letters.top()
                        << ", the charts' grahas " << chartHeight << " px";
            }
            EXPECT_EQ(LayoutFaults(drawn), std::vector<std::string>{});
        }
}

} // namespace
