#include "display/chart_captions.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/chart_labels.h"
#include "core/varga_columns.h"
#include "display/chart_colors.h"
#include "display/chart_label_text.h"
#include "display/drawing_factors.h"
#include "display/pane_settings.h"
#include "display/styled_text.h"

namespace {

// Pixels a fitted text keeps from the sides of its rectangle, clear of the lines there.
constexpr int kSideClearance = 2;
// What ends a text cut short (U+2026, as the surfaces cut it).
constexpr const char* kEllipsis = "\u2026";

// The first letter of `text`, a whole UTF-8 sequence.
std::string FirstLetter(const std::string& text) {
    std::size_t length = text.empty() ? 0 : 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

TextStyle StyleOf(const Rect& rect, std::uint32_t format, const LogicalFont& font, ColorRef color) {
    TextStyle style;
    style.SetBox(rect);
    style.format = format;
    style.font = font;
    style.color = color;
    return style;
}

// `style`, whose box is `rect`, made to draw `text` legible on screen; where `fit`, also within `rect`,
// clear of the lines at its sides: a text too long is drawn smaller, not across the cells or into the
// next text, and where it is still too long at the legible size it keeps its start and ends in an
// ellipsis, rather than lose letters at both ends or be squeezed past reading. Gives the width the text
// takes where it is fitted (no more than its rectangle less the clearances), else 0; nothing where the
// text is to be left out, its rectangle too narrow for even its first letter and the ellipsis.
std::optional<int> FitText(DrawSurface& surface, const std::string& text, const Rect& rect, TextStyle& style,
                           bool fit) {
    const int room = rect.Width() - 2 * kSideClearance;
    if (fit && room <= 0) return std::nullopt;
    const auto width = [&](const std::string& part) {
        style.SetBox(rect);
        return MeasureStyledText(surface, part, style) - rect.left;
    };
    const LogicalFont asked = style.font;
    bool shrunk = false;
    int drawn = 0;
    if (fit) {
        drawn = width(text);
        shrunk = drawn > room;
        if (shrunk) {
            const double factor = static_cast<double>(room) / drawn;
            ScaleFontFields(style.font, factor, factor, 1.0);
            // A height of 0 asks for the face's default size, far larger than the room.
            style.font.height = std::max(style.font.height, 1);
            drawn = room;
        }
    }
    // Legible, even if that makes it too long again: on paper no lower than the least height a chart's
    // text keeps there.
    const bool paper = surface.IsPrinter();
    const int legible = paper ? LegibleHeightsOn(surface).lesser : kLegibleTextHeight;
    const bool raised = (paper || !g_bPrinting) && style.font.height > 0 && style.font.height < legible;
    if (raised) {
        // In the proportions asked for: a font shrunk to fit has lost them to its truncated width, and
        // raised in those it would be squeezed past reading where the ellipsis can keep it whole.
        const LogicalFont& base = shrunk && asked.height > 0 ? asked : style.font;
        style.font.width = base.width * legible / base.height;
        style.font.height = legible;
        // Narrower than a quarter of its height is what truncation left of a small font's width (the
        // chart fonts are about three eighths): the face's own width reads better.
        if (4 * style.font.width < style.font.height) style.font.width = 0;
    }
    Rect box = rect;
    if (fit && raised) {
        drawn = width(text);
        if (drawn > room) {
            if (width(FirstLetter(text) + kEllipsis) > room) return std::nullopt;
            style.format |= kTextSingleLine | kTextEndEllipsis;
            box = Rect{rect.left + kSideClearance, rect.top, rect.right - kSideClearance, rect.bottom};
            drawn = room;
        }
    }
    style.SetBox(box);
    return drawn;
}

// The left edge of a text `width` wide as `style` places it in its box.
int TextLeft(const TextStyle& style, int width) {
    if (style.format & kTextRight) return style.right - width;
    if (style.format & kTextCenter) return (style.left + style.right - width) / 2;
    return style.left;
}

// Whether FitText cut the text short: it ends it in an ellipsis where it was not asked to.
bool CutShort(const TextStyle& fitted, std::uint32_t asked) {
    return (fitted.format & kTextEndEllipsis) && !(asked & kTextEndEllipsis);
}

// `style` fitted to draw `text` as DrawChartText draws it; nothing where the text is left out.
std::optional<int> FitChartText(DrawSurface& surface, const std::string& text, const Rect& rect, TextStyle& style) {
    return FitText(surface, text, rect, style, (style.format & kTextCenter) && !(style.format & kTextNoClip));
}

} // namespace

bool DrawChartText(DrawSurface& surface, const std::string& text, const Rect& rect, std::uint32_t format,
                   const LogicalFont& font, ColorRef color) {
    TextStyle style = StyleOf(rect, format, font, color);
    if (!FitChartText(surface, text, rect, style)) return false;
    DrawStyledText(surface, text, style);
    return !CutShort(style, format);
}

bool DrawChartText(DrawSurface& surface, const std::string& text, const Rect& rect, std::uint32_t format,
                   const LogicalFont& font) {
    return DrawChartText(surface, text, rect, format, font, ColorOf(kColorChartViewChartLine));
}

bool DrawChartTextOr(DrawSurface& surface, const std::string& text, const std::string& shorter, const Rect& rect,
                     std::uint32_t format, const LogicalFont& font) {
    TextStyle style = StyleOf(rect, format, font, ColorOf(kColorChartViewChartLine));
    const bool fitted = FitChartText(surface, text, rect, style).has_value();
    if (fitted && (!CutShort(style, format) || shorter == text)) {
        DrawStyledText(surface, text, style);
        return !CutShort(style, format);
    }
    return !shorter.empty() && shorter != text && DrawChartText(surface, shorter, rect, format, font);
}

int CaptionLineHeight() {
    return LegibleFont(FontA(1.2, 1.2, 1.0)).height + 2;
}

LogicalFont VargaNameFont(double height, double width, double weight) {
    return ScaledFont(ChartLanguageIsSymbols() ? g_chartFontA : g_chartFontB, height, width, weight);
}

LogicalFont FontA(double height, double width, double weight) {
    return ScaledFont(g_chartFontA, height, width, weight);
}

const std::string& ChartVargaName(int varga) {
    return g_pszChartVargaNames ? g_pszChartVargaNames[varga] : g_vargaNames[varga];
}

const std::string& VargaLabel(int varga) {
    return g_strVargaLabels[varga];
}

const std::string& VargaTitle(int varga) {
    return g_vargaTitles[varga];
}

std::string ShortVargaLabel(int varga) {
    const std::string& label = VargaLabel(varga);
    // The bhava chart's brackets name its reference, which tells it from the Rasi.
    return varga == kBhavaColumn ? label : label.substr(0, label.find(" ("));
}

void DrawCaptionBand(DrawSurface& surface, const Rect& band, const Rect& noteRect, const std::string& title,
                     int varga, int pane, int namedUpTo, int lineHeight) {
    struct Caption {
        std::string text;
        TextStyle style;
        std::string shorter; // what stands in its place where it cannot be written whole
    };
    constexpr std::uint32_t kRightAligned = kTextRight | kTextNoClip;
    const ColorRef line = ColorOf(kColorChartViewChartLine);
    std::vector<Caption> captions;
    if (g_nPaneBodyView[pane] == kGrahaArudhaView || g_nPaneBodyView[pane] == kDualGrahaArudhaView) {
        captions.push_back(
            {"Arudhas of Planets",
             StyleOf(noteRect, kTextCenter | kTextNoClip, FontA(1.1, 1.1, 1.1),
                     ColorOf(kColorChartViewGrahaArudhaTitle)),
             {}});
        captions.push_back({VargaLabel(varga), StyleOf(band, kRightAligned, FontA(1.2, 1.2, 1.0), line),
                            ShortVargaLabel(varga)});
    } else if (varga <= namedUpTo) {
        captions.push_back(
            {ChartVargaName(varga),
             StyleOf(band, kRightAligned, FontNoTallerThan(VargaNameFont(1.2, 1.2, 1.2), lineHeight), line),
             ShortVargaLabel(varga)});
    } else {
        captions.push_back({VargaLabel(varga), StyleOf(band, kRightAligned, FontA(1.2, 1.2, 1.0), line),
                            ShortVargaLabel(varga)});
    }
    // The title takes what the varga's texts leave of the band.
    int titleEnd = band.right;
    for (Caption& caption : captions) {
        const Caption asked = caption;
        std::optional<int> width = FitText(surface, caption.text, caption.style.Box(), caption.style, true);
        if ((!width || CutShort(caption.style, asked.style.format)) && !asked.shorter.empty() &&
            asked.shorter != asked.text) {
            caption = Caption{asked.shorter, asked.style, {}};
            caption.style.font = FontA(1.2, 1.2, 1.0);
            width = FitText(surface, caption.text, caption.style.Box(), caption.style, true);
        }
        if (!width) continue;
        titleEnd = std::min(titleEnd, TextLeft(caption.style, *width));
        DrawStyledText(surface, caption.text, caption.style);
    }
    const Rect titleRect{band.left, band.top, titleEnd, band.bottom};
    TextStyle style = StyleOf(titleRect, kTextNoClip, FontA(1.2, 1.2, 1.0), line);
    if (FitText(surface, title, titleRect, style, true)) DrawStyledText(surface, title, style);
}
