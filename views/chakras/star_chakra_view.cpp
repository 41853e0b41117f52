#include "views/chakras/star_chakra_view.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "chart/chart.h"
#include "core/zodiac_names.h"
#include "display/label_placement.h"
#include "display/styled_text.h"
#include "document/tavro_doc.h"
#include "views/chakras/chakra_colors.h"
#include "views/chakras/chakra_text.h"
#include "views/chakras/figure_obstacles.h"
#include "views/chakras/one_size_per_place.h"

namespace {
constexpr std::uint32_t kCentred = kTextCenter | kTextSingleLine | kTextNoClip | kTextNoPrefix;
constexpr std::uint32_t kLeft = kTextLeft | kTextSingleLine | kTextNoClip | kTextNoPrefix;

// Font factors of the star labels and of the group title.
constexpr double kStarFont[] = {1.3, 1.2, 1.0};
constexpr double kTitleFont[] = {1.3, 1.6, 1.5};
constexpr double kSahamaCellWidening = 1.5;
constexpr int kLabelGap = 2; // pixels kept between neighbouring labels

// The nearest two slots of one column lie `rows` sixteenths apart.
struct SlotSteps {
    int rows = 16;
    int firstRow = 16; // the highest slot's distance below the star cell's top
};
SlotSteps StepsOf(const std::array<LabelSlot, 8>& labelSlots) {
    SlotSteps steps;
    for (const LabelSlot& a : labelSlots) {
        steps.firstRow = std::min(steps.firstRow, a.dy);
        for (const LabelSlot& b : labelSlots)
            if (a.dx == b.dx && b.dy > a.dy) steps.rows = std::min(steps.rows, b.dy - a.dy);
    }
    return steps;
}

// The least distance across between two star places whose names, `height` pixels high, would share a
// line; a cell's width at most.
int StarSpacing(const FigureArea& area, const std::array<FigurePoint, 28>& places, int height) {
    int spacing = area.CellWidth();
    for (const FigurePoint& a : places)
        for (const FigurePoint& b : places) {
            const Point p = area.At(a), q = area.At(b);
            if (p.x < q.x && std::abs(p.y - q.y) < height) spacing = std::min(spacing, q.x - p.x);
        }
    return spacing;
}

// `font` made narrow enough for the widest of `texts` in `width`.
template <class Texts>
LogicalFont FitWidest(DrawSurface& surface, LogicalFont font, const Texts& texts, int width) {
    for (const auto& text : texts) font = FontNoWiderThan(surface, font, text, width);
    return font;
}
} // namespace

CStarChakraView::CStarChakraView(QWidget* parent, const StarChakraFigure& figure,
                                 ChakraBaseSettings& settings)
    : CChakraView(parent, kColorKalachakraFrame), m_figure(figure), m_settings(settings) {
    ResetBaseChoices(m_settings);
}

FigureArea CStarChakraView::Area() const {
    return m_figure.round ? FigureArea::Square(Layout().square, m_figure.units)
                          : FigureArea(Layout().square, m_figure.units);
}

Rect CStarChakraView::PlaceCell(int place) const {
    const FigureArea area = Area();
    const Point corner = area.At(m_figure.places[place]);
    return Rect{corner.x, corner.y, corner.x + area.CellWidth(), corner.y + area.CellHeight()};
}

void CStarChakraView::BuildMenu(QMenu& menu) {
    BuildChakraMenu(menu, m_nGroup);
}

bool CStarChakraView::RunCommand(int command) {
    if (const int group = GroupOfCommand(command); group >= 0) {
        m_nGroup = group;
        return true;
    }
    switch (command) {
    case kCmdBasePlanet:
        return ChooseBasePlanet(this, m_settings);
    case kCmdBodyVarga:
        return ChooseBodyVarga(this, m_settings);
    case kCmdCustomBase:
        return ChooseCustomBase(this, m_settings, SunOrLagnaBaseTexts());
    default:
        return false;
    }
}

void CStarChakraView::DrawChakra(DrawSurface& surface, CTavroDoc& document) {
    m_nBaseStar = ChakraBaseStar(m_settings, document);
    // The places are kept for the tool tip as the screen shows them: a printed page is laid out anew.
    if (!surface.IsPrinter()) m_cells.Reset(kChakraStars);
    const CChart* bodies = ChakraVargaChart(*document.m_pCurrentChart, m_settings.vargaForBodies);
    const FigureArea area = Area();

    surface.SelectPen(LogicalPen{g_colors[kColorKalachakraLine], m_figure.penWidth});
    surface.SelectBrush(LogicalBrush{g_colors[kColorKalachakraFrame]});
    m_figure.drawFigure(surface, area, Layout());
    if (m_nBaseStar < 0) return;
    FigureObstacles obstacles(surface); // what the body labels keep clear of
    m_figure.drawFigure(obstacles, area, Layout());
    const int namesHeight = DrawStars(surface, area, obstacles);

    TextStyle title;
    title.SetBox(Rect{Layout().square.left, Layout().square.top,
                      Layout().square.left + Layout().square.Width() / 3, Layout().square.top + kFigureBand});
    title.color = g_colors[kColorKalachakraBodyTypeTitle];
    title.format = kLeft;
    title.font = ScaledFont(Layout().label, kTitleFont[0], kTitleFont[1], kTitleFont[2]);
    DrawStyledText(surface, g_chakraGroups[m_nGroup].title, title);
    obstacles.AddBox(TextExtent(surface, g_chakraGroups[m_nGroup].title, title));
    if (m_figure.placeTexts) m_figure.placeTexts(surface, area, Layout(), obstacles);
    if (bodies)
        DrawBodies(surface, area, GroupLabels(*document.m_pCurrentChart, *bodies), namesHeight, obstacles);
}

int CStarChakraView::DrawStars(DrawSurface& surface, const FigureArea& area, FigureObstacles& obstacles) {
    TextStyle style;
    style.color = g_colors[kColorKalachakraStarName];
    style.format = kCentred;
    // A star's name stays above its first body label and clear of the neighbouring star's.
    const LogicalFont font = ScaledFont(Layout().label, kStarFont[0], kStarFont[1], kStarFont[2]);
    const int above = (StepsOf(m_figure.labelSlots).firstRow + 1) * area.CellHeight() / 16;
    const LogicalFont low = FontNoTallerThan(font, above);
    style.font = FitWidest(surface, low, std::span(g_nakshatraShortNames28, kChakraStars),
                           StarSpacing(area, m_figure.places, low.height) - kLabelGap);
    for (int place = 0; place < kChakraStars; ++place) {
        const Point corner = area.At(m_figure.places[place]);
        style.SetBox(Rect{corner.x, corner.y, corner.x + area.CellWidth(), corner.y + area.CellHeight()});
        const char* name = g_nakshatraShortNames28[(m_nBaseStar + place) % kChakraStars];
        Rect extent = TextExtent(surface, name, style);
        // A name a line runs through or touches is moved off it within its cell where the figure lets it
        // (the Kalachakra's names stand on its spokes): its centre stays in the cell, a pixel clear of
        // lines and of the names before it.
        if (const Rect ink = InkBox(extent);
            !m_figure.starNamesOnLines &&
            obstacles.IsCrossed(Rect{ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1})) {
            const Rect cell = style.Box();
            const Rect clear = obstacles.ClearPlace(ink, 1, area.CellWidth() / 2, [&](const Rect& tried) {
                const Point centre{(tried.left + tried.right) / 2, (tried.top + tried.bottom) / 2};
                return cell.Contains(centre);
            });
            const Point by{clear.left - ink.left, clear.top - ink.top};
            style.SetBox(Moved(cell, by));
            extent = Moved(extent, by);
        }
        // One that finds no such place is written over the line on the frame's colour; a line that passes
        // a pixel clear of its letters is left whole.
        const Rect ink = InkBox(extent);
        const bool crossed =
            obstacles.IsCrossed(Rect{ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1});
        surface.SetTextBackground(g_colors[kColorKalachakraFrame], crossed);
        DrawStyledText(surface, name, style);
        // Its letters may reach a pixel past its measured extent at large sizes: kept clear of them too.
        obstacles.AddBox(Rect{extent.left - 1, extent.top, extent.right + 1, extent.bottom});
        if (!surface.IsPrinter())
            m_cells.Name(place, g_nakshatraNames28[(m_nBaseStar + place) % kChakraStars], extent);
    }
    surface.SetTextBackground(g_colors[kColorKalachakraFrame], false);
    return style.font.height;
}

int CStarChakraView::PlaceOf(const ChakraLabel& label) const {
    return label.isPlace ? label.star % kChakraStars : (label.star - m_nBaseStar + kChakraStars) % kChakraStars;
}

std::optional<CellTip> CStarChakraView::CellTipAt(Point point) const {
    const CTavroDoc* document = Document();
    if (!document) return std::nullopt;
    const CChart& chart = *document->m_pCurrentChart;
    return m_cells.TipAt(point, chart, ChakraVargaChart(chart, m_settings.vargaForBodies));
}

std::vector<ChakraLabel> CStarChakraView::GroupLabels(const CChart& chart, const CChart& varga) const {
    if (m_nGroup == kGroupSahamas) return SahamaLabels(chart.SahamsInVarga(m_settings.vargaForBodies));
    return ChakraGroupLabels(m_nGroup, varga, m_figure.withLagna);
}

void CStarChakraView::DrawBodies(DrawSurface& surface, const FigureArea& area,
                                 const std::vector<ChakraLabel>& labels, int namesHeight,
                                 FigureObstacles& obstacles) {
    const ChakraGroupInfo& group = g_chakraGroups[m_nGroup];
    const bool labelFont = m_nGroup != kGroupPlanets && m_figure.otherGroupsInLabelFont;
    const int ch = area.CellHeight();
    // Sahama names are longer: their cells are taken half as wide again.
    const int cw = m_nGroup == kGroupSahamas ? static_cast<int>(area.CellWidth() * kSahamaCellWidening)
                                             : area.CellWidth();
    // Labels of one star stay within their slots: no taller than a row allows (as in a chart's cells, up
    // to a third more than a row: the capitals of labels a row apart keep apart) nor than the star names,
    // legible; made that height exactly, its width in proportion (scaled by a ratio, a height may come a
    // pixel short of the names').
    const SlotSteps steps = StepsOf(m_figure.labelSlots);
    TextStyle style;
    style.color = g_colors[kColorKalachakraBodyName];
    style.format = kLeft;
    const LogicalFont groupFont =
        ScaledFont(labelFont ? Layout().label : Layout().body, group.height, group.width, group.weight);
    const int highest = std::min(static_cast<int>(steps.rows * ch * kLargestFontPerSlot / 16), namesHeight);
    style.font = LegibleFont(groupFont.height > highest ? FontOfHeight(groupFont, highest) : groupFont);
    // A label is never made lower nor condensed to keep apart from the one beside it at its slot (a label
    // squeezed sideways loses its letters' shapes: "Me" reads "Ik"): one in another's way moves to the
    // nearest clear place, else is made lower (PlaceLabel), the labels of its star then laid out again in
    // one size (LayOutInOneSizePerPlace), as a chart cell's grahas are; so a crowd lowers its own star only.
    const LogicalFont font = style.font;
    // Planets, sphutas, upagrahas and special lagnas sit two sixteenths right and one down of their slot;
    // Yogini and Mrityu two down; sahamas on it.
    const LabelSlot shift = m_nGroup == kGroupSahamas        ? LabelSlot{0, 0}
                            : m_nGroup == kGroupYoginiMrityu ? LabelSlot{0, 2}
                                                             : LabelSlot{2, 1};
    std::vector<Rect> boxes; // each label's box at its slot
    std::vector<int> placeOf;
    std::array<int, kChakraStars> written{};
    for (const ChakraLabel& label : labels) {
        const int place = placeOf.emplace_back(PlaceOf(label));
        const LabelSlot slot = m_figure.labelSlots[written[place]++ % m_figure.labelSlots.size()];
        const Point corner = area.At(m_figure.places[place]);
        const int left = corner.x + (slot.dx + shift.dx) * cw / 16;
        const int top = corner.y + (slot.dy + shift.dy) * ch / 16;
        boxes.push_back(Rect{left, top, left + cw, top + ch});
    }
    // Each label moved off a line of the figure or a text it would cross, by up to a cell, lowered where it
    // finds no clear place, no higher than its star's cap where there is one.
    std::vector<FigureObstacles::LabelPlace> placed;
    const auto layOut = [&](const PlaceCaps& caps) {
        FigureObstacles taken = obstacles;
        placed.clear();
        std::vector<LabelFit> fits;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const std::optional<int> cap = caps[placeOf[i]];
            const LogicalFont own = cap && *cap < font.height ? FontOfHeight(font, *cap) : font;
            style.SetBox(boxes[i]);
            const FigureObstacles::LabelPlace at = taken.PlaceLabel(
                own,
                [&](const LogicalFont& tried) {
                    style.font = tried;
                    return TextExtent(surface, labels[i].text, style);
                },
                kLabelGap, cw, {}, cap);
            taken.AddBox(at.placed);
            placed.push_back(at);
            fits.push_back({at.font.height, at.clear});
        }
        return fits;
    };
    const std::vector<int> floors(kChakraStars, LegibleHeightsOn(surface).crowded);
    LayOutInOneSizePerPlace(placeOf, floors, layOut);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const FigureObstacles::LabelPlace& at = placed[i];
        obstacles.AddBox(at.placed);
        style.font = at.font;
        const int x = boxes[i].left + at.placed.left - at.own.left, y = boxes[i].top + at.placed.top - at.own.top;
        style.SetBox(Rect{x, y, x + cw, y + ch});
        // A label with no clear place, written over what is there, keeps its letters whole in a halo of
        // the frame's colour, as a crowded chart cell's do; its star's tool tip names it in full.
        if (!at.clear) surface.SetTextHalo(g_colors[kColorKalachakraFrame], kCrowdedHaloWidth);
        DrawStyledText(surface, labels[i].text, style);
        if (!at.clear) surface.SetTextHalo(0, 0);
        if (!surface.IsPrinter()) m_cells.Hold(placeOf[i], labels[i], at.placed);
    }
}
