/*
 * Base for form panes: a page widget inside the scroll viewport carries the controls, each made by
 * helpers that parent it to the page, and the page is resized and moved to follow the viewport and
 * scroll position. Each document update recolours the page, reloads fields through LoadFields,
 * enables the back-to-natal buttons only outside natal mode and places the page again. A progress
 * dialog polled by long searches, shared error reporting for calculation statuses, and helpers
 * that activate other panes and recalculate dasas serve the derived forms.
 */
#include "views/forms/form_view.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/calc_options.h"
#include "core/place_zone.h"
#include "document/birth_time_undo.h"
#include "document/dasa_codes.h"
#include "document/document_state.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "settings/color_settings.h"
#include "shell/visual_framework.h"
#include "views/forms/moment_fields.h"

namespace {

QColor ToQColor(ColorRef color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// Milliseconds between two looks at the progress window: often enough for Cancel to answer at once,
// seldom enough not to slow the search.
constexpr std::int64_t kProgressLookMs = 40;

} // namespace

// A 0-0 range makes the dialog a busy indicator with no percentage; it starts hidden and only
// Continue shows it.
CSearchProgressDialog::CSearchProgressDialog(QWidget* parent, const std::string& what, int showAfterMs)
    : m_dialog(QString::fromStdString(what), "Cancel", 0, 0, parent),
      m_started(QDateTime::currentMSecsSinceEpoch()), m_showAfterMs(showAfterMs) {
    m_dialog.setWindowTitle("Please wait");
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setAutoReset(false);
    m_dialog.setAutoClose(false);
    // Qt's own delay is zeroed, so when the dialog appears is decided by m_showAfterMs in Continue
    // alone.
    m_dialog.setMinimumDuration(0);
    m_dialog.hide(); // shown by Continue once the search has taken a while
}

// Polled by a running search, which stops once this returns false. Calls within kProgressLookMs of
// the last look only report the cancel state; for example with showAfterMs 500, the first look at
// least 500 ms after construction shows the dialog, and from then each look processes events so a
// Cancel click is seen.
bool CSearchProgressDialog::Continue() {
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastLook < kProgressLookMs) return !m_dialog.wasCanceled();
    m_lastLook = now;
    if (!m_dialog.isVisible() && now - m_started >= m_showAfterMs) m_dialog.show();
    // Events are processed only while the dialog is visible; before that, input waits until the
    // search ends.
    if (m_dialog.isVisible()) QApplication::processEvents();
    return !m_dialog.wasCanceled();
}

CFormView::CFormView(QWidget* parent) : CView(parent), m_page(new QWidget(viewport())) {
    m_page->setAutoFillBackground(true);
    ApplyColors();
    IgnoreShiftCtrlWheel(); // Shift and Ctrl with the wheel belong to other panes: a form lets them pass
}

CTavroDoc* CFormView::Document() const {
    return TavroDocOf(*this);
}

void CFormView::OnInitialUpdate() {
    m_updateLink.Attach(GetDocument());
    OnUpdate(nullptr, 0);
}

void CFormView::OnUpdate(CView*, long) {
    if (UpdateHeldForPrinting()) return;
    ApplyColors();
    LoadFields();
    const CTavroDoc* document = Document();
    // With no document the pane counts as natal, so the back buttons are disabled.
    const bool inMode = document != nullptr && document->m_nMode != kModeNatal;
    for (QPushButton* button : m_backToNatal) button->setEnabled(inMode);
    PlacePage();
    Invalidate();
}

void CFormView::OnDraw(DrawSurface& surface) {
    surface.FillRect(GetClientRect(), g_colors[kColorFormBackground]);
}

// The first button on the page whose caption matches exactly, or null when none does.
QPushButton* CFormView::Button(const QString& caption) const {
    for (QPushButton* button : m_page->findChildren<QPushButton*>())
        if (button->text() == caption) return button;
    return nullptr;
}

void CFormView::ApplyColors() {
    QPalette palette = m_page->palette();
    palette.setColor(QPalette::Window, ToQColor(g_colors[kColorFormBackground]));
    palette.setColor(QPalette::WindowText, ToQColor(g_colors[kColorFormText]));
    palette.setColor(QPalette::ButtonText, ToQColor(g_colors[kColorFormText]));
    palette.setColor(QPalette::Base, ToQColor(g_colors[kColorFormControlBackground]));
    palette.setColor(QPalette::Text, ToQColor(g_colors[kColorFormControlText]));
    // Each palette is set only when a colour differs from the one already in place.
    if (palette != m_page->palette()) m_page->setPalette(palette);
    QPalette back = viewport()->palette();
    back.setColor(QPalette::Base, ToQColor(g_colors[kColorFormBackground]));
    if (back != viewport()->palette()) viewport()->setPalette(back);
}

// The size hint, never smaller than the minimum size hint in either direction.
QSize CFormView::WholeContentSize() const {
    return m_page->sizeHint().expandedTo(m_page->minimumSizeHint());
}

// The scroll range follows the page's wanted size, while the page fills at least the viewport so
// its background covers the pane. For example, wanting 400×900 in a 600×500 viewport gives a
// 600×900 page scrolled over 900 pixels.
void CFormView::PlacePage() {
    const QSize wanted = WholeContentSize();
    SetScrollSizes(Size{wanted.width(), wanted.height()});
    const QSize visible = viewport()->size();
    m_page->resize(std::max(wanted.width(), visible.width()), std::max(wanted.height(), visible.height()));
    const Point scrolled = GetScrollPosition();
    m_page->move(-scrolled.x, -scrolled.y);
}

void CFormView::resizeEvent(QResizeEvent* event) {
    CView::resizeEvent(event);
    PlacePage();
}

// Deltas are ignored; the page moves to the absolute scroll position, so repeated scrolls cannot
// drift.
void CFormView::scrollContentsBy(int, int) {
    const Point scrolled = GetScrollPosition();
    m_page->move(-scrolled.x, -scrolled.y);
}

QPushButton* CFormView::MakeButton(const QString& caption, std::function<void()> action) {
    auto* button = new QPushButton(caption, m_page);
    // The connection's context is the button, so it ends with the button; the action is moved into
    // the lambda.
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

QPushButton* CFormView::MakeBackToNatalButton() {
    QPushButton* button = MakeButton("Back to Natal Chart", [this] {
        if (CTavroDoc* document = Document()) Report(document->OnResetToNatalMode());
    });
    // Kept so OnUpdate can enable these buttons according to the document's mode.
    m_backToNatal.push_back(button);
    return button;
}

QLabel* CFormView::MakeLabel(const QString& text) {
    auto* label = new QLabel(text, m_page);
    label->setWordWrap(false);
    return label;
}

QLineEdit* CFormView::MakeEdit(int widthInCharacters) {
    auto* edit = new QLineEdit(m_page);
    // Room for two characters beyond the count plus 8 pixels: 4 characters with a 7-pixel '0' give
    // 7 × 6 + 8 = 50.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance('0') * (widthInCharacters + 2) + 8);
    return edit;
}

QComboBox* CFormView::MakeList(const std::vector<std::string>& items) {
    auto* combo = new QComboBox(m_page);
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    return combo;
}

// The trailing stretch keeps the widgets packed to the left.
QBoxLayout* CFormView::Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) row->addWidget(widget);
    row->addStretch(1);
    return row;
}

// The undo history restarts with the natal chart's Julian day as its only entry.
void CFormView::ResetBirthTimeHistory() {
    if (CTavroDoc* document = Document()) {
        g_birthTimeUndo.Clear();
        g_birthTimeUndo.Push(document->m_natalChart.GetJulianDay());
    }
}

void CFormView::LoadSharedMoment(CMomentFields& fields) const {
    const CTavroDoc* document = Document();
    // The fields follow the natal chart's place zone unless the zone is overridden or there is no
    // document.
    fields.FollowPlace(document && !g_bZoneOverride ? ChartPlaceZone(document->m_natalChart) : std::nullopt);
    fields.Load(g_transitMoment);
}

CTavroDoc* CFormView::StartCastingAtTypedMoment(CMomentFields& fields) {
    CTavroDoc* document = Document();
    if (!document) return nullptr;
    ResetBirthTimeHistory();
    const auto moment = fields.Take(g_transitMoment);
    if (!moment) return nullptr;
    g_transitMoment = *moment;
    return document;
}

// A cancelled search reports nothing.
void CFormView::Report(const CalcStatus& status) {
    if (!status.ok() && status.error != kSearchCancelledMessage)
        MessageBox(this, status.error, "Error", MessageIcon::kError);
}

void CFormView::RunSearch(const std::string& what, const std::function<CalcStatus()>& search) {
    CalcStatus status;
    {
        CSearchProgressDialog progress(this, what);
        status = search();
    }
    Report(status);
}

void CFormView::ActivateNode(unsigned node) {
    if (g_pVisualFramework) g_pVisualFramework->ActivateNode(g_pVisualFramework->GetNode(node));
}

// Only a node whose page can be built counts; the first match in Nodes() order is activated.
void CFormView::ActivatePaneOfClass(const std::string& className) {
    if (!g_pVisualFramework) return;
    // The first pane of the class, its page built if it waits.
    for (const auto& [id, node] : g_pVisualFramework->Nodes()) {
        if (node->m_className == className && g_pVisualFramework->EnsureBuilt(node.get())) {
            g_pVisualFramework->ActivateNode(node.get());
            return;
        }
    }
}

// The chosen code goes to both the family's choice and g_nSelectedDasa, and the tree restarts at
// level 0; all views update after Report even when the calculation fails.
void CFormView::ShowDasa(unsigned pageNode, int& familyChoice, int code) {
    CTavroDoc* document = Document();
    if (!document) return;
    ActivateNode(pageNode);
    familyChoice = code;
    g_nSelectedDasa = code;
    document->m_dasaTree.nLevel = 0;
    Report(document->CalculateDasa());
    document->UpdateAllViews(nullptr);
}
