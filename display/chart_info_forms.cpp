// The full, printed and text forms of the chart information block.
#include <cstdio>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "core/body_names.h"
#include "core/calendar_names.h"
#include "core/chart_labels.h"
#include "display/chart_colors.h"
#include "display/chart_info.h"
#include "display/chart_info_values.h"
#include "display/chart_source.h"
#include "display/drawing_factors.h"
#include "display/pane_settings.h"
#include "display/styled_text.h"
#include "document/document_state.h"
#include "shell/display_fonts.h"

namespace {

constexpr int kLineStep = 20; // pixels between lines at zoom 1, and always while printing
// The title for which the printed heading stops after the file name, with no second line for the
// chart's title.
constexpr const char* kNatalTitle = "Natal Chart";
// The printed name used when no chart base name has been set.
constexpr const char* kUntitled = "Untitled Chart";

// The step from one line of the full form to the next, and the gap of one and a half lines, pixels.
int LineStep(double zoom) {
    // The product is truncated: zoom 1.25 gives a step of 25, zoom 1.33 gives 26.
    return static_cast<int>(zoom * kLineStep);
}
int GapStep(double zoom) {
    // Integer arithmetic on the already truncated step: a step of 25 gives a gap of 37.
    return 150 * LineStep(zoom) / 100;
}

// One row of the full form. Gap rows carry a null label, and that is how DrawChartInfo and
// ChartInfoLinesHeight tell them from labelled rows and continuation rows.
struct InfoLine {
    const char* label; // empty: a value's second line
    std::string value;
};

// The lines of the full form, in order; an empty label and value is the gap of one and a half lines.
std::vector<InfoLine> FullFormLines(const CChart& chart) {
    const CPanchanga& p = chart.m_panchanga;
    std::vector<InfoLine> lines = {
        {"Date:", FormatInfoDate(chart)},
        {"Time:", FormatInfoTime(chart)},
        {"Time Zone:", FormatInfoZone(chart)},
        {"Place:", FormatInfoCoordinates(chart)},
    };
    // The city, when present, is a continuation row drawn under Place: rather than a labelled row.
    const std::string city = FormatInfoCity(chart);
    if (!city.empty()) lines.push_back({"", city});
    // Panchanga rows. Tithi, Nakshatra and, further down, Karaka Tithi are each followed by a
    // continuation row with the fraction left.
    lines.insert(lines.end(), {
                                  {nullptr, ""},
                                  {"Lunar Yr-Mo:", LunarYearMonthText(chart)},
                                  {"Tithi:", TithiText(chart, p.m_nTithi[0], true)},
                                  {"", PercentLeftText(p.m_dTithiFraction[0])},
                                  {"Vedic Weekday:", WeekdayText(chart)},
                                  {"Nakshatra:", NakshatraText(chart)},
                                  {"", PercentLeftText(p.m_dMoonNakshatraFraction)},
                                  {"Yoga:", YogaText(chart, p.m_nYoga, p.m_dYogaFraction)},
                                  {"Karana:", KaranaText(chart)},
                                  {"Hora Lord:", HoraLordText(chart, false)},
                                  {"Mahakala Hora:", HoraLordText(chart, true)},
                                  {"Kaala Lord:", KaalaLordText(chart)},
                                  {"Gouri Panchanga:", ChoghadiyaText(chart)},
                                  {nullptr, ""},
                              });
    // Sunrise, sunset and janma ghatis, with their trailing gap, are listed only on screen;
    // ChartInfoLinesHeight reads this same list, so its height makes the same choice.
    if (!g_bPrinting) {
        lines.insert(lines.end(), {
                                      {"Sunrise:", SunTimeText(chart, false)},
                                      {"Sunset:", SunTimeText(chart, true)},
                                      {"Janma Ghatis:", JanmaGhatisText(chart)},
                                      {nullptr, ""},
                                  });
    }
    // The ayanamsa rows close the list, with no gap after them.
    lines.insert(lines.end(), {
                                  {"Ayanamsa:", AyanamsaText(chart)},
                                  {"Sid Time:", SiderealTimeText(chart)},
                                  {"Karaka Tithi:", TithiText(chart, p.m_nKarakaTithi, true)},
                                  {"", PercentLeftText(p.m_dKarakaTithiFraction)},
                                  {"Karaka Yoga:", YogaText(chart, p.m_nKarakaYoga, p.m_dKarakaYogaFraction)},
                              });
    return lines;
}

// `format` must take a %s and then a %d; the cycle is printed counted from 1, so LifeCycle() 1
// gives "Name (cycle 2)". Callers use it only when LifeCycle() is not 0.
std::string CycleSuffix(const char* format, const std::string& name) {
    char text[512];
    std::snprintf(text, sizeof text, format, name.c_str(), LifeCycle() + 1);
    return text;
}

// Returns the rectangle the text takes.
Rect DrawText(DrawSurface& surface, const std::string& text, const Rect& rect, const LogicalFont& font,
              ChartColor color, std::uint32_t format = kTextNoClip) {
    // A one-off style; the rectangle returned is what DrawStyledText reports the text as taking.
    TextStyle style;
    style.SetBox(rect);
    style.format = format;
    style.font = font;
    style.color = ColorOf(color);
    return DrawStyledText(surface, text, style);
}

// Whether `text` in `font` is wider than `width` pixels on `surface`.
bool WiderThan(DrawSurface& surface, const std::string& text, const LogicalFont& font, int width) {
    // A bare style with only the font set; the measured value less the style's left edge is taken
    // as the text's width.
    TextStyle measured;
    measured.font = font;
    return MeasureStyledText(surface, text, measured) - measured.left > width;
}

// The heading of a printed block: the printed name the job began with (the chart file's name or the
// title typed for the print, with its life cycle), then the chart's title below it for any chart but
// the natal one; `linesRect` moves down by that second line.
void DrawPrintHeading(DrawSurface& surface, const CChart& chart, Rect headingRect, Rect& linesRect) {
    // Both heading fonts are derived from display font 3.
    const LogicalFont& base = g_displayFonts[3];
    std::string name = g_strChartBaseName;
    if (name.empty()) name = kUntitled;
    if (LifeCycle() != 0) name = CycleSuffix("%s (cycle %d)", name);
    LogicalFont font = ScaledFont(base, 1.6, 1.6, 1.0);
    // The weight is then set outright rather than left to ScaledFont: 200 plus 1.6 times the base
    // weight, so a base weight of 400 becomes 840.
    font.weight = 200 + static_cast<int>(base.weight * 1.6);
    DrawText(surface, name, headingRect, font, kColorCoreViewHeader);
    // A natal chart stops after the file name; any other title adds a second heading line.
    if (chart.m_strTitle == kNatalTitle) return;
    // The title line sits 1.6 base heights below the name, the name font's height, while linesRect
    // moves down only 1.3 base heights, the title font's height.
    const int shift = static_cast<int>(base.height * 1.6);
    headingRect.top += shift;
    headingRect.bottom += shift;
    font = ScaledFont(base, 1.3, 1.3, 1.0);
    font.weight = 200 + static_cast<int>(base.weight * 1.3);
    DrawText(surface, chart.m_strTitle, headingRect, font, kColorCoreViewHeader);
    linesRect.top += static_cast<int>(base.height * 1.3);
}

std::string ScreenHeading(const CChart& chart) {
    // On screen the heading is the chart's title with a colon, the cycle counted from 1 added when
    // it is not the first.
    return LifeCycle() != 0 ? CycleSuffix("%s (cycle %d):", chart.m_strTitle) : chart.m_strTitle + ":";
}

} // namespace

int ChartInfoLinesHeight(const CChart& chart) {
    const double zoom = g_bPrinting ? 1.0 : ZoomFactor();
    // One step per labelled or continuation row and one gap per gap row: at zoom 1, four rows and
    // a gap give 4 × 20 + 30 = 110.
    int height = 0;
    for (const InfoLine& line : FullFormLines(chart)) height += line.label ? LineStep(zoom) : GapStep(zoom);
    return height;
}

int ChartInfoLineStep() {
    // Always the screen step at the current zoom, even while printing.
    return LineStep(ZoomFactor());
}

int DrawChartInfo(DrawSurface& surface, const CChart& chart, Rect headingRect, Rect linesRect,
                  int labelWidth) {
    // A value column narrower than this lets a long value run on rather than break it word by word.
    constexpr int kLeastWrapWidth = 80;
    constexpr int kValueIndent = 12; // a value under its label, unzoomed pixels
    const LogicalFont& base = g_displayFonts[3];
    // Printing draws the file-name heading, which may move linesRect down by a title line; on
    // screen the title heading leaves linesRect as it was given.
    if (g_bPrinting)
        DrawPrintHeading(surface, chart, headingRect, linesRect);
    else
        DrawText(surface, ScreenHeading(chart), headingRect, ScaledFont(base, 1.2, 1.4, 1.4),
                 kColorCoreViewHeader);
    const double zoom = g_bPrinting ? 1.0 : ZoomFactor();
    const int step = LineStep(zoom);
    const int gap = GapStep(zoom);
    // Labels at least 120 unzoomed pixels wide get 1.2 rather than 1.1 as the second scale factor;
    // printing keeps the base font unscaled.
    constexpr int kWideLabels = 120;
    const LogicalFont font =
        g_bPrinting ? base : ScaledFont(base, 0.85, labelWidth >= kWideLabels ? 1.2 : 1.1, 1.0);
    // A block too narrow for a value column beside the labels puts each value under its label, a little
    // indented, broken over lines as far as it needs: a value out of sight right of the pane reads as none.
    const int labelColumn = static_cast<int>(labelWidth * zoom);
    // E.g. a 180-pixel-wide block with 120-pixel labels at zoom 1 leaves 60 pixels, under 80, so
    // values go below, starting 12 pixels in; printing never stacks.
    const bool valuesBelow = !g_bPrinting && linesRect.right - linesRect.left - labelColumn < kLeastWrapWidth;
    const int valueLeft =
        linesRect.left + (valuesBelow ? static_cast<int>(kValueIndent * zoom) : labelColumn);
    // The value room runs from wherever the values start to the block's right edge.
    const int valueWidth = linesRect.right - valueLeft;
    int y = linesRect.top;
    for (const InfoLine& line : FullFormLines(chart)) {
        // A gap row draws nothing and moves down one and a half steps.
        if (!line.label) {
            y += gap;
            continue;
        }
        // An empty label marks a continuation row: nothing is drawn in the label column and no
        // extra step is taken, so the value follows the previous one directly.
        if (*line.label) {
            DrawText(surface, line.label, Rect{linesRect.left, y, linesRect.right, linesRect.bottom}, font,
                     kColorCoreViewItemDescription);
            // Stacked: the label keeps its own line and the value is drawn on the next.
            if (valuesBelow) y += step;
        }
        // A value too long for the block's width goes on over the next lines, which move down by as much.
        const bool wraps =
            !g_bPrinting && valueWidth >= (valuesBelow ? 1 : kLeastWrapWidth) &&
            WiderThan(surface, line.value, font, valueWidth);
        // Wrapping is weighed only on screen: side by side only when the value column is at least
        // 80 pixels, stacked at any positive width.
        const Rect value{valueLeft, y, linesRect.right, linesRect.bottom};
        // A value that fits, or that may not wrap, is drawn on one line, and the row advances one
        // step.
        if (!wraps) {
            DrawText(surface, line.value, value, font, kColorCoreViewItemValue);
            y += step;
            continue;
        }
        // Word-broken drawing returns the rectangle the broken text fills.
        const Rect taken =
            DrawText(surface, line.value, value, font, kColorCoreViewItemValue, kTextNoClip | kTextWordBreak);
        TextStyle oneLine;
        oneLine.font = font;
        MeasureStyledText(surface, line.value, oneLine);
        // The broken text's extra height over one unbroken line is added to the step, never less
        // than zero: three lines of 16 pixels against one of 16 add 32.
        y += step + std::max(0, taken.Height() - oneLine.Box().Height());
    }
    // The y just below the last row, where the caller can place what follows.
    return y;
}

void DrawChartInfoPrint(DrawSurface& surface, const CChart& chart, Rect addressRect, Rect headingRect,
                        Rect linesRect) {
    const LogicalFont& base = g_displayFonts[3];
    TextStyle address;
    address.SetBox(addressRect);
    address.format = kTextNoClip;
    address.font = ScaledFont(base, 1.2, 1.4, 1.2);
    // The address uses the fixed colour value 0, not a colour setting.
    address.color = 0;
    // Without an address, neither the frame nor the text is drawn; the frame goes first so the
    // text lies over it.
    if (!g_strJyotishiAddress.empty()) {
        DrawTextFrame(surface, g_strJyotishiAddress, address);
        DrawStyledText(surface, g_strJyotishiAddress, address);
    }
    // Outside printing, the screen heading uses 1.4 as the first factor, where DrawChartInfo uses
    // 1.2.
    if (g_bPrinting)
        DrawPrintHeading(surface, chart, headingRect, linesRect);
    else
        DrawText(surface, ScreenHeading(chart), headingRect, ScaledFont(base, 1.4, 1.4, 1.4),
                 kColorCoreViewHeader);

    const CPanchanga& p = chart.m_panchanga;
    const CHmsTime& zone = chart.m_dateTime.m_zone;
    char buffer[512];
    std::vector<std::pair<int, std::string>> lines; // step before the line, text
    lines.push_back({0, FormatInfoDate(chart)});
    // The zone is printed as hours and minutes from the raw fields, without FormatInfoZone's
    // rounding or zone names.
    std::snprintf(buffer, sizeof buffer, "%s (%d:%02d %s)", FormatInfoTime(chart).c_str(), zone.m_nHours,
                  zone.m_nMinutes, zone.m_bPositive ? "West of GMT" : "East of GMT");
    // Steps are fixed, unzoomed pixels: 20 between lines and 30 before the lunar day line.
    lines.push_back({20, buffer});
    const std::string city = FormatInfoCity(chart);
    // The city, when given, follows the coordinates in brackets.
    lines.push_back({20, FormatInfoCoordinates(chart) + (city.empty() ? "" : " (" + city + ")")});
    // Fractions left print as percentages to two decimals: 0.4567 gives 45.67%.
    std::snprintf(buffer, sizeof buffer, "Lunar day: %s %s %s (%.2f%% left)",
                  g_samvatsaraNames[chart.LunarMonth().m_nCycleYear], LunarMonthText(chart).c_str(),
                  g_tithiNames[p.m_nTithi[0]], 100 * p.m_dTithiFraction[0]);
    lines.push_back({30, buffer});
    std::snprintf(buffer, sizeof buffer, "Nakshatra: %s (%.2f%% left)", g_nakshatraNames[p.m_nMoonNakshatra],
                  100 * p.m_dMoonNakshatraFraction);
    lines.push_back({20, buffer});
    // The chart-language planet names when that table is set, else the general names.
    const char* horaLord = g_pszChartPlanetNames ? g_pszChartPlanetNames[chart.m_currentDay.m_nHoraLord]
                                                 : g_pszPlanetNames[chart.m_currentDay.m_nHoraLord];
    std::snprintf(buffer, sizeof buffer, "%s, %s Yoga, %s Karana, %s Hora",
                  g_weekdayNames[chart.m_currentDay.m_nWeekday], g_yogaNames[p.m_nYoga],
                  g_karanaNames[p.m_nKarana], horaLord);
    lines.push_back({20, buffer});
    int y = linesRect.top;
    for (const auto& [step, text] : lines) {
        // Each step is added before its line is drawn, so the first line sits at linesRect.top.
        y += step;
        DrawText(surface, text, Rect{linesRect.left, y, linesRect.right, linesRect.bottom}, base,
                 kColorCoreViewItemValue);
    }
}

// Appends rather than replaces, so one text can gather several blocks. Continuation lines are
// indented to the value column.
void FormatChartInfoText(std::string& text, const CChart& chart) {
    const CPanchanga& p = chart.m_panchanga;
    // Opens with the chart's base name, a blank line, then the title with its cycle counted from
    // 1.
    const std::string base = ChartBaseName();
    text += base + "\n\n" + chart.m_strTitle;
    if (LifeCycle() != 0) text += " (cycle " + std::to_string(LifeCycle() + 1) + ")";
    text += "\n";
    text += "\nDate:          " + FormatInfoDate(chart);
    text += "\nTime:          " + FormatInfoTime(chart);
    text += "\nTime Zone:     " + FormatInfoZone(chart);
    text += "\nPlace:         " + FormatInfoCoordinates(chart);
    const std::string city = FormatInfoCity(chart);
    if (!city.empty()) text += "\n               " + city;
    char altitude[64];
    // Altitude appears only in this text form, to two decimals.
    std::snprintf(altitude, sizeof altitude, "%.2f meters", chart.m_dAltitude);
    text += std::string("\nAltitude:      ") + altitude;
    text += "\n\nLunar Yr-Mo:   " + LunarYearMonthText(chart);
    // The tithi name is asked with false here, and the percent text drops its first character
    // before joining the name on one line.
    text += "\nTithi:         " + TithiText(chart, p.m_nTithi[0], false) +
            PercentLeftText(p.m_dTithiFraction[0]).substr(1);
    text += "\nVedic Weekday: " + WeekdayText(chart);
    text +=
        "\nNakshatra:     " + NakshatraText(chart) + PercentLeftText(p.m_dMoonNakshatraFraction).substr(1);
    text += "\nYoga:          " + YogaText(chart, p.m_nYoga, p.m_dYogaFraction);
    text += "\nKarana:        " + KaranaText(chart);
    text += "\nHora Lord:     " + HoraLordText(chart, false);
    text += "\nMahakala Hora: " + HoraLordText(chart, true);
    text += "\nKaala Lord:    " + KaalaLordText(chart);
    // The sunrise rows are always included, whether or not printing is on, unlike FullFormLines.
    text += "\n\nSunrise:       " + SunTimeText(chart, false);
    text += "\nSunset:        " + SunTimeText(chart, true);
    text += "\nJanma Ghatis:  " + JanmaGhatisText(chart);
    text += "\n\nAyanamsa:      " + AyanamsaText(chart);
    text += "\nSidereal Time: " + SiderealTimeText(chart);
    // Ends on a blank line, so a block appended next starts apart.
    text += "\n\n";
}
