#include "shell/visual_framework.h"

#include <algorithm>

#include "platform/frame_wnd.h"
#include "platform/splitter_wnd.h"
#include "platform/view_rank.h"
#include "shell/tab_wnd.h"

// The framework that NavigateBackward and NavigateForward activate through; the destructor clears
// it only when it points at the framework being destroyed.
CVisualFramework* g_pVisualFramework = nullptr;
// Raw pointers into the framework's node map; Destroy nulls every entry, because clearing that map
// deletes the nodes.
std::array<CVisualNode*, kNavHistorySize> g_navHistory = {};
// -1 means empty, which StartHistoryIfEmpty tests before seeding entry 0.
int g_nNavCurrent = -1;
int g_nNavLast = -1;
// Used as a flag: ActivateWithoutRecording sets it to 1 around one activation.
int g_bNavigating = 0;

namespace {

// An empty class name gives kNodeInvalid, which CreateWindowOf's default case refuses; otherwise
// the class decides between a tab window and a view tab.
int ViewKindOf(const std::string& className) {
    if (className.empty()) return kNodeInvalid;
    return IsTabWindowClass(className) ? kNodeTabWindow : kNodeViewTab;
}

// ActivateNode refuses these kinds because they only hold other windows, and Destroy deletes a
// root's window only when it is one of them.
bool IsContainer(const QWidget* wnd) {
    return dynamic_cast<const CTabWnd*>(wnd) || dynamic_cast<const CSplitterWnd*>(wnd);
}

// A pane node counts as a view only when its class is not a tab window class. Splitter kinds never
// count.
bool IsViewNode(const CVisualNode& node) {
    if (node.m_nKind == kNodeViewInPane) return !IsTabWindowClass(node.m_className);
    return node.m_nKind == kNodeViewTab || node.m_nKind == kNodeViewInFrame;
}

// The tab page or window that stands for the node in its owner: its window, or its stand-in.
QWidget* PageOf(const CVisualNode& node) {
    // m_pWnd wins once the page is built. Both are QPointer, so a destroyed widget reads as null
    // here.
    return node.m_pWnd ? node.m_pWnd.data() : node.m_pStandIn.data();
}

// What a tab shows until its page is built: nothing drawn; its first showing builds the page in its place.
class CPageStandIn : public QWidget {
public:
    explicit CPageStandIn(CVisualFramework& framework) : m_framework(framework) {}

protected:
    // Qt sends showEvent on every showing, but BuildPage clears the node's m_pStandIn, so later
    // showings match no node in BuildStandIn and do nothing.
    void showEvent(QShowEvent*) override { m_framework.BuildStandIn(this); }

private:
    CVisualFramework& m_framework;
};

} // namespace

// An empty class gives kNodeInvalid, a tab window class gives kNodeTabWindow, and anything else
// gives kNodeViewTab. Row, column and sizes stay 0.
CVisualNode::CVisualNode(unsigned id, std::string title, std::string className, unsigned flags)
    : m_nKind(ViewKindOf(className)), m_nId(id), m_strTitle(std::move(title)),
      m_className(std::move(className)), m_dwFlags(flags) {}

// Always a splitter node. Its parent's type, checked in CreateWindowOf, decides whether it can go
// into a tab or the frame.
CVisualNode::CVisualNode(unsigned id, std::string title, int rows, int cols, unsigned flags)
    : m_nKind(kNodeSplitter), m_nId(id), m_strTitle(std::move(title)), m_nRows(rows), m_nCols(cols),
      m_dwFlags(flags) {}

// There is no title, so DisplayName falls back to the class name; an empty class makes the node
// invalid.
CVisualNode::CVisualNode(unsigned id, int row, int col, std::string className, int width, int height,
                         unsigned flags)
    : m_nKind(className.empty() ? kNodeInvalid : kNodeViewInPane), m_nId(id), m_nRow(row), m_nCol(col),
      m_className(std::move(className)), m_nWidth(width), m_nHeight(height), m_dwFlags(flags) {}

// Has neither a title nor a class, so DisplayName gives an empty string for it.
CVisualNode::CVisualNode(unsigned id, int row, int col, int rows, int cols, unsigned flags)
    : m_nKind(kNodeSplitterInPane), m_nId(id), m_nRows(rows), m_nCols(cols), m_nRow(row), m_nCol(col),
      m_dwFlags(flags) {}

// There are three cases. An owner that is a tab window selects the page without activating it. A
// missing owner (not yet placed, or deleted) sets a flag that CreateNode acts on when it places
// the node. An owner of any other type does nothing.
void CVisualNode::SelectInParentTab() {
    if (auto* tabs = dynamic_cast<CTabWnd*>(m_pOwner.data()))
        tabs->SetActiveTab(tabs->FindPage(PageOf(*this)), false);
    else if (!m_pOwner)
        m_bSelectWhenPlaced = true;
}

std::string CVisualNode::DisplayName() const {
    return m_strTitle.empty() ? m_className : m_strTitle;
}

// Destroy runs only when something is registered. It also clears the shared history, which would
// otherwise keep pointers to deleted nodes.
CVisualFramework::~CVisualFramework() {
    if (!m_nodes.empty() || !m_roots.empty()) Destroy();
    if (g_pVisualFramework == this) g_pVisualFramework = nullptr;
}

CVisualNode* CVisualFramework::AddRoot(std::unique_ptr<CVisualNode> node) {
    // On a duplicate id the unique_ptr leaves scope here and the node is deleted. Roots keep their
    // insertion order, which is the order Create ranks and builds them in.
    if (!node || m_nodes.count(node->m_nId)) return nullptr;
    CVisualNode* added = node.get();
    added->m_pFramework = this;
    m_roots.push_back(added);
    m_nodes.emplace(added->m_nId, std::move(node));
    return added;
}

// Children keep their insertion order, which is both their build order and their rank order under
// the parent.
CVisualNode* CVisualFramework::AddChild(CVisualNode* parent, std::unique_ptr<CVisualNode> node) {
    if (!parent || !node || m_nodes.count(node->m_nId)) return nullptr;
    CVisualNode* added = node.get();
    added->m_pParent = parent;
    added->m_pFramework = this;
    parent->m_children.push_back(added);
    m_nodes.emplace(added->m_nId, std::move(node));
    return added;
}

bool CVisualFramework::Create(CFrameWnd* frame, const CCreateContext* context) {
    m_pFrame = frame;
    // The context is copied so that pages built later by BuildPage still have it after the
    // caller's copy is gone.
    m_context = context ? *context : CCreateContext{};
    // Failures from an earlier Create are dropped, so the result describes this run only.
    m_failedNodes.clear();
    int rank = 0;
    // Ranks are given in preorder across all roots. For example, root A with children B and C,
    // then root D, gives A 0, B 1, C 2, D 3. A page built later still carries this rank, not its
    // build order.
    const auto rankTree = [&rank](const auto& self, CVisualNode& node) -> void {
        node.m_nRank = rank++;
        for (CVisualNode* child : node.m_children) self(self, *child);
    };
    for (CVisualNode* root : m_roots) rankTree(rankTree, *root);
    std::vector<CVisualNode*> views;
    // Each root is created with the frame as its parent. A failing root is recorded, and the next
    // root is still tried.
    for (CVisualNode* root : m_roots) CreateNode(*root, frame, views);
    InitialUpdate(views);
    // m_nodes is ordered by id, so the built view with the smallest id is activated. Views inside
    // unbuilt tab pages have no window yet and are passed over.
    for (const auto& [id, node] : m_nodes)
        if (IsViewNode(*node) && node->m_pWnd) {
            ActivateNode(node.get());
            break;
        }
    // The windows that did build stay up whatever this returns.
    return m_failedNodes.empty();
}

void CVisualFramework::InitialUpdate(std::vector<CVisualNode*>& views) {
    // The order is by id, not build order: views built as ids 5, 2, 9 get their updates as 2, 5,
    // 9. Nodes that are not CView, such as splitters and tab windows, are skipped.
    std::sort(views.begin(), views.end(),
              [](const CVisualNode* a, const CVisualNode* b) { return a->m_nId < b->m_nId; });
    for (CVisualNode* node : views)
        if (auto* view = dynamic_cast<CView*>(node->m_pWnd.data())) view->OnInitialUpdate();
}

bool CVisualFramework::CreateNode(CVisualNode& node, QWidget* parent, std::vector<CVisualNode*>& views) {
    if (auto* tabs = dynamic_cast<CTabWnd*>(parent); tabs && !node.m_pWnd && !node.m_pStandIn) {
        // A tab page waits in its tab until it is first shown.
        node.m_pStandIn = new CPageStandIn(*this);
        tabs->AddTab(node.m_pStandIn, node.m_strTitle);
        node.m_pOwner = parent;
        ApplyFlags(node);
        // A SelectInParentTab call made before placing takes effect now that m_pOwner is set.
        if (node.m_bSelectWhenPlaced) node.SelectInParentTab();
        return true;
    }
    if (!CreateWindowOf(node, parent) || !node.m_pWnd) {
        // The rest of the window opens without this node and what it holds.
        m_failedNodes.push_back(node.DisplayName());
        return false;
    }
    // The owner is set before ApplyFlags, which reads it to select the node's tab.
    node.m_pOwner = parent;
    ApplyFlags(node);
    // Every created node goes into views; InitialUpdate later skips those that are not CView.
    views.push_back(&node);
    // A child's failure does not stop its siblings; the return value is ignored here.
    for (CVisualNode* child : node.m_children) CreateNode(*child, node.m_pWnd, views);
    return true;
}

void CVisualFramework::BuildPage(CVisualNode& node) {
    if (node.m_pWnd || !node.m_pStandIn || !node.m_pOwner) return;
    // Marks where this page's failures start, so that only they are reported.
    const std::size_t failedBefore = m_failedNodes.size();
    std::vector<CVisualNode*> views;
    if (CreateWindowOf(node, node.m_pOwner) && node.m_pWnd) {
        views.push_back(&node);
        for (CVisualNode* child : node.m_children) CreateNode(*child, node.m_pWnd, views);
        ApplyFlags(node);
        // As at Create: the views' initial update before they are laid out and shown.
        InitialUpdate(views);
        // CreateNode sets m_pStandIn only when the parent is a CTabWnd, and it makes that parent
        // the owner.
        auto* tabs = static_cast<CTabWnd*>(node.m_pOwner.data());
        tabs->ReplacePage(tabs->FindPage(node.m_pStandIn), node.m_pWnd);
        // Clearing it ends the wait, so BuildStandIn and any later BuildPage call no longer match
        // this node.
        node.m_pStandIn = nullptr;
    } else {
        m_failedNodes.push_back(node.DisplayName());
        node.m_pStandIn = nullptr; // its tab keeps the empty stand-in, and the page is not tried again
    }
    // This report covers only pages built after Create, and only runs when a report was set.
    // Create returns its own failures.
    if (m_failedNodes.size() > failedBefore && m_reportLaterFailures)
        m_reportLaterFailures(
            {m_failedNodes.begin() + static_cast<std::ptrdiff_t>(failedBefore), m_failedNodes.end()});
}

bool CVisualFramework::EnsureBuilt(CVisualNode* node) {
    if (!node) return false;
    std::vector<CVisualNode*> chain;
    // The chain runs from the node up to its root. It is built root-first, so an outer page's
    // windows exist before an inner page's owner is needed. For example, view C inside page B
    // inside page A builds A, then B, then C.
    for (CVisualNode* n = node; n; n = n->m_pParent) chain.push_back(n);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) BuildPage(**it);
    // A node under a page that failed to build stays without a window, so this gives false for it.
    return node->m_pWnd != nullptr;
}

void CVisualFramework::BuildAll() {
    // Goes in id order. Pages already built return at once from BuildPage, so each page is built
    // only once.
    for (const auto& [id, node] : m_nodes) EnsureBuilt(node.get());
}

void CVisualFramework::BuildStandIn(QWidget* standIn) {
    for (const auto& [id, node] : m_nodes)
        if (standIn && node->m_pStandIn == standIn) {
            EnsureBuilt(node.get());
            return;
        }
}

void CVisualFramework::PlaceTabPage(CTabWnd& tabs, CVisualNode& node, QWidget* page) {
    if (!node.m_pStandIn) {
        tabs.AddTab(page, node.m_strTitle);
        return;
    }
    // It takes the stand-in's place once all of it is built (BuildPage), and is laid out whole then.
    page->hide();
    page->setParent(&tabs);
}

bool CVisualFramework::CreateWindowOf(CVisualNode& node, QWidget* parent) {
    auto* tabs = dynamic_cast<CTabWnd*>(parent);
    auto* splitter = dynamic_cast<CSplitterWnd*>(parent);
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    const CCreateContext* context = &m_context;
    // Lives until the call returns, so it is in force while any pane below is created.
    const CViewRank rank(node.m_nRank);
    switch (node.m_nKind) {
    case kNodeSplitter: {
        // Outside a tab window or the frame, m_pWnd stays null and the node fails.
        if (tabs) {
            auto* created = new CSplitterWnd(node.m_nRows, node.m_nCols);
            PlaceTabPage(*tabs, node, created);
            node.m_pWnd = created;
        } else if (frame) {
            auto* created = new CSplitterWnd(node.m_nRows, node.m_nCols);
            frame->setCentralWidget(created);
            node.m_pWnd = created;
        }
        return node.m_pWnd != nullptr;
    }
    case kNodeViewInPane: {
        if (!splitter) return false;
        QWidget* pane = CreatePaneOfClass(node.m_className, splitter, context);
        if (!pane) return false;
        // If the splitter refuses the cell, the pane is deleted so that no orphan is left, and the
        // node fails.
        if (!splitter->SetPane(node.m_nRow, node.m_nCol, pane, QSize(node.m_nWidth, node.m_nHeight))) {
            delete pane;
            return false;
        }
        node.m_pWnd = pane;
        return true;
    }
    case kNodeSplitterInPane: {
        if (!splitter) return false;
        auto* created = new CSplitterWnd(node.m_nRows, node.m_nCols, splitter);
        // Passes an empty QSize, unlike a view pane, which passes its width x height.
        if (!splitter->SetPane(node.m_nRow, node.m_nCol, created, QSize())) {
            delete created;
            return false;
        }
        node.m_pWnd = created;
        return true;
    }
    case kNodeTabWindow:
    case kNodeViewTab:
    case kNodeViewInFrame: {
        if (!tabs && !frame) return false;
        // A view tab needs a tab window, so a kNodeViewTab root placed directly in the frame
        // fails.
        if (node.m_nKind == kNodeViewTab && !tabs) return false;
        QWidget* pane = CreatePaneOfClass(node.m_className, parent, context);
        if (!pane) return false;
        if (tabs)
            PlaceTabPage(*tabs, node, pane);
        else
            frame->setCentralWidget(pane);
        node.m_pWnd = pane;
        return true;
    }
    // kNodeInvalid lands here, from an empty class name.
    default:
        return false;
    }
}

void CVisualFramework::ApplyFlags(CVisualNode& node) {
    if (auto* tabs = dynamic_cast<CTabWnd*>(node.m_pWnd.data())) {
        // When both strip flags are set, the top one wins.
        if (node.m_dwFlags & kNodeStripTop)
            tabs->SetStyle(kTabStripTop);
        else if (node.m_dwFlags & kNodeStripBottom)
            tabs->SetStyle(kTabStripBottom);
    }
    auto* owner = dynamic_cast<CTabWnd*>(node.m_pOwner.data());
    if (owner && (node.m_dwFlags & kNodeSelectOnCreate))
        owner->SetActiveTab(owner->FindPage(PageOf(node)), true);
}

void CVisualFramework::Destroy() {
    // Deleting a root window takes every window under it along.
    for (CVisualNode* root : m_roots)
        if (root->m_pWnd && IsContainer(root->m_pWnd)) delete root->m_pWnd.data();
    // Clearing m_nodes deletes every node, which is why the history is nulled next.
    m_roots.clear();
    m_nodes.clear();
    for (CVisualNode*& entry : g_navHistory) entry = nullptr;
    g_nNavCurrent = g_nNavLast = -1;
}

CVisualNode* CVisualFramework::GetNode(unsigned id) const {
    const auto found = m_nodes.find(id);
    return found != m_nodes.end() ? found->second.get() : nullptr;
}

CVisualNode* CVisualFramework::FindNodeByWindow(const QWidget* wnd) const {
    if (!wnd) return nullptr;
    // A linear search. A node inside an unbuilt page has no window and is never found.
    for (const auto& [id, node] : m_nodes)
        if (node->m_pWnd == wnd) return node.get();
    return nullptr;
}

CVisualNode* CVisualFramework::GetActiveNode() const {
    // Null when there is no frame, or when the active view is not any node's window.
    return m_pFrame ? FindNodeByWindow(m_pFrame->GetActiveView()) : nullptr;
}

void CVisualFramework::Record(CVisualNode* node) {
    // A full history drops its oldest entry. With size 101 and current at 100, entries 1..100
    // shift down by one, and the new node takes index 100. Otherwise the new node goes one past
    // current.
    if (g_nNavCurrent >= kNavHistorySize - 1) {
        g_nNavCurrent = kNavHistorySize - 1;
        std::copy(g_navHistory.begin() + 1, g_navHistory.end(), g_navHistory.begin());
    } else {
        ++g_nNavCurrent;
    }
    g_nNavLast = g_nNavCurrent; // recording drops whatever lay ahead
    g_navHistory[static_cast<size_t>(g_nNavCurrent)] = node;
}

void CVisualFramework::StartHistoryIfEmpty() {
    if (g_nNavCurrent >= 0) return;
    // May store null when no node's view is active; going back to that entry later activates
    // nothing.
    g_navHistory[0] = GetActiveNode();
    g_nNavCurrent = g_nNavLast = 0;
}

void CVisualFramework::RecordActiveView() {
    Record(GetActiveNode());
}

bool CVisualFramework::ActivateNode(CVisualNode* node) {
    // EnsureBuilt runs first, so activating a node inside an unbuilt page builds that page. A
    // splitter or tab window is still built before it is refused.
    if (!node || !node->m_bEnabled || !EnsureBuilt(node) || IsContainer(node->m_pWnd)) return false;
    // During NavigateBackward and NavigateForward, the history is neither seeded nor appended.
    if (!g_bNavigating) StartHistoryIfEmpty();

    std::vector<CVisualNode*> chain;
    for (CVisualNode* n = node; n; n = n->m_pParent) chain.push_back(n);
    // Works from the root down, so outer tabs change before inner ones. A refusal stops the walk:
    // the outer tabs already changed stay changed, and nothing is recorded.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        CVisualNode* parent = (*it)->m_pParent;
        auto* tabs = parent ? dynamic_cast<CTabWnd*>(parent->m_pWnd.data()) : nullptr;
        if (tabs && !tabs->SetActiveTab(tabs->FindPage((*it)->m_pWnd), true)) return false;
    }
    if (m_pFrame) m_pFrame->SetActiveView(node->m_pWnd);
    // Records the frame's reported active view, not the node argument.
    if (!g_bNavigating) Record(GetActiveNode());
    return true;
}

bool CVisualFramework::HandleCtrlTab(QWidget* focus, bool backward) {
    // Refused when there is no focus, or when the focus is the frame itself.
    if (!m_bCtrlTab || !focus || dynamic_cast<CFrameWnd*>(focus)) return false;
    QWidget* view = focus;
    while (view && !dynamic_cast<CView*>(view)) view = view->parentWidget();
    CVisualNode* node = FindNodeByWindow(view);
    if (!node) return false;
    CTabWnd* tabs = nullptr;
    // Finds the nearest ancestor node that is a built tab window. A view under no tab window gives
    // false.
    for (CVisualNode* n = node->m_pParent; n && !tabs; n = n->m_pParent)
        tabs = dynamic_cast<CTabWnd*>(n->m_pWnd.data());
    if (!tabs || tabs->GetTabCount() == 0) return false;
    const int count = tabs->GetTabCount();
    // No active tab (-1) is treated as tab 0.
    const int start = std::max(0, tabs->GetActiveIndex());
    // Steps by 1 forward or by count-1 backward, modulo count. With 4 tabs and tab 1 active,
    // backward tries 0, 3, 2, stops at the first tab SetActiveTab accepts, and never retries 1.
    for (int i = (start + (backward ? count - 1 : 1)) % count; i != start;
         i = (i + (backward ? count - 1 : 1)) % count)
        if (tabs->SetActiveTab(i, true)) break;
    // Returns true even when no other tab accepted, so the key is still consumed.
    return true;
}

bool CVisualFramework::HandleAltKey(int key) {
    for (const auto& [id, node] : m_nodes)
        if (node->m_chHotKey != 0 && node->m_chHotKey == key && ActivateNode(node.get())) return true;
    return false;
}

namespace {

void ActivateWithoutRecording(CVisualNode* node) {
    if (!g_pVisualFramework) return;
    // The flag keeps ActivateNode from seeding or appending history; the caller has already moved
    // the index.
    g_bNavigating = 1;
    g_pVisualFramework->ActivateNode(node);
    g_bNavigating = 0;
}

} // namespace

void NavigateBackward() {
    // Needs an entry before the current one. The index moves even if activating that entry fails,
    // for example when the entry is null.
    if (g_nNavCurrent < 1) return;
    --g_nNavCurrent;
    ActivateWithoutRecording(g_navHistory[static_cast<size_t>(g_nNavCurrent)]);
}

void NavigateForward() {
    // Can only go as far as g_nNavLast, which Record pulls back to the current index. Going
    // forward right after a new activation does nothing.
    if (g_nNavCurrent >= g_nNavLast) return;
    ++g_nNavCurrent;
    ActivateWithoutRecording(g_navHistory[static_cast<size_t>(g_nNavCurrent)]);
}
