/*
 * A Qt view that shows the ashtakavarga page of the document's chart and lets its context menu
 * change what is shown. Each menu action writes the AshtakavargaChoice that Choice() returns, then
 * Redraw lays out again and invalidates. OnDraw also lays out first, then finds the chart with
 * ShownChart, builds an AvPage and passes it to the page drawer for the chosen form. LayOutGrid
 * places the nine chart cells and the PAV rectangle in zoomed pixels and sets the scroll size to
 * the form shown; on screen it first measures the wrapped header so the charts stand below it. A
 * view built for reports also registers a report whose callbacks draw through PrintInto and fill
 * the two global texts through GetAVText.
 */
#include "views/info/ashtakavarga_view.h"

#include <QStyle>
#include <algorithm>

#include "chart/chart.h"
#include "display/pane_picture_command.h"
#include "document/dasa_codes.h"
#include "document/tavro_doc.h"
#include "platform/painter_surface.h"
#include "settings/color_settings.h"
#include "shell/dialogs/reference_dlgs.h"
#include "shell/dialogs/select_varga_dlg.h"
#include "settings/display_options.h"
#include "shell/extra_frames.h"
#include "views/info/ashtakavarga_colors.h"
#include "views/info/ashtakavarga_page.h"
#include "views/info/ashtakavarga_text.h"

CAshtakaVargaView* g_pAshtakaVargaView = nullptr;
// GetAVText fills these two texts, the report's text callback joins them, and every view
// construction clears them.
std::string g_strAVTableText;
std::string g_strAVPindaText;

namespace {

constexpr int kMargin = 10;        // around the grid, the PAV chart and the tables, unzoomed pixels
constexpr int kHeaderGap = 4;      // at least between the charts' header and the charts, unzoomed pixels
constexpr int kChooserVargas = 23; // the varga choosers list D-1 .. D-144
// The least growth of the charts worth making: below it they keep their size at the zoom.
constexpr double kLeastGrowth = 1.25;
// The side of a chart the numbers' fonts are made for, unzoomed pixels: larger charts write larger.
constexpr int kTextCell = 120;

// Menu order of the PAV items: Sun .. Saturn, then Lagna.
constexpr int kPavMenuPlanets[kAshtakavargaPoints] = {1, 2, 3, 4, 5, 6, 7, 0};
// Paired index by index with kPavMenuPlanets; the '&' marks each item's keyboard mnemonic.
constexpr const char* kPavMenuTexts[kAshtakavargaPoints] = {
    "Show PAV of &Sun",     "Show PAV of &Moon",  "Show PAV of M&ars",   "Show PAV of M&ercury",
    "Show PAV of &Jupiter", "Show PAV of &Venus", "Show PAV of Sa&turn", "Show PAV of &Lagna"};

// An item is made checkable only when it starts checked, so an unchecked item shows no check box
// unless the caller adds one.
QAction* AddItem(QMenu& menu, const char* text, bool checked = false, bool enabled = true) {
    QAction* action = menu.addAction(text);
    action->setCheckable(checked);
    action->setChecked(checked);
    action->setEnabled(enabled);
    return action;
}

} // namespace

// A view made this way registers itself for reports.
CAshtakaVargaView::CAshtakaVargaView(QWidget* parent) : CAshtakaVargaView(parent, true) {}

// Registers the report: its draw callback routes the report form to PrintInto, its refresh
// callback calls GetAVText, and its text callback returns both global texts joined. The entry view
// passes false and skips all of this.
CAshtakaVargaView::CAshtakaVargaView(QWidget* parent, bool forReports) : CView(parent) {
    IgnoreShiftCtrlWheel();
    if (forReports) {
        m_reportPointer.emplace(g_pAshtakaVargaView, this);
        m_report.emplace(
            kAshtakavargaReport, [this](DrawSurface& surface, int form, int) { PrintInto(surface, form); },
            [this](bool) { GetAVText(); }, [] { return g_strAVTableText + g_strAVPindaText; });
    }
    // Runs for every view, the entry view included, so the report texts are empty until GetAVText
    // next runs.
    g_strAVTableText.clear();
    g_strAVPindaText.clear();
}

// Not a report source; m_choice starts from g_entryAshtakavargaChoice.
CEntryAshtakaVargaView::CEntryAshtakaVargaView(QWidget* parent)
    : CAshtakaVargaView(parent, false), m_choice(g_entryAshtakavargaChoice) {}

void CAshtakaVargaView::OnInitialUpdate() {
    // The update link is attached before the first layout, which already reads the document
    // through ShownChart.
    m_updateLink.Attach(GetDocument());
    LayOut();
}

void CEntryAshtakaVargaView::OnInitialUpdate() {
    CAshtakaVargaView::OnInitialUpdate();
    TitleOwnWindow(*this, "Ashtakavarga");
}

void CAshtakaVargaView::OnUpdate(CView*, long) {
    // While printing holds updates, document changes do not invalidate the view.
    if (!UpdateHeldForPrinting()) Invalidate();
}

AshtakavargaChoice& CAshtakaVargaView::Choice() const {
    return g_ashtakavargaChoice;
}

// Returns null without a document or a calculated chart. A non-automatic choice is tied to one
// calculation count: a count below 0 adopts the current count, and a changed count, as after a
// recalculation, reverts the choice to automatic. For example, kDerived tied to count 5 falls back
// to automatic once the document reaches 6. Although const, this changes Choice().
CChart* CAshtakaVargaView::ShownChart() const {
    CTavroDoc* document = TavroDocOf(*this);
    if (!document || !document->CalculatedChart()) return nullptr;
    AshtakavargaChoice& choice = Choice();
    if (choice.source != AshtakavargaSource::kAutomatic) {
        if (choice.calculation < 0)
            choice.calculation = document->m_nCalculations;
        else if (choice.calculation != document->m_nCalculations)
            choice.source = AshtakavargaSource::kAutomatic;
    }
    const bool natal = choice.source == AshtakavargaSource::kNatal ||
                       (choice.source == AshtakavargaSource::kAutomatic && document->m_nMode == kModeTransit);
    return natal ? &document->m_natalChart : document->m_pCurrentChart;
}

// pitch is the step between cells, size is a cell's side, and both tops and `pav` are in unzoomed
// units.
void CAshtakaVargaView::LayOutGrid(int pitch, int size, int screenTop, int printTop, const Rect& pav) {
    const bool printing = UpdateHeldForPrinting();
    int top = printing ? printTop : screenTop;
    // On screen the charts stand below their header, which a narrow pane wraps onto more lines.
    if (!printing && Choice().displayMode == kChartsForm)
        top = std::max(top, (ChartsHeaderBottom() * 100 + FontSizePercent() - 1) / std::max(FontSizePercent(), 1) +
                                kHeaderGap);
    // Three charts a row where the pane has the room (and on paper), else as many as it holds: a pane
    // narrower than the grid scrolls down rather than cut the charts at its right edge.
    const int room = Room();
    int columns = 3;
    while (!printing && columns > 1 && ScaledWidth(pitch * (columns - 1) + size + 2 * kMargin) > room) --columns;
    // A pane with room for larger charts across and down (the two-chart view's on a large screen) gets
    // them, rather than a lower half left empty; their texts grow with them.
    if (!printing && Choice().displayMode == kChartsForm && columns == 3) {
        // The height left below the top; the growth is the smaller of the across and down ratios.
        // For example, a scaled width of 400 in a room of 800 gives 2.0, and a scaled height of
        // 390 in 600 gives 1.54; at 1.54, pitch 130 becomes 200 and size 120 becomes 184.
        const int down = height() - 2 * frameWidth() - ScaledWidth(top);
        const double grown = std::min(room / static_cast<double>(ScaledWidth(2 * pitch + size + 2 * kMargin)),
                                      down / static_cast<double>(ScaledWidth(2 * pitch + size + kMargin)));
        if (grown >= kLeastGrowth) {
            pitch = static_cast<int>(pitch * grown);
            size = static_cast<int>(size * grown);
        }
    }
    Rect content{0, 0, 0, 0};
    for (int k = 0; k < 9; ++k) {
        // Cells fill in reading order. With two columns, cell 2 goes to row 1, column 0, and the
        // nine cells take five rows.
        const int col = k % columns, row = k / columns;
        const int left = pitch * col + kMargin;
        m_cells[k] = ScaledByFontSize(Rect{left, pitch * row + top, left + size, pitch * row + top + size});
        content = Rect{0, 0, std::max(content.right, m_cells[k].right), std::max(content.bottom, m_cells[k].bottom)};
    }
    m_pavRect = ScaledByFontSize(pav);
    // The pane scrolls as far as the form shown reaches, and no further.
    const int form = Choice().displayMode;
    // The scroll extent follows the form shown: the grid's cells for form 0, the PAV rectangle for
    // form 1, and the table bounds for forms 2 and 3.
    if (form == kPavForm) content = m_pavRect;
    if (form == kPindaForm || form == kNakshatraForm)
        content = ScaledByFontSize(AvTableBounds(form, printing));
    // The margin is zoomed by scaling a rectangle, the same way every other layout value is
    // zoomed.
    const int margin = ScaledByFontSize(Rect{0, 0, kMargin, kMargin}).right;
    const Size extent{content.right + margin, content.bottom + margin};
    // The scroll size is set only on screen, and only when the extent has changed.
    if (!printing && !(GetTotalSize() == extent)) SetScrollSizes(extent);
    const Rect window = GetClientRect();
    // m_windowRect covers both the client area and the content; OnDraw fills it as the background.
    m_windowRect = Rect{0, 0, std::max(window.right, extent.cx), std::max(window.bottom, extent.cy)};
}

int CAshtakaVargaView::Room() const {
    // A scroll bar's width is always subtracted, whether or not one is showing.
    return width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int CAshtakaVargaView::ChartsHeaderBottom() const {
    const CChart* chart = ShownChart();
    if (!chart) return 0;
    // Measuring into a 1 × 1 image draws nothing on screen; with no chart the result is 0 and the
    // screen top stands.
    ImageSurface image{Size{1, 1}}; // the screen's fonts, unscaled
    return DrawAvChartsScreenHeader(image.Surface(), AvChartsHeader(*chart, Choice()), Room(), true);
}

void CAshtakaVargaView::LayOut() {
    // Cells of 120 units, 10 apart, and the PAV chart 400 units square.
    LayOutGrid(130, 120, 100, 60, Rect{10, 90, 410, 490});
}

void CAVSmalView::LayOut() {
    // The smaller view's cells are 100 units, 10 apart, and its PAV chart is 340 units square.
    LayOutGrid(110, 100, 90, 60, Rect{10, 80, 350, 420});
}

void CAshtakaVargaView::OnDraw(DrawSurface& surface) {
    // Laying out first keeps the cells in step with the pane's current size and form.
    LayOut();
    const bool printing = UpdateHeldForPrinting();
    surface.SetTextBackground(g_colors[kAvColorCartBackground], false);
    if (!printing) surface.FillRect(m_windowRect, g_colors[kAvColorFrame]);
    const CChart* chart = ShownChart();
    if (!chart) return;
    const int textCell = ScaledByFontSize(Rect{0, 0, kTextCell, kTextCell}).right;
    // The text scale is the cell's width over the zoomed 120-unit text cell, never below 1, and
    // always 1 on paper. For example, a 240-pixel cell against a 120-pixel text cell writes at
    // 2.0.
    const double chartScale =
        printing || textCell <= 0 ? 1.0 : std::max(1.0, m_cells[0].Width() / static_cast<double>(textCell));
    // The header wraps at Room(), the same width LayOutGrid measured it at.
    const AvPage page{*chart, Choice(), m_cells, m_pavRect, printing, Room(), chartScale};
    switch (Choice().displayMode) {
    case kPindaForm:
        DrawAvPindaTable(surface, page);
        break;
    case kNakshatraForm:
        DrawAvNakshatraTable(surface, page);
        break;
    case kPavForm:
        DrawAvPavPage(surface, page);
        break;
    // Any displayMode other than 1-3 draws the charts form.
    default:
        DrawAvChartsPage(surface, page);
        break;
    }
}

void CAshtakaVargaView::Redraw() {
    LayOut(); // another form reaches elsewhere
    Invalidate();
}

// The check and enabled states come from the current choice. The divisional-chart highlight item
// is enabled only while highlighting is on, and the BAV and SoAV items are checked only in the
// charts form.
void CAshtakaVargaView::BuildContextMenu(QMenu& menu) {
    const AshtakavargaChoice& choice = Choice();
    connect(AddItem(menu, "Show AV of this &divisional chart"), &QAction::triggered, this,
            [this] { OnShowDivisionalChart(); });
    connect(AddItem(menu, "Use &natal chart or derived chart (Tajaka/TP)?"), &QAction::triggered, this,
            [this] { OnNatalOrDerived(); });
    QAction* highlight = AddItem(menu, "&Highlight the rasi containing planet", choice.highlightPlanetRasi);
    // Made checkable here because AddItem leaves an unchecked item plain, and this item must show
    // its off state too.
    highlight->setCheckable(true);
    connect(highlight, &QAction::triggered, this, [this] { OnToggleHighlight(); });
    connect(AddItem(menu, "H&ighlight rasis occupied in this divisional chart", false,
                    choice.highlightPlanetRasi),
            &QAction::triggered, this, [this] { OnHighlightVarga(); });
    menu.addSeparator();
    connect(AddItem(menu, "Recompute taking another sign as &lagna"), &QAction::triggered, this,
            [this] { OnRecomputeWithLagna(); });
    connect(AddItem(menu, "&Go back to the actual lagna"), &QAction::triggered, this,
            [this] { OnBackToActualLagna(); });
    menu.addSeparator();
    const bool charts = choice.displayMode == kChartsForm;
    connect(AddItem(menu, "Show &BAVs and SAV", charts && !choice.sodhita), &QAction::triggered, this,
            [this] { ShowBhinna(false); });
    connect(AddItem(menu, "Show &SoAV - sodhita (reduced) ashtakavargas", charts && choice.sodhita),
            &QAction::triggered, this, [this] { ShowBhinna(true); });
    menu.addSeparator();
    for (int k = 0; k < kAshtakavargaPoints; ++k) {
        const int planet = kPavMenuPlanets[k];
        connect(AddItem(menu, kPavMenuTexts[k], !charts && choice.pavPlanet == planet), &QAction::triggered,
                this, [this, planet] { ShowPav(planet); });
    }
    menu.addSeparator();
    connect(AddItem(menu, "Show s&odhya pindas"), &QAction::triggered, this,
            [this] { ShowForm(kPindaForm); });
    connect(AddItem(menu, "Show &nakshatras && rasis from sodhya pindas"), &QAction::triggered, this,
            [this] { ShowForm(kNakshatraForm); });
    menu.addSeparator();
    AddSavePictureEntry(menu);
}

void CAshtakaVargaView::OnContextMenu(QPoint screenPos) {
    QMenu menu(this);
    BuildContextMenu(menu);
    // Only the chosen action's data reaches RunSavePictureCommand; every other item acts through
    // its triggered connection.
    if (const QAction* chosen = menu.exec(screenPos)) RunSavePictureCommand(*this, chosen->data().toInt());
}

void CAshtakaVargaView::OnShowDivisionalChart() {
    CSelectVargaDlg dialog(this);
    // A varga past the chooser's 23 entries is handed to the dialog as -1.
    dialog.m_nVarga = Choice().varga < kChooserVargas ? Choice().varga : -1;
    if (dialog.DoModal()) ShowVarga(dialog.m_nVarga);
}

void CAshtakaVargaView::ShowVarga(int varga) {
    Choice().varga = varga;
    // The highlight follows the varga chosen here; OnHighlightVarga can change it afterwards.
    Choice().highlightVarga = varga;
    Redraw();
}

void CAshtakaVargaView::OnNatalOrDerived() {
    const CTavroDoc* document = TavroDocOf(*this);
    CNatalOrDerivedDlg dialog(this);
    // The dialog starts on "derived" whenever the chart shown is not the natal chart.
    dialog.m_nDerived = document && ShownChart() != &document->m_natalChart ? 1 : 0;
    if (dialog.DoModal()) UseChart(dialog.m_nDerived == 1);
}

void CAshtakaVargaView::UseChart(bool derived) {
    AshtakavargaChoice& choice = Choice();
    choice.source = derived ? AshtakavargaSource::kDerived : AshtakavargaSource::kNatal;
    const CTavroDoc* document = TavroDocOf(*this);
    // Tying the choice to the current calculation count makes ShownChart keep it until the
    // document recalculates; without a document, -1 lets ShownChart adopt the count later.
    choice.calculation = document ? document->m_nCalculations : -1;
    Redraw();
}

void CAshtakaVargaView::OnToggleHighlight() {
    Choice().highlightPlanetRasi = !Choice().highlightPlanetRasi;
    Redraw();
}

void CAshtakaVargaView::OnHighlightVarga() {
    CSelectVargaDlg dialog(this);
    dialog.m_nVarga = Choice().highlightVarga < kChooserVargas ? Choice().highlightVarga : -1;
    if (!dialog.DoModal()) return;
    Choice().highlightVarga = dialog.m_nVarga;
    Redraw();
}

void CAshtakaVargaView::OnRecomputeWithLagna() {
    const CChart* chart = ShownChart();
    if (!chart) return;
    CSelectReferenceDlg dialog(this);
    // The dialog starts on the reference sign now in use, shift included.
    dialog.m_nSign = AvReferenceSign(*chart, Choice().varga);
    if (dialog.DoModal()) RecomputeWithLagna(dialog.m_nSign);
}

void CAshtakaVargaView::RecomputeWithLagna(int sign) {
    CChart* chart = ShownChart();
    if (!chart) return;
    const int v = std::clamp(Choice().varga, 0, kVargaColumnCount - 1);
    const int lagna = chart->m_vargaSign.Sign(0, v) % 12;
    // The shift is stored so that lagna plus shift lands on the chosen sign. For example, lagna 10
    // and sign 3 give (3 - 10 + 12) % 12 = 5, and AvReferenceSign then gives (10 + 5) % 12 = 3.
    chart->m_ashtakavarga.m_referenceShift[v] = (sign - lagna + 12) % 12;
    // The whole record is recomputed with the new shift, so every form drawn afterwards uses it.
    chart->m_ashtakavarga.Compute(*chart);
    Redraw();
}

void CAshtakaVargaView::OnBackToActualLagna() {
    CChart* chart = ShownChart();
    if (!chart) return;
    // Only the current varga column's shift is reset; other columns keep theirs.
    chart->m_ashtakavarga.m_referenceShift[std::clamp(Choice().varga, 0, kVargaColumnCount - 1)] = 0;
    chart->m_ashtakavarga.Compute(*chart);
    Redraw();
}

void CAshtakaVargaView::ShowBhinna(bool sodhita) {
    // Choosing BAV or SoAV also switches the view to the charts form.
    Choice().displayMode = kChartsForm;
    Choice().sodhita = sodhita;
    Redraw();
}

void CAshtakaVargaView::ShowPav(int planet) {
    Choice().displayMode = kPavForm;
    Choice().pavPlanet = planet;
    Redraw();
}

void CAshtakaVargaView::ShowForm(int form) {
    Choice().displayMode = form;
    Redraw();
}

void CAshtakaVargaView::PrintInto(DrawSurface& surface, int form) {
    AshtakavargaChoice& choice = Choice();
    // The choice is saved and restored around the draw, so a printed report leaves the on-screen
    // view unchanged.
    const AshtakavargaChoice saved = choice;
    choice.varga = 0;
    choice.highlightVarga = 0;
    choice.sodhita = false;
    choice.highlightPlanetRasi = false;
    // Report form 0 prints the charts and form 1 the pinda table; any other form keeps the current
    // displayMode. All are printed for the rasi column, unreduced and without highlight.
    if (form == 0) choice.displayMode = kChartsForm;
    if (form == 1) choice.displayMode = kPindaForm;
    OnDraw(surface);
    choice = saved;
}

void CAshtakaVargaView::GetAVText() {
    const CTavroDoc* document = TavroDocOf(*this);
    if (!document || !document->CalculatedChart()) return;
    // Both texts come from the document's current chart, not from ShownChart; without a calculated
    // chart they keep their earlier contents.
    g_strAVTableText = AshtakavargaTableText(*document->m_pCurrentChart);
    g_strAVPindaText = AshtakavargaPindaText(*document->m_pCurrentChart);
}
