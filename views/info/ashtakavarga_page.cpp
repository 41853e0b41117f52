/*
 * Draws the four forms of the ashtakavarga page from an AvPage. Each form reads the chart's
 * CAshtakavarga record at the clamped varga column and writes through DrawAvText. Forms 0 and 1 go
 * through the chart drawers of ashtakavarga_charts.h; forms 2 and 3 are table cells at fixed
 * unzoomed positions, zoomed by ScaledByFontSize. AvChartsHeader and AvPavHeader build the header
 * texts. On screen, DrawAvChartsScreenHeader wraps the charts' header to the pane, and the view
 * also calls it with measureOnly to learn where the charts may start. AvTableBounds derives the
 * tables' extent from the same layout constants the drawing uses, so the two change together.
 */
#include "views/info/ashtakavarga_page.h"

#include <algorithm>
#include <cstdio>

#include "core/body_names.h"
#include "chart/chart.h"
#include "core/chart_labels.h"
#include "display/chart_captions.h"
#include "display/chart_vocabulary.h"
#include "display/styled_text.h"
#include "settings/color_settings.h"
#include "settings/display_options.h"
#include "views/info/ashtakavarga_charts.h"
#include "views/info/ashtakavarga_colors.h"
#include "views/info/pane_support.h"

namespace {

// Without kTextSingleLine the text's own line breaks are kept, and without clipping a text longer
// than its box runs on past it.
constexpr std::uint32_t kFree = kTextLeft | kTextNoClip | kTextNoPrefix; // headers: no clipping, lines kept
constexpr int kHeaderLeft = 10, kHeaderTop = 10;

// The pinda table (unzoomed units): its header row's top on screen and on paper, its rows and columns.
constexpr int kPindaScreenTop = 80, kPindaPrintTop = 20;
// Each body's pinda row is 24 units tall; the 10-unit gap separates the header row from the first
// body row.
constexpr int kPindaRowHeight = 24, kPindaHeaderGap = 10;
// Pinda column k starts at 130 + 100k, so the three columns span 130-190, 230-290 and 330-390;
// AvTableBounds takes its right edge of 390 from these same constants.
constexpr int kPindaColumnLeft = 130, kPindaColumnStep = 100, kPindaColumnWidth = 60;
// The nakshatra table: the first sign's top and the step between signs, each sign two lines.
constexpr int kSignRowsTop = 140, kSignRowStep = 50, kSignLineHeight = 22;
// Body b's column starts at 65 + 100b, so body 3's column spans 365-425; the "Rasi" label column
// at 5-65 lies to its left.
constexpr int kBodyColumnLeft = 65, kBodyColumnStep = 100, kBodyColumnWidth = 60;

// Always passes three strings to snprintf, and the format uses as many of them as it has %s.
// Output longer than 511 characters is truncated to fit the buffer.
std::string Format(const char* format, const std::string& a, const std::string& b = {},
                   const std::string& c = {}) {
    char text[512];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str(), c.c_str());
    return text;
}

// Uses the user's chart planet names when that table is set, else the default names; body runs 0
// Lagna .. 7 Saturn.
const char* BodyName(int body) {
    return g_pszChartPlanetNames ? g_pszChartPlanetNames[body] : g_planetNames[body];
}

const char* ShortName(int body) {
    return ChosenPlanetAbbrevs()[body];
}

// The chart style is clamped so that an out-of-range ChartStyle preference still draws a known
// style; for example, 7 draws as 4, kAvEastFramed.
AvChartFrame FrameOf(const AvPage& page) {
    AvChartFrame frame;
    frame.chart = &page.chart;
    frame.varga = page.choice.varga;
    frame.highlightVarga = page.choice.highlightVarga;
    frame.highlightPlanetRasi = page.choice.highlightPlanetRasi;
    frame.style = std::clamp(g_nChartStyle, 0, 4);
    frame.textScale = page.chartScale;
    return frame;
}

const CAshtakavarga& Record(const AvPage& page) {
    return page.chart.m_ashtakavarga;
}

// The clamped column indexes the record's per-varga arrays, so a varga of -1 reads column 0.
int Varga(const AvPage& page) {
    return std::clamp(page.choice.varga, 0, kVargaColumnCount - 1);
}

// The page's header from (10, 10) of the window; the text keeps its own line breaks.
void DrawHeader(DrawSurface& surface, const std::string& text, const LogicalFont& font, int top = kHeaderTop) {
    // The box is 890 units wide and 60 tall from (10, top), zoomed; kFree lets a longer header run
    // past it.
    DrawAvText(surface, text, ScaledByFontSize(Rect{kHeaderLeft, top, 900, top + 60}), kAvColorHeader, font,
               kFree);
}

// A table cell of the pinda and nakshatra tables (unzoomed units).
void DrawCell(DrawSurface& surface, const std::string& text, const Rect& rect, int color, const LogicalFont& font,
              std::uint32_t format) {
    // The cell's rectangle is given unzoomed and zoomed here, so the table layout constants stay
    // in unzoomed units.
    DrawAvText(surface, text, ScaledByFontSize(rect), color, font, format);
}

std::string Number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

} // namespace

// Sign(0, v) is the lagna's sign in column v, moved by the shift that RecomputeWithLagna stored.
// For example, lagna sign 10 with shift 5 gives (10 + 5) % 12 = 3.
int AvReferenceSign(const CChart& chart, int varga) {
    const int v = std::clamp(varga, 0, kVargaColumnCount - 1);
    return (chart.m_vargaSign.Sign(0, v) + chart.m_ashtakavarga.m_referenceShift[v]) % 12;
}

// For example, product 54 leaves remainder 0 and gives 27; product 55 gives 1.
int AvProductNakshatra(int product) {
    const int n = product % 27;
    return n == 0 ? 27 : n;
}

// For example, product 24 gives 12 and product 25 gives 1.
int AvProductRasi(int product) {
    const int n = product % 12;
    return n == 0 ? 12 : n;
}

// The nakshatra table's bottom is the last sign's second line: 140 + 50 × 11 + 2 × 22 = 734. The
// pinda table's bottom is its header row, the gap, and one row per body below the on-screen or
// printed top.
Rect AvTableBounds(int form, bool printing) {
    if (form == kNakshatraForm) {
        const int lastRight =
            kBodyColumnLeft + kBodyColumnStep * (kAshtakavargaPoints - 1) + kBodyColumnWidth;
        return Rect{0, 0, lastRight, kSignRowsTop + kSignRowStep * 11 + 2 * kSignLineHeight};
    }
    const int top = printing ? kPindaPrintTop : kPindaScreenTop;
    return Rect{0, 0, kPindaColumnLeft + kPindaColumnStep * 2 + kPindaColumnWidth,
                top + kPindaRowHeight + kPindaHeaderGap + kPindaRowHeight * kAshtakavargaPoints};
}

// The first '\n' ends the line that DrawAvChartsScreenHeader draws in its larger first font. The
// reference sign comes from AvReferenceSign, so a lagna recomputed from the menu is named here.
std::string AvChartsHeader(const CChart& chart, const AshtakavargaChoice& choice) {
    const int v = std::clamp(choice.varga, 0, kVargaColumnCount - 1);
    std::string text = Format("%s of the %s", VargaLabel(v), chart.m_strTitle) + "\n";
    const char* kind = choice.sodhita ? "Sodhita (reduced)" : "Bhinna";
    const char* abbrev = choice.sodhita ? "SoAV" : "BAV";
    const std::string reference = g_signNames[AvReferenceSign(chart, v)];
    text += Format("%s ashtakavarga (%s) - with reference to %s.", kind, abbrev, reference);
    if (choice.highlightPlanetRasi)
        text += Format("\nPositions in %s are highlighted.",
                       VargaLabel(std::clamp(choice.highlightVarga, 0, kVargaColumnCount - 1)));
    return text;
}

// The house is the column's shift plus one: shift 0 reads as the 1st house and shift 3 as the 4th.
std::string AvPavHeader(const CChart& chart, const AshtakavargaChoice& choice) {
    const int v = std::clamp(choice.varga, 0, kVargaColumnCount - 1);
    std::string text =
        Format("Prastara (spread-out) ashtakavarga or PAV given below belongs to\n%s of the %s. The %s house is "
               "used instead of lagna.",
               VargaLabel(v), chart.m_strTitle, HouseOrdinal(chart.m_ashtakavarga.m_referenceShift[v] % 12 + 1));
    if (choice.highlightPlanetRasi)
        text += Format("\nHighlighting of the rasi occupied by the planet is based on the positions in %s.",
                       VargaLabel(std::clamp(choice.highlightVarga, 0, kVargaColumnCount - 1)));
    return text;
}

// Each part is measured with kTextCalcRect in a zero-height box as wide as the pane, then drawn in
// a box widened to the measured right edge, where one unbreakable word is wider than the pane. The
// result is the bottom of the second part.
int DrawAvChartsScreenHeader(DrawSurface& surface, const std::string& header, int right, bool measureOnly) {
    const Rect corner = ScaledByFontSize(Rect{kHeaderLeft, kHeaderTop, kHeaderLeft, kHeaderTop});
    const std::size_t firstBreak = header.find('\n');
    TextStyle style;
    style.color = g_colors[kAvColorHeader];
    style.format = kFree | kTextWordBreak;
    // Each part as the lines its words take within the pane, its extent measured before it is drawn.
    const auto part = [&](const std::string& text, const LogicalFont& font, int top) {
        style.font = font;
        // The width is kept at least one pixel, so a `right` at or left of the corner still gives
        // a box to measure in.
        style.SetBox(Rect{corner.left, top, std::max(right, corner.left + 1), top});
        surface.SelectFont(ScaledStyleFont(font));
        const Rect taken = surface.DrawText(text, style.Box(), style.format | kTextCalcRect);
        style.SetBox(Rect{corner.left, top, std::max(right, taken.right), taken.bottom});
        if (!measureOnly) DrawStyledText(surface, text, style);
        return taken.bottom;
    };
    const LogicalFont first = AvFont(1.1, 1.1, 1.5);
    surface.SelectFont(ScaledStyleFont(first));
    // "Ag" measures a line with both ascender and descender in the first part's font.
    const int lineHeight = surface.TextExtent("Ag").cy;
    const int firstBottom = part(header.substr(0, firstBreak), first, corner.top);
    // The rest a line and a half below the first line's top, or below the first part where it took more lines.
    const int restTop = std::max(corner.top + lineHeight * 3 / 2, firstBottom + lineHeight / 2);
    // The second part is everything after the first break, in a font 1.2 times the text font, so
    // it may span several lines.
    return part(header.substr(firstBreak + 1), AvFont(1.2, 1.2, 1.2), restTop);
}

// On paper a fixed title replaces the screen header. Body b's chart goes to cells[b + 1] and the
// SAV goes to cells[0]; sodhita picks the reduced arrays for both.
void DrawAvChartsPage(DrawSurface& surface, const AvPage& page) {
    if (page.printing)
        DrawHeader(surface, "Ashtakavarga of Rasi Chart:", AvFont(1.1, 1.1, 2.5));
    else
        DrawAvChartsScreenHeader(surface, AvChartsHeader(page.chart, page.choice), page.headerRight);
    const CAshtakavarga& av = Record(page);
    const int v = Varga(page);
    const AvChartFrame frame = FrameOf(page);
    for (int b = 0; b < kAshtakavargaPoints; ++b) {
        const SignBindus& bindus = page.choice.sodhita ? av.m_reducedBhinna[v][b] : av.m_bhinna[v][b];
        DrawAvNumberChart(surface, frame, page.cells[b + 1], bindus, ShortName(b), b);
    }
    DrawAvNumberChart(surface, frame, page.cells[0], page.choice.sodhita ? av.m_reducedSarva[v] : av.m_sarva[v],
                      "SAV", kAvNoBody);
}

void DrawAvPavPage(DrawSurface& surface, const AvPage& page) {
    // The same header is drawn on screen and on paper, at the page's fixed header position.
    DrawHeader(surface, AvPavHeader(page.chart, page.choice), AvFont(1.1, 1.1, 1.5));
    // The planet is clamped, so a pavPlanet outside 0-7 shows Lagna or Saturn.
    const int planet = std::clamp(page.choice.pavPlanet, 0, kAshtakavargaPoints - 1);
    DrawAvPavChart(surface, FrameOf(page), page.pavRect, Record(page).m_prastara[Varga(page)][planet],
                   BodyName(planet), planet);
}

// On screen a title line comes first and the table starts at 80; on paper there is no title and
// the table starts at 20.
void DrawAvPindaTable(DrawSurface& surface, const AvPage& page) {
    const int v = Varga(page);
    int top = kPindaPrintTop;
    if (!page.printing) {
        DrawCell(surface, Format("Based on %s of the %s:", VargaLabel(v), page.chart.m_strTitle),
                 Rect{30, 20, 90, 44}, kAvColorChartTitle, AvFont(1.5, 1.5, 1.5), kFree);
        top = kPindaScreenTop;
    }
    const LogicalFont headerFont = AvFont(1.0, 1.0, 3.0);
    constexpr std::uint32_t kLeftLine = kTextLeft | kTextVCenter | kTextSingleLine | kTextNoClip | kTextNoPrefix;
    constexpr std::uint32_t kCentreLine = kAvCentred | kTextNoClip;
    const auto column = [](int k, int top) {
        const int left = kPindaColumnLeft + kPindaColumnStep * k;
        return Rect{left, top, left + kPindaColumnWidth, top + kPindaRowHeight};
    };
    DrawCell(surface, "Planet", Rect{30, top, 90, top + kPindaRowHeight}, kAvColorChartTitle, headerFont,
             kLeftLine);
    const char* const headers[3] = {"Sodhya Pinda", "Rasi Pinda", "Graha Pinda"};
    for (int k = 0; k < 3; ++k)
        DrawCell(surface, headers[k], column(k, top), kAvColorChartTitle, headerFont, kCentreLine);
    const LogicalFont font = AvFont(1.0, 1.0, 1.0);
    const CAshtakavarga& av = Record(page);
    for (int b = 0; b < kAshtakavargaPoints; ++b) {
        // Each body row sits below the header row and the gap; on screen, body 0's row starts at
        // 80 + 24 + 10 = 114 and body 1's at 138.
        const int rowTop = top + kPindaRowHeight + kPindaHeaderGap + kPindaRowHeight * b;
        DrawCell(surface, BodyName(b), Rect{30, rowTop, 90, rowTop + kPindaRowHeight}, kAvColorChartText,
                 font, kLeftLine);
        const int values[3] = {av.m_sodhyaPinda[v][b], av.m_rasiPinda[v][b], av.m_grahaPinda[v][b]};
        for (int k = 0; k < 3; ++k)
            DrawCell(surface, Number(values[k]), column(k, rowTop), kAvColorChartText, font, kCentreLine);
    }
}

// For each sign and body, the product of the body's bindus there and its sodhya pinda gives a
// nakshatra name and, one line below it, a rasi name. For example, 4 bindus times a pinda of 100
// is 400: 400 % 27 = 22 selects nakshatras[21], and 400 % 12 = 4 selects g_signNames[3].
void DrawAvNakshatraTable(DrawSurface& surface, const AvPage& page) {
    const int v = Varga(page);
    const LogicalFont font = AvFont(1.0, 1.0, 1.0);
    constexpr std::uint32_t kLeftLine = kTextLeft | kTextVCenter | kTextSingleLine | kTextNoClip | kTextNoPrefix;
    constexpr std::uint32_t kCentreLine = kAvCentred | kTextNoClip;
    DrawCell(surface, Format("Based on %s of the %s:", VargaLabel(v), page.chart.m_strTitle), Rect{5, 5, 65, 35},
             kAvColorChartTitle, font, kLeftLine);
    // The help text breaks its lines with "\r\n", which kFree keeps; the box is 60 units wide, but
    // the text runs past it unclipped.
    DrawCell(surface,
             "By multiplying the sodhya pinda of a planet and the score in its ashtakavarga in a rasi, we get a "
             "number. By dividing\r\nit with 27 and 12, we get a nakshatra or rasi. Transit of Jupiter/Saturn in "
             "it is good/bad for the matters signified by\r\nthe relevant house from the planet. For example, use "
             "Sun's sodhya pinda and the 9th from Sun for father.",
             Rect{5, 40, 65, 112}, kAvColorHelp, font, kFree);
    const auto column = [](int b, int top, int height) {
        const int left = kBodyColumnLeft + kBodyColumnStep * b;
        return Rect{left, top, left + kBodyColumnWidth, top + height};
    };
    DrawCell(surface, "Rasi", Rect{5, 110, 65, 134}, kAvColorChartTitle, font, kLeftLine);
    for (int b = 0; b < kAshtakavargaPoints; ++b)
        DrawCell(surface, BodyName(b), column(b, 110, 24), kAvColorChartTitle, font, kCentreLine);
    const CAshtakavarga& av = Record(page);
    // The user's chart nakshatra and sign name tables are used when set, else the short defaults;
    // the rasi cells always use g_signNames.
    const char* const* nakshatras = g_pszChartNakshatraNames ? g_pszChartNakshatraNames : g_nakshatraShortNames;
    const char* const* signs = g_pszSignNames ? g_pszSignNames : g_signAbbrevs;
    for (int s = 0; s < 12; ++s) {
        const int top = kSignRowsTop + kSignRowStep * s;
        DrawCell(surface, signs[s], Rect{5, top, 65, top + kSignLineHeight}, kAvColorChartText, font,
                 kLeftLine);
        for (int b = 0; b < kAshtakavargaPoints; ++b) {
            const int product = av.m_bhinna[v][b][s] * av.m_sodhyaPinda[v][b];
            const Rect cell = column(b, top, kSignLineHeight);
            DrawCell(surface, nakshatras[AvProductNakshatra(product) - 1], cell, kAvColorChartText, font, kCentreLine);
            DrawCell(surface, g_signNames[AvProductRasi(product) - 1],
                     Rect{cell.left, cell.bottom, cell.right, cell.bottom + kSignLineHeight},
                     kAvColorChartText, font, kCentreLine);
        }
    }
}
