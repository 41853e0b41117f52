#pragma once
// A static splitter: a fixed grid of rows x columns of panes with movable bars between them. The rows
// are shared by all columns; each row divides its width among its own panes, as their contents need, and
// keeps its bars where the user moves them. Sizes are pixels.
#include <QSplitter>
#include <QWidget>
#include <vector>

class CSplitterWnd : public QWidget {
public:
    CSplitterWnd(int rows, int cols, QWidget* parent = nullptr);

    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_cols; }

    // Puts `pane` at (row, col) and asks for `ideal` width and height (pixels; 0 leaves it to the
    // splitter). The splitter takes ownership of the pane. False when the cell is outside the grid or
    // already holds a pane.
    bool SetPane(int row, int col, QWidget* pane, QSize ideal);
    // The pane at (row, col), or null.
    QWidget* GetPane(int row, int col) const;
    // True when `pane` stands in this splitter; row and col receive its place.
    bool FindPane(const QWidget* pane, int* row, int* col) const;

protected:
    // A splitter grows its panes in proportion to their sizes, which would keep the squeeze of sizes
    // laid out in a smaller window: a window larger than any the ideal sizes were laid out in lays
    // them out again, in each direction where the user has not moved a bar. A pane that asks for the
    // room to show its content whole (CView::WholeContentSize) gets it from its neighbours there, and
    // keeps it as the window shrinks; then a pane narrower than its content (CView::ContentWidth) gets the
    // room its neighbours in the row leave unused beside theirs.
    void resizeEvent(QResizeEvent* event) override;
    // A pane whose whole width follows its height (the two-chart view's square) asks for it again once a
    // new height reaches it (the panes get their heights after the splitter lays out its widths), and a row
    // whose pane tells of new content (updateGeometry) is laid out again; so are the heights, where a pane
    // now asks for another height to show its content whole (a table that wrapped in a narrow window and
    // keeps a line to a row in a wide one).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QList<int> FitIdealSizes(const std::vector<int>& ideal, int total);
    static void GiveWholeContentRoom(QList<int>& sizes, const std::vector<int>& wanted);
    static void GiveContentRoom(QList<int>& sizes, const std::vector<int>& content);
    static void KeepWholeContentRoom(QSplitter& splitter, const std::vector<int>& wanted);
    // Per row, the height its panes ask to show their content whole; 0 where none asks.
    std::vector<int> WholeContentSizes() const;
    // Per pane of row `row`, the width it asks to show its content whole; 0 where it asks none.
    std::vector<int> WholeContentWidths(int row) const;
    // Per pane of row `row`, the width of its content (CView::ContentWidth, or the width it asks for whole).
    std::vector<int> ContentWidths(int row) const;
    void LayOutHeights();
    void LayOutWidths(int row);

    int m_rows;
    int m_cols;
    QSplitter* m_rowSplitter;                  // vertical: one entry per row
    std::vector<QSplitter*> m_columnSplitters; // horizontal: the columns of each row
    std::vector<QWidget*> m_panes;             // row-major
    std::vector<int> m_idealWidths;
    std::vector<int> m_idealHeights;
    std::vector<int> m_wholeHeights; // WholeContentSizes as the heights were last laid out
    QSize m_laidOut;             // the largest size the ideal sizes were laid out in; none yet
    QSize m_resized;             // the size of the last resize; none yet
    bool m_heightsMoved = false;     // the user moved a bar between rows
    std::vector<bool> m_widthsMoved; // ... between the columns of each row
};
