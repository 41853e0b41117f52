// The report list base: row colours, special rows, empty cells, widths under the zoom and the table as text.
#include "views/info/custom_list_view.h"

#include <gtest/gtest.h>

#include "../views_test_support.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "settings/color_settings.h"
#include "views/info/list_text.h"

namespace {
// Setting numbers of the list colours.
constexpr int kTitle = 0, kItem = 1, kOdd = 2, kEven = 3, kBackground = 4, kHighlight = 5,
              kTitleDescription = 6, kItemDescription = 7;

class SpecialRowsList : public CCustomListView {
public:
    int firstSpecialRow = kNoSpecialRows;
    void DrawItem(DrawSurface& surface, int row) override { DrawListItem(surface, row, firstSpecialRow); }
};

// A list of two columns and `rows` rows "r0".."rN" with "x" in column 1.
void Fill(CCustomListView& list, int rows) {
    list.DeleteAllColumnsAndRows();
    list.InsertColumn("Body", 100);
    list.InsertColumn("Value", 80);
    for (int r = 0; r < rows; ++r) list.AddRow({"r" + std::to_string(r), "x"});
}

// The colour of the first fill of the row's full bounds.
ColorRef RowBackground(CCustomListView& list, int row) {
    ProbeSurface surface;
    list.DrawItem(surface, row);
    return surface.fills.at(0).color;
}

class ListTest : public PaneTest {};

TEST_F(ListTest, OrdinaryRowsAlternateAndTheSelectionShowsOnlyWithTheFocus) {
    SpecialRowsList list;
    Fill(list, 6);
    for (int row : {0, 2, 4}) EXPECT_EQ(RowBackground(list, row), g_colors[kEven]) << row;
    for (int row : {1, 3, 5}) EXPECT_EQ(RowBackground(list, row), g_colors[kOdd]) << row;
    list.SelectRow(3);
    EXPECT_EQ(RowBackground(list, 3), g_colors[kOdd]); // no focus: not shown
    list.SetShowsSelection(true);
    EXPECT_EQ(RowBackground(list, 3), g_colors[kHighlight]);
}

TEST_F(ListTest, SpecialRowsUseTheOverallBackgroundAndDescriptionColoursEvenWhenSelected) {
    SpecialRowsList list;
    Fill(list, 5);
    list.firstSpecialRow = 3;
    list.SetShowsSelection(true);
    list.SelectRow(4);
    for (int row : {3, 4}) {
        ProbeSurface surface;
        list.DrawItem(surface, row);
        EXPECT_EQ(surface.fills.at(0).color, g_colors[kBackground]) << row;
        EXPECT_EQ(surface.FindText("r" + std::to_string(row))->color, g_colors[kTitleDescription]);
        EXPECT_EQ(surface.FindText("x")->color, g_colors[kItemDescription]);
    }
    ProbeSurface ordinary;
    list.DrawItem(ordinary, 2);
    EXPECT_EQ(ordinary.FindText("r2")->color, g_colors[kTitle]);
    EXPECT_EQ(ordinary.FindText("x")->color, g_colors[kItem]);
}

TEST_F(ListTest, AnEmptyCellLeavesOnlyTheBackgroundAndCellsFillTheirColumnExactly) {
    CCustomListView list;
    list.InsertColumn("Body", 100);
    list.InsertColumn("A", 80);
    list.InsertColumn("B", 60);
    list.AddRow({"Sun", "", "b"});
    ProbeSurface surface;
    list.DrawItem(surface, 0);
    ASSERT_EQ(surface.texts.size(), 2u);
    const Rect bounds = list.RowBounds(0);
    EXPECT_EQ(surface.texts[1].rect, (Rect{180, bounds.top, 240, bounds.bottom}));
}

TEST_F(ListTest, ColumnWidthsFollowTheZoomAndRowsTheListFont) {
    struct Case {
        int selection;
        int width; // of a 100-pixel column
    };
    for (const Case c : {Case{0, 70}, Case{3, 100}, Case{4, 114}, Case{7, 150}}) {
        SetZoom(c.selection);
        CCustomListView list;
        Fill(list, 1);
        list.RefreshLayout();
        EXPECT_EQ(list.ColumnWidth(0), c.width) << c.selection;
        EXPECT_EQ(list.RowHeight(), g_displayFonts[2].height) << c.selection;
    }
}

TEST_F(ListTest, TheTableAsTextPadsEachColumnToItsWidestText) {
    CCustomListView list;
    Fill(list, 0);
    EXPECT_EQ(list.ToText(), "Body Value\n\n\n"); // an empty table still gives its header, and ends
    list.AddRow({"Jupiter", "12"});
    EXPECT_EQ(list.ToText(), "Body    Value\n\nJupiter 12\n\n");
    // Two tables joined stay apart: a blank line ends each.
    std::string joined;
    ListCtrlToText(list, joined, 2);
    ListCtrlToText(list, joined, 2);
    EXPECT_EQ(joined, "Body    Value\n\nJupiter 12\n\nBody    Value\n\nJupiter 12\n\n");
}

TEST_F(ListTest, ACopyTheClipboardRefusesIsToldAndNotTakenForDone) {
    CCustomListView list;
    Fill(list, 2);
    std::vector<std::string> messages;
    const MessageBoxHandler keptBoxes = SetMessageBoxHandler([&messages](const MessageBoxRequest& request) {
        messages.push_back(request.caption + ": " + request.text);
        return MessageResult::kOk;
    });
    std::string copied;
    const ClipboardWriter kept = SetClipboardWriter([&copied](const std::string& text) {
        copied = text;
        return true;
    });
    list.CopyToClipboard();
    EXPECT_EQ(copied, list.ToText());
    EXPECT_TRUE(messages.empty());

    SetClipboardWriter([](const std::string&) { return false; });
    list.CopyToClipboard();
    EXPECT_EQ(messages, std::vector<std::string>{"Error: Unable to set Clipboard data"});
    SetClipboardWriter(kept);
    SetMessageBoxHandler(keptBoxes);
}

TEST_F(ListTest, LongLinesContinueIndentedOnTheNextLine) {
    CCustomListView list;
    for (int c = 0; c < 5; ++c) list.InsertColumn("H", 50);
    list.AddRow(
        {std::string(100, 'a'), std::string(100, 'b'), std::string(100, 'c'), std::string(100, 'd'), "e"});
    std::string text;
    ListCtrlToText(list, text, 5);
    const std::string row = text.substr(text.find("\n\n") + 2);
    EXPECT_EQ(row.substr(0, 101), std::string(100, 'a') + " ");
    EXPECT_EQ(row.find("\n"), 403u); // 403 characters run past 385: "e" moves below, indented
    EXPECT_NE(row.find("\n    e"), std::string::npos);
}

// A table read along its rows, whose headers are wider than its cells.
class RowByRowList : public CCustomListView {
protected:
    bool KeepsRowsOnOneLine() const override { return true; }
};

// A table kept a line a row that stands wider than its pane with its headers on one line, but not with
// them on two, writes each header of several words on two lines: every column in sight, each line whole,
// the two lines split where the header is narrowest, the rows below them. A pane as wide as the table, or
// one too narrow even for two lines, keeps the headers on one.
TEST_F(ListTest, HeadersTakeTwoLinesWhereThatShowsEveryColumn) {
    RowByRowList list;
    list.InsertColumn("Planet", 10);
    list.InsertColumn("Under vedha from", 10);
    list.InsertColumn("Causing vedha to", 10);
    list.AddRow({"Mercury", "-", "Sun"});
    list.AddRow({"Venus", "Mars", "-"});
    list.show();
    const int whole = list.ContentWidth(); // the columns with their headers on one line, frame and bar
    const int line = g_displayFonts[2].height;
    const struct {
        int width;
        int headerLines;
    } cases[] = {{whole, 1}, {whole - 1, 2}, {whole / 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        list.resize(c.width, 300);
        QApplication::processEvents();
        EXPECT_EQ(list.HeaderLines(), c.headerLines);
        EXPECT_EQ(list.RowLines(), 1);
        EXPECT_EQ(list.HeaderHeight(), c.headerLines * line);
        EXPECT_EQ(list.RowBounds(0).top, c.headerLines * line);
        EXPECT_EQ(list.RowAt(Point{5, c.headerLines * line + 1}), 0);
        EXPECT_EQ(list.RowAt(Point{5, c.headerLines * line - 1}), -1);
        int columns = 0;
        for (int col = 0; col < list.ColumnCount(); ++col) columns += list.ColumnWidth(col);
        if (c.width < whole / 2) continue; // scrolled across
        EXPECT_LE(columns, list.viewport()->width());
        ElisionProbe cut;
        list.OnDraw(cut);
        EXPECT_TRUE(cut.cut.empty()) << cut.cut.front();
        ProbeSurface drawn;
        list.OnDraw(drawn);
        std::vector<std::pair<std::string, int>> headers; // the header lines and their tops
        for (const auto& text : drawn.texts)
            if (text.rect.top < list.HeaderHeight()) headers.push_back({text.text, text.rect.top});
        const std::vector<std::pair<std::string, int>> expected =
            c.headerLines == 1
                ? std::vector<std::pair<std::string, int>>{{"Planet", 0}, {"Under vedha from", 0}, {"Causing vedha to", 0}}
                : std::vector<std::pair<std::string, int>>{{"Planet", 0},     {"Under", 0},   {"vedha from", line},
                                                           {"Causing", 0}, {"vedha to", line}};
        EXPECT_EQ(headers, expected);
    }
}

// A table kept a line a row in a pane wider than its columns spreads them over the pane, each in proportion
// to its own width, rather than leave a band of the pane blank beside it; in a pane more than twice as wide,
// to twice their widths. A pane no wider leaves them as they are.
TEST_F(ListTest, ColumnsSpreadOverAWiderPaneUpToTwiceTheirWidths) {
    RowByRowList list;
    Fill(list, 3);
    list.RefreshLayout(); // not shown: the columns at their own widths
    const int own[] = {list.ColumnWidth(0), list.ColumnWidth(1)};
    list.show();
    const int columns = own[0] + own[1];
    const int whole = list.ContentWidth(); // the columns, the frame and a scroll bar's width
    const struct {
        int extra; // pixels beyond the whole table
        int spread; // the columns' width
    } cases[] = {{0, columns}, {90, columns + 90}, {3 * columns, 2 * columns}};
    int ownStart = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        list.resize(whole + c.extra, 300);
        QApplication::processEvents();
        EXPECT_EQ(list.ColumnWidth(0) + list.ColumnWidth(1), c.spread);
        EXPECT_NEAR(static_cast<double>(list.ColumnWidth(0)) / list.ColumnWidth(1),
                    static_cast<double>(own[0]) / own[1], 0.02);
        ProbeSurface drawn;
        list.OnDraw(drawn);
        // The second column's cells written where it starts, as in the table at its own widths.
        const int start = drawn.FindText("x")->rect.left - drawn.FindText("r0")->rect.left - list.ColumnWidth(0);
        if (c.extra == 0) ownStart = start;
        EXPECT_EQ(start, ownStart);
    }
}
} // namespace
