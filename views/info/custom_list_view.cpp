#include "views/info/custom_list_view.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "display/styled_text.h"
#include "settings/color_settings.h"
#include "shell/display_fonts.h"
#include "views/info/list_text.h"

namespace {
// Setting numbers of the list colours (shell/color_settings_table.cpp).
constexpr int kColorTitle = 0;
constexpr int kColorItem = 1;
constexpr int kColorOddLine = 2;
constexpr int kColorEvenLine = 3;
constexpr int kColorBackground = 4;
constexpr int kColorHighlight = 5;
constexpr int kColorTitleDescription = 6;
constexpr int kColorItemDescription = 7;

constexpr int kListFont = 2; // the list font of the display fonts
// Vertically centred, single line, not clipped, "&" as it is, long texts end in an ellipsis; the column
// adds its alignment.
constexpr std::uint32_t kCellFormat =
    kTextVCenter | kTextSingleLine | kTextNoClip | kTextNoPrefix | kTextEndEllipsis;
constexpr ColorRef kHeaderFill = Rgb(236, 236, 236);
constexpr ColorRef kHeaderText = Rgb(0, 0, 0);
constexpr ColorRef kHeaderLine = Rgb(200, 200, 200);
constexpr int kHeaderPadding = 4; // pixels left and right of a header's text

const std::string kEmpty;

// Where a scroll across from `from` toward `to` (pixels, `last` the furthest) stops: at one of the columns'
// left `edges`, the furthest the way reaches or else the next one, so that the first column in sight is
// whole; at `to` itself at the end.
int ColumnEdgeToward(const std::vector<int>& edges, int from, int to, int last) {
    if (to == from || to >= last) return to;
    int within = -1, next = -1;
    for (const int edge : edges) {
        if (to > from) {
            if (edge > from && edge <= to) within = std::max(within, edge);
            if (edge > from && (next < 0 || edge < next)) next = edge;
        } else {
            if (edge < from && edge >= to) within = within < 0 ? edge : std::min(within, edge);
            if (edge < from) next = std::max(next, edge);
        }
    }
    const int edge = within >= 0 ? within : next;
    return edge >= 0 ? std::min(edge, last) : to;
}

// The most lines' height a spread row takes: taller, its cells stand apart from their header.
constexpr int kMostRowSpread = 3;
// The most a spread column takes of its own width: wider, a row's cells stand apart from each other.
constexpr int kMostColumnSpread = 2;

// The blank of `header` at which its two lines are the narrowest (the wider of the two, as `width` measures
// them), or npos for a header of one word.
template <class Width> std::size_t NarrowestSplit(const std::string& header, Width width) {
    std::size_t best = std::string::npos;
    int narrowest = 0;
    for (std::size_t at = header.find(' '); at != std::string::npos; at = header.find(' ', at + 1)) {
        const int wider = std::max(width(header.substr(0, at)), width(header.substr(at + 1)));
        if (best == std::string::npos || wider < narrowest) {
            best = at;
            narrowest = wider;
        }
    }
    return best;
}

TextStyle CellStyle(const Rect& rect, ColorRef color, bool centred) {
    TextStyle style;
    style.SetBox(rect);
    style.color = color;
    style.format = kCellFormat | (centred ? kTextCenter : kTextLeft);
    style.font = g_displayFonts[kListFont];
    return style;
}
} // namespace

CCustomListView::CCustomListView(QWidget* parent) : CView(parent) {
    setFocusPolicy(Qt::StrongFocus);
    RefreshLayout();
    // Scrolled across by an arrow, the wheel, a page or the thumb, a table on one line a row moves by
    // whole columns: a step of some pixels would cut the first letter of every row ("ody" for "Body").
    QScrollBar* across = horizontalScrollBar();
    connect(across, &QAbstractSlider::actionTriggered, this, [this, across](int) {
        if (m_lines > 1) return;
        std::vector<int> edges;
        for (const Column& column : m_columns) edges.push_back(column.left);
        across->setSliderPosition(
            ColumnEdgeToward(edges, across->value(), across->sliderPosition(), across->maximum()));
    });
}

void CCustomListView::DeleteAllColumnsAndRows() {
    m_columns.clear();
    m_rows.clear();
    m_selectedRow = -1;
    UpdateScrollSize();
}

void CCustomListView::InsertColumn(const std::string& header, int baseWidth, bool scaled) {
    const int least = scaled ? ScaledWidth(baseWidth) : baseWidth;
    m_columns.push_back(Column{header, least, least});
    const int column = ColumnCount() - 1;
    FitText(column, header, true);
    for (int row = 0; row < RowCount(); ++row) FitText(column, CellText(row, column), false);
    UpdateScrollSize();
}

void CCustomListView::InsertCentredColumn(const std::string& header, int baseWidth) {
    InsertColumn(header, baseWidth);
    m_columns.back().centred = true;
}

int CCustomListView::AddRow(std::vector<std::string> cells) {
    FitRow(cells);
    m_rows.push_back(std::move(cells));
    UpdateScrollSize();
    return RowCount() - 1;
}

void CCustomListView::FitText(int column, const std::string& text, bool header) {
    if (text.empty()) return;
    // The room DrawHeader and DrawListItem leave around a text: 4 pixels each side of a header; a
    // space before the first column's text and two after it; two spaces after any other cell's.
    const int room = header ? 2 * kHeaderPadding + 1 : column == 0 ? 3 * m_space : 2 * m_space;
    const auto width = [this, room](const std::string& line) { return m_measure.Surface().TextExtent(line).cx + room; };
    Column& c = m_columns[column];
    if (header) {
        c.headerWidth = width(text);
        c.split = NarrowestSplit(text, width);
        c.splitHeaderWidth = c.split == std::string::npos
                                 ? c.headerWidth
                                 : std::max(width(text.substr(0, c.split)), width(text.substr(c.split + 1)));
    } else {
        c.cellsWidth = std::max(c.cellsWidth, width(text));
    }
    c.width = NeededWidth(c, false);
}

int CCustomListView::NeededWidth(const Column& column, bool splitHeader) {
    // Headers on two lines are the table's last resort to show every column: its declared widths give way.
    return splitHeader ? std::max(column.cellsWidth, column.splitHeaderWidth)
                       : std::max({column.leastWidth, column.cellsWidth, column.headerWidth});
}

void CCustomListView::FitRow(const std::vector<std::string>& cells) {
    const int count = std::min(ColumnCount(), static_cast<int>(cells.size()));
    for (int c = 0; c < count; ++c) FitText(c, cells[c], false);
}

const std::string& CCustomListView::CellText(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0) return kEmpty;
    const auto& cells = m_rows[row];
    return column < static_cast<int>(cells.size()) ? cells[column] : kEmpty;
}

void CCustomListView::RefreshLayout() {
    m_rowHeight = std::max(1, g_displayFonts[kListFont].height);
    // The measuring surface keeps the list font: fills refresh the layout before they add rows.
    m_measure.Surface().SelectFont(g_displayFonts[kListFont]);
    m_space = m_measure.Surface().TextExtent(" ").cx;
    for (int c = 0; c < ColumnCount(); ++c) {
        m_columns[c].cellsWidth = 0;
        FitText(c, m_columns[c].header, true);
    }
    for (const auto& cells : m_rows) FitRow(cells);
    UpdateScrollSize();
}

int CCustomListView::TableWidth() const {
    int width = 0;
    for (const Column& column : m_columns) width = std::max(width, column.left + column.width);
    return width;
}

Rect CCustomListView::CellBounds(int column) const {
    const Column& c = m_columns[column];
    return Rect{c.left, c.line * m_rowHeight, c.left + c.width, (c.line + 1) * m_rowHeight};
}

Rect CCustomListView::RowBounds(int row) const {
    const int top = HeaderHeight() + row * RowHeight(); // the header stands over the first row
    return Rect{0, top, TableWidth(), top + RowHeight()};
}

int CCustomListView::RowAt(Point client) const {
    if (client.y < HeaderHeight()) return -1; // the header stays over the rows
    const int row = (client.y + GetScrollPosition().y - HeaderHeight()) / RowHeight();
    return row < RowCount() ? row : -1;
}

void CCustomListView::SelectRow(int row) {
    m_selectedRow = row;
    Invalidate();
}

void CCustomListView::DrawItem(DrawSurface& surface, int row) {
    DrawListItem(surface, row, kNoSpecialRows);
}

void CCustomListView::DrawListItem(DrawSurface& surface, int row, int firstSpecialRow) {
    const bool special = row >= firstSpecialRow;
    const bool selected = !special && row == m_selectedRow && m_showsSelection;
    ColorRef background = g_colors[kColorEvenLine];
    if (selected)
        background = g_colors[kColorHighlight];
    else if (special)
        background = g_colors[kColorBackground];
    else if (row % 2 == 1)
        background = g_colors[kColorOddLine];

    Rect bounds = RowBounds(row);
    surface.FillRect(bounds, background);
    if (m_columns.empty()) return;

    surface.SelectFont(g_displayFonts[kListFont]);
    const int offset = 2 * surface.TextExtent(" ").cx;
    const auto cell = [&](int c) {
        const Rect within = CellBounds(c);
        return Rect{bounds.left + within.left, bounds.top + within.top, bounds.left + within.right,
                    bounds.top + within.bottom};
    };
    Rect column = cell(0);
    surface.SetClipRect(column);
    const Rect label{column.left + offset / 2, column.top, column.right - offset, column.bottom};
    DrawStyledText(
        surface, CellText(row, 0),
        CellStyle(label, g_colors[special ? kColorTitleDescription : kColorTitle], m_columns[0].centred));

    for (int c = 1; c < ColumnCount(); ++c) {
        column = cell(c);
        surface.SetClipRect(column);
        surface.FillRect(column, background);
        const std::string& text = CellText(row, c);
        if (!text.empty())
            DrawStyledText(surface, text,
                           CellStyle(column, g_colors[special ? kColorItemDescription : kColorItem],
                                     m_columns[c].centred));
    }
    surface.ClearClip();
}

std::string CCustomListView::ToText() const {
    std::string text;
    ListCtrlToText(*this, text, ColumnCount());
    return text;
}

void CCustomListView::CopyToClipboard() const {
    CopyTextToClipboard(*this, ToText());
}

void CCustomListView::DrawHeader(DrawSurface& surface, int top) {
    surface.SelectPen(LogicalPen{kHeaderLine, 1});
    // The header's ground under every line, as wide as the table, where a wrapped line ends short of it.
    if (m_lines > 1) surface.FillRect(Rect{0, top, TableWidth(), top + RowHeight()}, kHeaderFill);
    const bool split = m_lines == 1 && m_headerLines > 1;
    for (int c = 0; c < ColumnCount(); ++c) {
        const Column& column = m_columns[c];
        const Rect within = CellBounds(c);
        const Rect cell{within.left, top + within.top, within.right,
                        top + (split ? HeaderHeight() : within.bottom)};
        surface.FillRect(cell, kHeaderFill);
        surface.Line(Point{cell.right - 1, cell.top}, Point{cell.right - 1, cell.bottom});
        surface.SetClipRect(cell);
        const auto line = [&](const std::string& text, int lineTop, int lineBottom) {
            DrawStyledText(surface, text,
                           CellStyle(Rect{cell.left + kHeaderPadding, lineTop, cell.right - kHeaderPadding, lineBottom},
                                     kHeaderText, column.centred));
        };
        if (split && column.split != std::string::npos) {
            const int middle = cell.top + m_rowHeight;
            line(column.header.substr(0, column.split), cell.top, middle);
            line(column.header.substr(column.split + 1), middle, middle + m_rowHeight);
        } else {
            line(column.header, cell.top, cell.bottom);
        }
        surface.ClearClip();
    }
}

void CCustomListView::OnDraw(DrawSurface& surface) {
    const Point scrolled = GetScrollPosition();
    const Rect client = GetClientRect();
    surface.FillRect(Rect{scrolled.x, scrolled.y, scrolled.x + client.right, scrolled.y + client.bottom},
                     g_colors[kColorBackground]);
    const int first = std::max(0, (scrolled.y - HeaderHeight()) / RowHeight());
    const int last = std::min(RowCount() - 1, (scrolled.y + client.bottom - HeaderHeight()) / RowHeight());
    for (int row = first; row <= last; ++row) DrawItem(surface, row);
    DrawHeader(surface, scrolled.y); // over the rows scrolled under it
}

void CCustomListView::OnUpdate(CView*, long) {}

void CCustomListView::OnInitialUpdate() {
    m_updateLink.Attach(GetDocument());
    OnUpdate(nullptr, 0);
}

void CCustomListView::UpdateScrollSize() {
    ArrangeColumns();
    SetScrollSizes(Size{TableWidth(), HeaderHeight() + RowCount() * RowHeight()});
    TellSplitter();
    Invalidate();
}

void CCustomListView::TellSplitter() {
    // A splitter gives the table the room its neighbours spare once it knows how wide (or, for a table
    // that asks for every row, how high) the table is.
    if (ContentWidth() != m_toldWidth || WholeContentSize() != m_toldWhole) {
        m_toldWidth = ContentWidth();
        m_toldWhole = WholeContentSize();
        updateGeometry();
    }
}

QSize CCustomListView::WholeContentSize() const {
    if (!AsksForEveryRow() || RowCount() == 0) return {};
    const int across = TableWidth() > viewport()->width() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return QSize(0, HeaderHeight() + RowCount() * RowHeight() + 2 * frameWidth() + across);
}

void CCustomListView::SpreadRows() {
    const int line = std::max(1, g_displayFonts[kListFont].height);
    m_rowHeight = line;
    if (!SpreadsRowsOverPane() || m_lines != 1 || RowCount() == 0 || !isVisible()) return;
    m_rowHeight = std::clamp(viewport()->height() / (RowCount() + m_headerLines), line, kMostRowSpread * line);
}

void CCustomListView::SpreadColumns(int room) {
    if (m_lines != 1 || !isVisible()) return;
    // On one line the columns stand side by side from the left edge.
    const int table = TableWidth();
    if (table <= 0 || room <= table) return;
    const int spread = std::min(room, kMostColumnSpread * table);
    // Each column in proportion to its width, the last taking what the rounding leaves.
    int left = 0;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        Column& column = m_columns[i];
        const int width = column.width;
        column.width = i + 1 < m_columns.size()
                           ? static_cast<int>(static_cast<long long>(width) * spread / table)
                           : spread - left;
        column.left = left;
        left += column.width;
    }
}

int CCustomListView::ContentWidth() const {
    // With the headers on one line: a splitter gives that room where it can before the headers split.
    int whole = 0;
    for (const Column& column : m_columns) whole += NeededWidth(column, false);
    return whole == 0 ? 0 : whole + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void CCustomListView::ArrangeColumns() {
    // The room the pane has whether or not its vertical scroll bar shows: the lines do not change as
    // the bar comes and goes.
    const int room = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A table kept a line a row that stands wider than its pane with its headers on one line, but not
    // with them on two, splits them: its every column in sight.
    int oneLine = 0, twoLines = 0;
    for (const Column& column : m_columns) {
        oneLine += NeededWidth(column, false);
        twoLines += NeededWidth(column, true);
    }
    m_headerLines = isVisible() && room > 0 && oneLine > room && twoLines <= room ? 2 : 1;
    for (Column& column : m_columns) column.width = NeededWidth(column, m_headerLines > 1);
    int widest = 0, inSight = 0, left = 0;
    for (const Column& column : m_columns) {
        widest = std::max(widest, column.width);
        left += column.width;
        if (left <= room) ++inSight;
    }
    // A table read row by row, or a pane that shows at least half of the table's columns, keeps a line
    // to a row and scrolls the rest into sight: a reader would rather scroll than piece a row together
    // from lines. One that shows fewer wraps. A pane not yet shown has no size of its own to wrap to.
    const bool wraps =
        !KeepsRowsOnOneLine() && isVisible() && room > 0 && 2 * inSight < static_cast<int>(m_columns.size());
    const int indent =
        wraps && !m_columns.empty() && m_columns[0].width + widest <= room ? m_columns[0].width : 0;
    const auto lay = [&](bool wrapped) {
        int line = 0, at = 0;
        for (Column& column : m_columns) {
            if (wrapped && at > indent && at + column.width > room) {
                ++line;
                at = indent;
            }
            column.line = line;
            column.left = at;
            at += column.width;
        }
        m_lines = line + 1;
    };
    lay(wraps);
    // A pane too low to show the wrapped header and a whole row under it scrolls across instead.
    const int low = height() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (m_lines > 1 && 2 * RowHeight() > low) lay(false);
    SpreadColumns(room);
    SpreadRows();
}

void CCustomListView::mousePressEvent(QMouseEvent* event) {
    const int row = RowAt(Point{event->pos().x(), event->pos().y()});
    if (row >= 0) SelectRow(row);
    CView::mousePressEvent(event);
}

void CCustomListView::resizeEvent(QResizeEvent* event) {
    CView::resizeEvent(event);
    Rearrange();
}

void CCustomListView::showEvent(QShowEvent* event) {
    CView::showEvent(event);
    Rearrange();
}

void CCustomListView::Rearrange() {
    const int lines = m_lines, headerLines = m_headerLines;
    const int wide = TableWidth();
    const int high = m_rowHeight;
    ArrangeColumns();
    if (m_lines != lines || m_headerLines != headerLines || TableWidth() != wide || m_rowHeight != high)
        UpdateScrollSize();
    else
        TellSplitter(); // a new width may show or hide the scroll bar across under every row
}

void CCustomListView::focusInEvent(QFocusEvent* event) {
    m_showsSelection = true;
    Invalidate();
    CView::focusInEvent(event);
}

void CCustomListView::focusOutEvent(QFocusEvent* event) {
    m_showsSelection = false;
    Invalidate();
    CView::focusOutEvent(event);
}
