#include "shell/help_topics.h"

#include <QWidget>
#include <cxxabi.h>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "shell/view_registry.h"

namespace {

std::map<std::string, std::string>& DialogPages() {
    static std::map<std::string, std::string> pages;
    return pages;
}

// Qt's own dialogs, which the program opens but does not define: the manual's place of the commands that
// open them.
const std::map<std::string, std::string, std::less<>> kQtDialogTopics = {
    {"QFileDialog", "menus.html#file"},
    {"QPageSetupDialog", "menus.html#print-setup"},
    {"QPrintDialog", "menus.html#print"},
    {"QPrintPreviewDialog", "menus.html#print-preview"},
};

// The page of `className` when it is a registered pane or dialog; empty otherwise.
std::string PageOfClass(const std::string& className) {
    if (std::string page = PaneHelpPage(className); !page.empty()) return page;
    const auto found = DialogPages().find(className);
    return found != DialogPages().end() ? found->second : std::string();
}

} // namespace

bool RegisterDialogHelp(const char* className, const char* page) {
    DialogPages()[className] = page;
    return true;
}

const std::map<std::string, std::string>& RegisteredDialogHelp() {
    return DialogPages();
}

std::string WidgetClassName(const QWidget& widget) {
    const char* mangled = typeid(widget).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string written = status == 0 && name ? std::string(name.get()) : std::string(mangled);
    // A class of a file's own is named as its source names it.
    constexpr std::string_view kFilesOwn = "(anonymous namespace)::";
    if (written.starts_with(kFilesOwn)) written.erase(0, kFilesOwn.size());
    return written;
}

std::string HelpTopicOf(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        const std::string className = WidgetClassName(*widget);
        if (const std::string page = PageOfClass(className); !page.empty()) return page + "#" + className;
        if (const auto qt = kQtDialogTopics.find(className); qt != kQtDialogTopics.end()) return qt->second;
    }
    return {};
}
