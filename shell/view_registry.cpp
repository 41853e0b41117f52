/*
 * Builds panes by class name from a registry that maps each name to a factory and a help page. The
 * tab window class is built directly, a registered class through its factory, and any other name
 * as a CEmptyPane that keeps the name. The map is a function-local static, so registration works
 * from any static initializer, whatever the order.
 */
#include "shell/view_registry.h"

#include <map>

#include "shell/tab_wnd.h"

namespace {

struct PaneClass {
    PaneFactory factory;
    std::string helpPage;
};

std::map<std::string, PaneClass>& Factories() {
    static std::map<std::string, PaneClass> factories;
    return factories;
}

} // namespace

void RegisterPaneClass(const std::string& className, PaneFactory factory, std::string helpPage) {
    // Registering a name again replaces both its factory and its help page.
    Factories()[className] = PaneClass{std::move(factory), std::move(helpPage)};
}

std::vector<std::string> RegisteredPaneClasses() {
    std::vector<std::string> names;
    // std::map keeps its keys sorted, so the names come out in order.
    for (const auto& entry : Factories()) names.push_back(entry.first);
    return names;
}

std::string PaneHelpPage(const std::string& className) {
    const auto found = Factories().find(className);
    return found != Factories().end() ? found->second.helpPage : std::string();
}

bool IsPaneClassRegistered(const std::string& className) {
    return Factories().count(className) > 0;
}

void UnregisterPaneClass(const std::string& className) {
    Factories().erase(className);
}

bool IsTabWindowClass(const std::string& className) {
    // Checked before the registry, so a registration under this name never takes part in creation.
    return className == kTabWindowClass;
}

QWidget* CreatePaneOfClass(const std::string& className, QWidget* parent, const CCreateContext* context) {
    QWidget* pane = nullptr;
    if (IsTabWindowClass(className)) {
        pane = new CTabWnd(parent);
    } else {
        const auto found = Factories().find(className);
        // A factory may return null; the view check below then fails, and null is returned.
        pane = found != Factories().end() ? found->second.factory(parent) : new CEmptyPane(className, parent);
    }
    // Only views get the document, and only when a context is given; CEmptyPane is a view, so it
    // gets the document too.
    if (auto* view = dynamic_cast<CView*>(pane); view && context) view->SetDocument(context->m_pCurrentDoc);
    return pane;
}

CEmptyPane::CEmptyPane(std::string className, QWidget* parent)
    : CView(parent), m_className(std::move(className)) {}

void CEmptyPane::OnDraw(DrawSurface&) {}
