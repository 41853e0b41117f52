#pragma once
// CCustomListView: the report list of every tabular pane. Derived panes declare columns and fill rows;
// the list paints every row itself in the list colours and list font (display font 2), alternating
// even and odd backgrounds, the selected row (while the list has the focus) in the highlight colour
// and rows from the first special row on in the description colours. Each column is as wide as its
// widest text (header included) needs, its declared width the least it takes, so no text is cut while
// the pane has room. A pane that shows fewer than half of the table's columns wraps: each row (and the
// header) takes as many lines as its columns need, the columns after the first going on under the second,
// so that most of the table does not stand out of sight behind a scroll; one that shows at least half of
// them, a table read row by row (KeepsRowsOnOneLine) and a pane too low for the wrapped header and a row
// keep a line to a row and scroll across. The header stays at the top while the rows scroll under it, a
// row at a time.
// Widths and heights are pixels.
#include <string>
#include <vector>

#include "display/view_print.h"
#include "platform/draw_surface.h"
#include "platform/painter_surface.h"
#include "platform/view.h"
#include "views/info/pane_support.h"

class CCustomListView : public CView {
public:
    explicit CCustomListView(QWidget* parent = nullptr);

    // --- Table: the convention every fill follows -------------------------------------------------
    // Columns and rows removed (the fill then declares its columns again).
    void DeleteAllColumnsAndRows();
    // A column at the right, left-aligned, at least `baseWidth` pixels times the zoom factor (truncated),
    // or `baseWidth` itself when `scaled` is false, and wider when its texts need it.
    void InsertColumn(const std::string& header, int baseWidth, bool scaled = true);
    // As InsertColumn, with its header and cells centred.
    void InsertCentredColumn(const std::string& header, int baseWidth);
    bool IsColumnCentred(int column) const { return m_columns[column].centred; }
    // A row at the bottom with `cells` from column 0 on (missing cells are empty); returns its index.
    int AddRow(std::vector<std::string> cells);

    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const std::string& ColumnHeader(int column) const { return m_columns[column].header; }
    // The column's width as drawn, and the least width its fill declared.
    int ColumnWidth(int column) const { return m_columns[column].width; }
    int DeclaredColumnWidth(int column) const { return m_columns[column].leastWidth; }
    // The cell's text; empty outside the row's cells.
    const std::string& CellText(int row, int column) const;

    // --- Rows ------------------------------------------------------------------------------------
    // Re-reads the row height from the list font and measures the columns again; fills call it first so
    // a new font size shows.
    void RefreshLayout();
    // A row's height: its lines' (RowLines) together.
    int RowHeight() const { return m_rowHeight * m_lines; }
    // The lines a row takes: 1 while the pane is as wide as the table, more where it wraps.
    int RowLines() const { return m_lines; }
    // The header's height: a row's, or two lines where the headers are written on two lines
    // (HeaderLines) so that a table kept a line a row fits its pane.
    int HeaderHeight() const { return m_lines > 1 ? RowHeight() : m_rowHeight * m_headerLines; }
    int HeaderLines() const { return m_lines > 1 ? m_lines : m_headerLines; }
    // Where the cell of `column` stands within its row (and the header), from the row's top-left.
    Rect CellBounds(int column) const;
    // The row's rectangle in content pixels (below the header), as wide as its widest line.
    Rect RowBounds(int row) const;
    // The row under a point of the pane (pixels from its visible top-left), or -1 (the header line).
    int RowAt(Point client) const;
    int SelectedRow() const { return m_selectedRow; }
    void SelectRow(int row);
    // Whether rows are drawn as selected: the list has the keyboard focus (tests set it).
    void SetShowsSelection(bool shows) { m_showsSelection = shows; }

    // Owner-draw entry of one row: every row an ordinary row (special rows start at 10000).
    virtual void DrawItem(DrawSurface& surface, int row);
    // Draws row `row`; rows from `firstSpecialRow` on are special rows.
    void DrawListItem(DrawSurface& surface, int row, int firstSpecialRow);

    // The table as text: header line, blank line, one line per row, blank line (see ListCtrlToText).
    std::string ToText() const;
    // Copy to clipboard: the table as text.
    void CopyToClipboard() const;

    // The header and the visible rows.
    void OnDraw(DrawSurface& surface) override;
    // The columns side by side with the frame and a vertical scroll bar.
    int ContentWidth() const override;
    // Of a table that asks for every row (AsksForEveryRow): the height of the header and every row with the
    // frame, and a scroll bar across where the columns stand wider than the pane; none for another.
    QSize WholeContentSize() const override;
    // The list base ignores document updates: each derived list refills itself.
    void OnUpdate(CView* sender, long hint) override;
    // Registers with the document for its updates.
    void OnInitialUpdate() override;
    // File > Print and Print Preview print the report.
    CPrintClient& PrintClient() override { return m_print; }

protected:
    // Whether the table is read along its rows (the positions of bodies), so never wraps them.
    virtual bool KeepsRowsOnOneLine() const { return false; }
    // A short table of fixed rows above a long list asks its splitter for the room to show every row.
    virtual bool AsksForEveryRow() const { return false; }
    // A table of fixed rows alone in its pane spreads its rows over the pane's height, up to
    // kMostRowSpread lines a row, rather than leave the lower part of the pane blank.
    virtual bool SpreadsRowsOverPane() const { return false; }
    int TextLineHeight() const override { return RowHeight(); }
    int FixedHeaderHeight() const override { return HeaderHeight(); }
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    CPaneUpdateLink m_updateLink{*this};

private:
    CViewPrint m_print{*this, CViewPrint::Form::kReport};
    struct Column {
        std::string header;
        int leastWidth = 0; // the declared width
        int width = 0;      // as drawn: the least width, or what the widest text needs
        bool centred = false;
        int line = 0; // of its row, where the table wraps
        int left = 0; // within its row
        int cellsWidth = 0;       // what the cells' texts need
        int headerWidth = 0;      // ... the header on one line
        int splitHeaderWidth = 0; // ... the header on two lines, or on one where it has one word
        std::size_t split = std::string::npos; // the blank the header's two lines are split at
    };
    // The columns laid in lines as wide as the pane has room for, and the scroll size from them.
    void ArrangeColumns();
    // The height of a row's line: the list font's, spread over the pane where the table does so.
    void SpreadRows();
    // A table kept a line a row in a pane wider than it spreads its columns over the `room` across it, each
    // up to kMostColumnSpread times its width, rather than leave a band of the pane blank beside it.
    void SpreadColumns(int room);
    // The columns arranged for the pane's present size, the scroll size following where they move.
    void Rearrange();
    int TableWidth() const;
    // The header line with its top at `top`, content pixels.
    void DrawHeader(DrawSurface& surface, int top);
    void UpdateScrollSize();
    // Tells a splitter of a new content width or whole content size (updateGeometry).
    void TellSplitter();
    // Widens column `column` to hold `text` in the list font (a cell, or the header with `header`).
    void FitText(int column, const std::string& text, bool header);
    // What the cells and the header need, one line: with the declared least; two: without it.
    static int NeededWidth(const Column& column, bool splitHeader);
    void FitRow(const std::vector<std::string>& cells);

    ImageSurface m_measure{Size{1, 1}}; // measures texts as the screen draws them, in the list font
    int m_space = 0;                    // a blank's width in the list font, pixels
    std::vector<Column> m_columns;
    std::vector<std::vector<std::string>> m_rows;
    int m_rowHeight = 18; // a line of a row
    int m_lines = 1;
    int m_headerLines = 1; // of the header of a table a line a row: 2 where its headers are split
    int m_toldWidth = 0; // the content width its splitter last heard of
    QSize m_toldWhole;   // ... and the whole content size
    int m_selectedRow = -1;
    bool m_showsSelection = false;
};

// The ordinary rows end here: lists without special rows pass it as their first special row.
inline constexpr int kNoSpecialRows = 10000;
