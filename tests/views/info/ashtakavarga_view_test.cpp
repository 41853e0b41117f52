// The ashtakavarga page: the numbers it draws against tests/views/info/data/ashtakavarga_reference.txt
// (the bindus worked out from swetest's positions of the Chennai chart and the classical bindu places by
// make_ashtakavarga_reference.sh), its text forms, its menu and choices, the chart each view reads, the
// printed form, and pictures of the page and the small pane in the three chart styles.
#include <QMenu>

#include <gtest/gtest.h>

#include "../../display/label_layout_surface.h"
#include "../../golden_image.h"
#include "../views_test_support.h"
#include "core/ayanamsa.h"
#include "core/body_names.h"
#include "display/chart_cells.h"
#include "document/dasa_codes.h"
#include "platform/painter_surface.h"
#include "tests/core/reference_table.h"
#include "views/info/ashtakavarga_charts.h"
#include "views/info/ashtakavarga_page.h"
#include "views/info/ashtakavarga_text.h"
#include "views/info/ashtakavarga_view.h"

namespace {

// Key of the sarva row in the map that Reference() returns. In a std::map, -1 sorts before the
// owners 0-7, so the sarva row is visited first.
constexpr int kSav = -1;

// Fixture for the page tests. The chart style and the ashtakavarga choice are globals that the
// tests below change, so each test starts by putting them back to their defaults.
class AshtakavargaViewTest : public PaneTest {
protected:
    // swetest's Lahiri (mode 1) is the program's Traditional Lahiri.
    AshtakavargaViewTest() {
        g_ayanamsaSettings.m_nAyanamsaId = kAyanamsaTraditionalLahiri;
        // The ayanamsa is applied before the chart text is read, so the chart the tests compare is
        // read under it.
        ApplyAyanamsaSettings(g_ayanamsaSettings);
        EXPECT_TRUE(m_document.ReadChartText(kChennaiChartText, "chennai.tvd").ok());
        // Style 0 is the style the picture test names "south". NumberInCell depends on it, because
        // it looks for numbers in South Indian sign cells.
        g_nChartStyle = 0;
        // Tests such as ShowVarga and PrintInto change this shared choice, so every test starts
        // from a default-constructed one.
        g_ashtakavargaChoice = {};
        // The document is set before OnInitialUpdate, and at a fixed size, so the chart cells fall
        // in the same places in every test.
        m_view.SetDocument(&m_document);
        m_view.resize(900, 800);
        m_view.OnInitialUpdate();
    }
    DrawnRecord Draw() {
        // Draws the whole page into a recording surface and returns what was recorded, for lookup
        // by text or rectangle.
        ProbeSurface surface;
        m_view.OnDraw(surface);
        return surface;
    }
    // Reference rows by owner 0-7, and kSav for the sarva row.
    static std::map<int, std::vector<int>> Reference() {
        // Each "bav" record holds the owner in field 1 and the twelve sign bindus in fields 2-13.
        // For example, a record whose field 1 is "3" fills rows[3]. Each "sav" record holds the
        // twelve bindus in fields 1-12. Values are appended, so two records for the same owner
        // would give a row of 24.
        std::map<int, std::vector<int>> rows;
        for (const ReferenceRecord& r : ReadReferenceTable("ashtakavarga_reference.txt", "bav"))
            for (int s = 0; s < 12; ++s) rows[std::stoi(r[1])].push_back(std::stoi(r[2 + s]));
        for (const ReferenceRecord& r : ReadReferenceTable("ashtakavarga_reference.txt", "sav"))
            for (int s = 0; s < 12; ++s) rows[kSav].push_back(std::stoi(r[1 + s]));
        return rows;
    }
    // The number drawn in the sign cell of a South Indian chart in `rect`; -1 when none.
    static int NumberInCell(const DrawnRecord& drawn, const Rect& rect, int sign) {
        // Only a text whose rectangle is exactly the cell counts. The first such text wins, and
        // std::stoi throws if that text is not a number.
        const Rect cell = SouthSignCell(rect, sign, true);
        for (const DrawnRecord::Text& t : drawn.texts)
            if (t.rect == cell) return std::stoi(t.text);
        return -1;
    }

    CAshtakaVargaView m_view;
};

TEST_F(AshtakavargaViewTest, ChartsShowTheReferenceBindusOfEveryBodyAndTheSarva) {
    // Eight owners (Lagna to Saturn) plus the sarva row make nine rows.
    const auto reference = Reference();
    ASSERT_EQ(reference.size(), 9u);
    const DrawnRecord drawn = Draw();
    for (const auto& [owner, row] : reference) {
        SCOPED_TRACE(owner == kSav ? std::string("SAV") : "owner " + std::to_string(owner));
        // Cell 0 holds the SAV chart and owner b sits in cell b + 1. For example, owner 2 is read
        // from cell 3.
        const Rect& cell = m_view.Cells()[owner == kSav ? 0 : owner + 1];
        for (int s = 0; s < 12; ++s) EXPECT_EQ(NumberInCell(drawn, cell, s), row[s]) << "sign " << s;
    }
    EXPECT_NE(drawn.FindText("SAV"), nullptr);
}

TEST_F(AshtakavargaViewTest, TableTextHasTheBindusAndMarksEachBodysOwnSign) {
    const auto reference = Reference();
    const std::string text = AshtakavargaTableText(m_document.m_natalChart);
    // Calling rfind with position 0 only matches at the start, so this checks that the header is a
    // prefix of the text.
    EXPECT_EQ(text.rfind("Ashtakavarga of Rasi Chart:\r\n\r\n      Ar  Ta  Ge  Cn  Le  Vi  Li  Sc  Sg  Cp  Aq  Pi\r\n",
                         0),
              0u);
    // Signs of Lagna .. Saturn in the chart (from the same swetest positions): Cancer, Taurus,
    // Sagittarius, Aquarius, Aries, Gemini, Pisces, Capricorn.
    constexpr int kOwnSign[kAshtakavargaPoints] = {3, 1, 8, 10, 0, 2, 11, 9};
    // The first "Pi\r\n" ends the column header. Adding 4 puts `at` on the first body row.
    std::size_t at = text.find("Pi\r\n") + 4;
    for (int b = 0; b < kAshtakavargaPoints; ++b) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        std::string expected = std::string(ChosenPlanetAbbrevs()[b]) + " ";
        for (int s = 0; s < 12; ++s)
            expected += "  " + std::to_string(reference.at(b)[s]) + (s == kOwnSign[b] ? "*" : " ");
        EXPECT_EQ(line, expected);
        at = end + 2;
    }
    // After the eight body rows, only one trailing blank line may remain.
    EXPECT_EQ(text.substr(at), "\r\n");
}

TEST_F(AshtakavargaViewTest, PindaTextLinesUpThreeColumnsUnderTheirHeaders) {
    const std::string text = AshtakavargaPindaText(m_document.m_natalChart);
    const CAshtakavarga& av = m_document.m_natalChart.m_ashtakavarga;
    char sun[96];
    // Row 1 is the Sun. The format string pins the column widths so the three values sit under
    // their headers.
    std::snprintf(sun, sizeof sun, "%s           %3d         %3d          %3d\r\n", ChosenPlanetAbbrevs()[1],
                  av.m_sodhyaPinda[0][1], av.m_rasiPinda[0][1], av.m_grahaPinda[0][1]);
    EXPECT_EQ(text.rfind("      Sodhya Pinda  Rasi Pinda  Graha Pinda\r\n", 0), 0u);
    EXPECT_NE(text.find(sun), std::string::npos);
    // The last blank line is the last four characters, so the text ends with exactly one
    // "\r\n\r\n".
    EXPECT_EQ(text.size() - text.rfind("\r\n\r\n"), 4u);
    // The sodhya pinda is the sum of the other two.
    for (int b = 0; b < kAshtakavargaPoints; ++b)
        EXPECT_EQ(av.m_sodhyaPinda[0][b], av.m_rasiPinda[0][b] + av.m_grahaPinda[0][b]);
}

TEST_F(AshtakavargaViewTest, ReportTextIsRebuiltThroughTheDispatch) {
    // The table text is cleared first, so equality afterwards shows that RefreshViewData rebuilt
    // it and did not leave an old copy.
    g_strAVTableText.clear();
    RefreshViewData(true);
    EXPECT_EQ(g_strAVTableText, AshtakavargaTableText(m_document.m_natalChart));
    EXPECT_EQ(g_strAVPindaText, AshtakavargaPindaText(m_document.m_natalChart));
}

TEST_F(AshtakavargaViewTest, HighlightOffGreysItsVargaItemAndShortensTheHeader) {
    // A fresh menu is built on each call, so the enabled state reflects the current choice. A
    // missing item is a failure and counts as disabled.
    const auto itemEnabled = [this](const char* text) {
        QMenu menu;
        m_view.BuildContextMenu(menu);
        for (QAction* action : menu.actions())
            if (action->text() == text) return action->isEnabled();
        ADD_FAILURE() << text;
        return false;
    };
    const char* item = "H&ighlight rasis occupied in this divisional chart";
    EXPECT_TRUE(itemEnabled(item));
    EXPECT_NE(AvChartsHeader(m_document.m_natalChart, g_ashtakavargaChoice).find("Positions in D-1 are highlighted."),
              std::string::npos);
    // Turning the highlight off both greys the varga item and drops the highlight sentence from
    // the header.
    m_view.OnToggleHighlight();
    EXPECT_FALSE(itemEnabled(item));
    EXPECT_EQ(AvChartsHeader(m_document.m_natalChart, g_ashtakavargaChoice),
              "D-1 of the Natal Chart\nBhinna ashtakavarga (BAV) - with reference to Cancer.");
}

// A notch of the wheel scrolls the page by less than a row of its charts, so that no chart jumps out
// of view unseen, and nothing with Shift or Ctrl held.
TEST_F(AshtakavargaViewTest, ScrollStepsAndTheWheel) {
    // A small window forces scrolling. The view is shown and laid out again at this size before
    // the wheel is turned.
    m_view.resize(300, 200);
    m_view.show();
    m_view.OnInitialUpdate();
    for (const Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier)})
        EXPECT_EQ(TurnWheel(m_view, held), (Point{0, 0})) << static_cast<int>(held);
    const int notch = TurnWheel(m_view, Qt::NoModifier).y;
    EXPECT_GT(notch, 0);
    // The vertical distance between the tops of cell 0 and cell 3 stands for one row of charts,
    // and a notch must not exceed it.
    EXPECT_LE(notch, m_view.Cells()[3].top - m_view.Cells()[0].top);
}

TEST_F(AshtakavargaViewTest, MenuChecksTheFormShown) {
    // Collects the texts of the checked actions in menu order, so each expectation also fixes
    // their order.
    const auto checked = [this] {
        QMenu menu;
        m_view.BuildContextMenu(menu);
        std::vector<std::string> texts;
        for (QAction* action : menu.actions())
            if (action->isChecked()) texts.push_back(action->text().toStdString());
        return texts;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(checked(), (Texts{"&Highlight the rasi containing planet", "Show &BAVs and SAV"}));
    // Showing the bhinna form moves the check from "BAVs and SAV" to the SoAV item. The highlight
    // item stays checked throughout.
    m_view.ShowBhinna(true);
    EXPECT_EQ(checked(), (Texts{"&Highlight the rasi containing planet",
                                "Show &SoAV - sodhita (reduced) ashtakavargas"}));
    m_view.ShowPav(0);
    EXPECT_EQ(checked(), (Texts{"&Highlight the rasi containing planet", "Show PAV of &Lagna"}));
    // The pinda forms keep the PAV planet's mark.
    m_view.ShowForm(2);
    EXPECT_EQ(checked(), (Texts{"&Highlight the rasi containing planet", "Show PAV of &Lagna"}));
}

TEST_F(AshtakavargaViewTest, ANewVargaMovesTheHighlightVargaWithIt) {
    // The highlight varga starts at 4, so the test can see ShowVarga carry it to the new varga 1.
    g_ashtakavargaChoice.highlightVarga = 4;
    m_view.ShowVarga(1);
    EXPECT_EQ(g_ashtakavargaChoice.varga, 1);
    EXPECT_EQ(g_ashtakavargaChoice.highlightVarga, 1);
}

TEST_F(AshtakavargaViewTest, HighlightFollowsTheHighlightVargasPositionAndNeverTheSav) {
    const CChart& chart = m_document.m_natalChart;
    // A frame is built by hand, so only the chart, the highlight varga and highlightPlanetRasi
    // decide the result.
    AvChartFrame frame;
    frame.chart = &chart;
    frame.highlightVarga = 1; // D-9
    for (int body = 0; body < kAshtakavargaPoints; ++body)
        EXPECT_EQ(AvHighlightedSign(frame, body), chart.m_vargaSign.Sign(body, 1)) << body;
    // kAvNoBody, the SAV chart, is never highlighted.
    EXPECT_EQ(AvHighlightedSign(frame, kAvNoBody), -1);
    // With highlightPlanetRasi off, even a body with a sign gets -1.
    frame.highlightPlanetRasi = false;
    EXPECT_EQ(AvHighlightedSign(frame, 1), -1);
}

TEST_F(AshtakavargaViewTest, AnotherSignAsLagnaRecomputesAndGoingBackRestores) {
    const CChart& chart = m_document.m_natalChart;
    // The lagna row and the Sun's prastara are copied before recomputing, because the view changes
    // the chart behind this const reference.
    const SignBindus lagnaRow = chart.m_ashtakavarga.m_bhinna[0][0];
    const CPrastara sunsPav = chart.m_ashtakavarga.m_prastara[0][1];
    m_view.RecomputeWithLagna(6); // Libra in place of Cancer
    // The shift is the new sign minus the actual lagna's sign: 6 (Libra) - 3 (Cancer) = 3.
    EXPECT_EQ(chart.m_ashtakavarga.m_referenceShift[0], 3);
    EXPECT_EQ(AvReferenceSign(chart, 0), 6);
    EXPECT_NE(AvChartsHeader(chart, g_ashtakavargaChoice).find("with reference to Libra."), std::string::npos);
    // What the lagna gives is counted from Libra: each of its places three signs on.
    for (int s = 0; s < 12; ++s)
        EXPECT_EQ(chart.m_ashtakavarga.m_prastara[0][1].m_given[(s + 3) % 12][0], sunsPav.m_given[s][0]) << s;
    EXPECT_NE(AvPavHeader(chart, g_ashtakavargaChoice).find("The 4th house is used instead of lagna."),
              std::string::npos);
    // Going back sets the shift to 0 and brings back the bindus that were saved before the change.
    m_view.OnBackToActualLagna();
    EXPECT_EQ(chart.m_ashtakavarga.m_referenceShift[0], 0);
    EXPECT_EQ(chart.m_ashtakavarga.m_bhinna[0][0], lagnaRow);
}

TEST_F(AshtakavargaViewTest, ProductsWithoutRemainderCountAsTheLastNakshatraAndRasi) {
    struct Case {
        int product, nakshatra, rasi;
    };
    // A remainder of 0 maps to the last item. For example, 108 = 4 x 27 = 9 x 12 gives 27 and 12.
    // 100 gives 100 - 81 = 19 and 100 - 96 = 4. 27 gives 27 and 27 - 24 = 3.
    constexpr Case kCases[] = {{0, 27, 12}, {1, 1, 1}, {27, 27, 3}, {12, 12, 12}, {108, 27, 12}, {100, 19, 4}};
    for (const Case& c : kCases) {
        EXPECT_EQ(AvProductNakshatra(c.product), c.nakshatra) << c.product;
        EXPECT_EQ(AvProductRasi(c.product), c.rasi) << c.product;
    }
}

TEST_F(AshtakavargaViewTest, TransitModeShowsTheNatalChartUntilChosenAndTheNextCalculationResets) {
    CLocalDateTime moment = m_document.m_natalChart.m_dateTime;
    // A moment twenty years on makes the work chart differ from the natal chart.
    moment.m_nYear += 20;
    ASSERT_TRUE(m_document.ShowTransitChart(moment).ok());
    // Showing a transit alone does not switch the page; it stays on the natal chart until UseChart
    // is called.
    EXPECT_EQ(m_view.ShownChart(), &m_document.m_natalChart);
    m_view.UseChart(true);
    EXPECT_EQ(m_view.ShownChart(), &m_document.WorkChart());
    // A second call must give the same chart, so asking does not flip the choice.
    EXPECT_EQ(m_view.ShownChart(), &m_document.WorkChart());
    // A new calculation resets the view to the natal chart.
    ASSERT_TRUE(m_document.SyncAndCalculate().ok());
    EXPECT_EQ(m_view.ShownChart(), &m_document.m_natalChart);
}

TEST_F(AshtakavargaViewTest, PrintedFormsForceTheRasiBhinnaTablesAndPutTheScreenBack) {
    // Every field set here differs from the default, so the test can see whether printing forces
    // its own values and whether it puts them back.
    g_ashtakavargaChoice.varga = 1;
    g_ashtakavargaChoice.highlightVarga = 2;
    g_ashtakavargaChoice.displayMode = 1;
    g_ashtakavargaChoice.sodhita = true;
    const AshtakavargaChoice before = g_ashtakavargaChoice;
    ProbeSurface charts;
    m_view.PrintInto(charts, 0);
    // Form 0 prints the D-1 charts with the SAV, even though the screen is set to varga 1 and
    // display mode 1.
    EXPECT_NE(charts.FindText("D-1 of the Natal Chart"), nullptr);
    EXPECT_NE(charts.FindText("SAV"), nullptr);
    ProbeSurface pindas;
    m_view.PrintInto(pindas, 1);
    EXPECT_NE(pindas.FindText("Sodhya Pinda"), nullptr);
    // After both prints, the screen's choice fields match the saved copy.
    EXPECT_EQ(g_ashtakavargaChoice.varga, before.varga);
    EXPECT_EQ(g_ashtakavargaChoice.highlightVarga, before.highlightVarga);
    EXPECT_EQ(g_ashtakavargaChoice.displayMode, before.displayMode);
    EXPECT_EQ(g_ashtakavargaChoice.sodhita, before.sodhita);
}

TEST_F(AshtakavargaViewTest, ReportKindFiveReachesTheNewestPageButNotTheEntryPage) {
    EXPECT_EQ(g_pAshtakaVargaView, &m_view);
    // Constructing an entry page must not take over the global page pointer, which still points at
    // the fixture's view.
    CEntryAshtakaVargaView entry;
    EXPECT_EQ(g_pAshtakaVargaView, &m_view);
    ProbeSurface surface;
    // The report kind reaches the pointed-to page, and its drawing holds the pinda table.
    DrawViewKind(surface, kAshtakavargaReport, 1, 0);
    EXPECT_NE(surface.FindText("Sodhya Pinda"), nullptr);
}

// The Basics tab's small pane and the Strengths tab's page at the sizes a 1366 x 768 and a 1600 x 1000
// screen give them, in every style: the numbers, the charts' names and the lagna's sign are legible, and
// none stands on a line of a chart or on another text.
TEST_F(AshtakavargaViewTest, ChartTextsStayLegibleAndClearAtTheScreensPaneSizes) {
    // Styles 0, 2 and 4 are the south, north and east styles of the picture test.
    for (const int style : {0, 2, 4}) {
        g_nChartStyle = style;
        // The views are created after the style is set, inside the loop. CAVSmalView is used
        // through a CAshtakaVargaView pointer below.
        CAVSmalView small;
        CAshtakaVargaView page;
        const struct {
            CAshtakaVargaView* view;
            Size size;
        } cases[] = {{&small, {490, 330}}, {&small, {540, 460}}, {&page, {930, 600}}, {&page, {1080, 790}}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", " << c.size.cx << " x " << c.size.cy);
            c.view->SetDocument(&m_document);
            c.view->resize(c.size.cx, c.size.cy);
            c.view->OnInitialUpdate();
            LabelLayoutSurface surface;
            c.view->OnDraw(surface);
            // An empty list means no text was illegible or overlapped a chart line or another
            // text.
            EXPECT_EQ(LayoutFaults(surface), std::vector<std::string>{});
        }
    }
}

// The page and the small pane in each style, with the PAV of the Moon on the page.
class AshtakavargaPictureTest : public AshtakavargaViewTest {
protected:
    // Same setup order as the fixture (document, size, initial update), then a draw into an image
    // of exactly the window size.
    QImage Render(CAshtakaVargaView& view, Size size) {
        view.SetDocument(&m_document);
        view.resize(size.cx, size.cy);
        view.OnInitialUpdate();
        ImageSurface image(size);
        view.OnDraw(image.Surface());
        return image.Image();
    }
    static void Compare(const QImage& image, const std::string& name) { CompareWithGolden(image, name); }
};

TEST_F(AshtakavargaPictureTest, PagesAndSmallPanesInTheThreeStyles) {
    struct Style {
        int style;
        const char* name;
    };
    for (const Style& s : {Style{0, "south"}, Style{2, "north"}, Style{4, "east"}}) {
        SCOPED_TRACE(s.name);
        g_nChartStyle = s.style;
        CAshtakaVargaView page;
        Compare(Render(page, Size{420, 500}), std::string("ashtakavarga_page_") + s.name);
        CAVSmalView small;
        Compare(Render(small, Size{360, 440}), std::string("ashtakavarga_small_") + s.name);
        // Display mode 1 with pavPlanet 2 gives the PAV page of the Moon named in the class
        // comment.
        g_ashtakavargaChoice.displayMode = 1;
        g_ashtakavargaChoice.pavPlanet = 2;
        CAshtakaVargaView pav;
        Compare(Render(pav, Size{440, 520}), std::string("ashtakavarga_pav_") + s.name);
        // The choice is reset so the next style's page and small pane start from the default form
        // again.
        g_ashtakavargaChoice = {};
    }
}

} // namespace
