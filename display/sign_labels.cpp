#include "display/sign_labels.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "core/body_names.h"
#include "display/chart_colors.h"
#include "display/chart_label_text.h"
#include "display/drawing_factors.h"
#include "display/label_placement.h"
#include "display/label_spacing.h"
#include "display/styled_text.h"

namespace {

constexpr double kSmallFontFactor = 0.85;     // small labels of a single chart
constexpr double kTwoChartSmallHeight = 0.95; // small labels of a two-chart view
constexpr double kBlurScale = 0.85;           // below this chart scale small screen labels keep their font
constexpr double kSelectedFactor = 1.33;      // a selected planet is drawn larger
constexpr int kLabelInset = 2;
// Charts drawn at less than this scale are the twelve charts of a split tab on a screen up to 1600 x 1000:
// a small cell of theirs (a North Indian triangle 30 pixels high) holds no more than five or six grahas
// apart at the crowded height.
constexpr double kSplitTabChartScale = 0.4;
// Pixels the room of a crowded cell's grahas is widened by before any reaches over a line: the clearance
// and the pixel a label's ink is taken to reach past its advance, so that its letters may touch a line.
constexpr int kTouchingLines = kLabelClearance + 1;
// Pixels of the cell's colour round the letters of a label drawn over a line or a text.
constexpr int kHaloWidth = 1;

// The planet whose hit rectangle and highlight a body stands for: 0-9 themselves, the graha arudhas
// 83-91 their planet 1-9; -1 for every other body.
int LabelledPlanet(int body) {
    if (body >= 0 && body < kLabelledBodies) return body;
    if (body >= 83 && body <= 91) return body - 82;
    return -1;
}

bool UsesChartFontB(int body) {
    return body < kLabelledBodies || (body >= 83 && body < kNamedBodyCount);
}

// The font, made smaller when it is taller than its slot allows, yet no lower than `legible`.
LogicalFont FittedToSlot(const LogicalFont& font, const LabelSlot& slot, int legible) {
    return FontNoLowerThan(FontNoTallerThan(font, static_cast<int>(slot.height * kLargestFontPerSlot)),
                           legible);
}

// A graha's font fitted to its slot, raised again to `floor` pixels where the slot made it lower (the
// height the view asks its grahas to keep; 0 for none), yet no higher than `chartFont`, the font it was
// fitted from: a graha then takes more than its slot, which the placement makes room for in its cell.
LogicalFont RaisedToFloor(const LogicalFont& fitted, const LogicalFont& chartFont, int floor) {
    const int height = std::min(floor, chartFont.height);
    return fitted.height < height ? FontOfHeight(fitted, height) : fitted;
}

Rect SlotBox(const LabelSlot& slot) {
    return Rect{slot.x + kLabelInset, slot.y + kLabelInset, slot.x + slot.width, slot.y + slot.height};
}

// The small-label font and box of a single or two-chart view.
void AdjustSmallLabel(bool twoChart, LogicalFont& font, Rect& box) {
    if (twoChart) {
        ScaleFontFields(font, kTwoChartSmallHeight, 1.0, 1.0);
        box.top -= kLabelInset;
    } else if (!g_bPrinting && g_dChartScale < kBlurScale) {
        box.top -= kLabelInset;
    } else {
        ScaleFontFields(font, kSmallFontFactor, kSmallFontFactor, 1.0);
    }
}

// The box a relationship mark fills behind a planet's label.
Rect RelationBox(const Rect& label) {
    const int left = label.left - label.Width() / 6;
    return Rect{left, label.top, label.right - (label.right - left) / 6, label.bottom + label.Height() / 4};
}

struct PendingLabel {
    std::string text;
    TextStyle style;
    int body;            // -1 for a user's extra point
    int planet;          // the planet whose hit rectangle the label gives; -1 for none
    bool small = false;  // a label of the small slots
    bool clear = false;  // placed clear of the lines and of every text placed before it
    bool haloed = false; // its letters stand on a line or on another text
    bool leftOut = false; // a lesser label of a picture that found no clear place
    // The least height it is lowered to where it finds no clear place (LegibleHeights of the surface): a
    // graha first keeps the legible height, then goes to the crowded height rather than stand on another
    // graha; a lesser label goes lower rather than stand on one.
    int floor = 0;
};

// The lagna and the nine grahas themselves; their arudhas and every other point are lesser labels.
bool IsGraha(const PendingLabel& label) {
    return label.planet >= 0 && label.planet == label.body;
}

// The least height a crowded label is lowered to from `height`.
int CrowdedHeightOf(const PendingLabel& label, int height) {
    return std::min(height, label.floor);
}

// The order in which labels claim the clear places of a cell: the lagna and the nine grahas, their
// arudhas, the other points, the small labels.
int ClaimOrder(const PendingLabel& label) {
    if (label.planet >= 0) return IsGraha(label) ? 0 : 1; // a graha arudha stands for its planet
    return label.small ? 3 : 2;
}

void DrawLabel(const SignLabelTarget& target, int sign, const PendingLabel& label) {
    ChartDrawState& state = target.state;
    TextStyle style = label.style;
    const int planet = label.planet;
    if (planet >= 0) state.bodyLabelRect[target.pane][planet] = style.Box();
    if (planet >= 1 && state.paneRelations[target.pane]) {
        const int relation = state.bodyRelation[planet];
        target.surface.FillRect(RelationBox(style.Box()), state.relationBackColor[relation]);
        style.color = state.relationTextColor[relation];
    }
    // A label over a line or a text keeps its letters whole: what is under it stops short of them.
    if (label.haloed) target.surface.SetTextHalo(CellColor(state, target.pane, sign), kHaloWidth);
    DrawStyledText(target.surface, label.text, style);
    if (label.haloed) target.surface.SetTextHalo(0, 0);
}

// Each label measured in its font, then moved where the cell is crowded (FitLabels); the style's box
// becomes the text's extent, which the hit test uses. No label is made smaller here: PlaceInRoom writes the
// grahas of a cell in one size, smaller only where the cell cannot hold them apart, and a lesser label
// smaller only where the cell holds no clear place for it at its own size; a row that overflows its slots
// may still leave the cell room for its labels elsewhere.
void FitToCell(const SignLabelTarget& target, std::vector<PendingLabel>& labels, const CPolygonRegion& cell,
               const std::vector<Rect>& fixed) {
    std::vector<Rect> boxes;
    boxes.reserve(labels.size());
    // Labels of a cell mostly share a font: it is selected once for them (as MeasureStyledText would).
    const LogicalFont* selected = nullptr;
    for (PendingLabel& label : labels) {
        if (!selected || !(*selected == label.style.font)) target.surface.SelectFont(label.style.font);
        selected = &label.style.font;
        label.style.SetBox(target.surface.DrawText(label.text, label.style.Box(), kTextCalcRect));
        boxes.push_back(label.style.Box());
    }
    const std::vector<LabelFit> fits = FitLabels(boxes, &cell, fixed);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i].style.left -= fits[i].shift;
        labels[i].style.right -= fits[i].shift;
    }
}

// The move that centres `box` on the middle of the convex `room` (the mean of its corners).
Point MoveToMiddle(const Rect& box, const std::vector<Point>& room) {
    if (room.empty()) return Point{};
    long long x = 0, y = 0;
    for (const Point& p : room) x += p.x, y += p.y;
    const int count = static_cast<int>(room.size());
    return Point{static_cast<int>(x / count) - (box.left + box.right) / 2,
                 static_cast<int>(y / count) - (box.top + box.bottom) / 2};
}

// The label `height` pixels high, measured where its slot puts it (`own` is its style there).
void SetHeight(DrawSurface& surface, PendingLabel& label, const TextStyle& own, int height) {
    label.style = own;
    if (height == own.font.height) return;
    label.style.font = FontOfHeight(own.font, height);
    MeasureStyledText(surface, label.text, label.style);
}

void MoveBy(PendingLabel& label, Point move) {
    label.style.SetBox(Moved(label.style.Box(), move));
}

// The labels lowered to the crowded height, each measured where its slot puts it: only a crowded label
// reaches over a cell's lines.
void LowerToCrowdedHeight(DrawSurface& surface, std::span<PendingLabel> labels) {
    for (PendingLabel& label : labels) {
        const TextStyle own = label.style;
        SetHeight(surface, label, own, CrowdedHeightOf(label, own.font.height));
    }
}

std::vector<Rect> Joined(std::vector<Rect> a, const std::vector<Rect>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Where the room is too crowded for a label to stand clear: where it covers least of `taken`, off the
// letters of `kept`; where it covers least of `taken` and `kept` when the room has no such place; centred
// on a room too small for it. It stays off `numbers` (the sign numbers) wherever the room lets it. Nothing
// is dropped.
Point CrowdedPlace(const PendingLabel& label, const std::vector<Point>& room, const std::vector<Rect>& taken,
                   const std::vector<Rect>& kept, const std::vector<Rect>& numbers) {
    const Rect box = label.style.Box();
    if (auto move = FindLeastCoveredPlace(box, label.text, room, taken, Joined(kept, numbers))) return *move;
    const std::vector<Rect> all = Joined(taken, kept);
    if (!kept.empty())
        if (auto move = FindLeastCoveredPlace(box, label.text, room, all, numbers)) return *move;
    if (!numbers.empty())
        if (auto move = FindLeastCoveredPlace(box, label.text, room, Joined(all, numbers))) return *move;
    return MoveToMiddle(box, room);
}

// Where a lesser label with no clear place stands: where it covers least of `lesser` (the other lesser
// texts), off the letters of `grahas` and of `numbers` (the sign numbers), where that buries none of them
// by half; else where it covers least of the lesser texts and the numbers, off the grahas; else where it
// covers least of all of them, grahas too; each where that buries none by half; else as CrowdedPlace has
// it, off the grahas and the numbers first.
Point LesserCrowdedPlace(const PendingLabel& label, const std::vector<Point>& room,
                         const std::vector<Rect>& lesser, const std::vector<Rect>& grahas,
                         const std::vector<Rect>& numbers) {
    const Rect box = label.style.Box();
    const std::vector<Rect> texts = Joined(lesser, numbers);
    const std::vector<Rect> all = Joined(texts, grahas);
    if (auto move = FindLeastCoveredPlace(box, label.text, room, lesser, Joined(grahas, numbers)))
        if (!BuriesHalf(Moved(box, *move), lesser)) return *move;
    if (auto move = FindLeastCoveredPlace(box, label.text, room, texts, grahas))
        if (!BuriesHalf(Moved(box, *move), texts)) return *move;
    if (auto move = FindLeastCoveredPlace(box, label.text, room, all))
        if (!BuriesHalf(Moved(box, *move), all)) return *move;
    return CrowdedPlace(label, room, lesser, grahas, numbers);
}

// The labels at the clear places nearest their slots, all in one height: their own, or else the highest
// lower one at which each finds one, down to the crowded height (CrowdedHeightOf); their letters added to
// `taken`. False when one finds none, the labels and `taken` then as they were.
bool PlaceNearTheirSlots(DrawSurface& surface, std::span<PendingLabel> labels, const std::vector<Point>& room,
                         std::vector<Rect>& taken) {
    const std::vector<PendingLabel> own(labels.begin(), labels.end());
    const std::size_t before = taken.size();
    int highest = 0;
    for (const PendingLabel& label : own) highest = std::max(highest, label.style.font.height);
    const auto fits = [&](int height) {
        taken.resize(before);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SetHeight(surface, labels[i], own[i].style, std::min(height, own[i].style.font.height));
            const std::optional<Point> move =
                FindClearPlace(labels[i].style.Box(), labels[i].text, room, taken);
            if (!move) return false;
            MoveBy(labels[i], *move);
            TakePlace(labels[i].style.Box(), taken);
        }
        return true;
    };
    int least = highest;
    for (const PendingLabel& label : own) least = std::min(least, CrowdedHeightOf(label, highest));
    if (GreatestFittingHeight(highest, least, fits)) return true;
    std::copy(own.begin(), own.end(), labels.begin());
    taken.resize(before);
    return false;
}

// How labels were packed: all clear inside the room, all clear with some reaching over its lines, or some
// standing on other texts (`onOthers` of them).
enum class Packed { kInRoom, kOverLines, kOnOthers };
struct Packing {
    Packed how = Packed::kInRoom;
    std::size_t onOthers = 0;
};

// The labels packed from the top left of the room, each at the first clear place in rows or, where rows
// leave one without, in columns, all in one height: the highest at which every one finds a place, down to
// the crowded height (CrowdedHeightOf). Labels that find none even at that height (in the order that leaves
// fewer so) take the first clear place in `overflow` (the room reaching over the cell's lines) where one is
// given, else stand where they cover least of the others and of `taken`, never on `numbers` where the room
// lets them. The letters of all are added to `taken`.
Packing PackInRowsOrColumns(DrawSurface& surface, std::span<PendingLabel> labels, const std::vector<Point>& room,
                            std::vector<Rect>& taken, const std::vector<Rect>& numbers,
                            const std::vector<Point>* overflow = nullptr) {
    const std::vector<PendingLabel> own(labels.begin(), labels.end());
    const std::size_t before = taken.size();
    int highest = 0;
    for (const PendingLabel& label : own) highest = std::max(highest, label.style.font.height);
    // The labels packed `height` high in `order`: how many find no clear place in the room, counted once,
    // and those of them that find none in the overflow either, counted as more than all the labels.
    const std::vector<Point>& outside = overflow ? *overflow : room;
    const auto packIn = [&](int height, PackOrder order) {
        taken.resize(before);
        std::vector<std::size_t> crowded;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SetHeight(surface, labels[i], own[i].style, std::min(height, own[i].style.font.height));
            const std::optional<Point> move =
                FindFirstClearPlace(labels[i].style.Box(), labels[i].text, room, taken, order);
            if (!move) {
                crowded.push_back(i);
                continue;
            }
            MoveBy(labels[i], *move);
            TakePlace(labels[i].style.Box(), taken);
        }
        std::vector<std::size_t> covering;
        for (const std::size_t i : crowded) {
            const std::optional<Point> move =
                overflow ? FindFirstClearPlace(labels[i].style.Box(), labels[i].text, *overflow, taken, order)
                         : std::nullopt;
            if (!move) {
                covering.push_back(i);
                continue;
            }
            MoveBy(labels[i], *move);
            TakePlace(labels[i].style.Box(), taken);
        }
        // A graha with no clear place stands on another text rather than on a graha, where it can.
        std::vector<Rect> texts(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(before));
        std::vector<Rect> grahas(taken.begin() + static_cast<std::ptrdiff_t>(before), taken.end());
        for (const std::size_t i : covering) {
            MoveBy(labels[i], CrowdedPlace(labels[i], outside, texts, grahas, numbers));
            TakePlace(labels[i].style.Box(), taken);
            grahas.push_back(taken.back());
        }
        return crowded.size() + covering.size() * (labels.size() + 1);
    };
    std::size_t packed = 0; // what the last packing left crowded, as packIn counts it
    const auto packs = [&](int height) {
        packed = packIn(height, PackOrder::kRows);
        if (packed == 0) return true;
        const std::size_t inColumns = packIn(height, PackOrder::kColumns);
        if (inColumns > packed)
            packIn(height, PackOrder::kRows);
        else
            packed = inColumns;
        return packed == 0;
    };
    int least = highest;
    for (const PendingLabel& label : own) least = std::min(least, CrowdedHeightOf(label, highest));
    if (GreatestFittingHeight(highest, least, packs)) return {};
    const std::size_t onOthers = packed / (labels.size() + 1);
    return {onOthers > 0 ? Packed::kOnOthers : Packed::kOverLines, onOthers};
}

// Whether the middle of each label's letters lies in `cell`: a label reaching over the cell's lines (or
// over the chart's border, outside the room) still reads as its own.
bool MiddlesInside(std::span<const PendingLabel> labels, std::span<const Point> cell) {
    return std::all_of(labels.begin(), labels.end(),
                       [&](const PendingLabel& label) { return MiddleInside(label.style.Box(), cell); });
}

// The lagna and the grahas placed, all in one height: near their slots, or, where that leaves one
// without, all packed in rows or columns, then so again in `snug` (their letters let touch the cell's lines), so
// that they use the whole room before any reaches over a line; those that still find no clear place take
// one in `wider` (the room reaching over the cell's lines) where it is given. Where even that leaves one
// standing on another, all are written smaller, down to the crowded height, and placed so again, those
// with no clear place in the snug room reaching a pixel farther over the lines than at the legible height
// (or all packed in that farther room where that leaves fewer on others), where the middles of all their
// letters stay in `cell` (the cell's own outline), else only as far as `wider`. True when they stand clear
// inside the room.
bool PlaceGrahas(DrawSurface& surface, std::span<PendingLabel> grahas, const std::vector<Point>& room,
                 const std::vector<Point>& snug, const std::vector<Point>* wider, std::span<const Point> cell,
                 std::vector<Rect>& taken, const std::vector<Rect>& numbers, const LegibleHeights& heights) {
    const std::size_t before = taken.size();
    // The grahas clear inside the room from their height as they stand; else `taken` holds what was tried.
    const auto inRoom = [&] {
        return PlaceNearTheirSlots(surface, grahas, room, taken) ||
               PackInRowsOrColumns(surface, grahas, room, taken, numbers).how == Packed::kInRoom;
    };
    // The grahas as `start` has them packed in `last` with `overflow`: clear there is not clear in the room,
    // for their letters touch or cross its lines.
    const auto packOver = [&](const std::vector<PendingLabel>& start, const std::vector<Point>& last,
                              const std::vector<Point>* overflow) {
        taken.resize(before);
        std::copy(start.begin(), start.end(), grahas.begin());
        Packing packed = PackInRowsOrColumns(surface, grahas, last, taken, numbers, overflow);
        if (packed.how == Packed::kInRoom) packed.how = Packed::kOverLines;
        return packed;
    };
    for (PendingLabel& graha : grahas) graha.floor = heights.legible;
    const std::vector<PendingLabel> own(grahas.begin(), grahas.end());
    if (inRoom()) return true;
    if (packOver(own, snug, wider).how != Packed::kOnOthers) return false;
    // Smaller, down to the crowded height, before any stands on another.
    taken.resize(before);
    std::copy(own.begin(), own.end(), grahas.begin());
    for (PendingLabel& graha : grahas) graha.floor = heights.crowded;
    LowerToCrowdedHeight(surface, grahas);
    const std::vector<PendingLabel> lowered(grahas.begin(), grahas.end());
    if (inRoom()) return true;
    // Packed in the snug room with `over` (the room reaching over the lines) for those left, or all in `over`
    // where that leaves fewer on others.
    const auto packCrowded = [&](const std::vector<Point>& over) {
        const Packing snugFirst = packOver(lowered, snug, wider ? &over : nullptr);
        if (snugFirst.how != Packed::kOnOthers || !wider) return;
        const std::vector<PendingLabel> packed(grahas.begin(), grahas.end());
        const std::vector<Rect> packedTaken = taken;
        if (packOver(lowered, over, nullptr).onOthers >= snugFirst.onOthers) {
            std::copy(packed.begin(), packed.end(), grahas.begin());
            taken = packedTaken;
        }
    };
    packCrowded(wider ? WidenedRoom(room, kCrowdedGrahasReachOverLines) : snug);
    if (wider && !MiddlesInside(grahas, cell)) packCrowded(*wider);
    return false;
}

// Every label moved to a place in the cell's room. The lagna and the grahas claim the clear places first
// (PlaceGrahas, filling `snug` and reaching into `wider` where it is given). The lesser labels follow in
// order of importance: each at a clear place in its own font or the highest lower one that finds one, in
// the room, then in `lesserWider` (the room reaching over the cell's lines) where it is given, else where it
// covers least of the other lesser texts, off the letters of the grahas and of `grahasBefore` (of the cells
// drawn before, which may reach in) and off `numbers` (the sign numbers): of these it covers a graha only
// where the room has no other place; where `leaveOut` is set (a picture, read whole at a glance, where a
// label on another text hides both) it is left out instead. No graha stands on a number where the room lets
// it keep off. A label that stands on a line (its ink outside `clearOfLines`: the room, or in a picture the
// snug room, whose letters only touch the lines, where a halo would cut them) or on another text comes back
// marked for a halo. Labels come back in the order they are drawn: the grahas last, over anything else.
std::vector<PendingLabel> PlaceInRoom(DrawSurface& surface, std::vector<PendingLabel> labels,
                                      const std::vector<Point>& room, const std::vector<Point>& snug,
                                      const std::vector<Point>& clearOfLines, const std::vector<Point>* wider,
                                      const std::vector<Point>* lesserWider, const std::vector<Rect>& fixed,
                                      const std::vector<Rect>& numbers, const std::vector<Rect>& grahasBefore,
                                      std::span<const Point> cell, const LegibleHeights& heights, bool leaveOut) {
    std::stable_sort(labels.begin(), labels.end(), [](const PendingLabel& a, const PendingLabel& b) {
        return ClaimOrder(a) < ClaimOrder(b);
    });
    std::vector<Rect> kept; // the letters of the sign numbers, which no label covers
    for (const Rect& number : numbers) kept.push_back(LetterBox(number));
    std::vector<Rect> taken = kept;
    for (const Rect& text : fixed) taken.push_back(LetterBox(text));
    const std::size_t fixedCount = taken.size();
    const auto lesser =
        std::find_if(labels.begin(), labels.end(), [](const PendingLabel& l) { return !IsGraha(l); });
    const std::span<PendingLabel> grahas(labels.begin(), lesser);
    const bool grahasClear = PlaceGrahas(surface, grahas, room, snug, wider, cell, taken, kept, heights);
    for (PendingLabel& graha : grahas) graha.clear = grahasClear;

    // A lesser label keeps off the grahas: the cell's own, brackets and descenders too (the ")" of "(Me)"
    // reaches under the letters, farther than a unit of a printed page), and those of a cell before that
    // reach in. It is no larger than the cell's grahas: they are the letters read first.
    taken.resize(fixedCount);
    std::vector<Rect> grahaLetters;
    for (const Rect& graha : grahasBefore) grahaLetters.push_back(LetterBox(graha));
    int grahaHeight = std::numeric_limits<int>::max();
    for (const PendingLabel& graha : grahas) {
        TakePlace(graha.style.Box(), graha.text, taken);
        grahaLetters.push_back(LettersAndDescent(graha.style.Box(), graha.text));
        grahaHeight = std::min(grahaHeight, graha.style.font.height);
    }
    std::vector<Rect> lesserTaken(taken.begin() + static_cast<std::ptrdiff_t>(kept.size()),
                                  taken.begin() + static_cast<std::ptrdiff_t>(fixedCount));
    const std::vector<Point>& lesserRoom = lesserWider ? *lesserWider : room;
    for (auto label = lesser; label != labels.end(); ++label) {
        label->floor = heights.lesser;
        if (label->style.font.height > grahaHeight) {
            const TextStyle own = label->style;
            SetHeight(surface, *label, own, grahaHeight);
        }
        const std::span<PendingLabel> one(label, 1);
        if (PlaceNearTheirSlots(surface, one, room, taken)) {
            TakePlace(label->style.Box(), lesserTaken);
            label->clear = true;
            continue;
        }
        if (leaveOut) {
            label->leftOut = true;
            continue;
        }
        LowerToCrowdedHeight(surface, one);
        if (!lesserWider || !PlaceNearTheirSlots(surface, one, lesserRoom, taken)) {
            // Where it must cover something, it covers least of the lesser texts; it stands on a graha
            // rather than on a sign number, for the graha is drawn after it, whole, and the number not.
            MoveBy(*label, LesserCrowdedPlace(*label, lesserRoom, lesserTaken, grahaLetters, kept));
            TakePlace(label->style.Box(), taken);
        }
        TakePlace(label->style.Box(), lesserTaken);
    }
    std::erase_if(labels, [](const PendingLabel& label) { return label.leftOut; });
    // A label on a line or on another text is drawn with a halo, its letters whole.
    for (PendingLabel& label : labels) {
        if (label.clear) continue;
        const Rect letters = LetterBox(label.style.Box());
        const auto meets = [&](const Rect& other) {
            return other.left < letters.right && letters.left < other.right && other.top < letters.bottom &&
                   letters.top < other.bottom;
        };
        label.haloed =
            !InkInside(label.style.Box(), label.text, clearOfLines) ||
            std::any_of(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(fixedCount), meets) ||
            std::any_of(labels.begin(), labels.end(), [&](const PendingLabel& other) {
                return &other != &label && meets(LetterBox(other.style.Box()));
            });
    }
    std::reverse(labels.begin(), labels.end());
    return labels;
}

// The texts of `texts` that reach into the bounds of `cell` or `room`, a pixel round them: no other
// text stands in a label's way.
std::vector<Rect> TextsNear(const std::vector<Rect>& texts, const CPolygonRegion& cell,
                            const std::vector<Point>& room) {
    Rect bounds{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    const auto take = [&](Point p) {
        bounds = Rect{std::min(bounds.left, p.x - 1), std::min(bounds.top, p.y - 1),
                      std::max(bounds.right, p.x + 1), std::max(bounds.bottom, p.y + 1)};
    };
    for (int i = 0; i < cell.Count(); ++i) take(cell[i]);
    for (const Point& p : room) take(p);
    std::vector<Rect> near;
    for (const Rect& t : texts)
        if (t.left < bounds.right && bounds.left < t.right && t.top < bounds.bottom && bounds.top < t.bottom)
            near.push_back(t);
    return near;
}

} // namespace

bool TakesSmallSlot(int body) {
    return (body >= 48 && body <= 58) || (body >= 60 && body <= 82);
}

std::vector<Rect> DrawSignLabels(const SignLabelTarget& target, int sign, const CellSlots& slots) {
    if (target.state.weighingFloor && !target.state.KeepsFloor(target.pane)) return {};
    const CChart& chart = target.chart;
    const int pane = target.pane;
    const LegibleHeights heights = LegibleHeightsOn(target.surface);
    int mainCount = 0;
    int smallCount = 0;
    std::vector<PendingLabel> labels;
    for (int k = 0; k < kExtraPointCount; ++k) {
        if (chart.m_extraName[k] == kNoExtraPoint || chart.m_extraVargaSign[k][target.varga] != sign)
            continue;
        TextStyle style;
        style.SetBox(SlotBox(slots.main(mainCount++)));
        style.color = ColorOf(kColorChartViewSpecialPoint);
        style.format = kTextNoClip;
        style.font = FittedToSlot(g_chartFontA, slots.main(mainCount - 1), heights.legible);
        labels.push_back({chart.m_extraShortName[k], style, -1, -1});
    }
    // The label tables end at body 101; the extra points 102-104 were taken above.
    for (int body = 0; body < kNamedBodyCount; ++body) {
        if (!g_bPaneShowBody[pane][body]) continue;
        const int source = ArudhaPositionSource(chart, body, target.varga, pane);
        if (chart.m_vargaSign.Sign(source, target.varga) != sign) continue;

        TextStyle style;
        style.format = kTextNoClip;
        style.color = target.state.bodyColor[body];
        style.font = UsesChartFontB(body) ? g_chartFontB : g_chartFontA;
        const bool small = TakesSmallSlot(body);
        const LabelSlot slot = small ? slots.small(smallCount++) : slots.main(mainCount++);
        Rect box = SlotBox(slot);
        if (small) {
            style.font = g_chartFontA;
            AdjustSmallLabel(slots.twoChart, style.font, box);
        }
        const int planet = LabelledPlanet(body);
        const bool graha = planet == body;
        const LogicalFont chartFont = style.font;
        style.font = FittedToSlot(chartFont, slot, heights.legible);
        if (graha) style.font = RaisedToFloor(style.font, chartFont, target.state.grahaFloor);
        style.SetBox(box);

        std::string text = BodyLabelText(chart, body, pane);
        if (g_bPaneKarakaLabels[pane] && body >= 1 && body <= 8) {
            text = FormatChartCaption(chart, body, false);
            style.font = RaisedToFloor(FittedToSlot(g_chartFontA, slot, heights.legible), g_chartFontA,
                                       target.state.grahaFloor);
            style.color = ColorOf(kColorChartViewCharaKaraka);
        }
        if (planet >= 1 && target.state.bodyHighlight[pane][planet]) {
            style.color = ColorOf(kColorChartViewSelectedPlanet);
            ScaleFontFields(style.font, kSelectedFactor, kSelectedFactor, kSelectedFactor);
        }
        labels.push_back({std::move(text), style, body, planet, small});
    }
    // Where the chart bounds them, the lesser labels are no taller than its least graha.
    if (const int bound = target.state.lesserHeightBound[pane]; bound > 0)
        for (PendingLabel& label : labels)
            if (!IsGraha(label)) label.style.font = FontNoTallerThan(label.style.font, bound);
    const CPolygonRegion& cell = target.state.Region(pane, sign);
    const std::vector<Point> room = LabelRoom(cell, slots.area);
    const bool offLines = target.state.labelsOffLines;
    const bool splitTab = !g_bPrinting && !slots.twoChart && g_dChartScale < kSplitTabChartScale && !offLines;
    // On paper a lesser label too may reach over the lines, haloed, rather than stand on a graha: a crowded
    // cell of a small page holds its grahas at the legible height and its lesser labels, no lower than
    // their least height there, find no room left beside them.
    const bool lesserReach = splitTab || (target.surface.IsPrinter() && !offLines);
    const std::vector<Point> wider = lesserReach ? WidenedRoom(room, kReachOverLines) : room;
    // A crowded cell's grahas may let their letters touch its lines: on the lines' pixels on screen, up to
    // them in a picture, where a letter on a line reads as crossed by it.
    const std::vector<Point> snug = WidenedRoom(room, offLines ? kLabelClearance : kTouchingLines);
    const std::vector<Rect> near = TextsNear(slots.fixed, cell, wider);
    const std::vector<Rect> numbers = TextsNear(slots.numbers, cell, wider);
    // The grahas keep the view's floor wherever the cell's room, their letters touching its lines if need
    // be, holds them apart at it: packed rather than lowered. A chart whose font is lower keeps no floor.
    LegibleHeights placing = heights;
    if (g_chartFontB.height >= target.state.grahaFloor)
        placing.legible = std::max(heights.legible, target.state.grahaFloor);
    std::vector<Rect> grahasBefore;
    for (const Rect& graha : target.state.bodyLabelRect[pane])
        if (graha.Width() > 0) grahasBefore.push_back(graha);
    FitToCell(target, labels, cell, Joined(numbers, near));
    std::vector<Rect> drawn;
    for (const PendingLabel& label :
         PlaceInRoom(target.surface, std::move(labels), room, snug, offLines ? snug : room,
                     splitTab ? &wider : nullptr, lesserReach ? &wider : nullptr, near, numbers, grahasBefore,
                     std::span(cell.points.data(), cell.Count()), placing, offLines)) {
        DrawLabel(target, sign, label);
        drawn.push_back(label.style.Box());
        int& least = IsGraha(label) ? target.state.leastGrahaHeight[pane] : target.state.leastLesserHeight[pane];
        least = std::min(least, label.style.font.height);
    }
    return drawn;
}
