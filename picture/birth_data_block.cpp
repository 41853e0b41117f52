#include "picture/birth_data_block.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart.h"
#include "display/chart_colors.h"
#include "display/chart_info.h"
#include "display/chart_info_values.h"
#include "display/styled_text.h"
#include "platform/recording_surface.h"
#include "shell/display_fonts.h"

namespace {

// A picture's text is this part of its smaller side high (20 pixels at 800), never below the height the
// window's tables write their rows in; its lines stand 1.3 heights apart.
constexpr double kTextPerSide = 1.0 / 40;
constexpr double kLineSpacing = 1.3;

// The height, pixels, the window's tables (the positions on the Basics tab) write their rows in: the list
// font's.
constexpr int kTableFont = 2;
int TablesTextHeight() {
    return g_displayFonts[kTableFont].height;
}

// The block of a line to each fact is kept while it leaves the figure this part of the picture's smaller
// side at least. Where its text grows with the picture (from 300 pixels) the block of six lines, or seven
// with a name, leaves the figure 0.74 to 0.78 of the side; held at the legible height in a smaller picture
// it left 0.73 of 250 pixels and 0.66 of 200, where a North chart's triangle held four grahas apart.
constexpr double kLeastFigureShare = 0.735;

// A fact of the birth, its label beside its value; facts of one `group` (the moment, the place) read as
// one phrase when the block is written compactly, where only a fact whose value does not say what it is
// keeps its label (`labelledWhenCompact`). Where a small picture has no room for every fact, those of the
// highest `lessening` are left out first; `what` names it in the notice that tells so.
struct Fact {
    std::string label;
    std::string value;
    int group = 0;
    bool labelledWhenCompact = false;
    int lessening = 0;
    std::string what;
};

// The facts of the birth in the order the window's printed chart lists them, a line each; where
// `cityFirst`, in the order they read as phrases (the city before its coordinates).
// The date and the time are kept longest, then the city and the name, which tell whose chart it is; the
// zone and the coordinates follow from the city, and the ayanamsa is the preferences'.
std::vector<Fact> BirthFacts(const CChart& chart, const PictureRequest& request, bool cityFirst) {
    std::vector<Fact> facts;
    if (!request.name.empty()) facts.push_back({"Name:", request.name, 0, false, 3, "the name"});
    facts.push_back({"Date:", FormatInfoDate(chart), 1, false, 0, "the date"});
    facts.push_back({"Time:", FormatInfoTime(chart), 1, false, 1, "the time"});
    facts.push_back({"Time Zone:", FormatInfoZone(chart), 1, false, 4, "the zone"});
    facts.push_back({"Place:", FormatInfoCoordinates(chart), 2, false, 5, "the coordinates"});
    if (const std::string city = FormatInfoCity(chart); !city.empty())
        facts.insert(cityFirst ? facts.end() - 1 : facts.end(), Fact{"", city, 2, false, 2, "the place"});
    const std::string ayanamsa = (request.ayanamsa.empty() ? "" : request.ayanamsa + " ") + AyanamsaText(chart);
    facts.push_back({"Ayanamsa:", ayanamsa, 3, true, 6, "the ayanamsa"});
    return facts;
}

// `facts` without the one of the highest lessening; empty where one was left.
std::vector<Fact> WithoutTheLeast(std::vector<Fact> facts) {
    const auto least = std::max_element(
        facts.begin(), facts.end(), [](const Fact& a, const Fact& b) { return a.lessening < b.lessening; });
    if (least != facts.end()) facts.erase(least);
    return facts;
}

// The facts of `all` that `kept` leaves out, named, in the order of `all`.
std::vector<std::string> LeftOut(const std::vector<Fact>& all, const std::vector<Fact>& kept) {
    std::vector<std::string> names;
    for (const Fact& fact : all)
        if (std::none_of(kept.begin(), kept.end(), [&](const Fact& k) { return k.what == fact.what; }))
            names.push_back(fact.what);
    return names;
}

// What a compact line writes of a fact, and its width in pixels.
struct Piece {
    const Fact* fact;
    std::string label; // the fact's label where it keeps it, else empty
    int width;
};
using Line = std::vector<Piece>;

class BlockWriter {
public:
    BlockWriter(RecordingSurface& surface, int height)
        : m_surface(surface), m_height(height), m_step(static_cast<int>(std::lround(height * kLineSpacing))),
          m_space(surface.TextExtent(" ").cx) {}

    int Step() const { return m_step; }
    // The height of a block of `lines` lines, half a text height clear above and below.
    int BlockHeight(std::size_t lines) const { return static_cast<int>(lines) * m_step + m_height; }

    // The size of the block of a line to each fact within `width` pixels, half a text height clear round
    // it.
    Size FullSize(const std::vector<Fact>& facts, int width) {
        const auto [labelWidth, valueWidth] = Columns(facts, width);
        return {labelWidth + m_height + valueWidth + m_height, BlockHeight(facts.size())};
    }

    // A line to each fact, labels in a column and values in the next, centred in `box`; a value too long
    // for the box is cut short.
    void WriteFull(const std::vector<Fact>& facts, const Rect& box) {
        const auto [labelWidth, valueWidth] = Columns(facts, box.Width());
        const int left =
            box.left + std::max(m_height / 2, (box.Width() - labelWidth - m_height - valueWidth) / 2);
        int top = box.top + (box.Height() - BlockHeight(facts.size())) / 2 + m_height / 2;
        for (const Fact& fact : facts) {
            Write(fact.label, kColorCoreViewItemDescription, left, top);
            Write(fact.value, kColorCoreViewItemValue, left + labelWidth + m_height, top, valueWidth);
            top += m_step;
        }
    }

    // The facts in as few lines as hold them within `room` pixels: a phrase stays on one line where one
    // holds it, and several phrases share a line, a text height apart.
    std::vector<Line> CompactLines(const std::vector<Fact>& facts, int room) {
        std::vector<Line> lines;
        for (auto first = facts.begin(); first != facts.end();) {
            const auto end =
                std::find_if(first, facts.end(), [&](const Fact& f) { return f.group != first->group; });
            Line phrase;
            for (auto fact = first; fact != end; ++fact) phrase.push_back(PieceOf(*fact, room));
            if (!lines.empty() && Width(lines.back()) + m_height + Width(phrase) <= room)
                lines.back().insert(lines.back().end(), phrase.begin(), phrase.end());
            else if (Width(phrase) <= room)
                lines.push_back(phrase);
            else // a phrase wider than the room is broken between its facts
                for (const Piece& piece : phrase)
                    if (lines.empty() || lines.back().front().fact->group != piece.fact->group ||
                        Width(lines.back()) + m_space + piece.width > room)
                        lines.push_back({piece});
                    else
                        lines.back().push_back(piece);
            first = end;
        }
        return lines;
    }

    // `lines`, each centred across `width`.
    void WriteCompact(const std::vector<Line>& lines, int width, int top) {
        for (const Line& line : lines) {
            int x = (width - Width(line)) / 2;
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (i > 0) x += line[i - 1].fact->group == line[i].fact->group ? m_space : m_height;
                const Piece& piece = line[i];
                const int labelWidth = LabelWidth(piece.label);
                Write(piece.label, kColorCoreViewItemDescription, x, top);
                Write(piece.fact->value, kColorCoreViewItemValue, x + labelWidth, top, piece.width - labelWidth);
                x += piece.width;
            }
            top += m_step;
        }
    }

private:
    // The widths of the full block's column of labels and of values, the values no wider than the block
    // of `width` pixels leaves them.
    std::pair<int, int> Columns(const std::vector<Fact>& facts, int width) {
        int labelWidth = 0, valueWidth = 0;
        for (const Fact& fact : facts) {
            labelWidth = std::max(labelWidth, m_surface.TextExtent(fact.label).cx);
            valueWidth = std::max(valueWidth, m_surface.TextExtent(fact.value).cx);
        }
        return {labelWidth, std::min(valueWidth, std::max(0, width - labelWidth - 2 * m_height))};
    }
    // A piece no wider than `room`, its value cut short where it would be.
    Piece PieceOf(const Fact& fact, int room) {
        const std::string label = fact.labelledWhenCompact ? fact.label : "";
        return {&fact, label, std::min(room, LabelWidth(label) + m_surface.TextExtent(fact.value).cx)};
    }
    // A compact piece's label and the space after it, pixels; 0 where it has none.
    int LabelWidth(const std::string& label) {
        return label.empty() ? 0 : m_surface.TextExtent(label).cx + m_space;
    }
    // Pieces of one phrase are a space apart, phrases a text height.
    int Width(const Line& line) const {
        int width = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) width += line[i - 1].fact->group == line[i].fact->group ? m_space : m_height;
            width += line[i].width;
        }
        return width;
    }
    // `text` from `left`, cut short to end in an ellipsis where it is wider than `width` pixels, as the
    // window cuts a chart's title, so that no text runs past the picture.
    void Write(const std::string& text, ChartColor color, int left, int top,
               int width = std::numeric_limits<int>::max()) {
        if (text.empty()) return;
        m_surface.SetTextColor(ColorOf(color));
        const int whole = m_surface.TextExtent(text).cx;
        const Rect box{left, top, left + std::min(whole, width), top + m_step};
        m_surface.DrawText(text, box,
                           whole <= width ? kTextLeft | kTextNoClip
                                          : kTextLeft | kTextNoClip | kTextSingleLine | kTextEndEllipsis);
    }

    RecordingSurface& m_surface;
    int m_height;
    int m_step;
    int m_space;
};

} // namespace

BirthDataFit RecordBirthData(RecordingSurface& surface, const CChart& chart, const PictureRequest& request) {
    const Size picture{request.width, request.height};
    const int side = std::min(picture.cx, picture.cy);
    const int height = std::max(TablesTextHeight(), static_cast<int>(std::lround(side * kTextPerSide)));
    surface.SelectFont(FontOfHeight(g_displayFonts[3], height));
    BlockWriter writer(surface, height);
    const std::vector<Fact> full = BirthFacts(chart, request, false);
    const Size block = writer.FullSize(full, picture.cx);
    // A chart's square stands beside the block where that leaves it larger, in a picture wider than tall.
    const Size below{picture.cx, picture.cy - block.cy};
    const Size beside{picture.cx - block.cx, picture.cy};
    const auto squareIn = [](Size room) { return std::min(room.cx, room.cy); };
    const bool besideChart = request.form.paneClass.empty() && squareIn(beside) > squareIn(below);
    const Size room = besideChart ? beside : below;
    if (squareIn(room) >= kLeastFigureShare * side) {
        // Beside, the block is centred in the room right of the chart's square, which stands in the middle of
        // its own.
        writer.WriteFull(full, besideChart ? Rect{(room.cx + squareIn(room)) / 2, 0, picture.cx, picture.cy}
                                           : Rect{0, room.cy, picture.cx, picture.cy});
        return {room, {}, true};
    }
    // Compactly at the foot, the least facts left out one by one till the figure keeps its room; none where
    // even the date alone would not leave it that.
    const std::vector<Fact> compact = BirthFacts(chart, request, true);
    for (std::vector<Fact> kept = compact; !kept.empty(); kept = WithoutTheLeast(std::move(kept))) {
        const std::vector<Line> lines = writer.CompactLines(kept, picture.cx - height);
        const int compactHeight = writer.BlockHeight(lines.size());
        if (picture.cy - compactHeight < kLeastFigureShare * side) continue;
        writer.WriteCompact(lines, picture.cx, picture.cy - compactHeight + height / 2);
        return {Size{picture.cx, picture.cy - compactHeight}, LeftOut(compact, kept), true};
    }
    return {picture, LeftOut(compact, {}), false};
}
