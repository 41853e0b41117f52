/*
 * Lays out and draws a transit calendar: each row has a date label, then one column per planet
 * from the Sun to Ketu, holding the items switched on in CalendarItems side by side in item order.
 * The column width comes from the shown items' widths, and the heads, the rows, the extent and the
 * legend all place things through CalendarColumnWidth and CalendarColumnLeft. Figures are laid out
 * in view units and pass through At and Box, which scale them to the printer while printing. A
 * calendar that stopped early gets a note row under its last row. The legend draws sample cells
 * with the same DrawCalendarItem beside their explanations.
 */
#include "views/periods/transit_calendar_drawing.h"

#include <algorithm>
#include <string>

#include "core/body_names.h"
#include "core/chart_core.h"
#include "core/zodiac_names.h"
#include "display/styled_text.h"
#include "platform/draw_state.h"
#include "shell/display_fonts.h"
#include "views/info/cell_format.h"
#include "views/periods/transit_colors.h"

namespace {

// Each item's width is indexed by item number, and DrawCalendarItem adds kItemGap after each one.
constexpr int kItemWidths[kCalendarItems] = {18, 18, 16, 10, 8, 16};
constexpr int kItemGap = 2;
constexpr int kItemHeight = 16;
constexpr int kSymbolText = 12;   // numbers inside the house boxes and stars
constexpr int kColumnMargin = 10; // right of a column's last item
constexpr int kNarrowItems = 36;  // items narrower than this widen the column by as much
constexpr int kTableFont = 0;     // the first display font
constexpr int kLegendSampleLeft = 40;
constexpr int kLegendTextLeft = 80;
constexpr int kLegendTop = 40;
constexpr int kLegendWidthColumns = 7;
constexpr int kLegendHeightRows = 22;
constexpr int kLegendRightMargin = 20; // right of the longest legend line
constexpr std::uint32_t kCentred = kTextCenter | kTextVCenter | kTextSingleLine | kTextNoClip | kTextNoPrefix;
constexpr std::uint32_t kLeftCentred =
    kTextLeft | kTextVCenter | kTextSingleLine | kTextNoClip | kTextNoPrefix;

// A point of a figure, scaled to the printer while printing as the texts are.
Point At(int x, int y) {
    if (!g_bPrinting) return Point{x, y};
    const Rect scaled = ScaledPrintRect(Rect{x, y, x, y});
    return Point{scaled.left, scaled.top};
}

Rect Box(int x0, int y0, int x1, int y1) {
    const Point a = At(x0, y0), b = At(x1, y1);
    return Rect{a.x, a.y, b.x, b.y};
}

// The first display font scaled by a, b, c (height, width, weight), made no taller than `fitHeight`
// (0: any height) so that it stays inside the small boxes of the rows.
TextStyle StyleOf(const Rect& box, ColorRef color, double a, double b, double c, int fitHeight,
                  std::uint32_t format) {
    TextStyle style;
    style.SetBox(box);
    style.color = color;
    style.format = format;
    style.font = ScaledFont(g_displayFonts[kTableFont], a, b, c);
    if (fitHeight > 0) style.font = FontNoTallerThan(style.font, fitHeight);
    return style;
}

void Text(DrawSurface& surface, const std::string& text, const Rect& box, ColorRef color, double a, double b,
          double c, int fitHeight = 0, std::uint32_t format = kCentred) {
    DrawStyledText(surface, text, StyleOf(box, color, a, b, c, fitHeight, format));
}

const char* ShortName(int body) {
    // The alternative name table is used whenever it is set, and the built-in short names
    // otherwise.
    return (g_pszPlanetNamesAlt2 ? g_pszPlanetNamesAlt2 : g_planetShortNames)[body];
}

void Outline(DrawSurface& surface, ColorRef fill) {
    // The pen and brush stay selected for the polygon or ellipse drawn right after, so every
    // figure's outline has the transit-lines colour.
    surface.SelectPen(LogicalPen{g_colors[kColorTransitLines], 1});
    surface.SelectBrush(LogicalBrush{fill});
}

// A box with its corners cut, the calendar's rounded box.
void RoundedBox(DrawSurface& surface, int x0, int y0, int x1, int y1, ColorRef fill) {
    Outline(surface, fill);
    // The eight points pull each corner in by one unit along both edges.
    const Point corners[] = {At(x0 + 1, y0), At(x1 - 1, y0), At(x1, y0 + 1), At(x1, y1 - 1),
                             At(x1 - 1, y1), At(x0 + 1, y1), At(x0, y1 - 1), At(x0, y0 + 1)};
    surface.Polygon(corners);
}

// The house box of items 0 (from the Moon, over a disc) and 1 (from the lagna).
void DrawHouse(DrawSurface& surface, int x0, int y0, int x1, int y1, int house, bool good, bool vedha,
               bool fromMoon) {
    // The Moon's box is moved 3 units right and up so that the disc drawn first, over x0..x1-8 and
    // y0+6..y1, shows at its lower left.
    const int inset = fromMoon ? 3 : 2;
    if (fromMoon) {
        Outline(surface, g_colors[kColorTransitMoon]);
        surface.Ellipse(Box(x0, y0 + 6, x1 - 8, y1));
    }
    RoundedBox(surface, x0 + inset, y0, x1, y1 - inset,
               g_colors[good ? kColorTransitBackGood : kColorTransitBackBad]);
    // The vedha mark, a 5-by-5 square in the top-right corner, is drawn only on a good transit.
    if (good && vedha) surface.FillRect(Box(x1 - 5, y0, x1, y0 + 5), g_colors[kColorTransitVedha]);
    Text(surface, FormatCell("%d", house), Box(x0 + inset, y0, x1, y1 - inset),
         g_colors[good ? kColorTransitTextGood : kColorTransitTextBad], 0.8, 0.8, 1.0, y1 - inset - y0);
}

void DrawTara(DrawSurface& surface, int x0, int y0, int x1, int y1, int tara, bool good) {
    // The star's ten points are laid out in a 16-by-16 frame that is moved to x0, y0.
    constexpr Point kStar[] = {{8, 0},  {11, 3}, {16, 3}, {14, 9}, {16, 16},
                               {8, 13}, {0, 16}, {2, 9},  {0, 3},  {5, 3}};
    Point points[std::size(kStar)];
    std::transform(std::begin(kStar), std::end(kStar), points,
                   [&](Point p) { return At(x0 + p.x, y0 + p.y); });
    Outline(surface, g_colors[good ? kColorTransitBackGood : kColorTransitBackBad]);
    surface.Polygon(points);
    // tara counts from 0, so the legend's 7 prints as 8, the eighth star.
    Text(surface, FormatCell("%d", tara + 1), Box(x0, y0 + 2, x1, y1),
         g_colors[good ? kColorTransitTextGood : kColorTransitTextBad], 0.8, 0.8, 1.0, kSymbolText);
}

void DrawMurthi(DrawSurface& surface, int x0, int y0, int x1, int y1, int murthi) {
    // The murthi colours follow kColorTransitSwarna in murthi order 0..3. A head ellipse 5 units
    // high sits above the body box.
    Outline(surface, g_colors[kColorTransitSwarna + murthi]);
    surface.Ellipse(Box(x0 + 3, y0, x1 - 3, y0 + 5));
    RoundedBox(surface, x0 + 1, y0 + 5, x1 - 1, y1, g_colors[kColorTransitSwarna + murthi]);
}

ColorRef ScoreColor(int bindus) {
    // Fewer than 4 bindus are bad, exactly 4 neutral and more than 4 good.
    if (bindus < 4) return g_colors[kColorTransitTextBad];
    return g_colors[bindus == 4 ? kColorTransitTextNeutral : kColorTransitTextGood];
}

ColorRef KakshyaColor(int good) {
    if (good < 0) return g_colors[kColorTransitTextNeutral]; // the nodes: no ashtakavarga to judge by
    return g_colors[good ? kColorTransitTextGood : kColorTransitTextBad];
}

std::string RowLabel(const CLocalDateTime& moment) {
    const CLocalDateTime shown = moment.RoundedToMinute(2);
    // The time is shown with AM/PM or as hours and minutes, following g_bTimeDisplayWithAmPm.
    const std::string time = g_bTimeDisplayWithAmPm ? shown.m_time.FormatAmPm() : shown.m_time.FormatHm();
    return FormatCell("%d-%02d-%02d (%s)", shown.m_nYear, shown.m_nMonth, shown.m_nDay, time.c_str());
}

// One legend row: the item, the sample cell and its text.
struct LegendRow {
    int item;
    CalendarCell cell;
    const char* text;
};

// Both houses are 5 and both flags match, so one sample serves either house item.
CalendarCell HouseSample(bool good, bool vedha) {
    CalendarCell cell;
    cell.houseFromMoon = cell.houseFromLagna = 5;
    cell.goodFromMoon = cell.goodFromLagna = good;
    cell.vedhaFromMoon = cell.vedhaFromLagna = vedha;
    return cell;
}

CalendarCell Sample(int tara, bool goodTara, int murthi, int bindus, int lord, int goodKakshya) {
    CalendarCell cell;
    cell.tara = tara;
    cell.goodTara = goodTara;
    cell.murthi = murthi;
    cell.bindus = bindus;
    cell.kakshyaLord = lord;
    cell.goodKakshya = goodKakshya;
    return cell;
}

// Each legend row draws its sample through DrawCalendarItem as the given item. Fields the item
// doesn't read are left at 0.
const LegendRow kLegend[kCalendarLegendRows] = {
    {kItemHouseFromMoon, HouseSample(true, false),
     "Planet is transiting in the 5th house from natal Moon. It is a good transit for that planet."},
    {kItemHouseFromMoon, HouseSample(false, false),
     "Planet is transiting in the 5th house from natal Moon. It is a bad transit for that planet."},
    {kItemHouseFromMoon, HouseSample(true, true),
     "Planet is transiting in the 5th house from natal Moon. It is a good transit, but there is vedha."},
    {kItemHouseFromLagna, HouseSample(true, false),
     "Planet is transiting in the 5th house from natal lagna. It is a good transit for that planet."},
    {kItemHouseFromLagna, HouseSample(false, false),
     "Planet is transiting in the 5th house from natal lagna. It is a bad transit for that planet."},
    {kItemHouseFromLagna, HouseSample(true, true),
     "Planet is transiting in the 5th house from natal lagna. It is a good transit, but there is vedha."},
    {kItemTara, Sample(7, true, 0, 0, 0, 0),
     "Planet is transiting in the 8th star from natal Moon star (mitra tara). It is a good tara."},
    {kItemTara, Sample(4, false, 0, 0, 0, 0),
     "Planet is transiting in the 5th star from natal Moon star (pratyak tara). It is a bad tara."},
    {kItemMurthi, Sample(0, true, 0, 0, 0, 0),
     "Planet is a Swarna Murthi in transit (golden idol/form - very good)."},
    {kItemMurthi, Sample(0, true, 1, 0, 0, 0),
     "Planet is a Rajata Murthi in transit (silver idol/form - good)."},
    {kItemMurthi, Sample(0, true, 2, 0, 0, 0),
     "Planet is a Taamra Murthi in transit (copper idol/form - bad)."},
    {kItemMurthi, Sample(0, true, 3, 0, 0, 0),
     "Planet is a Loha Murthi in transit (iron idol/form - very bad)."},
    {kItemAshtakavarga, Sample(0, true, 0, 5, 0, 0),
     "Planet is transiting in a sign with a score of 5 in its ashtakavarga (good)."},
    {kItemAshtakavarga, Sample(0, true, 0, 4, 0, 0),
     "Planet is transiting in a sign with a score of 4 in its ashtakavarga (neutral)."},
    {kItemAshtakavarga, Sample(0, true, 0, 3, 0, 0),
     "Planet is transiting in a sign with a score of 3 in its ashtakavarga (bad)."},
    {kItemKakshya, Sample(0, true, 0, 0, kMars, 1),
     "Planet is transiting in the kakshya of Mars and it is a good kakshya for that planet in that sign."},
    {kItemKakshya, Sample(0, true, 0, 0, kJupiter, 0),
     "Planet is transiting in the kakshya of Jupiter and it is a bad kakshya for that planet in that sign."},
};

} // namespace

// With all six items shown, the items take 86 + 6 × 2 = 98 units, and the width is 10 + 98 = 108.
// With only item 3 shown, the items take 12, which is under 36, so the width is 10 + 12 + 36 = 58.
int CalendarColumnWidth(const CalendarItems& shown) {
    int items = 0;
    for (int i = 0; i < kCalendarItems; ++i)
        if (shown[i]) items += kItemWidths[i] + kItemGap;
    return kColumnMargin + items + (items < kNarrowItems ? kNarrowItems : 0);
}

// The date column and the top band each count twice and are scaled by zoom, while the planet
// columns and rows are added unscaled.
Size CalendarExtent(const CalendarItems& shown, int rows, double zoom) {
    const int column = CalendarColumnWidth(shown);
    return Size{static_cast<int>(2 * kCalendarDateWidth * zoom) + kCalendarPlanets * column,
                static_cast<int>(2 * kCalendarTop * zoom) + kCalendarRowHeight * rows};
}

// planet counts from 1. kCalendarPlanets + 1 gives the right edge of the last column.
int CalendarColumnLeft(const CalendarItems& shown, int planet) {
    return kCalendarDateWidth + CalendarColumnWidth(shown) * (planet - 1);
}

void DrawCalendarWait(DrawSurface& surface) {
    // From the left edge of its box: centred, the widened letters reached past the window's left side.
    Text(surface, " W A I T ", Box(10, 10, 300, 300), g_colors[kColorTransitWait], 2.0, 4.0, 1.0, 0,
         kLeftCentred);
}

// Returns the x at which the next item starts. For the Moon the murthi item returns half its width
// plus the gap, so the Moon's later items move left. A murthi outside 0..3 or negative bindus
// draws nothing but keeps the full width.
int DrawCalendarItem(DrawSurface& surface, int item, int planet, const CalendarCell& cell, int x, int y) {
    const int x1 = x + kItemWidths[item];
    const int y1 = y + kItemHeight;
    switch (item) {
    case kItemHouseFromMoon:
        DrawHouse(surface, x, y, x1, y1, cell.houseFromMoon, cell.goodFromMoon, cell.vedhaFromMoon, true);
        break;
    case kItemHouseFromLagna:
        DrawHouse(surface, x, y, x1, y1, cell.houseFromLagna, cell.goodFromLagna, cell.vedhaFromLagna, false);
        break;
    case kItemTara:
        DrawTara(surface, x, y, x1, y1, cell.tara, cell.goodTara);
        break;
    case kItemMurthi:
        // The Moon has no murthi: half the item's width stays empty.
        if (planet == kMoon) return x + kItemWidths[item] / 2 + kItemGap;
        if (cell.murthi >= 0 && cell.murthi <= 3) DrawMurthi(surface, x, y, x1, y1, cell.murthi);
        break;
    case kItemAshtakavarga:
        if (cell.bindus >= 0)
            Text(surface, FormatCell("%d", cell.bindus), Box(x, y, x1, y1), ScoreColor(cell.bindus), 1.2, 1.0,
                 1.0, kItemHeight);
        break;
    case kItemKakshya:
        // The kakshya lord indexes the chosen abbreviation table as it stands.
        Text(surface, FormatCell("%s", ChosenPlanetAbbrevs()[cell.kakshyaLord]), Box(x, y, x1, y1),
             KakshyaColor(cell.goodKakshya), 1.2, 0.9, 1.0, kItemHeight);
        break;
    default:
        break;
    }
    return x1 + kItemGap;
}

void DrawCalendarHeads(DrawSurface& surface, const TransitCalendarRequest& request,
                       const CalendarItems& shown, int top, int left, int width) {
    const int columnWidth = CalendarColumnWidth(shown);
    // The title within what is in sight, made lower in proportion where it would run past it.
    const int right = std::min(CalendarColumnLeft(shown, kCalendarPlanets + 1), left + width - 4);
    const std::string title =
        FormatCell("%s chart transits of planets with respect to natal %s chart",
                   g_vargaNames[request.transitColumn].c_str(), g_vargaNames[request.natalColumn].c_str());
    TextStyle style = StyleOf(Box(left + 4, top + 2, right, top + 24), g_colors[kColorTransitTitle], 1.0, 1.5,
                              1.0, 0, kLeftCentred);
    TextStyle measured = style;
    // The measured right edge less the style's left gives the title's width. A title 500 wide with
    // 400 available is drawn at a scale of 0.8.
    const int titleWidth = MeasureStyledText(surface, title, measured) - measured.left;
    if (titleWidth > right - left - 4 && titleWidth > 0)
        style.font = FontScaledInProportion(style.font, static_cast<double>(right - left - 4) / titleWidth);
    DrawStyledText(surface, title, style);
    for (int p = kSun; p <= kKetu; ++p) {
        // This left shadows the parameter and is each planet column's left edge.
        const int left = CalendarColumnLeft(shown, p);
        Text(surface, FormatCell("%s", ShortName(p)),
             Box(left, top + 24, left + columnWidth - kColumnMargin, top + kCalendarTop),
             g_colors[kColorTransitPlanet], 1.0, 1.4, 1.0);
    }
}

void DrawCalendarRows(DrawSurface& surface, const TransitCalendar& calendar,
                      const TransitCalendarRequest& request, const CalendarItems& shown) {
    const int right = CalendarColumnLeft(shown, kCalendarPlanets + 1);
    for (size_t r = 0; r < calendar.rows.size(); ++r) {
        const CalendarRow& row = calendar.rows[r];
        // Row r starts at kCalendarTop + r × kCalendarRowHeight, and its items are centred
        // vertically in the row.
        const int top = kCalendarTop + kCalendarRowHeight * static_cast<int>(r);
        Text(surface, RowLabel(row.moment), Box(4, top, kCalendarDateWidth, top + kCalendarRowHeight),
             g_colors[kColorTransitDate], 1.1, 1.0, 1.5, kItemHeight, kLeftCentred);
        const int itemTop = top + (kCalendarRowHeight - kItemHeight) / 2;
        for (int p = kSun; p <= kKetu; ++p) {
            int x = CalendarColumnLeft(shown, p);
            for (int item = 0; item < kCalendarItems; ++item)
                if (shown[item]) x = DrawCalendarItem(surface, item, p, row.planets[p - 1], x, itemTop);
        }
    }
    if (calendar.Partial()) {
        // The note takes the row just after the last one drawn.
        const int top = kCalendarTop + kCalendarRowHeight * static_cast<int>(calendar.rows.size());
        Text(surface, PartialCalendarNote(calendar, request), Box(4, top, right, top + kCalendarRowHeight),
             g_colors[kColorTransitWait], 1.1, 1.0, 1.5, kItemHeight, kLeftCentred);
    }
}

// Empty for a complete calendar. The asked count is clamped to 0..kCalendarMaxRows. A cancelled
// calendar says that opening it again calculates the rest, and any other stop quotes the status
// error.
std::string PartialCalendarNote(const TransitCalendar& calendar, const TransitCalendarRequest& request) {
    if (!calendar.Partial()) return "";
    const int asked = std::clamp(request.count, 0, kCalendarMaxRows);
    const int made = static_cast<int>(calendar.rows.size());
    if (calendar.cancelled)
        return FormatCell("Cancelled after %d of %d rows: the rest is calculated when the calendar is opened "
                          "again.",
                          made, asked);
    return FormatCell("Stopped after %d of %d rows: %s", made, asked, calendar.status.error.c_str());
}

// The style of legend line `row`.
TextStyle LegendTextStyle(int row) {
    // Legend text can run from kLegendTextLeft across seven columns as wide as they are with every
    // item shown.
    const int right =
        kLegendTextLeft +
        CalendarColumnWidth(CalendarItems{true, true, true, true, true, true}) * kLegendWidthColumns;
    const int top = kLegendTop + kCalendarRowHeight * row;
    return StyleOf(Box(kLegendTextLeft, top, right, top + kItemHeight), g_colors[kColorTransitLegendText],
                   1.0, 1.0, 1.0, kItemHeight, kLeftCentred);
}

// The width is the largest right edge of the measured legend lines plus the margin, and the height
// is 22 rows scaled by zoom.
Size CalendarLegendExtent(DrawSurface& measure, double zoom) {
    int right = 0;
    for (int i = 0; i < kCalendarLegendRows; ++i) {
        TextStyle style = LegendTextStyle(i);
        right = std::max(right, MeasureStyledText(measure, kLegend[i].text, style));
    }
    return Size{right + kLegendRightMargin, static_cast<int>(kCalendarRowHeight * zoom * kLegendHeightRows)};
}

void DrawCalendarLegend(DrawSurface& surface) {
    for (int i = 0; i < kCalendarLegendRows; ++i) {
        const LegendRow& row = kLegend[i];
        // The samples are drawn as the Sun, so the murthi sample is not cut short as the Moon's
        // would be.
        DrawCalendarItem(surface, row.item, kSun, row.cell, kLegendSampleLeft,
                         kLegendTop + kCalendarRowHeight * i);
        DrawStyledText(surface, row.text, LegendTextStyle(i));
    }
}
