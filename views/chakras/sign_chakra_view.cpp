#include "views/chakras/sign_chakra_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>

#include "chart/chart.h"
#include "document/tavro_doc.h"
#include "core/zodiac_names.h"
#include "display/chart_cell_tip.h"
#include "display/drawing_factors.h"
#include "display/label_placement.h"
#include "display/styled_text.h"
#include "views/chakras/chakra_colors.h"
#include "views/chakras/chakra_text.h"
#include "views/chakras/figure_obstacles.h"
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

Point Middle(const Rect& box) {
    return Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

long long SquaredDistance(Point a, Point b) {
    const long long dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// How much further than its own name every other name of its ring stands from a label read as one of
// its place: near its name, half as far again; across its sector, further at all. The sector's lines
// already say whose a label there is: asked to stand a tenth further, the labels of the inner ring, whose
// names crowd the centre, kept to a strip by their name, and a crowd of three was written at 11 pixels.
enum class Nearness { kByItsName, kInItsSector };

// Whether a label at `box` is read as one of place `place`: no line of the figure parts it from the
// place's name (the middle of each place's name is in `names`), and every other name of its ring stands
// further, as `nearness` has it.
// How much further every other name of its ring stands from a label than its own name, squared, in
// sixteenths (see Nearness).
int FurtherSquared(Nearness nearness) {
    return nearness == Nearness::kByItsName ? 36 : 16;
}

bool StandsByItsName(Point middle, std::size_t place, std::span<const SignPlace> places,
                     std::span<const Point> names, const FigureObstacles& obstacles, Nearness nearness) {
    // The names first: a line between is looked for along the whole way to the name.
    const long long own = SquaredDistance(middle, names[place]);
    const int further = FurtherSquared(nearness);
    for (std::size_t other = 0; other < places.size(); ++other)
        if (places[other].ring == places[place].ring && other != place &&
            16 * SquaredDistance(middle, names[other]) <= further * own)
            return false;
    return obstacles.Reaches(names[place], Rect{middle.x, middle.y, middle.x, middle.y});
}

// The box (pixels, edges included) holding every middle of a label that StandsByItsName reads as one of
// place `place` by the other names of its ring: as far again from each (`nearness` 1) leaves it on its own
// name's side of their mid-line; further (1.5) leaves it within the circle round its own name where the
// other stands that much further (Apollonius). The bounds of what all leave, a pixel wider for rounding.
Rect MiddlesByItsName(std::size_t place, std::span<const SignPlace> places, std::span<const Point> names,
                      Nearness nearness) {
    struct Spot {
        double x, y;
    };
    constexpr double kFar = 1e6; // beyond any pane
    const Spot own{static_cast<double>(names[place].x), static_cast<double>(names[place].y)};
    std::vector<Spot> cell{{own.x - kFar, own.y - kFar},
                           {own.x + kFar, own.y - kFar},
                           {own.x + kFar, own.y + kFar},
                           {own.x - kFar, own.y + kFar}};
    const double ratio = FurtherSquared(nearness) / 16.0; // squared
    for (std::size_t other = 0; other < places.size(); ++other) {
        if (places[other].ring != places[place].ring || other == place) continue;
        const Spot o{static_cast<double>(names[other].x), static_cast<double>(names[other].y)};
        if (ratio == 1) {
            // The side of the mid-line towards its own name: 2 (own - o) . m + |o|^2 - |own|^2 >= 0.
            const double a = 2 * (own.x - o.x), b = 2 * (own.y - o.y),
                         c = o.x * o.x + o.y * o.y - own.x * own.x - own.y * own.y;
            const auto side = [&](const Spot& m) { return a * m.x + b * m.y + c; };
            std::vector<Spot> kept; // Sutherland-Hodgman
            for (std::size_t i = 0; i < cell.size(); ++i) {
                const Spot& p = cell[i];
                const Spot& q = cell[(i + 1) % cell.size()];
                if (side(p) >= 0) kept.push_back(p);
                if ((side(p) >= 0) != (side(q) >= 0)) {
                    const double t = side(p) / (side(p) - side(q));
                    kept.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
                }
            }
            cell = std::move(kept);
        } else {
            // Within the circle whose middle is (ratio own - o) / (ratio - 1), its radius sqrt(ratio) |own -
            // o| / (ratio - 1): each corner of the cell kept to its bounds.
            const double k = std::sqrt(ratio);
            const Spot middle{(ratio * own.x - o.x) / (ratio - 1), (ratio * own.y - o.y) / (ratio - 1)};
            const double radius = k * std::hypot(own.x - o.x, own.y - o.y) / (ratio - 1);
            for (Spot& corner : cell)
                corner = {std::clamp(corner.x, middle.x - radius, middle.x + radius),
                          std::clamp(corner.y, middle.y - radius, middle.y + radius)};
        }
    }
    if (cell.empty()) return Rect{names[place].x, names[place].y, names[place].x, names[place].y};
    Spot least = cell.front(), most = cell.front();
    for (const Spot& corner : cell) {
        least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
        most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
    }
    return Rect{static_cast<int>(std::floor(least.x)) - 1, static_cast<int>(std::floor(least.y)) - 1,
                static_cast<int>(std::ceil(most.x)) + 1, static_cast<int>(std::ceil(most.y)) + 1};
}

// Whether labels at the boxes asked about are read as ones of their places (StandsByItsName), each answer
// kept: it hangs on the box's middle alone, and the names and the figure's lines stand while the labels
// are laid out again and again, a crowd trying the same middles round its name at every height. The
// answers are kept in a table of open addressing: a crowd asks some hundred thousand times.
class NameReading {
public:
    NameReading(std::span<const SignPlace> places, std::span<const Point> names,
                const FigureObstacles& figure)
        : m_places(places), m_names(names), m_figure(figure), m_middles(2 * places.size()),
          m_keys(kFirstSlots, kNoKey), m_reads(kFirstSlots) {}

    // The box that holds every middle Reads takes for `place` (MiddlesByItsName).
    const Rect& Middles(std::size_t place, Nearness nearness) {
        std::optional<Rect>& middles = m_middles[2 * place + (nearness == Nearness::kInItsSector)];
        if (!middles) middles = MiddlesByItsName(place, m_places, m_names, nearness);
        return *middles;
    }

    bool Reads(const Rect& box, std::size_t place, Nearness nearness) {
        const Point middle = Middle(box);
        // The place, the nearness and the middle, each coordinate kept to 24 bits (the pane is far smaller).
        const std::uint64_t key =
            (static_cast<std::uint64_t>(place) << 49) |
            (static_cast<std::uint64_t>(nearness == Nearness::kInItsSector) << 48) |
            ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(middle.x)) & 0xFFFFFF) << 24) |
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(middle.y)) & 0xFFFFFF);
        std::size_t slot = SlotOf(key);
        if (m_keys[slot] == key) return m_reads[slot];
        const bool reads = StandsByItsName(middle, place, m_places, m_names, m_figure, nearness);
        if (2 * (m_kept + 1) > m_keys.size()) {
            Grow();
            slot = SlotOf(key);
        }
        m_keys[slot] = key;
        m_reads[slot] = reads;
        ++m_kept;
        return reads;
    }

private:
    static constexpr std::uint64_t kNoKey = ~std::uint64_t{0}; // no place reaches bit 63
    static constexpr std::size_t kFirstSlots = std::size_t{1} << 12;

    // The slot holding `key`, else the empty one where it goes.
    std::size_t SlotOf(std::uint64_t key) const {
        const std::size_t mask = m_keys.size() - 1;
        std::size_t slot =
            static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask; // Fibonacci hashing
        while (m_keys[slot] != key && m_keys[slot] != kNoKey) slot = (slot + 1) & mask;
        return slot;
    }
    void Grow() {
        std::vector<std::uint64_t> keys(2 * m_keys.size(), kNoKey);
        std::vector<bool> reads(keys.size());
        std::swap(keys, m_keys);
        std::swap(reads, m_reads);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != kNoKey) {
                const std::size_t slot = SlotOf(keys[i]);
                m_keys[slot] = keys[i];
                m_reads[slot] = reads[i];
            }
    }

    std::span<const SignPlace> m_places;
    std::span<const Point> m_names;
    const FigureObstacles& m_figure;
    std::vector<std::optional<Rect>> m_middles; // by place and nearness
    std::vector<std::uint64_t> m_keys; // a power of two of slots, at most half of them kept
    std::vector<bool> m_reads;
    std::size_t m_kept = 0;
};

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
            anchors[i] = Middle(placed);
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
    // Each label at its place in turn, in its ring's font, no higher than its place's cap where there is one.
    const auto layOut = [&](const PlaceCaps& caps) {
        FigureObstacles taken = obstacles;
        // A crowd packed round its name takes its places widest first: the narrower labels fit in the
        // corners the wider leave, where packed in the group's order the last wide one found none.
        const auto packedHere = [&](std::size_t i) {
            return deep(places[labels[i].place]) && caps[labels[i].place].has_value();
        };
        std::vector<std::size_t> order(labels.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int ringA = places[labels[a].place].ring, ringB = places[labels[b].place].ring;
            if (ringA != ringB) return ringA < ringB;
            const std::size_t wideA = packedHere(a) ? labels[a].label.text.size() : 0,
                              wideB = packedHere(b) ? labels[b].label.text.size() : 0;
            return wideA > wideB;
        });
        std::vector<LaidOut> laidOut(labels.size());
        for (const std::size_t i : order) {
            const PlacedLabel& label = labels[i];
            const Point corner = corners[i];
            body.SetBox(Rect{corner.x, corner.y, corner.x + boxWidth, corner.y + area.CellHeight()});
            const auto reads = [&](Nearness nearness) {
                return [&, nearness](const Rect& box) { return reading.Reads(box, label.place, nearness); };
            };
            const auto boxIn = [&](const LogicalFont& font) {
                body.font = font;
                return InkBox(TextExtent(surface, label.label.text, body));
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
                    const Point middle = Middle(own);
                    return packed ? Moved(own, Point{name.x - middle.x, name.y - middle.y}) : own;
                };
                place = taken.PlaceLabel(font, atName, kLabelGap, depth, reads(Nearness::kInItsSector),
                                         cap.value_or(kDeepPlaceTextHeight),
                                         reading.Middles(label.place, Nearness::kInItsSector));
                place.own = boxIn(place.font); // the box at its slot, which the label is moved from
                if (!place.clear) place.placed = place.own;
            }
            laidOut[i] = {place.font,
                          Moved(body.Box(), Point{place.placed.left - place.own.left, place.placed.top - place.own.top}),
                          place.placed, place.clear};
            taken.AddBox(place.placed);
        }
        return laidOut;
    };
    std::vector<LaidOut> laidOut;
    std::vector<int> placeOf;
    for (const PlacedLabel& label : labels) placeOf.push_back(label.place);
    std::vector<int> floors;
    for (const SignPlace& place : places)
        floors.push_back(deep(place) ? kDeepPlaceTextHeight : LegibleHeightsOn(surface).crowded);
    LayOutInOneSizePerPlace(placeOf, floors, [&](const PlaceCaps& caps) {
        laidOut = layOut(caps);
        std::vector<LabelFit> fits;
        for (const LaidOut& l : laidOut) fits.push_back({l.font.height, l.clear});
        return fits;
    });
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
