/*
 * Draws a list pane's column headers and cells as plain text on a drawing surface. The header row
 * is at the top in a heavier font, and each row follows one text line below the last. Each column
 * begins just past the widest text of the column before it.
 */
#include "views/info/list_print.h"

#include <algorithm>
#include <vector>

#include "display/styled_text.h"
#include "settings/color_settings.h"
#include "shell/display_fonts.h"
#include "views/info/custom_list_view.h"

namespace {
// Setting numbers of the list colours (shell/color_settings_table.cpp): texts of column 0 and the others.
constexpr int kColorTitle = 0;
constexpr int kColorItem = 1;
constexpr int kTextFont = 3; // the text font of the display fonts
// Weight factor passed to ScaledFont to give the headers a heavier font than the cells.
constexpr double kHeaderWeight = 2.5;
constexpr int kManyColumns = 10;

// The box has zero size at (left, top) and the text is not clipped, so the text runs right and
// down from that corner.
TextStyle PrintStyle(const LogicalFont& font, ColorRef color, int left, int top) {
    TextStyle style;
    style.font = font;
    style.color = color;
    style.format = kTextNoClip;
    style.SetBox(Rect{left, top, left, top});
    return style;
}

int TextWidth(DrawSurface& surface, const std::string& text, const LogicalFont& font) {
    TextStyle style = PrintStyle(font, 0, 0, 0);
    return MeasureStyledText(surface, text, style);
}
} // namespace

void DrawListCtrl(const CCustomListView& list, DrawSurface& surface, int columns, int rows) {
    // Column and row counts are clamped to what the list holds. A row count of 0 means every row:
    // for a 12-row list, 0 draws 12 rows and 20 draws 12 rows.
    columns = std::clamp(columns, 0, list.ColumnCount());
    rows = rows == 0 ? list.RowCount() : std::clamp(rows, 0, list.RowCount());
    const LogicalFont itemFont = g_displayFonts[kTextFont];
    const LogicalFont headerFont = ScaledFont(itemFont, 1.0, 1.0, kHeaderWeight);
    // Ten or more columns get a 5-pixel gap instead of 10, so that more of them fit across.
    const int gap = columns < kManyColumns ? 10 : 5;
    // The line height is at least 1 pixel, so that rows never stack on one line.
    const int lineHeight = std::max(1, itemFont.height);

    std::vector<int> left(columns, 0);
    // The last column's width is never measured, because no column follows it. For example, a
    // header 40 wide with a widest cell of 55 and a gap of 10 puts the next column at left + 65.
    for (int c = 0; c + 1 < columns; ++c) {
        int widest = TextWidth(surface, list.ColumnHeader(c), headerFont);
        for (int r = 0; r < rows; ++r)
            widest = std::max(widest, TextWidth(surface, list.CellText(r, c), itemFont));
        left[c + 1] = left[c] + widest + gap;
    }
    for (int c = 0; c < columns; ++c) {
        // The header sits at y 0, and row r sits at (r + 1) times the item font's height.
        DrawStyledText(surface, list.ColumnHeader(c),
                       PrintStyle(headerFont, g_colors[kColorTitle], left[c], 0));
        for (int r = 0; r < rows; ++r)
            DrawStyledText(surface, list.CellText(r, c),
                           PrintStyle(itemFont, g_colors[kColorItem], left[c], (r + 1) * lineHeight));
    }
}

void DrawListCtrlDefault(const CCustomListView& list, DrawSurface& surface, int columns) {
    DrawListCtrl(list, surface, columns, 0);
}
