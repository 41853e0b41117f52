// What a chart draws later covers what it drew before. The figure's lines lie under every label of the
// two-chart forms, as under the single charts'; and a label drawn with a halo, over a line or another text,
// takes the colour of the ground it stands on, so that the halo hides the line and leaves no patch: the
// chart's background on screen, the highlight's colour in a highlighted cell, the outer ring's colour in the
// two-chart view, and the paper's white in print and in chart pictures. The charts on screen are crowded by
// hand, their bodies set in one or two signs, so that their labels must reach over lines and over one another.
#include <algorithm>
#include <optional>
#include <sstream>

#include "../display/chart_label_census.h"
#include "display/chart_colors.h"
#include "display/chart_pictures.h"
#include "display/print_pages.h"
#include "main_window_test.h"
#include "shell/layout_table.h"

namespace {

constexpr int kAries = 0;
constexpr int kLeo = 4;
constexpr int kRasiPane = 0;
constexpr ColorRef kPaperWhite = Rgb(255, 255, 255);

// Every body of `chart` set in Aries in each of `vargas`.
void CrowdAries(CChart& chart, std::initializer_list<int> vargas) {
    for (const int varga : vargas)
        for (int body = 0; body < kBodyCount; ++body) chart.m_vargaSign.SetSign(body, varga, kAries);
}

std::string At(const LabelLayoutSurface::Text& text) {
    std::ostringstream at;
    at << '"' << text.text << "\" at " << text.letters.left() << "," << text.letters.top();
    return at.str();
}

// The colour of the ground text `i` of `drawn` stands on: that of the last area filled before it that meets
// its letters, where that area holds them whole, or the paper's white where no area filled meets them; none
// where its letters stand across that area's edge.
std::optional<ColorRef> GroundUnder(const LabelLayoutSurface& drawn, std::size_t i) {
    const QRectF& ink = drawn.texts[i].ink;
    for (auto fill = drawn.fills.rbegin(); fill != drawn.fills.rend(); ++fill) {
        if (fill->textsBefore > i) continue;
        const QRectF common = fill->area.intersected(QPolygonF(ink)).boundingRect();
        if (common.width() <= 0 || common.height() <= 0) continue;
        const QPointF corners[] = {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()};
        const bool whole = std::all_of(std::begin(corners), std::end(corners), [&](const QPointF& corner) {
            return fill->area.containsPoint(corner, Qt::OddEvenFill);
        });
        if (!whole) return std::nullopt;
        return fill->color;
    }
    return kPaperWhite;
}

// The grounds under the texts drawn with a halo, and those halos of another colour than their ground, as
// "\"Su\" at 10,20: halo 230,230,230 on 255,255,255".
struct Halos {
    std::vector<ColorRef> grounds;
    std::vector<std::string> offGround;
};
Halos HalosOf(const LabelLayoutSurface& drawn) {
    const auto rgb = [](ColorRef c) {
        return std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," + std::to_string(BlueOf(c));
    };
    Halos halos;
    for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
        const LabelLayoutSurface::Text& t = drawn.texts[i];
        const std::optional<ColorRef> ground = GroundUnder(drawn, i);
        if (t.halo == 0 || !ground) continue;
        halos.grounds.push_back(*ground);
        if (t.haloColor != *ground)
            halos.offGround.push_back(At(t) + ": halo " + rgb(t.haloColor) + " on " + rgb(*ground));
    }
    return halos;
}

bool HasHaloOn(const Halos& halos, ColorRef ground) {
    return std::find(halos.grounds.begin(), halos.grounds.end(), ground) != halos.grounds.end();
}

// The texts a line drawn after them crosses, as "\"Su\" at 10,20 by 5,6-7,8".
std::vector<std::string> LinesOverTexts(const LabelLayoutSurface& drawn) {
    std::vector<std::string> over;
    for (const LabelLayoutSurface::Text& t : drawn.texts)
        for (std::size_t k = t.strokesBefore; k < drawn.strokes.size(); ++k) {
            const LabelLayoutSurface::Stroke& s = drawn.strokes[k];
            if (!StrokeCrosses(s, t.ink)) continue;
            std::ostringstream what;
            what << At(t) << " by " << s.from.x << "," << s.from.y << "-" << s.to.x << "," << s.to.y;
            over.push_back(what.str());
            break;
        }
    return over;
}

// Keeps the pen each stroke is drawn with, so that the strokes of one colour can be told apart.
class PenRecordingSurface : public LabelLayoutSurface {
public:
    void SelectPen(const LogicalPen& pen) override {
        m_pens.push_back({strokes.size(), pen.color});
        LabelLayoutSurface::SelectPen(pen);
    }
    // The index of every stroke drawn in `color`.
    std::vector<std::size_t> StrokesIn(ColorRef color) const {
        std::vector<std::size_t> found;
        for (std::size_t p = 0; p < m_pens.size(); ++p) {
            if (m_pens[p].color != color) continue;
            const std::size_t end = p + 1 < m_pens.size() ? m_pens[p + 1].firstStroke : strokes.size();
            for (std::size_t k = m_pens[p].firstStroke; k < end; ++k) found.push_back(k);
        }
        return found;
    }

private:
    struct Pen {
        std::size_t firstStroke;
        ColorRef color;
    };
    std::vector<Pen> m_pens;
};

class LabelLayersTest : public MainWindowTest {};

// The Basics tab's Rasi crowded, two thirds of its bodies in Capricorn and a third in Gemini, Leo
// right-clicked and the signs its rasi drishti falls on highlighted through the chart's menu (Capricorn
// among them, not Gemini): the halos stand on the chart's background and on the highlight's colour, each on
// its own. The window is made small (500 x 400), so that the one chart its Basics tab then shows is small
// and both crowds reach over lines.
TEST_F(LabelLayersTest, AHaloOnScreenTakesTheColourOfItsCell) {
    constexpr int kGemini = 2;
    constexpr int kCapricorn = 9;
    Start(MainWindowScreen{kSmallScreen.desktop, QSize(500, 400)});
    for (const int style : kChartStyles) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        const auto [view, chart] = ShowBasicsChart(style, kRasiPane);
        ASSERT_NE(view, nullptr);
        for (int body = 0; body < kBodyCount; ++body)
            chart->m_vargaSign.SetSign(body, 0, body % 3 == 2 ? kGemini : kCapricorn);
        LabelLayoutSurface laidOut; // the cells where the crowd's chart puts them
        view->OnDraw(laidOut);
        ChooseFromChartMenu(*view, CellMiddle(view->DrawState().Region(kRasiPane, kLeo)),
                            "&Highlight rasi(s)", "aspected by this rasi (&rasi drishti)");
        LabelLayoutSurface drawn;
        view->OnDraw(drawn);
        EXPECT_EQ(MissingLabels(*view, DrawnPanes(*view), drawn), std::vector<std::string>{});
        const Halos halos = HalosOf(drawn);
        EXPECT_EQ(halos.offGround, std::vector<std::string>{});
        EXPECT_TRUE(HasHaloOn(halos, ColorOf(kColorChartViewCartBackground)));
        EXPECT_TRUE(HasHaloOn(halos, ColorOf(kColorChartViewHighlightedRasi)));
    }
}

// The Basics tab's Rasi in a book picture and on paper, where nothing is filled under the chart: a label
// its cells hold must take a halo, there, of the paper's white. (A chart of these sizes holds even a
// crowd clear, so the colour is asked of the cells the picture and the print have drawn.)
TEST_F(LabelLayersTest, AHaloOnPaperAndInAPictureIsWhite) {
    Start(kSmallScreen);
    const auto cellsOnWhite = [&](CChartView& view) {
        std::vector<int> coloured;
        for (int sign = 0; sign < 12; ++sign)
            if (CellColor(view.DrawState(), kRasiPane, sign) != kPaperWhite) coloured.push_back(sign);
        return coloured;
    };
    for (const int style : kChartStyles) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        ChooseChartStyle(style);
        CChartView* view = ShowChartView(kBasicsChartNode);
        ASSERT_NE(view, nullptr);
        LabelLayoutSurface picture;
        view->DrawChartPicture(picture, ChartPicture::kRasiNavamsa, kScreenPicture);
        EXPECT_EQ(cellsOnWhite(*view), std::vector<int>{}) << "picture";
        g_nPrintAreaWidth = 4500;
        g_nPrintAreaHeight = 6270;
        const CPrintingScope printing(false);
        LabelLayoutSurface paper;
        paper.SetPrinter(true);
        view->PrintChartInto(paper, 0, kRasiPane);
        EXPECT_EQ(cellsOnWhite(*view), std::vector<int>{}) << "print";
    }
}

// The two-chart view with both its charts crowded: the figure's lines lie under both charts' labels, and
// the halos of the outer ring take its colour, those of the inner square the chart's background.
TEST_F(LabelLayersTest, TheTwoChartFormsDrawTheirLinesUnderTheLabelsAndHalosOnTheirRing) {
    Start(kSmallScreen);
    bool outerRingHalos = false;
    for (const int style : kChartStyles) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        ChooseChartStyle(style);
        CChartView* view = ShowChartView(kNodeMixedChart);
        ASSERT_NE(view, nullptr);
        for (const int pane : {kInnerPane, kOuterPane}) {
            ASSERT_NE(view->PaneChart(pane), nullptr);
            CrowdAries(*view->PaneChart(pane), {g_nPaneVarga[pane]});
        }
        LabelLayoutSurface drawn;
        view->OnDraw(drawn);
        EXPECT_EQ(MissingLabels(*view, DrawnPanes(*view), drawn), std::vector<std::string>{});
        EXPECT_EQ(LinesOverTexts(drawn), std::vector<std::string>{});
        const Halos halos = HalosOf(drawn);
        EXPECT_EQ(halos.offGround, std::vector<std::string>{});
        outerRingHalos = outerRingHalos || HasHaloOn(halos, ColorOf(kColorChartViewOuter));
    }
    EXPECT_TRUE(outerRingHalos) << "no halo in the outer ring: the crowd tests nothing there";
}

// The two-chart forms draw the figure, in the chart lines' colour, before the first label of either
// chart (the sign numbers may come first: they keep clear of the lines): whether or not a label reaches
// a line, none is ever drawn under one.
TEST_F(LabelLayersTest, TheTwoChartFormsDrawTheirFigureBeforeAnyLabel) {
    Start(kSmallScreen);
    for (const int style : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        ChooseChartStyle(style);
        CChartView* view = ShowChartView(kNodeMixedChart);
        ASSERT_NE(view, nullptr);
        PenRecordingSurface drawn;
        view->OnDraw(drawn);
        const std::vector<std::size_t> figure = drawn.StrokesIn(ColorOf(kColorChartViewChartLine));
        const auto label =
            std::find_if_not(drawn.texts.begin(), drawn.texts.end(),
                             [](const LabelLayoutSurface::Text& t) { return IsSignNumber(t.text); });
        ASSERT_FALSE(figure.empty());
        ASSERT_NE(label, drawn.texts.end());
        EXPECT_LE(figure.back() + 1, label->strokesBefore)
            << figure.size() << " figure strokes; the first label, " << At(*label) << ", after "
            << label->strokesBefore << " strokes";
    }
}

} // namespace
