// The lagna and the grahas stand clear in the charts of the Basics tab, in the South, North and East Indian
// styles, with the window at its size on a 1366 x 768 and on a 1600 x 1000 screen and narrowed to 700
// pixels (where its one chart is the smallest the program draws), for a birth with
// eight grahas in one sign and for a spread one: no lesser label (arudhas, special lagnas, upagrahas,
// sphutas, sign numbers) stands on them, and they stand on one another only in a cell too small to hold
// them apart; a lesser label with no clear place stands where it covers least. A text counts as covered
// when another text's letters cover a fifth of its own letters or more. The Sudarsana chakra writes the
// crowded birth's grahas with legible capitals, clear of its lines and of every other text. What is drawn
// later covers what is drawn before: nothing but a graha is drawn over a graha's letters after it, and a
// highlighted cell is filled before any text reaches into it.
#include <limits>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include "../display/chart_label_census.h"
#include "display/chart_colors.h"
#include "main_window_test.h"
#include "shell/layout_table.h"
#include "views/chakras/chakra_groups.h"
#include "views/chakras/sudarsana_chakra_view.h"

namespace {

// 1975-08-23 14:10, zone -4:00, Toronto 79 23' W 43 39' N: an ordinary birth far from India.
const std::string kTorontoBirthText =
    "8\r\n23\r\n1975\r\n14.166666666667\r\n4.000000\r\n79.230000\r\n43.390000\r\n";

// A birth the Basics charts are drawn for: its name in a failure's message and its chart file's text.
struct Birth {
    const char* name;
    const std::string* text;
};
const Birth kCrowdedAndSpread[] = {{"crowded", &kCrowdedBirthText}, {"spread", &kChennaiChartText}};
// The crowded birth and three ordinary ones.
const Birth kEveryBirth[] = {{"moment", &kMomentText},
                             {"crowded", &kCrowdedBirthText},
                             {"spread", &kChennaiChartText},
                             {"Toronto", &kTorontoBirthText}};

constexpr double kCoveredShare = 0.2;

// The cells of the lagna and the grahas of `panes` drawn, by their text's index in `drawn`: the text of
// each graha's label in the cell of its sign, as 12 x pane + sign; -1 for every other text.
std::vector<int> GrahaCells(CChartView& view, const std::vector<int>& panes, const LabelLayoutSurface& drawn) {
    std::vector<int> cellOf(drawn.texts.size(), -1);
    for (const int pane : panes) {
        const CChart* chart = view.PaneChart(pane);
        if (!chart) continue;
        const int varga = g_nPaneVarga[pane];
        for (int body = 0; body < kLabelledBodies; ++body) {
            if (!g_bPaneShowBody[pane][body]) continue;
            const int sign = chart->m_vargaSign.Sign(ArudhaPositionSource(*chart, body, varga, pane), varga);
            const std::string label = g_bPaneKarakaLabels[pane] && body >= 1 && body <= 8
                                          ? FormatChartCaption(*chart, body, false)
                                          : BodyLabelText(*chart, body, pane);
            const CPolygonRegion& cell = view.DrawState().Region(pane, sign);
            for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
                const QPointF middle = drawn.texts[i].ink.center();
                if (cellOf[i] < 0 && drawn.texts[i].text == label &&
                    cell.ContainsPoint(static_cast<int>(std::lround(middle.x())),
                                       static_cast<int>(std::lround(middle.y())))) {
                    cellOf[i] = 12 * pane + sign;
                    break;
                }
            }
        }
    }
    return cellOf;
}

// Which texts of `drawn` are the lagna and the grahas of `panes`, by their index.
std::vector<bool> GrahaTexts(CChartView& view, const std::vector<int>& panes,
                             const LabelLayoutSurface& drawn) {
    std::vector<bool> graha;
    for (const int cell : GrahaCells(view, panes, drawn)) graha.push_back(cell >= 0);
    return graha;
}

// The grahas (and the lagna) of a drawing covered by lesser texts and by other grahas, as "Sa at 10,20
// under A7".
struct Covers {
    std::vector<std::string> byLesser;
    std::vector<std::string> byGrahas;
};
Covers GrahasCovered(const LabelLayoutSurface& drawn, const std::vector<bool>& graha) {
    Covers covers;
    const auto& texts = drawn.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!graha[i]) continue;
        for (const bool byGraha : {false, true}) {
            for (std::size_t j = 0; j < texts.size(); ++j) {
                if (j == i || graha[j] != byGraha ||
                    CoveredShare(texts[i].letters, texts[j].letters) < kCoveredShare)
                    continue;
                std::ostringstream what;
                what << texts[i].text << " at " << texts[i].letters.left() << "," << texts[i].letters.top()
                     << " under " << texts[j].text;
                (byGraha ? covers.byGrahas : covers.byLesser).push_back(what.str());
                break;
            }
        }
    }
    return covers;
}

// Whether `area` and the letters of `text` share some of the plane, not a mere edge.
bool Overlap(const QPolygonF& area, const LabelLayoutSurface::Text& text) {
    const QRectF common = area.intersected(QPolygonF(text.letters)).boundingRect();
    return common.width() > 0 && common.height() > 0;
}

// A text and where it stands, for a failure's message.
std::string At(const LabelLayoutSurface::Text& text) {
    std::ostringstream at;
    at << '"' << text.text << "\" at " << text.letters.left() << "," << text.letters.top();
    return at.str();
}

// The texts other than grahas drawn over a graha's letters after it, as "\"A7\" at 10,20 over \"Su\" at
// 12,20".
std::vector<std::string> TextsDrawnOverGrahas(const LabelLayoutSurface& drawn) {
    std::vector<std::string> over;
    const auto& texts = drawn.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!IsGrahaLabel(texts[i].text)) continue;
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (!IsGrahaLabel(texts[j].text) && Overlap(QPolygonF(texts[j].ink), texts[i]))
                over.push_back(At(texts[j]) + " over " + At(texts[i]));
    }
    return over;
}

// The fills of cells of `panes` drawn after a text whose letters they reach, as "pane 3, sign 9 over
// \"Su\" at 10,20".
std::vector<std::string> CellFillsOverTexts(CChartView& view, const std::vector<int>& panes,
                                            const LabelLayoutSurface& drawn) {
    std::vector<std::string> over;
    for (const LabelLayoutSurface::Fill& fill : drawn.fills) {
        for (const int pane : panes)
            for (int sign = 0; sign < 12; ++sign) {
                const CPolygonRegion& cell = view.DrawState().Region(pane, sign);
                QPolygonF area;
                for (int i = 0; i < cell.Count(); ++i) area << QPointF(cell[i].x, cell[i].y);
                if (area != fill.area) continue;
                for (std::size_t t = 0; t < fill.textsBefore; ++t)
                    if (Overlap(fill.area, drawn.texts[t]))
                        over.push_back("pane " + std::to_string(pane) + ", sign " + std::to_string(sign) +
                                       " over " + At(drawn.texts[t]));
            }
    }
    return over;
}

// The main window on a birth with its grahas crowded in one sign, and on the spread Chennai birth.
class GrahasFirstTest : public MainWindowTest {
protected:
    // Each birth's Basics charts drawn in each style on each screen: `check`(screen, drawing, view).
    template <class Check> void ForEachBasicsDrawing(Check check, std::span<const Birth> births = kCrowdedAndSpread) {
        for (const auto& [name, text] : births) {
            const DocumentStatus status = m_document.ReadChartText(*text, std::string(name) + ".tvd");
            ASSERT_TRUE(status.ok()) << status.error;
            m_birth = name;
            for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen, kNarrowWindow}) {
                Start(screen);
                for (const int style : kChartStyles) {
                    ChooseChartStyle(style);
                    m_style = style;
                    CChartView* view = ShowChartView(kBasicsChartNode);
                    ASSERT_NE(view, nullptr);
                    SCOPED_TRACE(testing::Message()
                                 << name << " birth, style " << style << ", window " << screen.window.width()
                                 << " x " << screen.window.height());
                    LabelLayoutSurface drawn;
                    view->OnDraw(drawn);
                    // Every chart shown is checked: the rasi at least, the most the pane has room for.
                    ASSERT_GE(view->ShownPanes(), 1);
                    // All the charts hold is drawn: a buried or empty picture hides nothing.
                    EXPECT_EQ(MissingLabels(*view, DrawnPanes(*view), drawn), std::vector<std::string>{});
                    check(screen, drawn, *view);
                }
            }
        }
    }

    std::string m_birth; // the name of the birth ForEachBasicsDrawing draws
    int m_style = 0;     // and the style it draws it in

    // The Sudarsana of the crowded birth showing the planets, shown in the window started on `screen`; null
    // when the window has none.
    CSudarsanaChakraView* ShowCrowdedSudarsana(const MainWindowScreen& screen) {
        EXPECT_TRUE(m_document.ReadChartText(kCrowdedBirthText, "crowded.tvd").ok());
        Start(screen);
        const auto panes = Panes<CSudarsanaChakraView>();
        EXPECT_EQ(panes.size(), 1u);
        if (panes.empty()) return nullptr;
        const auto [node, pane] = panes.front();
        Show(node);
        EXPECT_TRUE(pane->RunCommand(g_chakraGroups[kGroupPlanets].command));
        return pane;
    }
    // The labels of the planets the Sudarsana writes for the document's chart.
    std::vector<ChakraLabel> SudarsanaGrahas() {
        return ChakraGroupLabels(kGroupPlanets, *m_document.m_pCurrentChart, true,
                                 g_sudarsanaSettings.vargaForBodies);
    }
};

// The most grahas (and lagnas) of a pane that lesser texts cover, and that other grahas cover, in every
// style: 6 and 8 at the smaller window, 1 and 2 at the larger, where only a cell too small for eight
// grahas apart (the crowded birth's Capricorn) lets grahas meet.
constexpr unsigned kMostCoveredByLesser[2] = {6, 1}; // smaller window, larger window
constexpr unsigned kMostCoveredByGrahas[2] = {8, 2};
constexpr int kSouthStyle = 0;
constexpr int kNorthStyle = 2;
constexpr int kEastStyle = 3;

TEST_F(GrahasFirstTest, NoLesserLabelStandsOnTheGrahasOfTheBasicsCharts) {
    ForEachBasicsDrawing(
        [this](const MainWindowScreen& screen, const LabelLayoutSurface& drawn, CChartView& view) {
            const int large = screen.window.width() == kLargeScreen.window.width() ? 1 : 0;
            const Covers covers = GrahasCovered(drawn, GrahaTexts(view, DrawnPanes(view), drawn));
            EXPECT_LE(covers.byLesser.size(), kMostCoveredByLesser[large])
                << testing::PrintToString(covers.byLesser);
            EXPECT_LE(covers.byGrahas.size(), kMostCoveredByGrahas[large])
                << testing::PrintToString(covers.byGrahas);
        });
}

// The sign numbers of a drawing that a text drawn after them covers by half or more, the halo round its
// letters counted with them, as "\"10\" at 3,4 under \"Mo\"".
std::vector<std::string> HiddenSignNumbers(const LabelLayoutSurface& drawn) {
    std::vector<std::string> hidden;
    const auto& texts = drawn.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!IsSignNumber(texts[i].text)) continue;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const double halo = texts[j].halo;
            if (CoveredShare(texts[i].letters, texts[j].ink.adjusted(-halo, -halo, halo, halo)) >= 0.5) {
                hidden.push_back(At(texts[i]) + " under " + At(texts[j]));
                break;
            }
        }
    }
    return hidden;
}

// The sign numbers stand where their style puts them, and a label that must go near one moves rather than
// hide it; a cell with no room for its grahas apart writes them smaller before any stands on another. In the
// Basics charts of a chart of the moment, of the crowded birth and of two ordinary ones, in every style at
// both window sizes: no sign number half under a text drawn after it, its halo counted, and grahas (and the
// lagna) a fifth or more under another graha: none for an ordinary birth in South, where the cells are
// squares, at most 2 in the North and East triangles; for the crowded birth at most 2 at the larger window,
// and at the smaller 8, or 7 in North, whose corner triangles there are 34 x 17 pixels with a sign number in
// their middle.
TEST_F(GrahasFirstTest, NoSignNumberIsHiddenAndGrahasStandApartWhereTheirCellCanHoldThem) {
    ForEachBasicsDrawing(
        [this](const MainWindowScreen& screen, const LabelLayoutSurface& drawn, CChartView& view) {
            const bool large = screen.window.width() == kLargeScreen.window.width();
            const bool crowded = m_birth == "crowded";
            const std::vector<std::string> hidden = HiddenSignNumbers(drawn);
            EXPECT_EQ(hidden, std::vector<std::string>{});
            const std::size_t most = !crowded ? (m_style == kSouthStyle ? 0 : 2)
                                     : large  ? 2
                                              : (m_style == kNorthStyle ? 7 : 8);
            const Covers covers = GrahasCovered(drawn, GrahaTexts(view, DrawnPanes(view), drawn));
            EXPECT_LE(covers.byGrahas.size(), most) << testing::PrintToString(covers.byGrahas);
        },
        kEveryBirth);
}

// A lesser label never stands on a graha, not even on one of a cell drawn before its own that reaches into
// it: in the Basics tab's Rasi, with the nine grahas in one sign (drawn before the next, too many for its
// cell, so they reach over its lines) and every other body in a sign beside it, no graha is covered by a
// lesser label, in any style. Each style's case is one where the lesser labels find no clear place and
// must stand on something: in South Aries' grahas reach over into Pisces, in East they reach into Taurus
// round their corner; in North the lagna's Aries, Taurus full of grahas and Gemini holding the rest.
TEST_F(GrahasFirstTest, NoLesserLabelStandsOnTheGrahasOfACellDrawnBefore) {
    constexpr int kRasiPane = 0;
    struct Case {
        int style;
        int lagna;
        int grahas; // the sign of the nine grahas, drawn first
        int others; // the sign of every other body
    };
    constexpr Case kCases[] = {{kSouthStyle, 0, 0, 11}, {kNorthStyle, 0, 1, 2}, {kEastStyle, 0, 0, 1}};
    Start(kSmallScreen);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        const auto [view, chart] = ShowBasicsChart(c.style, kRasiPane);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(g_nPaneVarga[kRasiPane], 0);
        chart->m_vargaSign.SetSign(kLagna, 0, c.lagna);
        for (int body = kLagna + 1; body < kBodyCount; ++body)
            chart->m_vargaSign.SetSign(body, 0, body < kLabelledBodies ? c.grahas : c.others);
        LabelLayoutSurface drawn;
        view->OnDraw(drawn);
        EXPECT_EQ(MissingLabels(*view, DrawnPanes(*view), drawn), std::vector<std::string>{});
        const std::vector<bool> graha = GrahaTexts(*view, {kRasiPane}, drawn);
        std::vector<std::string> covered;
        for (std::size_t i = 0; i < drawn.texts.size(); ++i)
            for (const LabelLayoutSurface::Text& lesser : drawn.texts)
                if (graha[i] && IsLesserChartLabel(lesser.text) &&
                    CoveredShare(drawn.texts[i].letters, lesser.letters) >= kCoveredShare)
                    covered.push_back(At(drawn.texts[i]) + " under " + At(lesser));
        EXPECT_EQ(covered, std::vector<std::string>{});
    }
}

// A lesser label with no clear place stands where it covers least of the other lesser labels: in the
// Basics charts of the crowded birth, whose small cells hold many such labels, no lesser label has half
// its letters under another's, as when labels with no place are heaped on one spot.
TEST_F(GrahasFirstTest, LesserLabelsWithNoClearPlaceSpreadOverTheirCell) {
    ForEachBasicsDrawing([](const MainWindowScreen&, const LabelLayoutSurface& drawn, CChartView& view) {
        const std::vector<bool> graha = GrahaTexts(view, DrawnPanes(view), drawn);
        const auto& texts = drawn.texts;
        const auto lesser = [&](std::size_t i) {
            return !graha[i] && texts[i].text.size() <= kLongestLabel && IsLesserChartLabel(texts[i].text);
        };
        std::vector<std::string> heaped;
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = 0; j < texts.size(); ++j)
                if (j != i && lesser(i) && lesser(j) &&
                    CoveredShare(texts[i].letters, texts[j].letters) >= 0.5) {
                    std::ostringstream what;
                    what << texts[i].text << " at " << texts[i].letters.left() << ","
                         << texts[i].letters.top() << " under " << texts[j].text;
                    heaped.push_back(what.str());
                }
        EXPECT_EQ(heaped, std::vector<std::string>{});
    });
}

// The lagna and the grahas are drawn after every other text that reaches onto their letters (lesser
// labels, sign numbers, captions), so that none of these hides them where a crowded cell lets them meet.
TEST_F(GrahasFirstTest, NothingButAGrahaIsDrawnOverAGrahaAfterIt) {
    ForEachBasicsDrawing([](const MainWindowScreen&, const LabelLayoutSurface& drawn, CChartView&) {
        EXPECT_EQ(TextsDrawnOverGrahas(drawn), std::vector<std::string>{});
    });
}

// The grahas use the room of their cell before they reach over its lines: no line crosses the letters of
// the lagna or of a graha (their box less a pixel each side) in the Basics charts of the spread birth, and
// of the crowded birth at most 8 at the smaller window and 2 at the larger, where its Capricorn cannot hold
// its grahas apart. The North triangles of the twelve charts hold the grahas of a crowded one apart only
// reaching over its lines: there the spread birth lets 1 line cross a graha at the smaller window, the
// crowded birth 12, and 3 at the larger. A graha a line crosses is drawn after the line, with a halo of the
// chart's background round its letters.
TEST_F(GrahasFirstTest, TheLinesOfACellRunThroughNoGrahaItCanHoldClear) {
    ForEachBasicsDrawing(
        [this](const MainWindowScreen& screen, const LabelLayoutSurface& drawn, CChartView& view) {
            const bool large = screen.window.width() == kLargeScreen.window.width();
            const bool north = m_style == kNorthStyle;
            const std::size_t most = m_birth == "spread" ? (north && !large ? 1 : 0)
                                     : large             ? (north ? 3 : 2)
                                                         : (north ? 12 : 8);
            const std::vector<bool> graha = GrahaTexts(view, DrawnPanes(view), drawn);
            std::vector<std::string> crossed, unguarded;
            for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
                const LabelLayoutSurface::Text& t = drawn.texts[i];
                if (!graha[i]) continue;
                for (std::size_t k = 0; k < drawn.strokes.size(); ++k) {
                    const LabelLayoutSurface::Stroke& s = drawn.strokes[k];
                    if (!StrokeCrosses(s, t.letters)) continue;
                    std::ostringstream what;
                    what << At(t) << " by " << s.from.x << "," << s.from.y << "-" << s.to.x << "," << s.to.y;
                    crossed.push_back(what.str());
                    if (t.halo == 0 || k >= t.hidesStrokes ||
                        t.haloColor != ColorOf(kColorChartViewCartBackground))
                        unguarded.push_back(what.str());
                    break;
                }
            }
            EXPECT_LE(crossed.size(), most) << testing::PrintToString(crossed);
            EXPECT_EQ(unguarded, std::vector<std::string>{});
        });
}

// However crowded their cell, the lagna and the grahas of the Basics charts keep capitals about 4 pixels
// high, where two-letter labels keep their strokes apart; about 5 pixels but in a cell of two or more,
// which at 5 pixels may not hold them apart, and in the North corner triangles at the smaller window, which
// at 5 pixels may not hold one off its sign number.
TEST_F(GrahasFirstTest, TheGrahasKeepCapitalsFivePixelsHighWhereTheirCellHoldsThem) {
    constexpr double kLeastCapitals = 4.5;        // about 5
    constexpr double kLeastCrowdedCapitals = 3.5; // about 4
    constexpr int kFewestCrowding = 2;            // grahas of a cell that may not stand apart at 5 pixels
    ForEachBasicsDrawing(
        [this](const MainWindowScreen& screen, const LabelLayoutSurface& drawn, CChartView& view) {
            const bool northCorners =
                m_style == kNorthStyle && screen.window.width() != kLargeScreen.window.width();
            const std::vector<int> cellOf = GrahaCells(view, DrawnPanes(view), drawn);
            std::vector<std::string> small;
            for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
                if (cellOf[i] < 0) continue;
                const double capitals = drawn.texts[i].letters.height();
                const bool crowding =
                    northCorners || std::count(cellOf.begin(), cellOf.end(), cellOf[i]) >= kFewestCrowding;
                if (capitals < (crowding ? kLeastCrowdedCapitals : kLeastCapitals))
                    small.push_back(At(drawn.texts[i]) + " " + std::to_string(capitals));
            }
            EXPECT_EQ(small, std::vector<std::string>{});
        },
        kEveryBirth);
}

// The grahas of `panes` drawn in one cell in different sizes, as "pane 2, sign 4: \"Ma\" at 3,4 4.0 px
// beside \"Mo\" at 9,4 8.0 px" (capitals' heights).
std::vector<std::string> CellsOfMixedSizes(CChartView& view, const std::vector<int>& panes,
                                           const LabelLayoutSurface& drawn) {
    constexpr double kSameHeight = 0.5; // pixels
    const std::vector<int> cellOf = GrahaCells(view, panes, drawn);
    std::vector<std::string> mixed;
    for (std::size_t i = 0; i < cellOf.size(); ++i)
        for (std::size_t j = i + 1; j < cellOf.size(); ++j) {
            if (cellOf[i] < 0 || cellOf[j] != cellOf[i]) continue;
            const double a = drawn.texts[i].letters.height(), b = drawn.texts[j].letters.height();
            if (std::abs(a - b) <= kSameHeight) continue;
            std::ostringstream what;
            what << "pane " << cellOf[i] / 12 << ", sign " << cellOf[i] % 12 << ": " << At(drawn.texts[i])
                 << " " << a << " px beside " << At(drawn.texts[j]) << " " << b << " px";
            mixed.push_back(what.str());
        }
    return mixed;
}

// With the fonts made bigger three times (A+), at the window's size on a 1366 x 768 screen, every chart form
// (the Basics charts, the twelve of Many Vargas, the two-chart form) in every style writes the grahas of a
// cell in one size; the two-chart form, whose cells have room, keeps their capitals 5 pixels high.
TEST_F(GrahasFirstTest, TheGrahasOfACellShareOneSizeInEveryChartForm) {
    constexpr int kBiggerThreeTimes = 3;
    constexpr double kLeastCapitals = 4.5; // about 5
    Start(kSmallScreen);
    ChangeFontSize(kBiggerThreeTimes);
    for (const int style : kChartStyles) {
        ChooseChartStyle(style);
        for (const unsigned id : kChartForms) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", node " << id);
            CChartView* view = ShowChartView(id);
            ASSERT_NE(view, nullptr);
            LabelLayoutSurface drawn;
            view->OnDraw(drawn);
            const std::vector<int> panes = DrawnPanes(*view);
            EXPECT_EQ(MissingLabels(*view, panes, drawn), std::vector<std::string>{});
            EXPECT_EQ(CellsOfMixedSizes(*view, panes, drawn), std::vector<std::string>{});
            if (id != kNodeMixedChart) continue;
            const std::vector<bool> graha = GrahaTexts(*view, panes, drawn);
            for (std::size_t i = 0; i < drawn.texts.size(); ++i)
                if (graha[i]) {
                    EXPECT_GE(drawn.texts[i].letters.height(), kLeastCapitals) << At(drawn.texts[i]);
                }
        }
    }
}

// The lesser labels of `view`'s cells written larger than a graha of the same cell, as "pane 2, sign 9:
// \"A11\" at 3,4 6.0 px (font 9) over \"Su\" at 9,4 5.0 px (font 7)" (capitals' heights). A lesser label
// belongs to the cell of its sign in the pane drawn where its letters' middle lies, wherever it reaches.
std::vector<std::string> LesserLargerThanGrahas(CChartView& view, const LabelLayoutSurface& drawn) {
    constexpr double kSameHeight = 0.25; // pixels: the chart faces' capitals at one font height
    const std::vector<int> grahaCell = GrahaCells(view, DrawnPanes(view), drawn);
    const auto lesserCell = [&](const LabelLayoutSurface::Text& text) {
        const int pane = view.PaneAt(Point{static_cast<int>(std::lround(text.letters.center().x())),
                                           static_cast<int>(std::lround(text.letters.center().y()))});
        const CChart* chart = pane < 0 ? nullptr : view.PaneChart(pane);
        for (int sign = 0; chart && sign < 12; ++sign) {
            const std::vector<std::string> labels =
                LabelsInSign(*chart, g_nPaneVarga[view.VargaPane(pane)], pane, sign);
            if (std::find(labels.begin(), labels.end(), text.text) != labels.end()) return 12 * pane + sign;
        }
        return -1;
    };
    std::vector<std::string> larger;
    for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
        const LabelLayoutSurface::Text& lesser = drawn.texts[i];
        if (grahaCell[i] >= 0 || !IsLesserChartLabel(lesser.text)) continue;
        const int cell = lesserCell(lesser);
        for (std::size_t j = 0; cell >= 0 && j < drawn.texts.size(); ++j) {
            const LabelLayoutSurface::Text& g = drawn.texts[j];
            if (grahaCell[j] != cell || lesser.letters.height() <= g.letters.height() + kSameHeight) continue;
            std::ostringstream what;
            what << "pane " << cell / 12 << ", sign " << cell % 12 << ": " << At(lesser) << " "
                 << lesser.letters.height() << " px (font " << lesser.fontHeight << ") over " << At(g) << " "
                 << g.letters.height() << " px (font " << g.fontHeight << ")";
            larger.push_back(what.str());
            break;
        }
    }
    return larger;
}

// In every chart form (the packed charts of the Basics tab, the unpacked ones of Many Vargas, the two-chart
// form) and every style, at the window's size on both screens, the crowded birth's grahas are never written
// smaller than a lesser label of their cell: where the cell cannot hold its grahas at their size, its
// lesser labels are made no larger than they (the crowded Capricorn's "A11" beside grahas written smaller).
TEST_F(GrahasFirstTest, NoLesserLabelIsWrittenLargerThanTheGrahasOfItsCell) {
    ASSERT_TRUE(m_document.ReadChartText(kCrowdedBirthText, "crowded.tvd").ok());
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen}) {
        Start(screen);
        for (const int style : kChartStyles) {
            ChooseChartStyle(style);
            for (const unsigned id : kChartForms) {
                SCOPED_TRACE(testing::Message() << "window " << screen.window.width() << ", style " << style
                                                << ", node " << id);
                CChartView* view = ShowChartView(id);
                ASSERT_NE(view, nullptr);
                LabelLayoutSurface drawn;
                view->OnDraw(drawn);
                EXPECT_EQ(MissingLabels(*view, DrawnPanes(*view), drawn), std::vector<std::string>{});
                EXPECT_EQ(LesserLargerThanGrahas(*view, drawn), std::vector<std::string>{});
            }
        }
    }
}

// Whether `text` is a bhava arudha as the charts write it ("A1" to "A12"): labels of one font.
bool IsBhavaArudha(const std::string& text) {
    return text.size() > 1 && text.front() == 'A' && IsSignNumber(text.substr(1));
}

// The bhava arudhas of `view`'s cells written lower than both the highest of them and the lowest graha (or
// lagna) of its cells, as "\"A11\" at 3,4 font 9 below 19": a lesser label is never larger than the grahas
// of its cell, and where the cells have room it is no smaller either. A cell holding a graha may not: its
// grahas are written at least as large as the tables' text, above their slots, and take its room first.
std::vector<std::string> ArudhasWrittenLower(CChartView& view, const LabelLayoutSurface& drawn) {
    // The cell (12 x pane + sign) the middle of a text's letters lies in; -1 for none.
    const auto cellOf = [&](const LabelLayoutSurface::Text& t) {
        const Point middle{static_cast<int>(std::lround(t.letters.center().x())),
                           static_cast<int>(std::lround(t.letters.center().y()))};
        for (const int pane : DrawnPanes(view))
            for (int sign = 0; sign < 12; ++sign)
                if (view.DrawState().Region(pane, sign).ContainsPoint(middle.x, middle.y)) return 12 * pane + sign;
        return -1;
    };
    int highestArudha = 0;
    int lowestGraha = std::numeric_limits<int>::max();
    std::set<int> cellsOfGrahas;
    for (const LabelLayoutSurface::Text& t : drawn.texts) {
        const int cell = cellOf(t);
        if (cell < 0) continue;
        if (IsBhavaArudha(t.text)) highestArudha = std::max(highestArudha, t.fontHeight);
        if (!IsGrahaLabel(t.text)) continue;
        lowestGraha = std::min(lowestGraha, t.fontHeight);
        cellsOfGrahas.insert(cell);
    }
    const int least = std::min(highestArudha, lowestGraha);
    std::vector<std::string> lower;
    for (const LabelLayoutSurface::Text& t : drawn.texts) {
        const int cell = cellOf(t);
        if (IsBhavaArudha(t.text) && t.fontHeight < least && cell >= 0 && !cellsOfGrahas.contains(cell))
            lower.push_back(At(t) + " font " + std::to_string(t.fontHeight) + " below " +
                            std::to_string(least));
    }
    return lower;
}

// The unpacked charts of Many Vargas in the South and East styles, whose square cells hold every label at its
// font, write their bhava arudhas in their own size, or in that of the grahas where those are written lower:
// none is written smaller because its slot's row is crowded (by a sign number or the labels beside it)
// while its cell has room for it elsewhere. In a window 700
// pixels wide with the fonts three sizes bigger, and at the window's size on both screens, for the moment,
// the crowded birth and an ordinary one.
TEST_F(GrahasFirstTest, TheUnpackedSquareChartsWriteNoArudhaBelowTheirGrahas) {
    const std::pair<MainWindowScreen, int> windows[] = {
        {{{700, 1000}, QSize(700, 975)}, 3}, {kSmallScreen, 0}, {kLargeScreen, 0}};
    for (const auto& [name, text] : {kEveryBirth[0], kEveryBirth[1], kEveryBirth[2]}) {
        ASSERT_TRUE(m_document.ReadChartText(*text, std::string(name) + ".tvd").ok());
        for (const auto& [screen, presses] : windows) {
            Start(screen);
            ChangeFontSize(presses);
            for (const int style : {kSouthStyle, kEastStyle}) {
                ChooseChartStyle(style);
                SCOPED_TRACE(testing::Message() << name << " birth, window " << screen.window.width()
                                                << ", A+ pressed " << presses << " times, style " << style);
                CChartView* view = ShowChartView(kNodeManyVargas);
                ASSERT_NE(view, nullptr);
                LabelLayoutSurface drawn;
                view->OnDraw(drawn);
                EXPECT_EQ(MissingLabels(*view, DrawnPanes(*view), drawn), std::vector<std::string>{});
                EXPECT_EQ(ArudhasWrittenLower(*view, drawn), std::vector<std::string>{});
            }
            ChangeFontSize(-presses);
        }
    }
}

// A cell holding every body the Rasi chart shows (each set in Aries by hand), far more than it holds apart:
// in the Basics charts of every style its labels reach over its lines into the cells around it, which are
// all drawn after it. With each cell of the chart right-clicked in turn and its rasi drishti highlighted
// through the chart's menu, no cell is filled over a text that reaches into it, and nothing but a graha is
// drawn over a graha after it.
TEST_F(GrahasFirstTest, ACrowdReachingIntoHighlightedCellsIsDrawnOverThemAndUnderItsGrahas) {
    constexpr int kRasiPane = 0;
    constexpr int kAries = 0;
    Start(kSmallScreen);
    for (const int style : kChartStyles) {
        const auto [view, chart] = ShowBasicsChart(style, kRasiPane);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(g_nPaneVarga[kRasiPane], 0);
        for (int body = 0; body < kBodyCount; ++body) chart->m_vargaSign.SetSign(body, 0, kAries);
        const std::vector<int> panes = DrawnPanes(*view);
        LabelLayoutSurface laidOut; // the cells where the crowd's chart puts them
        view->OnDraw(laidOut);
        for (int sign = 0; sign < 12; ++sign) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", sign " << sign << " right-clicked");
            ChooseFromChartMenu(*view, CellMiddle(view->DrawState().Region(kRasiPane, sign)),
                                "&Highlight rasi(s)", "aspected by this rasi (&rasi drishti)");
            LabelLayoutSurface drawn;
            view->OnDraw(drawn);
            EXPECT_EQ(CellFillsOverTexts(*view, panes, drawn), std::vector<std::string>{});
            EXPECT_EQ(TextsDrawnOverGrahas(drawn), std::vector<std::string>{});
        }
    }
}

// In each ring of the Sudarsana, on the crowded birth, the lagna and every graha written with capitals 6
// pixels high or more in their letters' own proportions (a crowd spreads across its sector before it is made
// lower, and is never squeezed sideways), no line of the figure through its letters and no other text's
// letters on them, and those of one sector in one size: a crowd that lowers one of them lowers them all.
TEST_F(GrahasFirstTest, TheSudarsanaWritesACrowdedSectorsGrahasLegibleClearAndInOneSize) {
    constexpr double kLeastCapitals = 5.5;   // about 6
    constexpr double kLeastProportion = 0.8; // of the face's own width at that height
    for (const MainWindowScreen& screen : {kSmallScreen, kLargeScreen}) {
        SCOPED_TRACE(testing::Message() << screen.window.width() << " x " << screen.window.height());
        CSudarsanaChakraView* pane = ShowCrowdedSudarsana(screen);
        ASSERT_NE(pane, nullptr);
        LabelLayoutSurface drawn;
        pane->OnDraw(drawn);
        // The texts of each sector (12 x ring + sector); a label is written once in each ring, inner first.
        std::map<int, std::vector<const LabelLayoutSurface::Text*>> sectors;
        for (const ChakraLabel& graha : SudarsanaGrahas()) {
            int written = 0;
            for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
                const LabelLayoutSurface::Text& t = drawn.texts[i];
                if (t.text != graha.text) continue;
                if (written < kSudarsanaRings)
                    sectors[12 * written + SudarsanaSector(graha.sign, pane->References()[written])]
                        .push_back(&t);
                ++written;
                EXPECT_GE(t.letters.height(), kLeastCapitals) << At(t);
                EXPECT_GE(t.stretch, kLeastProportion) << At(t);
                for (const LabelLayoutSurface::Stroke& s : drawn.strokes)
                    EXPECT_FALSE(StrokeCrosses(s, t.letters))
                        << t.text << " at " << t.letters.left() << "," << t.letters.top()
                        << " crossed by the line " << s.from.x << "," << s.from.y << "-" << s.to.x << ","
                        << s.to.y;
                for (std::size_t j = 0; j < drawn.texts.size(); ++j)
                    EXPECT_TRUE(j == i || !t.letters.intersects(drawn.texts[j].letters))
                        << t.text << " at " << t.letters.left() << "," << t.letters.top() << " under "
                        << drawn.texts[j].text;
            }
            EXPECT_EQ(written, kSudarsanaRings) << graha.text;
        }
        for (const auto& [sector, texts] : sectors)
            for (const LabelLayoutSurface::Text* t : texts)
                EXPECT_EQ(t->fontHeight, texts.front()->fontHeight)
                    << "ring " << sector / 12 << ", sector " << sector % 12 << ": " << At(*t) << " beside "
                    << At(*texts.front());
    }
}

// The Sudarsana's rings have room across their sectors, so a crowd there moves apart rather than shrink
// below 9 pixels, where the chakras' faces give two-letter labels capitals about 5 pixels high with their
// strokes apart. At the window's size on a 1366 x 768 screen, at every font size from the smallest (where
// the crowded birth's sectors press its labels down to that floor) to the largest, every graha written in
// every ring stays on it or above.
TEST_F(GrahasFirstTest, TheSudarsanasLabelsStayNinePixelsHighInACrowd) {
    constexpr int kLeastLabelHeight = 9;
    constexpr double kLeastCapitals = 4.5; // about 5
    CSudarsanaChakraView* pane = ShowCrowdedSudarsana(kSmallScreen);
    ASSERT_NE(pane, nullptr);
    ChangeFontSize(-kFontSizeSteps);
    for (int size = 0; size < kFontSizeSteps; ++size) {
        if (size > 0) ChangeFontSize(1);
        SCOPED_TRACE(testing::Message() << "font size " << size);
        LabelLayoutSurface drawn;
        pane->OnDraw(drawn);
        for (const ChakraLabel& graha : SudarsanaGrahas()) {
            int written = 0;
            for (const LabelLayoutSurface::Text& t : drawn.texts) {
                if (t.text != graha.text) continue;
                ++written;
                EXPECT_GE(t.fontHeight, kLeastLabelHeight) << At(t);
                EXPECT_GE(t.letters.height(), kLeastCapitals) << At(t);
            }
            EXPECT_EQ(written, kSudarsanaRings) << graha.text;
        }
    }
}

// On a 1366 x 768 screen, the crowded birth's Sudarsana writes the eight grahas of its Capricorn sectors
// readable: every graha of every ring 10 pixels high or more, capitals about 6 pixels (a pixel above the
// charts' grahas at their legible height, 5), packed round the sign's name rather than made lower, all three
// rings of it drawn, and no other text nor line on its letters; so with the window at its size and up to 30 pixels
// lower, as a window manager's title bar and panels leave it (20 pixels lower, the crowd packed near its
// slots was made 9 pixels high).
TEST_F(GrahasFirstTest, TheSudarsanasCrowdedSectorsAtTheSmallerScreenAreReadable) {
    constexpr int kLeastLabelHeight = 10;
    constexpr double kLeastCapitals = 5.75; // about 6
    constexpr int kLowerBy[] = {0, 10, 20, 25, 30};
    CSudarsanaChakraView* pane = ShowCrowdedSudarsana(kSmallScreen);
    ASSERT_NE(pane, nullptr);
    for (const int lower : kLowerBy) {
        m_frame->setWindowState(Qt::WindowNoState);
        m_frame->resize(kSmallScreen.window.width(), kSmallScreen.window.height() - lower);
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message() << "window " << lower << " pixels lower");
        LabelLayoutSurface drawn;
        pane->OnDraw(drawn);
        for (const ChakraLabel& graha : SudarsanaGrahas()) {
            int written = 0;
            for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
                const LabelLayoutSurface::Text& t = drawn.texts[i];
                if (t.text != graha.text) continue;
                ++written;
                EXPECT_GE(t.fontHeight, kLeastLabelHeight) << At(t);
                EXPECT_GE(t.letters.height(), kLeastCapitals) << At(t);
                for (std::size_t j = 0; j < drawn.texts.size(); ++j)
                    EXPECT_TRUE(j == i || !t.letters.intersects(drawn.texts[j].letters))
                        << At(t) << " under " << At(drawn.texts[j]);
                EXPECT_TRUE(std::none_of(drawn.strokes.begin(), drawn.strokes.end(),
                                         [&](const auto& s) { return StrokeCrosses(s, t.letters); }))
                    << At(t) << " crossed by a line";
            }
            EXPECT_EQ(written, kSudarsanaRings) << graha.text;
        }
    }
}

} // namespace
