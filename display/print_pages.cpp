/*
 * Lays out and prints the multi-page chart report. At the start of a job, the page kinds are read
 * from a bit mask, and each kind's pieces are drawn once onto extent surfaces to measure them. The
 * flow then splits those pieces into pages, which are stored for the job. Printing a page sets the
 * printer geometry, draws its placed pieces (a split piece through a band surface) and adds the
 * footer. The margin, area and draw-scale globals are set by SetPrintGeometry and must be set
 * before any piece is measured or drawn.
 */
#include "display/print_pages.h"

#include <cstdio>
#include <filesystem>

#include "display/chart_source.h"
#include "display/drawing_factors.h"
#include "display/report_flow.h"
#include "display/styled_text.h"
#include "document/dasa_codes.h"
#include "document/document_options.h"
#include "document/document_state.h"
#include "document/report_dispatch.h"
#include "platform/document_base.h"
#include "shell/dialogs/entry_dialogs.h"
#include "shell/display_fonts.h"

// Bit k selects page kind k + 1 (PageKindOf); set per job from the masked page map.
int g_nPrintPageMask = 0;
// When set, the job prints only the heading, as a single page.
bool g_bPrintViewContent = false;
// Margins and printable area in printer dots, set by SetPrintGeometry.
int g_nPrintMarginX = 0;
int g_nPrintMarginY = 0;
int g_nPrintAreaWidth = 0;
int g_nPrintAreaHeight = 0;

namespace {

bool AskWithChartTitleDialog(std::string& name) {
    CChartTitleDlg dialog(nullptr);
    dialog.m_strText = name;
    // A cancelled dialog leaves the name as it was.
    if (!dialog.DoModal()) return false;
    name = dialog.m_strText;
    return true;
}

// Dasa codes of the report pages.
constexpr int kNarayanaCode = 25;
constexpr int kSudasaCode = 28;
constexpr int kDrigdasaCode = 29;
constexpr int kLagnaKendradiCode = 30;
constexpr int kShoolaCode = 38;
constexpr int kNiryanaShoolaCode = 39;
constexpr int kMoolaCode = 60;
constexpr int kPatyayiniCode = 65;
constexpr int kTithiAshtottariCode = 69;

// The text font of the print heading and footer: display font 3.
constexpr int kPrintTextFont = 3;
// Room kept between a piece and one it was moved clear of, logical page units (about half a text line).
constexpr int kPieceGap = 8;

// The pages of the running report job, laid out when it begins.
std::vector<ReportPage> g_reportPages;

// Tajaka and Tithi Pravesha charts get other pieces and a reduced page mask.
bool IsReturnChartMode(int mode) {
    return mode == kModeTajaka || mode == kModeTithiPravesha;
}

// A place is a fraction of the print area: xNum/xDen of its width, yNum/yDen of its height. A
// tribhagi of -1 keeps the user's setting; 0 or 1 forces it off or on for this piece.
PrintPiece Dasa(int code, int xNum, int xDen, int yNum, int yDen, double sx, double sy, int tribhagi = -1) {
    return PrintPiece{kDasaReport, code, 0, xNum, xDen, yNum, yDen, sx, sy, true, tribhagi};
}

PrintPiece Piece(int kind, int a, int xNum, int xDen, int yNum, int yDen, double sx, double sy) {
    return PrintPiece{kind, a, 0, xNum, xDen, yNum, yDen, sx, sy, true, -1};
}

// A chart pane of `varga` in print slot `slot` (0-5), placed by the chart view inside the piece.
PrintPiece ChartPane(int varga, int slot, int yNum = 0, int yDen = 1) {
    // Not scaled: the chart view sizes the pane itself, so the scale fields are unused.
    return PrintPiece{kChartReport, varga, slot, 0, 1, yNum, yDen, 1.0, 1.0, false, -1};
}

std::vector<PrintPiece> BasicsPage(int mode) {
    std::vector<PrintPiece> pieces{
        Piece(kCoreInfoReport, 0, 0, 1, 0, 1, 0.9, 0.7),
        Piece(kBasicInfoReport, 0, 1, 2, 0, 1, 0.8, 0.8),
        ChartPane(kD1Column, 0, 2, 7),
        ChartPane(kD9Column, 1, 2, 7),
    };
    // The dasa starts 13/21 down the area; a natal chart gets Vimsottari with Tribhagi forced off.
    if (mode == kModeTajaka)
        pieces.push_back(Dasa(kPatyayiniCode, 0, 1, 13, 21, 1.0, 1.0));
    else if (mode == kModeTithiPravesha)
        pieces.push_back(Dasa(kTithiAshtottariCode, 0, 1, 13, 21, 1.0, 1.0));
    else
        pieces.push_back(Dasa(kVimsottariCode, 0, 1, 13, 21, 1.0, 1.0, 0));
    return pieces;
}

std::vector<PrintPiece> StrengthsPage(int mode) {
    std::vector<PrintPiece> pieces{
        Piece(kAshtakavargaReport, 0, 0, 1, 0, 1, 1.0, 1.0),
        Piece(kAshtakavargaReport, 1, 51, 100, 1, 100, 0.9, 0.9),
        Piece(kShadbalaReport, 2, 55, 100, 22, 100, 0.9, 0.9),
        Piece(kShadbalaReport, 0, 0, 1, 41, 100, 1.0, 1.0),
        Piece(kStrengthsReport, 1, 0, 1, 75, 100, 0.9, 0.9),
        Piece(kStrengthsReport, 2, 60, 100, 61, 100, 0.9, 0.9),
    };
    if (IsReturnChartMode(mode)) {
        pieces.push_back(Piece(kStrengthsReport, 4, 0, 1, 56, 100, 1.0, 1.0));
        pieces.push_back(Piece(kStrengthsReport, 3, 60, 100, 43, 100, 1.0, 1.0));
        pieces.push_back(Piece(kStrengthsReport, 5, 36, 100, 56, 100, 1.0, 1.0));
    } else {
        pieces.push_back(Piece(kStrengthsReport, 0, 60, 100, 43, 100, 0.9, 0.9));
        pieces.push_back(Piece(kStrengthsReport, 6, 0, 1, 56, 100, 0.9, 0.9));
    }
    return pieces;
}

std::vector<PrintPiece> SixCharts(const std::array<int, 6>& vargas) {
    std::vector<PrintPiece> pieces;
    for (int slot = 0; slot < 6; ++slot) pieces.push_back(ChartPane(vargas[slot], slot));
    return pieces;
}

std::vector<PrintPiece> TwoDasas(int first, int second) {
    return {Dasa(first, 0, 1, 0, 1, 1.0, 1.0), Dasa(second, 0, 1, 1, 2, 1.0, 1.0)};
}

// The Tribhagi variation as a piece wants it, the user's setting back afterwards.
class TribhagiForPiece {
public:
    // The destructor restores the setting even when drawing throws, so a forced variation never
    // carries on to the next piece.
    explicit TribhagiForPiece(int tribhagi) : m_saved(g_bTribhagiVariation) {
        if (tribhagi >= 0) g_bTribhagiVariation = tribhagi == 1;
    }
    ~TribhagiForPiece() { g_bTribhagiVariation = m_saved; }
    TribhagiForPiece(const TribhagiForPiece&) = delete;
    TribhagiForPiece& operator=(const TribhagiForPiece&) = delete;

private:
    bool m_saved;
};

TextStyle PrintTextStyle(double height, double width, double weight) {
    TextStyle style;
    style.font = g_displayFonts[kPrintTextFont];
    ScaleFontFields(style.font, height, width, weight);
    style.color = 0;
    style.format = kTextNoClip;
    return style;
}

// Logical units of the page for printer dots, truncated.
int LogicalX(int dots) {
    // Truncated toward zero: 150 dots at a scale of 4.5 give 33 units.
    return static_cast<int>(dots / g_dDrawScaleX);
}
int LogicalY(int dots) {
    return static_cast<int>(dots / g_dDrawScaleY);
}

void PrintHeading(DrawSurface& surface) {
    // The origin is reset so that the heading box is measured from the sheet's corner.
    surface.SetViewportOrigin(Point{0, 0});
    TextStyle style = PrintTextStyle(1.4, 1.4, 2.0);
    style.SetBox(Rect{LogicalX(g_nPrintMarginX), LogicalY(g_nPrintMarginY), LogicalX(g_nPrintAreaWidth),
                      LogicalY(g_nPrintAreaHeight)});
    DrawStyledText(surface, g_strChartBaseName, style);
    // Pieces then start at the margins, one and a half heading lines lower. The font height is in
    // logical units, hence the Y scale.
    surface.SetViewportOrigin(
        Point{g_nPrintMarginX, g_nPrintMarginY + static_cast<int>(1.5 * style.font.height * g_dDrawScaleY)});
}

// Draws `piece` at the surface's origin, as the report prints it.
void DrawPiece(DrawSurface& surface, const PrintPiece& piece) {
    TribhagiForPiece tribhagi(piece.tribhagi);
    if (piece.scaled)
        DrawViewKindScaled(surface, piece.kind, piece.a, piece.b, piece.scaleY, piece.scaleX);
    else
        DrawViewKind(surface, piece.kind, piece.a, piece.b);
}

// Where the page table puts a piece: dots from the print area's top-left.
Point TablePlace(const PrintPiece& piece) {
    // Integer arithmetic: a 6080-dot area at 13/21 gives 6080 * 13 / 21 = 3763.
    return Point{g_nPrintAreaWidth * piece.xNum / piece.xDen, g_nPrintAreaHeight * piece.yNum / piece.yDen};
}

// Every page of the report on a printer whose printable area is `area` dots: each piece drawn once onto
// an extent surface measuring on `surface`, then the pieces of each page kind flowed onto their pages.
std::vector<ReportPage> LayOutReport(DrawSurface& surface, Size area) {
    // Declared before the printing scope so that it is destroyed after it: the scope clears the
    // print flags, and this then puts back the flags and scales in force before.
    const CSavedPrintState restored;
    SetPrintGeometry(area);
    const CPrintingScope printing(g_bBlackPrintingWanted);
    // The gap is converted to dots with the scale just set.
    const int gap = static_cast<int>(kPieceGap * g_dDrawScaleY);
    std::vector<ReportPage> pages;
    // n counts the selected pages; PageKindOf returns 0 past the last set bit, which ends the
    // loop.
    for (int n = 1, kind; (kind = PageKindOf(static_cast<unsigned>(g_nPrintPageMask), n)) != 0; ++n) {
        std::vector<MeasuredPiece> measured;
        for (const PrintPiece& piece : PiecesOfPage(kind, CurrentMode())) {
            // A fresh surface for each piece, so each piece's boxes start empty.
            ExtentSurface extent(surface);
            DrawPiece(extent, piece);
            // The boxes are relative to the piece's origin; the table place says where the flow
            // starts it.
            measured.push_back(MeasuredPiece{piece, TablePlace(piece), extent.Boxes()});
        }
        for (ReportPage& page : FlowReportPages(kind, measured, g_nPrintAreaHeight, gap))
            pages.push_back(std::move(page));
    }
    return pages;
}

void PrintPieces(DrawSurface& surface, const ReportPage& page) {
    for (const PlacedPiece& placed : page.pieces) {
        surface.SetViewportOrigin(
            Point{g_nPrintMarginX + placed.origin.x, g_nPrintMarginY + placed.origin.y});
        // A default band covers every height: the piece was not split, so it is drawn directly.
        if (placed.band == Band{}) {
            DrawPiece(surface, placed.piece);
            continue;
        }
        // A split piece is drawn whole again, but only drawings that start in this page's band
        // reach the printer.
        BandSurface band(surface, placed.band);
        DrawPiece(band, placed.piece);
    }
}

void PrintFooter(DrawSurface& surface, int page) {
    surface.SetViewportOrigin(Point{0, 0});
    TextStyle style = PrintTextStyle(0.8, 1.1, 1.0);
    // The footer box is the bottom margin under the print area.
    style.SetBox(Rect{LogicalX(g_nPrintMarginX), LogicalY(g_nPrintMarginY + g_nPrintAreaHeight),
                      LogicalX(g_nPrintAreaWidth), LogicalY(g_nPrintAreaHeight + 2 * g_nPrintMarginY)});
    DrawStyledText(surface, g_strChartBaseName, style);
    char number[16];
    std::snprintf(number, sizeof number, "%d", page);
    // Same box as the name but right-aligned, so the number sits at its right end.
    style.format = kTextRight | kTextNoClip;
    DrawStyledText(surface, number, style);
}

} // namespace

CPrintingScope::CPrintingScope(bool black) {
    g_bPrinting = true;
    g_bPrintInBlack = black;
}

// Clears the flags rather than restoring them; CSavedPrintState restores them.
CPrintingScope::~CPrintingScope() {
    g_bPrinting = false;
    g_bPrintInBlack = false;
}

CSavedPrintState::CSavedPrintState()
    : m_printing(g_bPrinting), m_printInBlack(g_bPrintInBlack), m_scaleX(g_dDrawScaleX),
      m_scaleY(g_dDrawScaleY) {}

CSavedPrintState::~CSavedPrintState() {
    g_bPrinting = m_printing;
    g_bPrintInBlack = m_printInBlack;
    g_dDrawScaleX = m_scaleX;
    g_dDrawScaleY = m_scaleY;
}

std::function<bool(std::string& name)> g_askPrintedChartName = AskWithChartTitleDialog;

// Kinds 1-11 are the report's pages; any other kind has no pieces.
std::vector<PrintPiece> PiecesOfPage(int pageKind, int mode) {
    const bool returnChart = IsReturnChartMode(mode);
    switch (pageKind) {
    case 1:
        return BasicsPage(mode);
    case 2:
        return StrengthsPage(mode);
    case 3:
        return {Dasa(kAshtottariCode, 0, 1, 0, 1, 1.0, 0.9),
                Dasa(returnChart ? kVimsottariCode : kKalachakraCode, 0, 1, 31, 100, 1.0, 0.9),
                Dasa(returnChart ? kYoginiCode : kMoolaCode, 0, 1, 66, 100, 1.0, 0.9)};
    case 4:
        if (returnChart) return {Dasa(kNarayanaCode, 0, 1, 0, 1, 1.0, 1.0)};
        return TwoDasas(kNarayanaCode, kSudasaCode);
    case 5:
        return TwoDasas(kLagnaKendradiCode, kDrigdasaCode);
    case 6:
        return TwoDasas(kShoolaCode, kNiryanaShoolaCode);
    case 7:
        return {Dasa(kVimsottariCode, 0, 1, 0, 1, 1.0, 0.9, 1)};
    case 8:
        return {Dasa(kYoginiCode, 0, 1, 0, 1, 1.0, 1.0)};
    case 9:
        return SixCharts({kD10Column, kD4Column, kD16Column, kD2Column, kD5Column, kD40Column});
    case 10:
        return SixCharts({kD12Column, kD3Column, kD7Column, kD27Column, kD24Column, kD20Column});
    case 11:
        return SixCharts({kD6Column, kD8Column, kD11Column, kD30Column, kD45Column, kD60Column});
    default:
        return {};
    }
}

// The 1-based index of the page-th set bit: mask 0b1010 gives kind 2 for page 1, kind 4 for page
// 2, and 0 for page 3 or for a page below 1.
int PageKindOf(unsigned mask, int page) {
    int counted = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(mask & (1u << bit))) continue;
        if (++counted == page) return bit + 1;
    }
    return 0;
}

void SetPrintGeometry(Size area) {
    // An area of 4800 x 6400 dots gives margins of 150 and 160 and a print area of 4500 x 6080.
    g_nPrintMarginX = area.cx / 32;
    g_nPrintMarginY = area.cy / 40;
    g_nPrintAreaWidth = area.cx - 2 * g_nPrintMarginX;
    g_nPrintAreaHeight = area.cy - 2 * g_nPrintMarginY;
    // Dots per logical unit, so a drawing in logical page units fills the print area.
    g_dDrawScaleX = static_cast<double>(g_nPrintAreaWidth) / kLogicalPageWidth;
    g_dDrawScaleY = static_cast<double>(g_nPrintAreaHeight) / kLogicalPageHeight;
}

void InitPrintJob(DrawSurface& surface, CPrintInfo& info) {
    // Those of pages not shown yet too, before the job's fonts and scales are set.
    if (!g_bPrintViewContent) BuildReportViews();
    // The name is asked once a job; a preview that draws its pages again keeps it.
    if (!info.repeated) {
        // The file's name without its folders: the heading and footer name the chart, not where it lies.
        if (g_chartSource.baseName)
            g_strChartBaseName = std::filesystem::path(ChartBaseName()).filename().string();
        // The dialog edits a copy; the chart name changes only when the dialog is confirmed, and a
        // null callback asks nothing.
        std::string name = g_strChartBaseName;
        if (g_askPrintedChartName && g_askPrintedChartName(name)) g_strChartBaseName = name;
    }
    g_nPrintPageMask = g_nMaskedPrintPageMap;
    // Return charts print only the pages the return mask allows.
    if (IsReturnChartMode(CurrentMode())) g_nPrintPageMask &= kReturnChartPageMask;
    info.currentPage = 1;
    CopyDisplayFontRecords();
    // Pages of an earlier job are dropped before any new layout.
    g_reportPages.clear();
    // Printing the view content needs no layout: one page holding the heading.
    if (g_bPrintViewContent) {
        info.maxPage = 1;
        return;
    }
    // Laid out once per job; PrintChartPage only replays the stored pages.
    g_reportPages = LayOutReport(surface, info.pageArea);
    info.maxPage = static_cast<int>(g_reportPages.size());
}

void PrintChartPage(DrawSurface& surface, CPrintInfo& info) {
    if (g_bPrintViewContent) {
        // No saved state here, so the margins and scales this page sets stay in force after it.
        SetPrintGeometry(info.pageArea);
        const CPrintingScope printing(g_bBlackPrintingWanted);
        PrintHeading(surface);
        return;
    }
    const CSavedPrintState restored;
    SetPrintGeometry(info.pageArea);
    const CPrintingScope printing(g_bBlackPrintingWanted);
    // currentPage is 1-based; a page past the laid-out ones draws no pieces but still gets its
    // footer.
    const std::size_t page = static_cast<std::size_t>(info.currentPage - 1);
    if (page < g_reportPages.size()) PrintPieces(surface, g_reportPages[page]);
    surface.SetViewportOrigin(Point{0, 0});
    // The first page has no footer.
    if (info.currentPage > 1) PrintFooter(surface, info.currentPage);
}

void EndPrintJob(CDocument* document) {
    // Clears the view-content flag so the next job lays out the full report.
    g_bPrintViewContent = false;
    AdjustDisplayFontSizes();
    // A null document skips the view refresh.
    if (document) document->UpdateAllViews(nullptr);
}
