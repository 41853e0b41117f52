// Resting the mouse on a chart cell shows a tool tip naming what the cell holds: its sign, then the lagna
// and the grahas in it with their longitudes in the sign as the body table writes them. A cell too small
// for its labels (the crowded birth's Capricorn, eight grahas in a North Indian corner of 34 x 17 pixels)
// can so always be read, in every chart form of the main window; the tip leaves the click's hit as it was.
// The chakras' cells (the Sudarsana's sectors, the star chakras' stars) tell what they hold alike.
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "../display/chart_label_census.h"
#include "core/body_names.h"
#include "core/computed_bodies.h"
#include "core/zodiac_names.h"
#include "core/sign_longitude_text.h"
#include "main_window_test.h"
#include "display/chart_cell_tip.h"
#include "views/chakras/chakra_groups.h"
#include "views/chakras/kota_chakra_view.h"
#include "views/chakras/sarvatobhadra_chakra_view.h"
#include "views/chakras/star_chakras.h"
#include "views/chakras/sudarsana_chakra_view.h"
#include "shell/dialogs/special_point_dlg.h"
#include "shell/layout_table.h"

namespace {

constexpr int kCapricorn = 9;
constexpr int kRasiPane = 0;

class ChartCellTipsTest : public MainWindowTest {
protected:
    ~ChartCellTipsTest() override { QToolTip::hideText(); }

    // The tool tip shown when the mouse rests at `point` (content pixels) of `view`, as Qt asks the view's
    // viewport for it; empty when the view takes up no tip (a tip goes only some time after it is hidden).
    static std::string TipAt(CView& view, Point point) {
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

    // The mouse moved, no button held, to `point` (content pixels) of `view`, as the window system gives a
    // move; the tip shown afterwards, empty when none.
    static std::string TipAfterMoveTo(CView& view, Point point) {
        const Point scroll = view.GetScrollPosition();
        const QPointF at(point.x - scroll.x, point.y - scroll.y);
        QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    }

    // The entry `text` of the chart's context menu at `point` chosen, as the view runs the entry chosen.
    static void ChooseFromContextMenu(CChartView& view, Point point, const std::string& text) {
        ASSERT_TRUE(view.HitTestForMenu(point));
        QMenu menu;
        view.BuildContextMenu(menu);
        for (QAction* entry : menu.actions())
            if (entry->text().toStdString() == text) {
                view.RunCommand(entry->data().toInt());
                return;
            }
        FAIL() << text;
    }

    // Preferences > Related to Display > Use of 2 chart styles: two styles on, the second `second`.
    void UseTwoChartStyles(int second) {
        WhenModal<CTwoChartStylesDlg>([second](CTwoChartStylesDlg& dialog) {
            static_cast<QCheckBox*>(dialog.Control(0))->setChecked(true);
            static_cast<QComboBox*>(dialog.Control(2))->setCurrentIndex(second);
            dialog.accept();
        });
        QAction* command = MenuItem({"&Preferences", "Related to Display", "Use of 2 chart styles"});
        ASSERT_NE(command, nullptr);
        command->trigger();
        ASSERT_TRUE(g_bUseTwoChartStyles);
    }

    // Edit > User defined special point: a point named `name` on planet `planet` (1-9), no offset.
    void AddUserPoint(const std::string& name, int planet) {
        WhenModal<CSpecialPointDlg>([&](CSpecialPointDlg& dialog) {
            dialog.NameEdit()->setText(QString::fromStdString(name));
            dialog.ReferenceButton(CSpecialPointDlg::kPlanet)->setChecked(true);
            dialog.ReferenceList(0)->setCurrentIndex(planet);
            dialog.accept();
        });
        QAction* command = MenuItem({"&Edit", "User defined special point"});
        ASSERT_NE(command, nullptr);
        command->trigger();
    }

    // The crowded birth's Sudarsana at the window's size on a 1366 x 768 screen, shown with its planets; null
    // when the window holds not exactly one Sudarsana pane.
    CSudarsanaChakraView* ShowCrowdedSudarsanasPlanets() {
        EXPECT_TRUE(m_document.ReadChartText(kCrowdedBirthText, "crowded.tvd").ok());
        Start(kSmallScreen);
        const auto panes = Panes<CSudarsanaChakraView>();
        EXPECT_EQ(panes.size(), 1u);
        if (panes.size() != 1) return nullptr;
        const auto [node, pane] = panes.front();
        Show(node);
        EXPECT_TRUE(pane->RunCommand(g_chakraGroups[kGroupPlanets].command));
        return pane;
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

// The tip follows the mouse: shown for one cell, it shows the next cell's at the one move that takes the
// mouse there, across cells and panes, in every style of the Basics charts.
TEST_F(ChartCellTipsTest, TheTipFollowsTheMouseIntoAnotherCellAtOneMove) {
    Start(kLargeScreen); // room for two charts
    for (const int style : kChartStyles) {
        const auto [view, chart] = ShowBasicsChart(style, kRasiPane);
        ASSERT_NE(view, nullptr);
        const struct {
            int pane;
            int sign;
        } path[] = {{kRasiPane, 0}, {kRasiPane, 6}, {kRasiPane, 7}, {1, 3}, {kRasiPane, 0}};
        std::string last;
        for (const auto& [pane, sign] : path) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", pane " << pane << ", sign " << sign);
            const Point point = PointInCell(*view, pane, sign);
            const std::optional<CellTip> expected = view->CellTipAt(point);
            ASSERT_TRUE(expected.has_value());
            EXPECT_NE(expected->text, last);
            // The first tip comes as the mouse rests; the others at the move alone.
            EXPECT_EQ(last.empty() ? TipAt(*view, point) : TipAfterMoveTo(*view, point), expected->text);
            last = expected->text;
        }
        QToolTip::hideText();
    }
}

// The tip of a Navamsa cell holding a graha, an arudha and the user's special point (on that graha), with
// two chart styles on, the Navamsa chosen for the third pane of Many Vargas (the Basics tab of these screens
// has no room for four charts at the size of its tables' text): in both panes of its pair
// (the fourth drawn in the second style, its varga the pair's, not the Drekkana it showed alone) the sign,
// the lagna and the grahas there with their longitudes in the Navamsa (nine times the Rasi's), then the
// other points and the user's by name, compared whole.
TEST_F(ChartCellTipsTest, ANavamsaCellsTipWritesItsLongitudesAndEveryPointInIt) {
    constexpr int kNavamsa = 1;
    constexpr int kPair = 2; // the first pane of the pair showing the Navamsa
    Start(kLargeScreen);
    for (const int style : kChartStyles) {
        ChooseChartStyle(style);
        UseTwoChartStyles(style == kChartStyles[0] ? kChartStyles[1] : kChartStyles[0]);
        CChartView* view = ShowChartView(kNodeManyVargas);
        ASSERT_NE(view, nullptr);
        if (g_nPaneVarga[kPair] != kNavamsa)
            ChooseFromContextMenu(*view, CellMiddle(view->DrawState().Region(kPair, 0)), "Navamsa (D-9)");
        ASSERT_EQ(g_nPaneVarga[kPair], kNavamsa);
        ASSERT_NE(g_nPaneVarga[kPair + 1], kNavamsa);
        CChart& chart = *view->PaneChart(kPair);
        // A graha whose Navamsa sign holds an arudha of the pane too; the user's point on it.
        int graha = 0, sign = -1;
        for (int body = 1; body <= kKetu && sign < 0; ++body)
            for (int arudha = kArudhaLagna; arudha < kArudhaLagna + 12; ++arudha)
                if (g_bPaneShowBody[kPair][arudha] &&
                    chart.m_vargaSign.Sign(arudha, kNavamsa) == chart.m_vargaSign.Sign(body, kNavamsa)) {
                    graha = body;
                    sign = chart.m_vargaSign.Sign(body, kNavamsa);
                    break;
                }
        ASSERT_GE(sign, 0);
        AddUserPoint("Test Point", graha);
        RecordingSurface drawn; // the cells where the tips find them
        view->OnDraw(drawn);
        std::string expected = g_signNames[sign], others;
        for (int body = 0; body < kNamedBodyCount; ++body) {
            if (!g_bPaneShowBody[kPair][body] || chart.m_vargaSign.Sign(body, kNavamsa) != sign) continue;
            if (body >= kLabelledBodies) {
                others += "\n" + std::string(g_pszPlanetNames[body]);
                continue;
            }
            const double navamsa = std::fmod(chart.m_bodies[body].m_dLongitude * 9, 360.0);
            expected += "\n" + std::string(g_pszPlanetNames[body]) + (chart.m_bodies[body].m_bRetrograde ? " (R)" : "") +
                        "  " + FormatSignLongitude(navamsa);
        }
        expected += others + "\nTest Point";
        for (const int pane : {kPair, kPair + 1}) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", pane " << pane);
            EXPECT_EQ(TipAt(*view, PointInCell(*view, pane, sign)), expected);
            QToolTip::hideText();
        }
    }
}

// The middle of the letters of each text of `drawn` that writes `text`, in the order drawn.
std::vector<Point> WhereWritten(const LabelLayoutSurface& drawn, const std::string& text) {
    std::vector<Point> at;
    for (const LabelLayoutSurface::Text& t : drawn.texts)
        if (t.text == text)
            at.push_back(Point{static_cast<int>(std::lround(t.letters.center().x())),
                               static_cast<int>(std::lround(t.letters.center().y()))});
    return at;
}

// The crowded birth's Sudarsana at the window's size on a 1366 x 768 screen, showing the planets: resting the
// mouse on any graha (or the lagna) written in any ring shows its sector's tip, the sign's name, then every
// planet of the sector with its longitude as the chart cells' tips write it, in body order; the crowded
// Capricorn's eight grahas so read in full. Moving from one sector's label straight onto another's shows the
// other's tip at that move.
TEST_F(ChartCellTipsTest, TheSudarsanasSectorsNameWhatTheyHold) {
    CSudarsanaChakraView* pane = ShowCrowdedSudarsanasPlanets();
    ASSERT_NE(pane, nullptr);
    LabelLayoutSurface drawn;
    pane->OnDraw(drawn);
    const CChart& chart = *m_document.m_pCurrentChart;
    const std::vector<ChakraLabel> planets = ChakraGroupLabels(kGroupPlanets, chart, true);
    std::string last;
    for (const ChakraLabel& planet : planets) {
        std::string expected = g_signNames[planet.sign];
        for (const ChakraLabel& other : planets)
            if (other.sign == planet.sign) expected += "\n" + BodyLine(chart, other.body);
        const std::vector<Point> written = WhereWritten(drawn, planet.text);
        ASSERT_EQ(written.size(), static_cast<std::size_t>(kSudarsanaRings)) << planet.text;
        for (const Point& at : written) {
            SCOPED_TRACE(testing::Message() << planet.text << " at " << at.x << "," << at.y);
            EXPECT_EQ(last.empty() || last == expected ? TipAt(*pane, at) : TipAfterMoveTo(*pane, at), expected);
            last = expected;
        }
    }
    QToolTip::hideText();
}

// The crowded birth's Sudarsana at the window's size on a 1366 x 768 screen, showing the planets: resting the
// mouse anywhere in a sector of a ring, on its ground as on its texts, near its middle, its rim and its hub,
// shows the sector's tip, its sign's name and the planets of that sign. The rings are read from the circles
// drawn: the sectors are 30 degrees each, the first just above the line to the right, running anticlockwise.
TEST_F(ChartCellTipsTest, TheSudarsanasSectorsTellWhatTheyHoldWhereverTheMouseRests) {
    CSudarsanaChakraView* pane = ShowCrowdedSudarsanasPlanets();
    ASSERT_NE(pane, nullptr);
    LabelLayoutSurface drawn;
    pane->OnDraw(drawn);
    std::vector<Rect> circles; // outer, middle, inner
    for (const std::string& call : drawn.Calls()) {
        Rect r;
        if (std::sscanf(call.c_str(), "Ellipse %d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom) == 4)
            circles.push_back(r);
    }
    ASSERT_EQ(circles.size(), static_cast<std::size_t>(kSudarsanaRings));
    const double cx = (circles[0].left + circles[0].right) / 2.0, cy = (circles[0].top + circles[0].bottom) / 2.0;
    const auto radius = [&](int ring) { // inner ring 0
        return ring < 0 ? 0.0 : circles[kSudarsanaRings - 1 - ring].Width() / 2.0;
    };
    const CChart& chart = *m_document.m_pCurrentChart;
    const std::vector<ChakraLabel> planets = ChakraGroupLabels(kGroupPlanets, chart, true);
    // Where in a sector the mouse rests: the share of the ring's depth out from its inner edge, and of the
    // sector's angle.
    constexpr std::pair<double, double> kRests[] = {{0.5, 0.5}, {0.85, 0.15}, {0.2, 0.85}};
    std::string last;
    for (int ring = 0; ring < kSudarsanaRings; ++ring)
        for (int sector = 0; sector < 12; ++sector) {
            const int sign = (pane->References()[ring] + sector) % 12;
            std::string expected = SignTipName(sign);
            for (const ChakraLabel& planet : planets)
                if (planet.sign == sign) expected += "\n" + BodyLine(chart, planet.body);
            for (const auto& [out, along] : kRests) {
                const double r = radius(ring - 1) + out * (radius(ring) - radius(ring - 1));
                const double a = (sector + along) * std::numbers::pi / 6;
                const Point at{static_cast<int>(std::lround(cx + r * std::cos(a))),
                               static_cast<int>(std::lround(cy - r * std::sin(a)))};
                SCOPED_TRACE(testing::Message() << "ring " << ring << ", sector " << sector << ", at " << at.x
                                                << "," << at.y);
                EXPECT_EQ(last.empty() || last == expected ? TipAt(*pane, at) : TipAfterMoveTo(*pane, at), expected);
                last = expected;
            }
        }
    QToolTip::hideText();
}

// The crowded birth's Chandra Kalanala and Shoola chakras at the window's size on a 1366 x 768 screen, showing
// the planets: resting the mouse on a planet shows its star's tip, the star's full name, then the planets
// written there with their longitudes; the tip names the planet rested on, and moving straight onto the next
// planet, in another star, shows that star's tip at that move.
TEST_F(ChartCellTipsTest, TheStarChakrasStarsNameWhatTheyHold) {
    ASSERT_TRUE(m_document.ReadChartText(kCrowdedBirthText, "crowded.tvd").ok());
    Start(kSmallScreen);
    const CChart& chart = *m_document.m_pCurrentChart;
    const auto check = [&](auto panes, const char* name) {
        SCOPED_TRACE(name);
        ASSERT_EQ(panes.size(), 1u);
        const auto [node, pane] = panes.front();
        Show(node);
        ASSERT_TRUE(pane->RunCommand(g_chakraGroups[kGroupPlanets].command));
        LabelLayoutSurface drawn;
        pane->OnDraw(drawn);
        std::string last;
        for (int planet = kSun; planet <= kKetu; ++planet) {
            const std::vector<Point> written = WhereWritten(drawn, ChakraPlanetLabel(chart, planet));
            ASSERT_EQ(written.size(), 1u) << planet;
            SCOPED_TRACE(testing::Message() << g_pszPlanetNames[planet] << " at " << written[0].x << ","
                                            << written[0].y);
            const std::string tip = last.empty() ? TipAt(*pane, written[0]) : TipAfterMoveTo(*pane, written[0]);
            const std::vector<std::string> lines = Lines(tip);
            EXPECT_EQ(lines.front(), g_nakshatraNames28[chart.m_nakshatra28[planet]]);
            EXPECT_NE(std::find(lines.begin(), lines.end(), BodyLine(chart, planet)), lines.end()) << tip;
            for (int other = kSun; other <= kKetu; ++other) {
                if (chart.m_nakshatra28[other] == chart.m_nakshatra28[planet]) continue;
                EXPECT_EQ(std::find(lines.begin(), lines.end(), BodyLine(chart, other)), lines.end()) << tip;
            }
            last = tip;
        }
        QToolTip::hideText();
    };
    check(Panes<CCKChakraView>(), "Chandra Kalanala");
    check(Panes<CShoolaChakraView>(), "Shoola");
}

// The crowded birth's Sarvatobhadra and Kota chakras at the window's size on a 1366 x 768 screen: resting the
// mouse on a body written in a star's cell shows the star's full name, then every body written in that star
// with its longitude, in body order (the lagna too in the Sarvatobhadra, which writes it); moving straight
// onto the next body, in another star, shows that star's tip at that move. In the Sarvatobhadra a sign's cell
// names its sign.
TEST_F(ChartCellTipsTest, TheSarvatobhadraAndKotaCellsNameWhatTheyHold) {
    ASSERT_TRUE(m_document.ReadChartText(kCrowdedBirthText, "crowded.tvd").ok());
    Start(kSmallScreen);
    const CChart& chart = *m_document.m_pCurrentChart;
    const auto check = [&](auto panes, const char* name, int firstBody) -> CChakraView* {
        SCOPED_TRACE(name);
        EXPECT_EQ(panes.size(), 1u);
        if (panes.empty()) return nullptr;
        const auto [node, pane] = panes.front();
        Show(node);
        LabelLayoutSurface drawn;
        pane->OnDraw(drawn);
        std::string last;
        for (int body = firstBody; body <= kKetu; ++body) {
            const std::vector<Point> written = WhereWritten(drawn, ChakraPlanetLabel(chart, body));
            EXPECT_FALSE(written.empty()) << body;
            if (written.empty()) continue;
            // The bodies are written last, over the grid's letters.
            const Point at = written.back();
            SCOPED_TRACE(testing::Message() << g_pszPlanetNames[body] << " at " << at.x << "," << at.y);
            std::string expected = g_nakshatraNames28[chart.m_nakshatra28[body]];
            for (int other = firstBody; other <= kKetu; ++other)
                if (chart.m_nakshatra28[other] == chart.m_nakshatra28[body]) expected += "\n" + BodyLine(chart, other);
            EXPECT_EQ(last.empty() || last == expected ? TipAt(*pane, at) : TipAfterMoveTo(*pane, at), expected);
            last = expected;
        }
        return pane;
    };
    const auto sarvatobhadra = Panes<CSarvatobhadraChakraView>();
    CChakraView* grid = check(sarvatobhadra, "Sarvatobhadra", kLagna);
    ASSERT_NE(grid, nullptr);
    const Rect capricorn = sarvatobhadra.front().second->CellRect(SignCell(kCapricorn));
    EXPECT_EQ(TipAfterMoveTo(*grid, Point{(capricorn.left + capricorn.right) / 2, (capricorn.top + capricorn.bottom) / 2}),
              SignTipName(kCapricorn));
    QToolTip::hideText();
    check(Panes<CKotaChakraView>(), "Kota", kSun);
    QToolTip::hideText();
}

} // namespace
