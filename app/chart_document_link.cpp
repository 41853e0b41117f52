/*
 * Fills the global chart source and tab-change hooks with lambdas that hold the document by
 * reference, so the views and tabs reach the document without keeping a pointer to it.
 * DisconnectDocument empties both again and must run before the document goes away.
 * CFrameDocumentLink registers itself as a view of the document. It also sets the global
 * update-all callback and the report views builder, and clears both when destroyed. On each update
 * it retitles the frame and passes the hint on to every chart view among the frame's nodes.
 */
#include "app/chart_document_link.h"

#include <algorithm>

#include "display/chart_source.h"
#include "display/chart_view.h"
#include "document/birth_time_undo.h"
#include "document/report_dispatch.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "shell/extra_frames.h"
#include "shell/main_frame.h"
#include "shell/tab_change_effects.h"
#include "views/periods/dasa_view.h"

void ConnectDocument(CTavroDoc& document) {
    // Every lambda here captures `document` by reference, so the document must outlive them until
    // DisconnectDocument replaces them.
    g_chartSource.natal = [&document] { return &document.m_natalChart; };
    g_chartSource.current = [&document] { return document.m_pCurrentChart; };
    g_chartSource.mode = [&document] { return document.m_nMode; };
    // Recalculation, a moved birth time and undoing it all route their status here: a failure
    // shows a parentless error box, and success shows nothing.
    const auto reportFailure = [](const CalcStatus& status) {
        if (!status.ok()) MessageBox(nullptr, status.error, "Error", MessageIcon::kError);
    };
    g_chartSource.recalculate = [&document, reportFailure] { reportFailure(document.RecalculateAll()); };
    g_chartSource.baseName = [&document] { return ChartBaseName(document.GetPathName()); };
    g_chartSource.moveBirthTime = [&document, reportFailure](double jdUt) {
        reportFailure(document.OnBirthTimeMoved(jdUt));
    };
    g_chartSource.undoBirthTime = [&document, reportFailure](bool all) {
        reportFailure(all ? document.OnUndoAllBirthTimeChanges() : document.OnUndoBirthTimeChange());
    };
    g_chartSource.birthTimeUndoCount = [] { return g_birthTimeUndo.Count(); };

    // A dasa page reopens at the periods it showed last.
    g_tabChangeHooks.restoreDasaPage = [&document](int page) {
        // The saved state holds kDasaLevels selected indexes followed by the level at index
        // kDasaLevels; both are copied into the document's dasa tree before the dasa is
        // recalculated.
        const auto& state = g_dasaPageState[static_cast<std::size_t>(page)];
        std::copy_n(state.begin(), kDasaLevels, document.m_dasaTree.nSelected.begin());
        document.m_dasaTree.nLevel = state[kDasaLevels];
        if (const CalcStatus status = document.CalculateDasa(); !status.ok())
            MessageBox(nullptr, status.error, "Error", MessageIcon::kError);
    };
    g_tabChangeHooks.updateAllViews = [&document] { document.UpdateAllViews(nullptr); };
}

void DisconnectDocument() {
    // Assigning default-constructed structs empties every callback at once, so nothing keeps a
    // reference to the old document.
    g_chartSource = ChartSource{};
    g_tabChangeHooks = TabChangeHooks{};
}

std::string FrameTitle(const std::string& title) {
    return title + " - Kalomithra Hora";
}

CFrameDocumentLink::CFrameDocumentLink(CMainFrame& frame, CTavroDoc& document) : m_frame(frame) {
    document.AddView(*this);
    // Captures the document by reference; the destructor sets it back to null so extra frames
    // cannot reach a link that is gone.
    g_updateAllViewsOfMainDoc = [&document] { document.UpdateAllViews(nullptr); };
    // The reports read panes of every page, also those not shown yet.
    SetReportViewsBuilder([&frame] { frame.Framework().BuildAll(); });
    m_frame.setWindowTitle(QString::fromStdString(FrameTitle(document.GetTitle())));
}

CFrameDocumentLink::~CFrameDocumentLink() {
    g_updateAllViewsOfMainDoc = nullptr;
    SetReportViewsBuilder(nullptr);
}

void CFrameDocumentLink::OnUpdate(CDocumentView*, long hint) {
    m_frame.setWindowTitle(QString::fromStdString(FrameTitle(GetDocument()->GetTitle())));
    // Chart views do not register with the document, so the hint reaches them only through this
    // loop; nodes whose window is not a CChartView, or is null, fail the dynamic_cast and are
    // skipped.
    for (const auto& [id, node] : m_frame.Framework().Nodes())
        if (auto* view = dynamic_cast<CChartView*>(node->m_pWnd.data())) view->OnUpdate(nullptr, hint);
}
