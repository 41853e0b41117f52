/*
 * Lays a chakra pane out from its client size, fills its frame colour, hands the figure to the
 * derived chakra and runs its context menu. Layout is redone on the initial update, on each resize
 * and at the start of every paint, so DrawChakra always sees a layout that matches the current
 * window.
 */
#include "views/chakras/chakra_view.h"

#include <QMenu>

#include "display/pane_picture_command.h"
#include "document/tavro_doc.h"
#include "settings/color_settings.h"

CChakraView::CChakraView(QWidget* parent, int frameColor) : CView(parent), m_frameColor(frameColor) {}

void CChakraView::OnInitialUpdate() {
    m_updateLink.Attach(GetDocument());
    LayOut();
}

void CChakraView::OnUpdate(CView* sender, long hint) {
    if (!UpdateHeldForPrinting()) CView::OnUpdate(sender, hint);
}

void CChakraView::LayOut() {
    const Rect window = GetClientRect();
    m_layout = CentredAcross(ComputeLayout(Size{window.Width(), window.Height()}), window.Width());
    // Scroll sizes are set only when the extent changed, not on every paint.
    if (GetTotalSize() != m_layout.extent) SetScrollSizes(m_layout.extent);
}

void CChakraView::resizeEvent(QResizeEvent* event) {
    CView::resizeEvent(event);
    LayOut();
}

void CChakraView::OnDraw(DrawSurface& surface) {
    LayOut();
    surface.SetTextBackground(g_colors[m_frameColor], false);
    // The background is filled before the document check, so a pane without a successful
    // calculation still shows its frame colour.
    surface.FillRect(m_layout.background, g_colors[m_frameColor]);
    CTavroDoc* document = Document();
    if (!document || !document->m_pCurrentChart->m_lastCalculation ||
        !document->m_pCurrentChart->m_lastCalculation->ok())
        return;
    DrawChakra(surface, *document);
}

void CChakraView::RedrawViewAtOrigin() {
    // The paint path draws from the content's origin whatever the scroll position.
    viewport()->repaint();
}

bool CChakraView::viewportEvent(QEvent* event) {
    return m_tip.Handle(event) || CView::viewportEvent(event);
}

void CChakraView::OnContextMenu(QPoint screenPos) {
    QMenu menu(this);
    BuildMenu(menu);
    menu.addSeparator();
    AddSavePictureEntry(menu);
    const QAction* chosen = menu.exec(screenPos);
    // The save-picture entry is tried first; a dismissed menu or a handled save ends here, and any
    // other id goes to RunCommand.
    if (!chosen || RunSavePictureCommand(*this, chosen->data().toInt())) return;
    if (RunCommand(chosen->data().toInt())) RedrawViewAtOrigin();
}
