#include "views/chakras/sign_chakra_view.h"

#include <algorithm>
#include <utility>

#include "chart/chart.h"
#include "core/zodiac_names.h"
#include "display/chart_cell_tip.h"
#include "display/drawing_factors.h"
#include "display/label_placement.h"
#include "display/styled_text.h"
#include "document/tavro_doc.h"
#include "views/chakras/chakra_colors.h"
#include "views/chakras/chakra_text.h"
#include "views/chakras/figure_obstacles.h"
#include "views/chakras/name_reading.h"
#include "views/chakras/one_size_per_place.h"

namespace {
constexpr std::uint32_t kCentred = kTextCenter | kTextSingleLine | kTextNoClip | kTextNoPrefix;
constexpr std::uint32_t kLeft = kTextLeft | kTextSingleLine | kTextNoClip | kTextNoPrefix;

constexpr double kNameFont[] = {1.3, 1.2, 1.0};
constexpr double kTitleFont[] = {1.3, 1.6, 1.5};
constexpr double kSahamaCellWidening = 1.5;
constexpr int kLabelGap = kSignChakraTextGap; // pixels kept between neighbouring texts
constexpr int kTitleBand = kSignChakraTitleBand;
constexpr int kExtentPadding = 20;
// How far a label may move from its slot to find a clear place, body cells: it stays where its sign
// is seen, as no line of the figure may part it from the sign's name.
constexpr int kLabelReach = 2;

// The titles of the groups a sign chakra shows; it has no Yogini and Mrityu group.
const char* SignChakraTitle(int group) {
    switch (group) {
    case kGroupPlanets:
        return "Planets";
    case kGroupSphutas:
        return "Trisphuta etc";
    case kGroupUpagrahas:
        return "Upagrahas";
    case kGroupSpecialLagnas:
        return "Special Lagnas";
    case kGroupSahamas:
        return "Sahamas (sahams)";
    default:
        return "";
    }
}

const char* const* SignNames() {
    return g_pszSignNames ? g_pszSignNames : g_signAbbrevs;
}

} // namespace

CSignChakraView::CSignChakraView(QWidget* parent, ChakraBaseSettings& settings, std::vector<int> greyed)
    : CChakraView(parent, kColorKalachakraFrame), m_settings(settings), m_greyed(std::move(greyed)) {
    ResetBaseChoices(m_settings);
}

void CSignChakraView::BuildMenu(QMenu& menu) {
    BuildChakraMenu(menu, m_nGroup, m_greyed);
}

bool CSignChakraView::RunCommand(int command) {
    if (std::find(m_greyed.begin(), m_greyed.end(), command) != m_greyed.end()) return false;
    if (const int group = GroupOfCommand(command); group >= 0) {
        m_nGroup = group;
        return true;
    }
    switch (command) {
    case kCmdChakraBasePlanet:
        return ChooseBasePlanet(this, m_settings);
    case kCmdChakraBodyVarga:
        return ChooseBodyVarga(this, m_settings);
    default:
        return false;
    }
}

std::optional<CellTip> CSignChakraView::CellTipAt(Point point) const {
    const CTavroDoc* document = Document();
    if (!document) return std::nullopt;
    const CChart& chart = *document->m_pCurrentChart;
    return m_cells.TipAt(point, chart, ChakraVargaChart(chart, m_settings.vargaForBodies));
}

std::optional<CellTip> CSignChakraView::PlaceTip(std::size_t place, const Rect& box) const {
    const CTavroDoc* document = Document();
    if (!document) return std::nullopt;
    const CChart& chart = *document->m_pCurrentChart;
    return m_cells.TipOf(place, box, chart, ChakraVargaChart(chart, m_settings.vargaForBodies));
}

std::vector<ChakraLabel> CSignChakraView::GroupLabels(const CChart& chart, int varga) const {
    return ChakraGroupLabels(m_nGroup, chart, true, varga);
}

void CSignChakraView::DrawTitle(DrawSurface& surface, const std::string& rest,
                                std::span<const SignPlace> places, FigureObstacles& obstacles) const {
    const Rect& square = Layout().square;
    // The highest sign names (the Tripataki chakra's top row) reach up into the band.
    int room = kTitleBand;
    for (const SignPlace& place : places) room = std::min(room, place.nameBox.top - square.top - kLabelGap);
    TextStyle title;
    title.SetBox(Rect{square.left, square.top, square.left + square.Width() / 3, square.top + kTitleBand});
    title.color = g_colors[kColorKalachakraBodyTypeTitle];
    title.format = kLeft;
    const std::string text = SignChakraTitle(m_nGroup) + rest;
    // The title may run past the third of the width it starts in, not past the square.
    title.font = FontNoWiderThan(
        surface,
        FontNoTallerThan(ScaledFont(Layout().label, kTitleFont[0], kTitleFont[1], kTitleFont[2]), room), text,
        square.Width());
    DrawStyledText(surface, text, title);
    obstacles.AddBox(TextExtent(surface, text, title));
}

namespace {
// The width of a body label's box: a body cell, or one and a half for the sahamas' longer names.
int LabelBoxWidth(const FigureArea& area, int group) {
    return group == kGroupSahamas ? static_cast<int>(area.CellWidth() * kSahamaCellWidening)
                                  : area.CellWidth();
}
} // namespace

Point CSignChakraView::LabelCorner(const FigureArea& area, const SignPlace& place, int written,
                                   int boxWidth) {
    const LabelSlot slot = place.labelSlots[written % place.labelSlots.size()];
    return Point{place.nameBox.left + (slot.dx + 2) * boxWidth / 16,
                 place.nameBox.top + (slot.dy + 1) * area.CellHeight() / 16};
}

ChakraLayout CSignChakraView::ReachingEveryLabel(ChakraLayout layout, const FigureArea& area,
                                                 std::span<const SignPlace> places) {
    const int boxWidth = LabelBoxWidth(area, kGroupSahamas);
    int right = layout.square.right;
    for (const SignPlace& place : places)
        for (size_t k = 0; k < place.labelSlots.size(); ++k)
            right = std::max(right, LabelCorner(area, place, static_cast<int>(k), boxWidth).x + boxWidth);
    const int reach = std::max(0, right + layout.square.left + kExtentPadding - layout.extent.cx);
    // A window with the room keeps as much on the left as the labels may take on the right, so that the
    // figure, centred with its extent, stands in the middle of the pane (the Tripataki stood 84 pixels
    // left of it at 1366 x 768).
    const int window = layout.background.right;
    if (window >= layout.extent.cx + 2 * reach) {
        layout.square = Rect{layout.square.left + reach, layout.square.top, layout.square.right + reach,
                             layout.square.bottom};
        layout.extent.cx += reach;
    }
    layout.extent.cx += reach;
    layout.background.right = std::max(layout.background.right, layout.extent.cx);
    return layout;
}

void CSignChakraView::DrawPlaces(DrawSurface& surface, const FigureArea& area,
                                 std::span<const SignPlace> places, std::span<const PlacedLabel> labels,
                                 FigureObstacles& obstacles) {
    const int rings = places.empty() ? 0 : places.back().ring + 1;
    // Each ring's names get the font that keeps them apart: an inner ring's crowd does not make the
    // outer rings' names small. A name a line of the figure runs through moves off it, within its box.
    TextStyle name;
    name.color = g_colors[kColorKalachakraStarName];
    name.format = kCentred;
    // Texts stay within what the pane scrolls over.
    obstacles.Rectangle(Rect{0, 0, Layout().extent.cx, Layout().extent.cy});
    std::vector<Point> anchors(places.size()); // the middles of the names as drawn
    // The places are kept for the tool tip as the screen shows them: a printed page is laid out anew.
    const bool screen = !surface.IsPrinter();
    if (screen) m_cells.Reset(places.size());
    std::vector<int> namesHeight(rings, 0);
    for (int ring = 0; ring < rings; ++ring) {
        name.font = ScaledFont(Layout().label, kNameFont[0], kNameFont[1], kNameFont[2]);
        std::vector<PlacedText> names;
        for (const SignPlace& place : places) {
            if (place.ring != ring) continue;
            const char* text = SignNames()[place.sign];
            name.font = FontNoWiderThan(surface, name.font, text, place.nameBox.Width() - kLabelGap);
            names.push_back({text, Point{(place.nameBox.left + place.nameBox.right) / 2, place.nameBox.top}});
        }
        name.font = LegibleFont(FontKeepingTextsApart(surface, name.font, names, kLabelGap, true));
        namesHeight[ring] = name.font.height;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const SignPlace& place = places[i];
            if (place.ring != ring) continue;
            name.SetBox(place.nameBox);
            const char* text = SignNames()[place.sign];
            const Rect own = InkBox(TextExtent(surface, text, name));
            const Rect placed = obstacles.ClearPlace(own, kLabelGap, place.nameBox.Width() / 2);
            name.SetBox(Moved(place.nameBox, Point{placed.left - own.left, placed.top - own.top}));
            DrawStyledText(surface, text, name);
            obstacles.AddBox(placed);
            anchors[i] = BoxMiddle(placed);
            if (screen) m_cells.Name(i, SignTipName(place.sign), placed);
        }
    }

    // The labels: each ring's in the group's font made lower in proportion till no wider than their boxes,
    // made as low as keeps them apart at their slots but not condensed to do so (a label still in
    // another's way moves, see sign_chakra_view.h), and legible.
    const int boxWidth = LabelBoxWidth(area, m_nGroup);
    const ChakraGroupInfo& group = g_chakraGroups[m_nGroup];
    std::vector<int> written(places.size(), 0);
    std::vector<Point> corners;
    for (const PlacedLabel& label : labels)
        corners.push_back(LabelCorner(area, places[label.place], written[label.place]++, boxWidth));
    std::vector<LogicalFont> fonts;
    // A ring's labels are no taller than its names, as a star chakra's are no taller than its star names,
    // their letters in proportion.
    const LogicalFont groupFont = ScaledFont(Layout().body, group.height, group.width, group.weight);
    for (int ring = 0; ring < rings; ++ring)
        fonts.push_back(groupFont.height > namesHeight[ring] ? FontOfHeight(groupFont, namesHeight[ring])
                                                             : groupFont);
    const auto deep = [&](const SignPlace& place) { return !g_bPrinting && place.depth > 0; };
    for (int ring = 0; ring < rings; ++ring) {
        // A ring with room across its sectors keeps its labels' font and their letters' proportions: a
        // crowd spreads across its sector, and is made lower only where it finds no room there (see below),
        // no lower than kDeepPlaceTextHeight.
        if (std::any_of(places.begin(), places.end(),
                        [&](const SignPlace& p) { return p.ring == ring && deep(p); })) {
            fonts[ring] = FontNoLowerThan(fonts[ring], kDeepPlaceTextHeight);
            continue;
        }
        std::vector<PlacedText> bodies;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (places[labels[i].place].ring != ring) continue;
            fonts[ring] = FontLoweredInProportion(surface, fonts[ring], labels[i].label.text, boxWidth - kLabelGap);
            bodies.push_back({labels[i].label.text, corners[i]});
        }
        const int apart = FontKeepingTextsApart(surface, fonts[ring], bodies, kLabelGap).height;
        // Lowered in proportion, its width rounded: truncated, a small font's width loses a whole pixel.
        if (apart < fonts[ring].height) fonts[ring] = FontOfHeight(fonts[ring], apart);
        fonts[ring] = LegibleFont(fonts[ring]);
    }
    // The labels of a place share one size: where a crowd lowers some of them, the place's labels are laid
    // out again in one size, a pixel lower each time, until they stand clear or reach the place's floor;
    // one still not clear there is written over what is there in a halo (LayOutInOneSizePerPlace).
    TextStyle body;
    body.color = g_colors[kColorKalachakraBodyName];
    body.format = kLeft;
    struct LaidOut {
        LogicalFont font;
        Rect box; // the label box it is written in
        Rect placed;
        bool clear = false; // off every line and every other text
    };
    NameReading reading(places, anchors, obstacles);
    // The ink of each label at its slot, by the fonts it was measured in: a crowd laid out again asks for
    // the same fonts round after round.
    std::vector<std::vector<std::pair<LogicalFont, Rect>>> inks(labels.size());
    // Each label of `ring` (`members`, in the group's order) at its place in turn, clear of what `settled`
    // holds, in its ring's font, no higher than its place's cap where there is one.
    const auto layOut = [&](std::span<const std::size_t> members, const FigureObstacles& settled,
                            const PlaceCaps& caps) {
        FigureObstacles taken = settled;
        // A crowd packed round its name takes its places widest first: the narrower labels fit in the
        // corners the wider leave, where packed in the group's order the last wide one found none.
        const auto packedHere = [&](std::size_t i) {
            return deep(places[labels[i].place]) && caps[labels[i].place].has_value();
        };
        std::vector<std::size_t> order(members.begin(), members.end());
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const std::size_t wideA = packedHere(a) ? labels[a].label.text.size() : 0,
                              wideB = packedHere(b) ? labels[b].label.text.size() : 0;
            return wideA > wideB;
        });
        std::vector<LaidOut> laidOut(labels.size());
        std::vector<bool> crowdLowered(places.size(), false);
        for (const std::size_t i : order) {
            const PlacedLabel& label = labels[i];
            const Point corner = corners[i];
            body.SetBox(Rect{corner.x, corner.y, corner.x + boxWidth, corner.y + area.CellHeight()});
            const auto reads = [&](Nearness nearness) {
                return [&, nearness](const Rect& box) { return reading.Reads(box, label.place, nearness); };
            };
            const auto boxIn = [&](const LogicalFont& font) {
                body.font = font;
                for (const auto& [measured, ink] : inks[i])
                    if (measured == font) return ink;
                return inks[i].emplace_back(font, InkBox(TextExtent(surface, label.label.text, body))).second;
            };
            const std::optional<int> cap = caps[label.place];
            LogicalFont font = fonts[places[label.place].ring];
            if (cap && *cap < font.height) font = FontOfHeight(font, *cap);
            const int depth = deep(places[label.place]) ? places[label.place].depth : 0;
            // A crowd of a place with a depth, once it had to be laid out again, is packed round its sign's
            // name, each label at the clear place nearest the name: labels seeking places near their own
            // scattered slots leave gaps no later label fits in, and the crowd would be made lower for it.
            const bool packed = depth > 0 && cap.has_value();
            FigureObstacles::LabelPlace place;
            // A packed crowd one of whose labels found no place above its floor is laid out again lower:
            // where the rest of it would go at this height is not looked for.
            if (packed && crowdLowered[label.place]) {
                laidOut[i] = {font, body.Box(), boxIn(font), false};
                taken.AddBox(laidOut[i].placed);
                continue;
            }
            if (!packed)
                place = taken.PlaceLabel(font, boxIn, kLabelGap, kLabelReach * area.CellHeight(),
                                         reads(Nearness::kByItsName),
                                         cap         ? cap
                                         : depth > 0 ? std::optional(font.height)
                                                     : std::nullopt,
                                         reading.Middles(label.place, Nearness::kByItsName));
            if ((packed || !place.clear) && depth > 0) {
                const Point name = anchors[label.place];
                const auto atName = [&](const LogicalFont& tried) {
                    const Rect own = boxIn(tried);
                    const Point middle = BoxMiddle(own);
                    return packed ? Moved(own, Point{name.x - middle.x, name.y - middle.y}) : own;
                };
                place = taken.PlaceLabel(font, atName, kLabelGap, depth, reads(Nearness::kInItsSector),
                                         cap.value_or(kDeepPlaceTextHeight),
                                         reading.Middles(label.place, Nearness::kInItsSector));
                place.own = boxIn(place.font); // the box at its slot, which the label is moved from
                if (!place.clear) place.placed = place.own;
                crowdLowered[label.place] = packed && !place.clear && place.font.height > kDeepPlaceTextHeight;
            }
            laidOut[i] = {place.font,
                          Moved(body.Box(), Point{place.placed.left - place.own.left, place.placed.top - place.own.top}),
                          place.placed, place.clear};
            taken.AddBox(place.placed);
        }
        return laidOut;
    };
    std::vector<int> floors;
    for (const SignPlace& place : places)
        floors.push_back(deep(place) ? kDeepPlaceTextHeight : LegibleHeightsOn(surface).crowded);
    // The rings from the inner one outwards, each settled before the next is laid out: a circle of the
    // figure parts one ring's labels from another's, so that a crowd of an inner ring, laid out again a
    // pixel lower round after round, does not take the outer rings' labels through those rounds with it.
    std::vector<LaidOut> laidOut(labels.size());
    FigureObstacles settled = obstacles;
    for (int ring = 0; ring < rings; ++ring) {
        std::vector<std::size_t> members;
        std::vector<int> placeOf;
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (places[labels[i].place].ring == ring) {
                members.push_back(i);
                placeOf.push_back(labels[i].place);
            }
        std::vector<LaidOut> ringLaidOut;
        LayOutInOneSizePerPlace(placeOf, floors, [&](const PlaceCaps& caps) {
            ringLaidOut = layOut(members, settled, caps);
            std::vector<LabelFit> fits;
            for (const std::size_t i : members) fits.push_back({ringLaidOut[i].font.height, ringLaidOut[i].clear});
            return fits;
        });
        for (const std::size_t i : members) {
            laidOut[i] = ringLaidOut[i];
            settled.AddBox(laidOut[i].placed);
        }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        body.font = laidOut[i].font;
        body.SetBox(laidOut[i].box);
        // A label with no clear place, written over what is there, keeps its letters whole in a halo of the
        // frame's colour, as a crowded chart cell's do; the place's tool tip names it in full.
        if (!laidOut[i].clear) surface.SetTextHalo(g_colors[kColorKalachakraFrame], kCrowdedHaloWidth);
        DrawStyledText(surface, labels[i].label.text, body);
        if (!laidOut[i].clear) surface.SetTextHalo(0, 0);
        obstacles.AddBox(laidOut[i].placed);
        if (screen) m_cells.Hold(labels[i].place, labels[i].label, laidOut[i].placed);
    }
}
