/*
 * Draws and runs the dasa page: a title, the opened period of each level above the current one,
 * and the current level's periods with their start and end dates and times. These sit under a
 * fixed row of five buttons and one to three status lines. WalkPage is the single walk over the
 * page's texts: LayOutPage runs it to measure the hit frames (m_levelRects, m_periodRects) and the
 * page extent, and OnDraw runs it again to draw, so both place every text alike. Mouse events
 * become content points through ContentPoint and are tested against those frames to open a level
 * or outline a hovered row. The selected dasa, the cycle offset, the deepest level and each page
 * kind's saved selection are globals.
 */
#include "views/periods/dasa_view.h"

#include <QMouseEvent>
#include <algorithm>

#include "chart/chart.h"
#include "core/calc_options.h"
#include "core/vocabulary_names.h"
#include "display/styled_text.h"
#include "document/dasa_tree.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "settings/color_settings.h"
#include "shell/display_fonts.h"
#include "settings/display_options.h"
#include "views/periods/dasa_menu_table.h"
#include "views/periods/dasa_options_dispatch.h"

// Set through m_reportPointer, which only a main page creates.
CDasaView* g_pDasaView = nullptr;
// Set when a main page gets its initial update.
CTavroDoc* g_pMainDoc = nullptr;
// Recomputed from the selected dasa on every click and mouse move.
int g_nDasaDeepestLevel = 5;
// One row per page kind: the selection of each level, then the tree's level at index kDasaLevels,
// written by each layout of a main page.
std::array<std::array<int, kDasaPageStateSize>, kDasaPageKinds> g_dasaPageState{};

namespace {
// Setting numbers of the page's colours (shell/color_settings_table.cpp).
enum DasaColor {
    kColorBackground = 8,
    kColorHeader = 9,
    kColorOwner = 10,
    kColorDate = 11,
    kColorTime = 12,
    kColorHyphen = 13,
    kColorFocus = 14,
    kColorHint = 15,
    kColorYear = 16,
};
constexpr int kPageFont = 3; // the text font of the display fonts

// Buttons by command id 1-5: text and rectangle (pixels, unscaled).
struct ButtonPlace {
    const char* text;
    Rect rect;
};
// Ordered by command id minus one: id 1 is Options, id 2 Quick Info, and ids 3, 4 and 5 are the
// cycle buttons.
constexpr ButtonPlace kButtons[] = {
    {"Options", {190, 10, 300, 35}}, {"Quick Info", {70, 10, 180, 35}}, {"<", {4, 10, 22, 35}},
    {"|", {25, 10, 39, 35}},         {">", {42, 10, 60, 35}},
};
constexpr int kOptionsButton = 1, kQuickInfoButton = 2, kPreviousButton = 3, kBirthButton = 4,
              kNextButton = 5;
// All buttons share this bottom edge, 35 pixels.
constexpr int kButtonRowBottom = kButtons[0].rect.bottom;

constexpr int kPageMargin = 10;  // left of the title and below the help lines, unscaled pixels
constexpr int kRowHeight = 20;   // unscaled pixels
constexpr int kFramePadding = 4; // pixels between a row's last text and its frame
constexpr int kStatusLineStep = 18;
constexpr int kStatusLineWidth = 200;
constexpr int kYearLineTop = 4, kYearLineBottom = 29; // the first status line, from the pane's top
constexpr int kHeaderGap = 5;    // pixels between the status lines (or the buttons) and the rows below
// OnPreviousCycle steps back only while the first period starts after year -5255, and OnNextCycle
// steps forward only while the last ends before 5255.
constexpr int kYearLimit = 5255; // the cycle buttons stop at the years the ephemeris covers

const char* const kHelpText = "Want the entry chart of a period? Click the right mouse button on it.\n"
                              "Want to divide a period further? Click the left mouse button on it.\n"
                              "Want another dasa? Click the right mouse button in this frame.\n"
                              "Want more dasas? Look at the tabs below to change the dasa type.";

// Single-line formats that are never clipped and never treat '&' as a prefix.
constexpr std::uint32_t kLeft = kTextLeft | kTextSingleLine | kTextNoClip | kTextNoPrefix;
constexpr std::uint32_t kRight = kTextRight | kTextSingleLine | kTextNoClip | kTextNoPrefix;
constexpr std::uint32_t kCentre = kTextCenter | kTextSingleLine | kTextNoClip | kTextNoPrefix;

// Returns the rectangle the text takes.
Rect DrawPageText(DrawSurface& surface, const std::string& text, const Rect& rect, int color,
                  std::uint32_t format) {
    TextStyle style;
    style.SetBox(rect);
    style.color = g_colors[color];
    style.format = format;
    style.font = g_displayFonts[kPageFont];
    // The returned rectangle is what LayOutPage's measuring mirrors.
    return DrawStyledText(surface, text, style);
}

int CellWidth() {
    // Time cells widen from 90 to 100 pixels when times carry AM/PM.
    return g_bTimeDisplayWithAmPm ? 100 : 90;
}

int RectExtra() {
    // Added to the row frame widths for the same AM/PM case.
    return g_bTimeDisplayWithAmPm ? 20 : 0;
}
} // namespace

// A page made with the single-argument constructor is a main page.
CDasaView::CDasaView(QWidget* parent) : CDasaView(parent, true) {}

CDasaView::CDasaView(QWidget* parent, bool mainPage) : CView(parent), m_bMainPage(mainPage) {
    // Only a main page registers as the dasa report and as g_pDasaView.
    if (mainPage) {
        // The page's periods listed again before its text is read: a page out of sight is laid out only
        // when shown, and a copy after a time step read an empty listing.
        m_report.emplace(
            kDasaReport, [this](DrawSurface& surface, int code, int) { PrintDasa(surface, code); },
            [this](bool) {
                // Cleared before the layout, so a later showEvent does not lay the page out a
                // second time.
                m_bLayoutDue = false;
                LayOutPage();
            },
            [this] { return PageText(true); });
        m_reportPointer.emplace(g_pDasaView, this);
    }
    // Moves arrive even with no button held, which the hover outline needs.
    viewport()->setMouseTracking(true);
    for (int command = 1; command <= 5; ++command) {
        const ButtonPlace& place = kButtons[command - 1];
        // Buttons are children of the viewport at fixed, unscaled positions, and the rows scroll
        // beneath them.
        auto* button = new QPushButton(place.text, viewport());
        button->setDefault(true);
        button->setGeometry(place.rect.left, place.rect.top, place.rect.Width(), place.rect.Height());
        m_buttons[command - 1] = button;
    }
    connect(Button(kOptionsButton), &QPushButton::clicked, this, [this] { OnDasaOptions(); });
    connect(Button(kQuickInfoButton), &QPushButton::clicked, this, [this] { OnQuickInfo(); });
    connect(Button(kPreviousButton), &QPushButton::clicked, this, [this] { OnPreviousCycle(); });
    connect(Button(kBirthButton), &QPushButton::clicked, this, [this] { OnBirthCycle(); });
    connect(Button(kNextButton), &QPushButton::clicked, this, [this] { OnNextCycle(); });
    // Starts from the default extent; LayOutPage replaces it with the measured one.
    SetScrollSizes(m_extent);
}

CTavroDoc* CDasaView::GetDasaDocument() const {
    return TavroDocOf(*this);
}

CDasaTree* CDasaView::Tree() const {
    CTavroDoc* document = GetDasaDocument();
    // Null without a document; callers test it, except DrawStatusLines and the row-height helpers,
    // which read it directly.
    return document ? &document->m_dasaTree : nullptr;
}

void CDasaView::OnInitialUpdate() {
    m_updateLink.Attach(GetDocument());
    // A pointer left over from another document's page would outline a stale frame.
    m_hoverRect = {};
    LayOutPage();
    if (m_bMainPage) g_pMainDoc = GetDasaDocument();
}

void CDasaView::OnUpdate(CView*, long) {
    // A print job draws the page as it is; its end updates every view.
    if (UpdateHeldForPrinting()) return;
    // A page out of sight (another tab is current) is laid out when it is shown.
    m_bLayoutDue = !isVisible();
    if (m_bLayoutDue) return;
    LayOutPage();
    Invalidate();
}

void CDasaView::showEvent(QShowEvent* event) {
    if (m_bLayoutDue) {
        m_bLayoutDue = false;
        LayOutPage();
    }
    CView::showEvent(event);
}

void CDasaView::Recompute() {
    if (CTavroDoc* document = GetDasaDocument()) {
        const CalcStatus status = document->CalculateDasa();
        // Every view is updated before any warning appears, so the partial dasa is already on
        // screen behind the message.
        document->UpdateAllViews(nullptr);
        // A moment outside the ephemeris leaves the dasa as far as it was computed; the user is told why.
        if (!status.ok()) MessageBox(this, status.error, "Error", MessageIcon::kWarning);
    }
    Invalidate();
}

// Prints dasa `code` at its top level by temporarily changing the shared selection. The shown
// dasa, the Narayana dasa chart, the tree's level and its selection are saved first. After
// drawing, they are put back and the shown dasa is calculated again, so the screen is left as it
// was.
void CDasaView::PrintDasa(DrawSurface& surface, int code) {
    CTavroDoc* document = GetDasaDocument();
    if (!document) return;
    CDasaTree& tree = document->m_dasaTree;
    const int shown = g_nSelectedDasa;
    const int narayanaChart = g_nNarayanaDasaChart;
    const int level = tree.nLevel;
    const auto picked = tree.nSelected;
    g_nSelectedDasa = code;
    // A dasa that stops at the ephemeris' end prints the periods found before it.
    (void)document->CalculateDasa();
    // Level 0 prints the top-level periods rather than the level the user had opened.
    tree.nLevel = 0;
    PrepareTreeForLayout(tree);
    OnDraw(surface);
    g_nSelectedDasa = shown;
    g_nNarayanaDasaChart = narayanaChart;
    (void)document->CalculateDasa();
    tree.nLevel = level;
    tree.nSelected = picked;
}

void CDasaView::ShowButtons() {
    // The cycle moves and the options act on the main pages' dasa.
    for (int command : {kQuickInfoButton, kPreviousButton, kBirthButton, kNextButton}) {
        Button(command)->setEnabled(true);
        // All buttons are hidden while printing; a page that is not a main page shows only Quick
        // Info.
        Button(command)->setVisible(!UpdateHeldForPrinting() && (m_bMainPage || command == kQuickInfoButton));
    }
    // The Options flag also moves the status lines from x 190 to x 310, both here and in OnDraw.
    m_bHasOptions = m_bMainPage && !UpdateHeldForPrinting() && DasaHasOptions(g_nSelectedDasa);
    Button(kOptionsButton)->setVisible(m_bHasOptions);
}

namespace {
// Whether the current dasa's dates carry a shift, which the status lines tell.
bool DasaShifted(const CDasaTree& tree) {
    // The code is clamped before it indexes the shift tables.
    const int code = std::clamp(tree.nDasaCode, 0, kDasaCodeCount - 1);
    // A shift counts only when it is switched on and non-zero.
    return g_bDasaShift[code] && g_dDasaShiftDays[code] != 0.0;
}
} // namespace

int CDasaView::RowsTop() const {
    // Both the seed and the shift line push the rows down by one status line.
    return g_bDasaSeedNameValid && DasaShifted(*Tree()) ? 53 : 35;
}

int CDasaView::StatusLinesBottom() const {
    // With both lines shown, 29 + 2 * 18 = 65; with neither, 29.
    const int lines = (g_bDasaSeedNameValid ? 1 : 0) + (DasaShifted(*Tree()) ? 1 : 0);
    return kYearLineBottom + lines * kStatusLineStep;
}

void CDasaView::DrawStatusLines(DrawSurface& surface, int x, int top) {
    const CTavroDoc* document = GetDasaDocument();
    const CDasaTree& tree = *Tree();
    // The title is empty when the document has no current chart.
    const std::string title =
        document->m_pCurrentChart ? document->m_pCurrentChart->m_strTitle : std::string();
    const Rect yearRect{x, top + kYearLineTop, x + kStatusLineWidth, top + kYearLineBottom};
    DrawPageText(surface, DasaYearText(tree, document->m_nMode, title), yearRect, kColorYear,
                 kLeft | kTextVCenter);
    if (g_bZoneOverride) {
        char zone[32];
        // The override is shown without its sign and tagged by direction: -5.5 reads "TZ: 5.5 E",
        // and 5.5 reads "TZ: 5.5 W".
        if (g_dOverrideZone < 0)
            std::snprintf(zone, sizeof zone, "TZ: %.1f E", -g_dOverrideZone);
        else
            std::snprintf(zone, sizeof zone, "TZ: %.1f W", g_dOverrideZone);
        // Drawn 180 pixels right of the year text, on the same line.
        DrawPageText(surface, zone, Rect{x + 180, yearRect.top, x + 380, yearRect.bottom}, kColorYear,
                     kLeft | kTextVCenter);
    }
    Rect line = yearRect;
    if (g_bDasaSeedNameValid) {
        // Each further line moves 18 pixels below the one before.
        line = Rect{x, line.top + kStatusLineStep, x + kStatusLineWidth, line.bottom + kStatusLineStep};
        DrawPageText(surface, "Started from " + g_strDasaSeedName, line, kColorYear, kLeft | kTextVCenter);
    }
    if (DasaShifted(tree)) {
        const int code = std::clamp(tree.nDasaCode, 0, kDasaCodeCount - 1);
        line = Rect{x, line.top + kStatusLineStep, x + kStatusLineWidth, line.bottom + kStatusLineStep};
        DrawPageText(surface, DasaShiftText(g_dDasaShiftDays[code]), line, kColorYear, kLeft | kTextVCenter);
    }
}

namespace {
// `rect` scaled by the zoom and moved `shift` pixels down.
Rect ScaledCell(const Rect& rect, int shift) {
    const Rect scaled = ScaledByFontSize(rect);
    return Rect{scaled.left, scaled.top + shift, scaled.right, scaled.bottom + shift};
}
} // namespace

void CDasaView::WalkPeriodRow(PagePiece::Part part, int index, int x, int top, int shift,
                              const CDasaPeriod& period, int nameColor, int frameWidth,
                              const PageVisitor& visit) const {
    const int bottom = top + kRowHeight;
    const int width = CellWidth();
    auto cell = [&](int left, int right) { return ScaledCell(Rect{left, top, right, bottom}, shift); };
    // The times are drawn unclipped and may reach past their cells: the frame goes round them too.
    const Rect frame = cell(x, x + frameWidth);
    const auto text = [&](std::string content, const Rect& rect, int color, std::uint32_t format) {
        visit(PagePiece{part, index, frame, std::move(content), rect, color, format});
    };
    // Cells run from x as follows: name 0 to 60, start date 60 to 150, start time from 160 with
    // CellWidth, a 10-pixel hyphen, the end date, a 10-pixel gap and the end time. With width 90,
    // the end time spans x+360 to x+450, past a period frame of 390, which LayOutPage then widens.
    text(period.Name() + ":", cell(x, x + 60), nameColor, kLeft);
    text(period.StartDate(), cell(x + 60, x + 150), kColorDate, kRight);
    const int startTime = x + 160;
    text(" (" + period.StartTime() + ")", cell(startTime, startTime + width), kColorTime, kLeft);
    const int hyphen = startTime + width;
    text("-", cell(hyphen, hyphen + 10), kColorHyphen, kCentre);
    const int endDate = hyphen + 10;
    text(period.EndDate(), cell(endDate, endDate + width), kColorDate, kRight);
    const int endTime = endDate + width + 10;
    text(" (" + period.EndTime() + ")", cell(endTime, endTime + width), kColorTime, kLeft);
}

void CDasaView::WalkPage(const CDasaTree& tree, bool onScreen, int shift, const PageVisitor& visit) const {
    const auto text = [&](PagePiece::Part part, std::string content, const Rect& rect, int color,
                          std::uint32_t format) {
        visit(PagePiece{part, 0, {}, std::move(content), rect, color, format});
    };
    const int y0 = RowsTop();
    std::string title = tree.strName;
    if (!tree.strNote.empty()) title += " (" + tree.strNote + ")";
    // The title cell spans x 10 to 460, 10 pixels below the rows' top.
    text(PagePiece::kTitle, title, ScaledCell(Rect{10, y0 + 10, 460, y0 + 40}, shift), kColorHeader, kLeft);

    const int level = std::clamp(tree.nLevel, 0, kDasaLevels - 1);
    int y = y0 + 10;
    // The first opened level is preceded by an extra blank row. Row m is indented 30 + 20m. For
    // example, with y0 35 and level 2, the opened rows stand at 85 and 105, the heading at 145 and
    // the first period at 185.
    for (int m = 0; m < level; ++m) {
        if (m == 0) y += kRowHeight;
        y += kRowHeight;
        WalkPeriodRow(PagePiece::kOpenedPeriod, m, 30 + 20 * m, y, shift, tree.running[m], kColorHeader,
                      470 + RectExtra(), visit);
    }
    y += 2 * kRowHeight;
    const int x = 30 + 20 * level;
    text(PagePiece::kHeading, DasaLevelHeading(level), ScaledCell(Rect{x, y, x + 400, y + kRowHeight}, shift),
         kColorHeader, kLeft);
    y += kRowHeight;
    const int count = std::clamp(tree.nCount, 0, kDasaMaxPeriods);
    for (int i = 0; i < count; ++i) {
        y += kRowHeight;
        // The "==>" marker and the help text appear only on screen, never in print.
        if (onScreen && i == m_markedRow) {
            const Rect name = ScaledCell(Rect{x, y, x + 60, y + kRowHeight}, shift);
            // The marker ends at the name's left edge and starts 40 scaled pixels before it.
            const int left = name.left - static_cast<int>(40 * FontSizeFactor());
            text(PagePiece::kMarker, "==>", Rect{left, name.top, name.left, name.bottom}, kColorFocus, kLeft);
        }
        WalkPeriodRow(PagePiece::kPeriod, i, x, y, shift, tree.period[i], kColorOwner, 390 + RectExtra(),
                      visit);
    }
    if (onScreen) {
        const Rect window = WindowRect();
        text(PagePiece::kHelp, kHelpText, ScaledCell(Rect{10, y + 50, window.right, window.bottom}, shift),
             kColorHint, kTextLeft | kTextNoClip | kTextNoPrefix);
    }
}

void CDasaView::LayOutPage() {
    // Cleared so that frames from an earlier, longer listing cannot catch clicks.
    m_levelRects = {};
    m_periodRects = {};
    CDasaTree* tree = Tree();
    if (!tree) return;
    if (m_bMainPage) {
        // The selection is saved for the current page kind, clamped, before the chart check, so it
        // is kept even when no periods can be listed.
        auto& state = g_dasaPageState[std::clamp(g_nCurrentDasaViewType, 0, kDasaPageKinds - 1)];
        std::copy(tree->nSelected.begin(), tree->nSelected.end(), state.begin());
        state[kDasaLevels] = tree->nLevel;
    }
    // A chart that could not be calculated has no periods to list.
    if (!GetDasaDocument()->CalculatedChart()) return;
    PrepareTreeForLayout(*tree);
    // The running period is marked only in the layout that follows the tree setting it. Clearing
    // the flag here makes later layouts expand the period again and show no marker.
    m_markedRow = tree->bRunningValid ? tree->nRunningIndex : -1;
    tree->bRunningValid = false;
    ShowButtons();

    // The title, and the rows below it, stand below the button row whatever the zoom.
    const int y0 = RowsTop();
    const int titleTop = ScaledByFontSize(Rect{0, y0 + 10, 0, y0 + 10}).top;
    // Example: at the unscaled size with y0 35, the title's top is 45, above 35 + 5 = 40, so the
    // shift is 0. If a smaller zoom put the top at 36, the shift would be 4.
    m_rowsShift = std::max(0, kButtonRowBottom + kHeaderGap - titleTop);
    // The header covers the status lines or the rows' top, whichever is lower, plus the gap. It is
    // capped at the shifted title top, so it never hides the title.
    m_headerHeight = std::min(std::max(y0, StatusLinesBottom()) + kHeaderGap, titleTop + m_rowsShift);

    m_extents.Begin(g_displayFonts[kPageFont]);
    // Must match the status-line position OnDraw uses.
    const int statusLeft = m_bHasOptions ? 310 : 190;
    int right = statusLeft + kStatusLineWidth;
    int bottom = 0;
    WalkPage(*tree, true, m_rowsShift, [&](const PagePiece& piece) {
        // A text is measured from its cell's left, as drawing gives it.
        const auto taken = [&] {
            const Size extent = m_extents.Extent(piece.text);
            return Rect{piece.rect.left, piece.rect.top, piece.rect.left + extent.cx,
                        piece.rect.top + extent.cy};
        };
        switch (piece.part) {
        case PagePiece::kTitle: {
            Rect& title = m_levelRects[0];
            title = taken();
            // The title's measured width is multiplied by the zoom factor before it becomes the
            // title's hit frame.
            title.right = title.left + static_cast<int>(title.Width() * FontSizeFactor());
            break;
        }
        case PagePiece::kOpenedPeriod:
        case PagePiece::kPeriod: {
            Rect& frame =
                piece.part == PagePiece::kPeriod ? m_periodRects[piece.index] : m_levelRects[piece.index + 1];
            // The row's first piece sets the frame to the row frame; each later piece only widens
            // it to its measured text plus 4 pixels.
            if (frame == Rect{}) frame = piece.rowFrame;
            frame.right = std::max(frame.right, taken().right + kFramePadding);
            break;
        }
        case PagePiece::kHelp: {
            const Rect help = taken();
            right = std::max(right, help.right);
            // The help text comes last, so its bottom edge is the page's content bottom.
            bottom = help.bottom;
            break;
        }
        case PagePiece::kHeading:
        case PagePiece::kMarker:
            break;
        }
    });
    m_extents.End();
    for (const Rect& rect : m_levelRects) right = std::max(right, rect.right);
    for (const Rect& rect : m_periodRects) right = std::max(right, rect.right);
    const int margin = ScaledByFontSize(Rect{0, 0, kPageMargin, kPageMargin}).right;
    // The extent is the rightmost text or frame plus a 10-pixel margin, scaled, in each direction.
    m_extent = Size{right + margin, bottom + margin};
    // A page left scrolled past its new end comes back within it here, before it is drawn.
    SetScrollSizes(m_extent);
    // The rows may have moved under a pointer that stayed where it was.
    m_hoverRect = m_pointer ? HoverTarget(ContentPoint(*m_pointer)) : Rect{};
}

Rect CDasaView::WindowRect() const {
    const Rect client = GetClientRect();
    // At least the client area, so the background fill and the help cell reach the window's edge.
    return Rect{0, 0, std::max(client.Width(), m_extent.cx), std::max(client.Height(), m_extent.cy)};
}

void CDasaView::OnDraw(DrawSurface& surface) {
    const CDasaTree* tree = Tree();
    if (!tree) return;
    const bool printing = UpdateHeldForPrinting();
    // Printing leaves the surface unfilled, and the hover frame is still outlined afterwards.
    if (!printing) surface.FillRect(WindowRect(), g_colors[kColorBackground]);
    surface.SetTextBackground(g_colors[kColorBackground], false);
    // Without a calculated chart, only the background is painted.
    if (!GetDasaDocument()->CalculatedChart()) return;

    const int statusLeft = m_bHasOptions && !printing ? 310 : 190;
    if (printing) {
        DrawStatusLines(surface, statusLeft, 0);
    } else {
        // The status lines stay beside the buttons, and the rows scroll under both, hidden there.
        const Point scrolled = GetScrollPosition();
        DrawStatusLines(surface, scrolled.x + statusLeft, scrolled.y);
        const Rect client = GetClientRect();
        // Clips away everything above the header height, measured from the scrolled top.
        surface.SetClipRect(Rect{scrolled.x, scrolled.y + m_headerHeight, scrolled.x + client.right,
                                 scrolled.y + client.bottom});
    }
    // Print places the rows unshifted, because the printed page has no button row.
    WalkPage(*tree, !printing, printing ? 0 : m_rowsShift, [&](const PagePiece& piece) {
        DrawPageText(surface, piece.text, piece.rect, piece.color, piece.format);
    });
    // The hovered frame is outlined in the focus colour, one pixel wide.
    if (m_hoverRect != Rect{}) {
        surface.SelectPen(LogicalPen{g_colors[kColorFocus], 1});
        surface.SelectBrush(LogicalBrush{0, true});
        surface.Rectangle(m_hoverRect);
    }
    if (!printing) surface.ClearClip();
}

int CDasaView::FixedHeaderHeight() const {
    return m_headerHeight;
}

void CDasaView::PrepareTreeForLayout(CDasaTree& tree) {
    // A listing that stops at the ephemeris' end shows the periods found before it.
    if (!tree.bRunningValid) (void)tree.ExpandPeriod();
}

Point CDasaView::ContentPoint(QPoint viewportPoint) const {
    // The rows that pass under the button row are out of reach there.
    constexpr Point kNowhere{-1, -1}; // left of every title and period rectangle
    // The header height is tested in viewport coordinates before the scroll offset is added.
    if (viewportPoint.y() < m_headerHeight) return kNowhere;
    const Point scrolled = GetScrollPosition();
    return Point{viewportPoint.x() + scrolled.x, viewportPoint.y() + scrolled.y};
}

bool CDasaView::OnLButtonUp(Point page) {
    CDasaTree* tree = Tree();
    if (!tree) return false;
    g_nDasaDeepestLevel =
        g_nSelectedDasa == kRasiBhuktaVimsottariCode ? kRasiBhuktaLevels - 1 : kDasaLevels - 1;
    const int level = std::clamp(tree->nLevel, 0, kDasaLevels - 1);
    int newLevel = -1;
    // Frames of opened levels are tried first: clicking level k's frame (0 is the title) goes back
    // to level k.
    for (int k = 0; k <= level && newLevel < 0; ++k)
        if (m_levelRects[k].Contains(page)) newLevel = k;
    if (newLevel < 0) {
        for (int i = 0; i < std::clamp(tree->nCount, 0, kDasaMaxPeriods); ++i) {
            if (!m_periodRects[i].Contains(page)) continue;
            // The click records the selection at the current level. A deeper level opens only
            // below the deepest one, so a click at the deepest level stores the choice and returns
            // false.
            tree->nSelected[level] = i;
            if (level < g_nDasaDeepestLevel) newLevel = level + 1;
            break;
        }
    }
    if (newLevel < 0) return false;
    tree->nLevel = newLevel;
    // The listed level is set too, so the tree lists the level now opened.
    tree->nListedLevel = newLevel;
    m_hoverRect = {};
    OnTreeNavigated();
    LayOutPage();
    // A newly opened level is shown from the top of the page.
    ScrollToPosition(Point{0, 0});
    Invalidate();
    return true;
}

Rect CDasaView::HoverTarget(Point page) const {
    const CDasaTree* tree = Tree();
    if (!tree) return {};
    const int level = std::clamp(tree->nLevel, 0, kDasaLevels - 1);
    for (int k = 0; k <= level; ++k)
        if (m_levelRects[k].Contains(page)) return m_levelRects[k];
    // Period rows are outlined only while the current level is not past the deepest.
    if (level <= g_nDasaDeepestLevel)
        for (int i = 0; i < std::clamp(tree->nCount, 0, kDasaMaxPeriods); ++i)
            if (m_periodRects[i].Contains(page)) return m_periodRects[i];
    return {};
}

void CDasaView::OnMouseMove(Point page) {
    if (!Tree()) return;
    g_nDasaDeepestLevel =
        g_nSelectedDasa == kRasiBhuktaVimsottariCode ? kRasiBhuktaLevels - 1 : kDasaLevels - 1;
    const Rect target = HoverTarget(page);
    if (target == m_hoverRect) return;
    m_hoverRect = target;
    Invalidate();
}

void CDasaView::OnPreviousCycle() {
    const CDasaTree* tree = Tree();
    if (!tree || tree->nCount == 0) return;
    // The offset steps back only while the first period starts after year -5255. The page is laid
    // out again either way.
    if (tree->period[0].Start().m_nYear > -kYearLimit) --g_nDasaCycleOffset;
    LayOutPage();
    Invalidate();
}

void CDasaView::OnBirthCycle() {
    g_nDasaCycleOffset = 0;
    LayOutPage();
    Invalidate();
}

void CDasaView::OnNextCycle() {
    const CDasaTree* tree = Tree();
    if (!tree || tree->nCount == 0) return;
    // The offset steps forward only while the last period ends before year 5255.
    if (tree->period[tree->nCount - 1].End().m_nYear < kYearLimit) ++g_nDasaCycleOffset;
    LayOutPage();
    Invalidate();
}

void CDasaView::OnQuickInfo() {
    const CDasaTree* tree = Tree();
    if (tree) MessageBox(this, tree->strDescription, QuickInfoCaption(tree->strName));
}

void CDasaView::OnDasaOptions() {
    CTavroDoc* document = GetDasaDocument();
    if (!m_bHasOptions || !document) return;
    // The dasa is calculated again only when the dialog reports a change.
    if (RunDasaOptionsDialog(g_nSelectedDasa, *document, this)) Recompute();
}

void CDasaView::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release opens a level; the base class still gets every release.
    if (event->button() == Qt::LeftButton) OnLButtonUp(ContentPoint(event->pos()));
    CView::mouseReleaseEvent(event);
}

void CDasaView::mouseMoveEvent(QMouseEvent* event) {
    // The last position is kept, so LayOutPage can recompute the hover after the rows move.
    m_pointer = event->pos();
    OnMouseMove(ContentPoint(event->pos()));
    CView::mouseMoveEvent(event);
}

void CDasaView::leaveEvent(QEvent* event) {
    // With no pointer over the pane, the next layout clears the hover frame.
    m_pointer.reset();
    CView::leaveEvent(event);
}
