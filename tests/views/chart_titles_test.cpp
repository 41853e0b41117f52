// The titles of the charts of the Basics and Many Vargas tabs (each chart's title and its varga's name and
// label; twelve charts a tab, six on the smallest screen) and of the two-chart view, in the South, North
// and East Indian styles, at the font size a window starts with and at each larger one the user steps to
// with "Use bigger fonts" (A+), with the window at its size on a 1024 x 768, a 1366 x 768 and a 1600 x 1000
// screen and 700 pixels wide, and in a window the user has made smaller still, for the moment and for a
// crowded birth: no title lies over another text (another title, a sign number, a graha's or a lesser
// label), each stays within its chart, and each stays legible.
#include <sstream>
#include <string_view>

#include "../display/chart_label_census.h"
#include "display/chart_captions.h"
#include "display/chart_figure.h"
#include "display/mixed_chart_view.h"
#include "main_window_test.h"
#include "shell/layout_table.h"

namespace {

struct DrawnTitle {
    const LabelLayoutSurface::Text* text;
    Rect chart;
};

// The texts of `drawn` that stand in a chart of `view` outside its twelve cells, each with its chart's
// square. The two charts of the two-chart view share one square, their captions above it, between the
// sides of its double frame.
std::vector<DrawnTitle> ChartTitles(CChartView& view, const LabelLayoutSurface& drawn) {
    const bool twoCharts = dynamic_cast<CMixedChartView*>(&view) != nullptr;
    std::vector<DrawnTitle> titles;
    for (const int pane : twoCharts ? std::vector<int>{kInnerPane} : DrawnPanes(view)) {
        Rect chart = view.PaneRect(twoCharts ? 0 : pane);
        if (twoCharts)
            chart = Rect{chart.left - kOuterFrameReach, 0, chart.right + kOuterFrameReach, chart.bottom};
        for (const LabelLayoutSurface::Text& text : drawn.texts) {
            const int x = static_cast<int>(std::lround(text.ink.center().x()));
            const int y = static_cast<int>(std::lround(text.ink.center().y()));
            if (x < chart.left || x >= chart.right || y < chart.top || y >= chart.bottom) continue;
            bool inCell = false;
            for (int sign = 0; sign < 12 && !inCell; ++sign)
                inCell = view.DrawState().Region(pane, sign).ContainsPoint(x, y);
            if (!inCell) titles.push_back({&text, chart});
        }
    }
    return titles;
}

std::string At(const LabelLayoutSurface::Text& text) {
    std::ostringstream at;
    at << '"' << text.text << "\" at " << text.ink.left() << "," << text.ink.top() << "-" << text.ink.right()
       << "," << text.ink.bottom();
    return at.str();
}

// Capitals about 5 pixels high, where a chart's labels keep their strokes apart.
constexpr double kLeastCapitals = 4.5;
// The chart fonts are about three quarters of their faces' width, and a name fitted into its chart may be
// drawn narrower, to half; squeezed to two fifths (a seven-letter name in 13 pixels) it is drawn on screen
// as a grey smear, its capitals a pixel lower than its font's, however high its font.
constexpr double kLeastStretch = 0.45;

// Every title of `titles` that lies over another text of `drawn`, reaches out of its chart or is drawn too
// small to read, one line each.
std::vector<std::string> TitleFaults(const std::vector<DrawnTitle>& titles, const LabelLayoutSurface& drawn) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const LabelLayoutSurface::Text& t = *titles[i].text;
        const Rect& chart = titles[i].chart;
        if (t.ink.left() < chart.left || t.ink.right() > chart.right || t.ink.top() < chart.top ||
            t.ink.bottom() > chart.bottom)
            faults.push_back(At(t) + " reaches out of its chart " + std::to_string(chart.left) + "," +
                             std::to_string(chart.top) + "-" + std::to_string(chart.right) + "," +
                             std::to_string(chart.bottom));
        if (t.fontHeight < kLegibleHeight)
            faults.push_back(At(t) + " is " + std::to_string(t.fontHeight) + " px");
        if (t.letters.height() < kLeastCapitals)
            faults.push_back(At(t) + " has capitals " + std::to_string(t.letters.height()) + " px high");
        if (t.stretch < kLeastStretch)
            faults.push_back(At(t) + " is squeezed to " + std::to_string(t.stretch) + " of its width");
        // A text with no room for its first letter is left out, not drawn as an ellipsis alone.
        if (t.text.starts_with("\u2026")) faults.push_back(At(t) + " is cut to nothing");
        for (const LabelLayoutSurface::Text& other : drawn.texts) {
            const QRectF common = t.ink.intersected(other.ink);
            if (&other != &t && common.width() > 0 && common.height() > 0)
                faults.push_back(At(t) + " over " + At(other));
        }
    }
    return faults;
}

// The charts of `view` whose varga no title names whole (by its chart-language name, its label or its
// short label "D-9"), as "pane 3 (D-9)": such a chart cannot be told from the others of its pane.
std::vector<std::string> UnnamedCharts(CChartView& view, const std::vector<DrawnTitle>& titles) {
    const bool twoCharts = dynamic_cast<CMixedChartView*>(&view) != nullptr;
    std::vector<std::string> unnamed;
    for (const int pane : DrawnPanes(view)) {
        const int varga = g_nPaneVarga[view.VargaPane(pane)];
        const std::string names[] = {ChartVargaName(varga), VargaLabel(varga), ShortVargaLabel(varga)};
        const bool named = std::any_of(titles.begin(), titles.end(), [&](const DrawnTitle& title) {
            // The two charts of the two-chart view share their square and its captions.
            return (twoCharts || title.chart == view.PaneRect(pane)) &&
                   std::find(std::begin(names), std::end(names), title.text->text) != std::end(names);
        });
        if (!named) unnamed.push_back("pane " + std::to_string(pane) + " (" + VargaLabel(varga) + ")");
    }
    return unnamed;
}

// Whether `text` is `title` whole, or its start cut short with an ellipsis.
bool WritesTitle(const std::string& text, const std::string& title) {
    constexpr std::string_view kEllipsis = "\u2026";
    if (text == title) return true;
    return text.ends_with(kEllipsis) && text.size() > kEllipsis.size() &&
           title.starts_with(std::string_view(text).substr(0, text.size() - kEllipsis.size()));
}

// Two widths of one face and height that a reader sees as one.
constexpr double kSameStretch = 0.01;

// The chart titles of `view` (its charts' title, whole or cut short) written at one height but narrower or
// wider than another of them, one line each: the charts of a pane write their titles alike, whether a
// title was drawn smaller to fit its chart and raised to the legible height or raised as it was asked.
std::vector<std::string> UnlikeTitles(CChartView& view, const std::vector<DrawnTitle>& titles) {
    std::vector<const DrawnTitle*> written;
    for (const int pane : DrawnPanes(view)) {
        const CChart* chart = view.PaneChart(pane);
        if (!chart) continue;
        const int varga = g_nPaneVarga[view.VargaPane(pane)];
        for (const DrawnTitle& title : titles) {
            const std::string& text = title.text->text;
            // A varga's name cut as short ("N…" of "Navamsa") is not counted as the title.
            if (title.chart == view.PaneRect(pane) && WritesTitle(text, chart->m_strTitle) &&
                !WritesTitle(text, ChartVargaName(varga)) && !WritesTitle(text, VargaLabel(varga)))
                written.push_back(&title);
        }
    }
    std::vector<std::string> unlike;
    for (const DrawnTitle* a : written)
        for (const DrawnTitle* b : written)
            if (a->text->fontHeight == b->text->fontHeight &&
                a->text->stretch < b->text->stretch - kSameStretch) {
                unlike.push_back(At(*a->text) + " is drawn " + std::to_string(a->text->stretch) +
                                 " of its face's width beside " + At(*b->text) + " at " +
                                 std::to_string(b->text->stretch));
                break;
            }
    return unlike;
}

class ChartTitlesTest : public MainWindowTest {
protected:
    // The window started on the 1366 x 768 screen, un-maximised and made `window` large as the user makes
    // it smaller, and its fonts made `presses` sizes bigger through the menu.
    void StartSmaller(const QSize& window, int presses) {
        Start(kSmallScreen);
        m_frame->setWindowState(Qt::WindowNoState);
        m_frame->resize(window);
        QApplication::processEvents();
        ChangeFontSize(presses);
    }

    // In every style, the charts of the Basics tab, Many Vargas and the two-chart form each name their
    // varga, and no title lies over another text or past its chart.
    void ExpectEveryChartNamedWithinItsRoom() {
        for (const int style : kChartStyles) {
            ChooseChartStyle(style);
            for (const unsigned id : kChartForms) {
                SCOPED_TRACE(testing::Message() << "style " << style << ", node " << id);
                CChartView* view = ShowChartView(id);
                ASSERT_NE(view, nullptr);
                LabelLayoutSurface drawn;
                view->OnDraw(drawn);
                const std::vector<DrawnTitle> titles = ChartTitles(*view, drawn);
                EXPECT_EQ(UnnamedCharts(*view, titles), std::vector<std::string>{});
                EXPECT_EQ(TitleFaults(titles, drawn), std::vector<std::string>{});
            }
        }
    }
};

TEST_F(ChartTitlesTest, NoChartTitleRunsIntoAnotherAtAnyFontSize) {
    constexpr int kPressesToTheLargest = 4; // from "Standard" to "Biggest"
    const MainWindowScreen screens[] = {
        {{1024, 768}, QSize(1024, 743)}, kSmallScreen, kLargeScreen, {{1366, 768}, QSize(700, 743)}};
    for (const MainWindowScreen& screen : screens) {
        Start(screen);
        for (const int style : kChartStyles) {
            ChooseChartStyle(style);
            for (int pressed = 0; pressed <= kPressesToTheLargest; ++pressed) {
                if (pressed > 0) ChangeFontSize(1);
                for (const unsigned id : kChartForms) {
                    SCOPED_TRACE(testing::Message() << "window " << screen.window.width() << " x "
                                                    << screen.window.height() << ", style " << style
                                                    << ", A+ pressed " << pressed << " times, node " << id);
                    CChartView* view = ShowChartView(id);
                    ASSERT_NE(view, nullptr);
                    LabelLayoutSurface drawn;
                    view->OnDraw(drawn);
                    const std::vector<DrawnTitle> titles = ChartTitles(*view, drawn);
                    EXPECT_GE(titles.size(), 2 * DrawnPanes(*view).size());
                    EXPECT_EQ(TitleFaults(titles, drawn), std::vector<std::string>{});
                }
            }
            ChangeFontSize(-kPressesToTheLargest);
        }
    }
}

// The window un-maximised and made smaller than any screen's (700 and 900 pixels wide), the fonts three
// sizes bigger through the menu: the charts' titles in the smallest panes, for the moment and for a birth
// with eight grahas in one sign, lie over no other text, and the charts of a pane write their titles alike
// (a title drawn smaller to fit and then raised to the legible height is as wide as its neighbours).
TEST_F(ChartTitlesTest, NoChartTitleLiesOverAnotherTextInASmallWindowWithBiggerFonts) {
    constexpr int kPresses = 3;
    const QSize windows[] = {QSize(700, 700), QSize(900, 700)};
    const std::pair<const char*, const std::string*> births[] = {{"moment", &kMomentText},
                                                                 {"crowded", &kCrowdedBirthText}};
    for (const auto& [name, text] : births) {
        const DocumentStatus status = m_document.ReadChartText(*text, std::string(name) + ".tvd");
        ASSERT_TRUE(status.ok()) << status.error;
        for (const QSize& window : windows) {
            StartSmaller(window, kPresses);
            for (const int style : kChartStyles) {
                ChooseChartStyle(style);
                for (const unsigned id : kChartForms) {
                    SCOPED_TRACE(testing::Message()
                                 << name << ", window " << window.width() << " x " << window.height()
                                 << ", style " << style << ", node " << id);
                    CChartView* view = ShowChartView(id);
                    ASSERT_NE(view, nullptr);
                    LabelLayoutSurface drawn;
                    view->OnDraw(drawn);
                    // All the charts hold is drawn: an empty picture has no title over anything.
                    EXPECT_EQ(MissingLabels(*view, DrawnPanes(*view), drawn), std::vector<std::string>{});
                    const std::vector<DrawnTitle> titles = ChartTitles(*view, drawn);
                    EXPECT_GE(titles.size(), DrawnPanes(*view).size());
                    EXPECT_EQ(TitleFaults(titles, drawn), std::vector<std::string>{});
                    EXPECT_EQ(UnlikeTitles(*view, titles), std::vector<std::string>{});
                }
            }
            ChangeFontSize(-kPresses);
        }
    }
}

} // namespace

namespace {

// Every chart of a pane names its varga, in every style and chart form, in a window 700 pixels wide with
// the fonts three sizes bigger, where the twelve charts of the Basics tab are smallest: where its title and
// the varga's name have no room, the varga's short label ("D-9") stands in their place, whole.
TEST_F(ChartTitlesTest, EveryChartNamesItsVargaWhereItsTitleHasNoRoom) {
    StartSmaller(QSize(700, 700), 3);
    ExpectEveryChartNamedWithinItsRoom();
}

// A chart title longer than any chart is wide (a chart file named at length) stays within its chart in
// every style and form, at the window's size on a 1366 x 768 screen; where it cannot be written whole the
// varga's short label stands in its place, so that each chart is still named.
TEST_F(ChartTitlesTest, ALongTitleStaysWithinItsChart) {
    m_document.m_natalChart.m_strTitle = "Natal chart of a birth whose file was named at great length";
    Start(kSmallScreen);
    ExpectEveryChartNamedWithinItsRoom();
}

} // namespace
