#pragma once
// The chart view: 2, 6 or 12 chart panes side by side, each a square in which one varga of the
// document is drawn in the chosen chart style. What a pane shows is kept in the process-wide pane
// settings; the view keeps the hit-test geometry its renderers record, the highlights its commands set
// and the hit of the last right click. Coordinates are pixels of the scrolled content.
#include <array>
#include <compare>
#include <map>
#include <optional>
#include <string>

#include "display/cell_tip.h"
#include "display/chart_draw_state.h"
#include "display/chart_pictures.h"
#include "display/pane_settings.h"
#include "display/view_print.h"
#include "platform/view.h"

class CChart;
class QMenu;

class CChartView : public CView {
public:
    explicit CChartView(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    // Draws nothing on the screen while a print job runs.
    void OnDraw(DrawSurface& surface) override;
    // Held back while a print job runs.
    void OnUpdate(CView* sender, long hint) override;
    void OnContextMenu(QPoint screenPos) override;
    // Prints the report.
    CPrintClient& PrintClient() override;

    // Draws the document's current chart in `varga` into print slot `slot` (0-5) of a report page: two
    // columns by three rows of squares the size of pane 0, 11 units apart, scaled so that two columns
    // fill half the print area's width and three rows its height. The drawing scales are restored.
    void PrintChartInto(DrawSurface& surface, int varga, int slot);

    // Pane grid, chart scale, chart fonts and scroll sizes for a window of `window` pixels. The grid holds
    // the panes the tab asks for (g_nChartPaneCount) where the chart font at their scale is as large as the
    // tables' text, else the most that are, from the first (the rasi, then the navamsa), and below them how
    // to see the others. Drawing on screen lowers the count further until every graha drawn is as large.
    virtual void RecalcLayout(Size window);
    // The panes the tab asks for, 1 to 12.
    static int WantedPanes();
    // The panes the grid shows, from the first: fewer than WantedPanes where the room is too small.
    int ShownPanes() const { return m_nShownPanes; }
    // Draws one pane with the renderer of the pane's chart style; `screen` fills the background.
    void DrawChart(DrawSurface& surface, const Rect& rect, int varga, const CChart& chart, int pane,
                   bool screen);

    // The right click at `point` (content pixels): the pane, the sign and the body label under it.
    // False when the point lies in no pane; the hit is then left as it was.
    bool HitTestForMenu(Point point);
    // The pane drawn at `point` (content pixels), whose cells and labels lie there; -1 for none.
    virtual int PaneAt(Point point) const;
    // The pane whose varga pane `pane` shows, and on which the commands of a click in it act: with two
    // chart styles the even pane of its pair.
    virtual int VargaPane(int pane) const;
    // What the cell at `point` (content pixels) holds (ChartCellTip) and the bounding box of its cell;
    // none where no chart's cell lies.
    std::optional<CellTip> CellTipAt(Point point) const;
    // Runs a context-menu command on the last hit; false for a command the view does not know or whose
    // precondition (a planet or sign under the click) is missing.
    virtual bool RunCommand(int command);
    // The chart pane `pane` shows; null while there is none.
    virtual CChart* PaneChart(int pane) const;
    // The menu of the last hit, with its check marks and enable states.
    virtual void BuildContextMenu(QMenu& menu);

    // The text chart of the current pane's chart in `varga` (column 0-28), in the chart style.
    std::string FormatChartText(int varga) const;
    // The texts of the current pane's chart for the copied calculations, into g_strChartTextRasi and
    // g_strChartTextAll (text_charts.h); the report text is the second after a rebuild for all vargas.
    void GetChartText(bool allVargas);
    // The current pane's chart on the clipboard as text in the chart style, or in all three styles;
    // false (after saying so) when the clipboard refused it.
    bool CopyChartAsText(bool allStyles);
    // The current pane's chart as a picture at resolution factor `k`; every setting the drawing changes
    // is put back. A white picture while the pane has no chart.
    QImage RenderChartPicture(ChartPicture picture, int k);
    // The same picture drawn onto `surface`, LayOutChartPicture(picture, k).size large, over white.
    void DrawChartPicture(DrawSurface& surface, ChartPicture picture, int k);
    // Renders the picture (asking for the title of a book picture), then saves it to the file the user
    // chooses. True when saved or cancelled; false (after saying why) when it could not be saved.
    bool SaveChartPicture(ChartPicture picture, int k);

    // Clears highlights and relationship marks (a left click); redraws when any were shown.
    void ClearHighlightsOnClick();

    int CurrentPane() const { return m_nCurPane; }
    int CurrentRasi() const { return m_nCurRasi; }
    int CurrentBody() const { return m_nCurBody; }
    const Rect& PaneRect(int pane) const { return m_paneRect[pane]; }
    ChartDrawState& DrawState() { return m_state; }

protected:
    // A view that the reports do not reach (the period-entry chart).
    CChartView(QWidget* parent, bool forReports);
    void mousePressEvent(QMouseEvent* event) override;
    // Resting the mouse on a cell shows what it holds (CellTipAt): a crowded cell can always be read. While
    // the tip shows, it follows the mouse into the next cell at the move that takes it there.
    bool viewportEvent(QEvent* event) override;
    // The menu key (and the menu bar's MoreMenus) opens the menu of the pane last clicked, at its middle.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The wheel scrolls the view, except with Shift or Ctrl held: then it does nothing.
    void wheelEvent(QWheelEvent* event) override;
    // Parts of the context menu: the varga choices; marana karaka sthana, relationships and highlights;
    // the body views and display mode.
    void AddVargaEntries(QMenu& menu);
    void AddAnalysisEntries(QMenu& menu);
    void AddViewEntries(QMenu& menu);
    // The "Copy chart" commands; false for any other command.
    bool RunCopyCommand(int command);
    Size WindowSize() const;
    // The body label and the sign cell of `geometryPane` under `point`; none found clears the hit, so no
    // earlier click's body or sign lingers.
    void FindHitInPane(int geometryPane, Point point);
    void ShowHighlights();
    ChartDrawState m_state;
    std::array<Rect, kChartPaneCount> m_paneRect{};
    Rect m_background;
    int m_nCurPane = 0;
    int m_nShownPanes = 1;
    bool m_bChartsUnderTableText = false; // even one chart is too small to write grahas as the tables' text
    int m_gridBottom = 0; // the bottom of the grid with its margins, content pixels
    int m_nCurRasi = kNoSign;
    int m_nCurBody = kNoBody;

private:
    // The printed report's chart panes.
    std::optional<CPrintedPiece> m_report;
    std::optional<CReportPointer<CChartView>> m_reportPointer;
    CViewPrint m_print{*this, CViewPrint::Form::kReport};
    bool m_bAllVargasText = false; // the last text rebuild was for all vargas
    CellTipFollower m_tip{*this, [this](Point point) { return CellTipAt(point); }};

    // The grid of RecalcLayout with no more than `most` panes.
    void LayOutPanes(Size window, int most);
    // The shown panes' charts drawn onto `surface`; false where a pane wrote its lagna or a graha lower than
    // the draw state's floor, or another label lower than the legible height.
    bool DrawPanes(DrawSurface& surface);
    // Pane `pane`'s chart drawn onto `surface`; false as DrawPanes for it (true for a pane with no chart).
    bool DrawPane(DrawSurface& surface, int pane);
    // A pane tried for the floor: its index, its place and the chart scale. Its labels are placed within
    // it, so that it keeps the floor or not whatever the count of panes it was tried with.
    struct PaneTry {
        int pane = 0;
        int left = 0, top = 0, right = 0, bottom = 0;
        double scale = 0.0;
        auto operator<=>(const PaneTry&) const = default;
    };
    using PaneTries = std::map<PaneTry, bool>; // whether each pane tried by a search kept the floor
    // Whether the charts of `count` panes laid out in the window keep the draw state's floor (DrawPanes),
    // tried on a surface measuring as `measure` and drawing nothing; a pane tried before in `tried` is
    // not drawn again, and the first pane that does not keep it ends the try.
    bool PanesKeepFloor(DrawSurface& measure, int count, PaneTries& tried);
    // The grid laid out with the most panes, up to RecalcLayout's, whose charts write every graha at least
    // at the draw state's floor and every other label legibly, measured as on `measure` (one pane, too
    // small, where even one chart does not).
    void LayOutPanesOfTableText(DrawSurface& measure);
    // What the count of panes found depends on besides the chart.
    struct PaneGrid {
        Size window;
        int most = 0; // RecalcLayout's count
        int style = 0, style2 = 0;
        bool twoStyles = false;
        int tableText = 0, chartFont = 0; // display font heights, pixels
        bool operator==(const PaneGrid&) const = default;
    };
    PaneGrid m_keptGrid;
    int m_nKeptPanes = 0; // the count found for m_keptGrid, 0 for none
    // Below the grid, how to see the panes left out.
    void DrawPanesLeftOutHint(DrawSurface& surface) const;
    // A book picture's chart of `varga` in the user's chart style, without background.
    void DrawChartInStyle(DrawSurface& surface, const Rect& rect, int varga, const CChart& chart, int pane);

    void RunHighlight(int command, const CChart& chart, int varga);
    void RunRelationships(int command, const CChart& chart, int varga);
    void ShowMaranaKarakaSthana(const CChart& chart, int varga);
    // When body 0-9 changes its sign in the pane's varga, earlier and later than the chart's moment.
    void ShowSignChangeTime(const CChart& chart, int body, int varga);
    bool SelectVarga(int command);
    bool SelectBhavaChakra(int command);
    bool SelectVariant(int command);
    bool SelectBodyView(int command);
    bool ToggleOptionalBody(int command);

    // The entries of the commands below in the context menu.
    void AddBirthTimeEntries(QMenu& menu);
    void AddResearchVargaEntries(QMenu& higher);
    void AddChartEntries(QMenu& menu);
    // Birth time to the lagna's previous or next sign and its undo, the research vargas, the
    // ashtakavarga and aspect table of the pane, packed chart mode; false for any other command.
    bool RunChartCommand(int command);
    // The natal birth moved until the lagna of the pane's chart enters the previous or next sign of
    // the pane's varga; nothing when that sign change cannot be followed (composite, bhava columns).
    void MoveBirthTimeToSign(bool next);
    void ShowAshtakavarga();
    void OpenAspectTable();
    void ChooseCustomVarga();
    void ChooseSubVarga();
    // The pane shows the user-defined or composite column after its settings changed.
    void ShowResearchVarga(int column);
    void TogglePackedChartMode();
};

// g_dChartScale and the chart fonts g_chartFontA and g_chartFontB (display fonts 0 and 1) for panes of
// `scale` x 360 units.
void SetChartScale(double scale);

// The chart scale and fonts SetChartScale sets, put back when it goes out of scope: a picture drawn at
// its own scale leaves the window's panes at theirs.
class KeptChartScale {
public:
    KeptChartScale() : m_scale(g_dChartScale), m_fontA(g_chartFontA), m_fontB(g_chartFontB) {}
    ~KeptChartScale() {
        g_dChartScale = m_scale;
        g_chartFontA = m_fontA;
        g_chartFontB = m_fontB;
    }
    KeptChartScale(const KeptChartScale&) = delete;
    KeptChartScale& operator=(const KeptChartScale&) = delete;

private:
    double m_scale;
    LogicalFont m_fontA;
    LogicalFont m_fontB;
};

// The chart view that report printing, text refresh and the main menu's chart copies reach: the last
// constructed of the highest rank (CViewRank); null when none lives.
extern CChartView* g_pChartView;

class CMainFrame;
// Binds the main menu's "Copy chart as text" to the chart view in sight, acting on the pane last clicked
// (pane 0 at first); the picture commands are the pictures' (pane_pictures.h).
void BindChartCopyCommands(CMainFrame& frame);

// Registers the chart views with the shell's pane registry, so the pane tree's chart nodes show them.
void RegisterChartViews();
