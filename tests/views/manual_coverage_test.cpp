// The manual tells of everything the program shows, as the help window reads it: every menu command is
// a keyword of its index, every tab, registered pane and dialog has its anchor on its page, and every
// link, anchor and picture of the compiled manual is there.
#include <QDirIterator>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "manual_fixture.h"
#include "shell/help_topics.h"
#include "shell/layout_table.h"

namespace {

// What one page of the manual holds, as the help window's browser reads it.
struct ManualPage {
    std::set<std::string> anchors;
    std::vector<QString> links;
    std::vector<QString> pictures;
};

// The manual the build compiled, opened as the help window opens it.
class CompiledManual {
public:
    CompiledManual() : m_engine(QString::fromStdString(ManualCollectionPath())) {
        m_engine.setReadOnly(true);
        m_engine.setUsesFilterEngine(true);
        if (!m_engine.setupData()) return;
        for (const QString& space : m_engine.registeredDocumentations())
            for (const QUrl& file : m_engine.files(space, QString())) {
                m_files.insert(file);
                if (file.fileName().endsWith(".html")) m_pages[file] = Read(file);
            }
    }

    bool IsOpen() const { return !m_pages.empty(); }
    bool Holds(const QUrl& file) const { return m_files.count(file) > 0; }
    const std::map<QUrl, ManualPage>& Pages() const { return m_pages; }
    // The page named `name` ("tabs.html"); null when the manual has none.
    const ManualPage* Page(const std::string& name) const {
        for (const auto& [url, page] : m_pages)
            if (url.fileName().toStdString() == name) return &page;
        return nullptr;
    }
    bool HasKeyword(const QString& keyword) const { return !m_engine.documentsForKeyword(keyword).isEmpty(); }

private:
    ManualPage Read(const QUrl& file) const {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(m_engine.fileData(file)));
        ManualPage page;
        for (QTextBlock block = document.begin(); block != document.end(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                for (const QString& name : format.anchorNames()) page.anchors.insert(name.toStdString());
                if (!format.anchorHref().isEmpty()) page.links.push_back(format.anchorHref());
                if (format.isImageFormat()) page.pictures.push_back(format.toImageFormat().name());
            }
        return page;
    }

    QHelpEngineCore m_engine;
    std::set<QUrl> m_files;
    std::map<QUrl, ManualPage> m_pages;
};

std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += "\n  " + item;
    return joined;
}

// "What `name` on `page` lacks", empty when the page holds the anchor.
std::string MissingAnchor(const CompiledManual& manual, const std::string& page, const std::string& anchor) {
    if (page.empty()) return anchor + ": names no page of the manual";
    const ManualPage* found = manual.Page(page);
    if (!found) return anchor + ": its page " + page + " is not in the manual";
    if (!found->anchors.count(anchor)) return anchor + ": no anchor on " + page;
    return {};
}

// A menu item's name in the index: its text without '&' (a doubled one stands for itself), without a
// trailing "..." (the shortcut is not part of an item's text).
std::string KeywordOf(const QString& text) {
    QString keyword;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        if (text[i] != '&') keyword += text[i];
    }
    if (keyword.endsWith("...")) keyword.chop(3);
    return keyword.toStdString();
}

void CollectCommands(const QList<QAction*>& items, std::vector<std::string>& commands) {
    for (QAction* item : items) {
        if (item->isSeparator()) continue;
        if (QMenu* menu = item->menu()) {
            if (KeywordOf(item->text()) != "Recent File") CollectCommands(menu->actions(), commands);
            continue;
        }
        commands.push_back(KeywordOf(item->text()));
    }
}

// A tab's anchor: "tab-" and its title in lower case, each character other than a letter or digit a '-'.
std::string TabAnchor(const std::string& title) {
    std::string slug = "tab-";
    for (const char c : title)
        slug += std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : '-';
    return slug;
}

// The dialog classes of the program's sources: every class that derives, at any depth, from QDialog.
std::set<std::string> DialogClassesOfTheSources() {
    const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
    const std::regex base(R"((?:public|protected|private)\s+([\w:]+))");
    std::map<std::string, std::vector<std::string>> bases;
    for (const char* folder : {"platform", "shell", "display", "views", "app"}) {
        QDirIterator files(QString(KH_SOURCE_DIR "/") + folder, {"*.h", "*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            std::ifstream file(files.next().toStdString());
            std::stringstream text;
            text << file.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
                const std::string list = (*it)[2];
                auto& named = bases[(*it)[1]];
                for (std::sregex_iterator b(list.begin(), list.end(), base); b != end; ++b)
                    named.push_back((*b)[1]);
            }
        }
    }
    std::set<std::string> dialogs{"QDialog"};
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [name, of] : bases)
            if (!dialogs.count(name) &&
                std::any_of(of.begin(), of.end(), [&](const std::string& b) { return dialogs.count(b) > 0; }))
                grown = dialogs.insert(name).second;
    }
    dialogs.erase("QDialog");
    return dialogs;
}

// The dialogs' common ground, never shown as themselves: each shown dialog is one made from them.
const std::set<std::string> kDialogBases = {"CMemberDialog",    "COptionFormDlg", "CChooserDlg",
                                            "CVargaChooserDlg", "CDasaScopeDlg",  "CTextEntryDlg"};

TEST_F(ManualTest, EveryMenuCommandIsAKeywordOfTheIndex) {
    const CompiledManual manual;
    ASSERT_TRUE(manual.IsOpen()) << ManualCollectionPath();
    Start();
    std::vector<std::string> commands;
    CollectCommands(m_application.MainFrame()->menuBar()->actions(), commands);
    ASSERT_GT(commands.size(), 80u);
    std::vector<std::string> missing;
    for (const std::string& command : commands)
        if (!manual.HasKeyword(QString::fromStdString(command))) missing.push_back(command);
    EXPECT_TRUE(missing.empty()) << "menu commands without a keyword:" << Join(missing);
}

TEST_F(ManualTest, EveryTabRegisteredPaneAndDialogHasItsAnchorOnItsPage) {
    const CompiledManual manual;
    ASSERT_TRUE(manual.IsOpen()) << ManualCollectionPath();
    std::vector<std::string> missing;
    std::set<std::string> tabs;
    for (const LayoutNodeRow& row : LayoutNodes())
        if (*row.title) tabs.insert(row.title);
    for (const std::string& tab : tabs)
        if (std::string fault = MissingAnchor(manual, "tabs.html", TabAnchor(tab)); !fault.empty())
            missing.push_back("tab \"" + tab + "\": " + fault);
    for (const std::string& pane : RegisteredPaneClasses())
        if (std::string fault = MissingAnchor(manual, PaneHelpPage(pane), pane); !fault.empty())
            missing.push_back("pane " + fault);
    const std::set<std::string> dialogs = DialogClassesOfTheSources();
    ASSERT_GT(dialogs.size(), 60u);
    for (const std::string& dialog : dialogs) {
        if (kDialogBases.count(dialog)) continue;
        const auto page = RegisteredDialogHelp().find(dialog);
        const std::string fault = MissingAnchor(
            manual, page != RegisteredDialogHelp().end() ? page->second : std::string(), dialog);
        if (!fault.empty()) missing.push_back("dialog " + fault);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " without their place in the manual:" << Join(missing);
}

TEST_F(ManualTest, EveryLinkAnchorAndPictureOfTheManualIsThere) {
    const CompiledManual manual;
    ASSERT_TRUE(manual.IsOpen()) << ManualCollectionPath();
    std::vector<std::string> broken;
    for (const auto& [url, page] : manual.Pages()) {
        const std::string name = url.fileName().toStdString();
        for (const QString& link : page.links) {
            const QUrl target = url.resolved(QUrl(link));
            if (target.scheme() != url.scheme()) continue; // a page outside the manual
            QUrl file = target;
            file.setFragment({});
            const auto linked = manual.Pages().find(file);
            if (!manual.Holds(file))
                broken.push_back(name + ": link " + link.toStdString() + " leads to no file of the manual");
            else if (target.hasFragment() && (linked == manual.Pages().end() ||
                                              !linked->second.anchors.count(target.fragment().toStdString())))
                broken.push_back(name + ": link " + link.toStdString() + " leads to no anchor");
        }
        for (const QString& picture : page.pictures)
            if (!manual.Holds(url.resolved(QUrl(picture))))
                broken.push_back(name + ": picture " + picture.toStdString() + " is not in the manual");
    }
    EXPECT_TRUE(broken.empty()) << Join(broken);
}

} // namespace
