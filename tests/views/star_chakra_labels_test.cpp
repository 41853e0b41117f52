// The star chakras' planets as the window shows them, for a birth with eight grahas in one sign and for
// a spread one, in the window at its size on a 1366 x 768 and on a 1600 x 1000 screen: each planet keeps
// its letters' proportions (one squeezed sideways loses their shapes: "Me" reads "Ik"), at a legible size,
// clear of the figure and of the other texts but where it was crowded. On paper, where a crowd has room
// to stay in its own font, no label is written smaller than the others.
#include <functional>
#include <map>
#include <set>

#include "../display/label_layout_surface.h"
#include "core/body_names.h"
#include "core/zodiac_names.h"
#include "main_window_test.h"
#include "platform/print_job.h"
#include "views/chakras/chakra_groups.h"
#include "views/chakras/star_chakras.h"

namespace {

// The least width of a planet's letters against its face's own width at that height.
constexpr double kLeastProportion = 0.8;
constexpr double kDotsPerInch = 600; // a common laser printer's
constexpr int kNarrowWindow = 700;   // pixels
constexpr int kBiggerFontSteps = 3;

struct Birth {
    const char* name;
    const std::string* text;
};
const Birth kBirths[] = {{"crowded", &kCrowdedBirthText}, {"spread", &kChennaiChartText}};

class StarChakraLabelsTest : public MainWindowTest {
protected:
    // The chakra of class View among the window's panes with its node; nulls, and a failure, when there
    // is none.
    template <class View> std::pair<CVisualNode*, CStarChakraView*> Chakra() {
        const auto panes = Panes<View>();
        EXPECT_EQ(panes.size(), 1u);
        if (panes.empty()) return {nullptr, nullptr};
        return panes.front();
    }
    // Each star chakra of the window started on `screen` for every birth, shown with its planets: `check`
    // with what it draws on `surface`.
    void ForEachChakra(const MainWindowScreen& screen,
                       const std::function<void(CStarChakraView&, LabelLayoutSurface&)>& check,
                       const std::function<void()>& started = {}) {
        for (const Birth& birth : kBirths) {
            ASSERT_TRUE(m_document.ReadChartText(*birth.text, std::string(birth.name) + ".tvd").ok());
            Start(screen);
            if (started) started();
            const std::pair<const char*, std::pair<CVisualNode*, CStarChakraView*>> chakras[] = {
                {"Kalachakra", Chakra<CKalaChakraView>()},
                {"Surya Kalanala", Chakra<CSKChakraView>()},
                {"Chandra Kalanala", Chakra<CCKChakraView>()},
                {"Shoola", Chakra<CShoolaChakraView>()}};
            for (const auto& [name, found] : chakras) {
                SCOPED_TRACE(testing::Message() << name << ", " << birth.name << " birth, window "
                                                << screen.window.width() << " x " << screen.window.height());
                const auto [node, pane] = found;
                ASSERT_NE(pane, nullptr);
                Show(node);
                ASSERT_TRUE(pane->RunCommand(g_chakraGroups[kGroupPlanets].command));
                LabelLayoutSurface surface;
                check(*pane, surface);
            }
        }
    }
    // The planets' texts of `drawn`.
    std::vector<const LabelLayoutSurface::Text*> Planets(const LabelLayoutSurface& drawn) const {
        std::vector<const LabelLayoutSurface::Text*> planets;
        for (int planet = kSun; planet <= kKetu; ++planet) {
            const std::string label = ChakraPlanetLabel(*m_document.m_pCurrentChart, planet);
            for (const LabelLayoutSurface::Text& t : drawn.texts)
                if (t.text == label) planets.push_back(&t);
        }
        return planets;
    }
};

TEST_F(StarChakraLabelsTest, PlanetsKeepTheirLettersProportionsLegibleAndClear) {
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen})
        ForEachChakra(screen, [this](CStarChakraView& pane, LabelLayoutSurface& drawn) {
            pane.OnDraw(drawn);
            const auto planets = Planets(drawn);
            EXPECT_EQ(planets.size(), static_cast<std::size_t>(kKetu - kSun + 1));
            for (const LabelLayoutSurface::Text* t : planets)
                EXPECT_GE(t->stretch, kLeastProportion)
                    << '"' << t->text << "\" at " << t->letters.left() << "," << t->letters.top() << ", "
                    << t->ink.width() << " px wide";
            EXPECT_EQ(LayoutFaults(drawn), std::vector<std::string>{});
        });
}

// In a window made 700 pixels wide with the fonts three sizes bigger, where the chakras are crowded on
// screen, each printed through its print steps on a printer's page with each group of bodies: on paper
// the crowd keeps its labels in one font, as the page's crowded height lies above the font the screen
// gives them.
TEST_F(StarChakraLabelsTest, OnPaperNoLabelIsWrittenSmallerThanTheOthers) {
    ForEachChakra(
        kSmallScreen,
        [this](CStarChakraView& pane, LabelLayoutSurface&) {
            for (const int group : {kGroupPlanets, kGroupSphutas, kGroupUpagrahas, kGroupSpecialLagnas}) {
                SCOPED_TRACE(testing::Message() << "group " << group);
                ASSERT_TRUE(pane.RunCommand(g_chakraGroups[group].command));
                LabelLayoutSurface page;
                page.SetPrinter(true);
                page.SetDotsPerInch(kDotsPerInch);
                CPrintInfo info;
                info.currentPage = 1;
                pane.PrintClient().OnPrint(page, info);
                std::set<std::string> shown;
                for (const ChakraLabel& label : ChakraGroupLabels(group, *m_document.m_pCurrentChart, true))
                    shown.insert(label.text);
                std::vector<const LabelLayoutSurface::Text*> labels;
                for (const LabelLayoutSurface::Text& t : page.texts)
                    if (shown.count(t.text)) labels.push_back(&t);
                ASSERT_FALSE(labels.empty());
                int largest = 0;
                for (const LabelLayoutSurface::Text* t : labels) largest = std::max(largest, t->fontHeight);
                const int least = std::min(largest, LegibleHeightsOn(page).crowded);
                for (const LabelLayoutSurface::Text* t : labels)
                    EXPECT_GE(t->fontHeight, least)
                        << '"' << t->text << "\" at " << t->letters.left() << "," << t->letters.top();
            }
        },
        [this] {
            m_frame->setWindowState(Qt::WindowNoState);
            m_frame->resize(kNarrowWindow, kNarrowWindow);
            QApplication::processEvents();
            ChangeFontSize(kBiggerFontSteps);
        });
}

// The crowded birth's Chandra Kalanala and Shoola at the window's size on a 1366 x 768 screen, showing the
// planets: a star's planets are written as the star names are, their capitals at least three quarters as high
// as the names' (not made lower, all of them, because one star fills two columns: 8 pixels high, their
// capitals 5), in their letters' proportions; where a star holds several they move apart before they are made
// lower, and those of one star share one size. All nine are drawn, none over another text or a line.
TEST_F(StarChakraLabelsTest, CrowdedStarsKeepTheirPlanetsAsLargeAsTheStarNames) {
    constexpr double kLeastShareOfNames = 0.75;
    ASSERT_TRUE(m_document.ReadChartText(kCrowdedBirthText, "crowded.tvd").ok());
    Start(kSmallScreen);
    const CChart& chart = *m_document.m_pCurrentChart;
    const std::pair<const char*, std::pair<CVisualNode*, CStarChakraView*>> chakras[] = {
        {"Chandra Kalanala", Chakra<CCKChakraView>()}, {"Shoola", Chakra<CShoolaChakraView>()}};
    for (const auto& [name, found] : chakras) {
        SCOPED_TRACE(name);
        const auto [node, pane] = found;
        ASSERT_NE(pane, nullptr);
        Show(node);
        ASSERT_TRUE(pane->RunCommand(g_chakraGroups[kGroupPlanets].command));
        LabelLayoutSurface drawn;
        pane->OnDraw(drawn);
        double names = 0; // the star names' capitals, pixels
        for (const LabelLayoutSurface::Text& t : drawn.texts)
            if (t.text == g_nakshatraShortNames28[0]) names = t.letters.height();
        ASSERT_GT(names, 0);
        const auto planets = Planets(drawn);
        ASSERT_EQ(planets.size(), static_cast<std::size_t>(kKetu - kSun + 1));
        std::map<int, int> starHeight; // the font of each star's planets
        for (int planet = kSun; planet <= kKetu; ++planet) {
            const LabelLayoutSurface::Text& t = *planets[planet - kSun];
            SCOPED_TRACE(testing::Message() << '"' << t.text << "\" at " << t.letters.left() << "," << t.letters.top());
            EXPECT_GE(t.letters.height(), kLeastShareOfNames * names);
            EXPECT_GE(t.stretch, kLeastProportion);
            const int star = chart.m_nakshatra28[planet];
            EXPECT_EQ(starHeight.emplace(star, t.fontHeight).first->second, t.fontHeight);
        }
        EXPECT_EQ(LayoutFaults(drawn), std::vector<std::string>{});
    }
}

} // namespace
