#include "shell/help_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "core/data_folder.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "shell/desktop_opener.h"
#include "shell/help_topics.h"

namespace {

// The page shown for the contents and for windows the manual has no anchor of.
constexpr const char* kContentsPage = "index.html";

// A text browser that reads the manual's pages and pictures from the compiled manual, and hands links
// that lead outside it to the desktop.
class CHelpBrowser : public QTextBrowser {
public:
    CHelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            const QUrl url = source().resolved(link);
            if (url.scheme() == "qthelp")
                setSource(url);
            else
                OpenOnDesktop(url);
        });
    }

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = source().resolved(name);
        if (url.scheme() == "qthelp") return m_engine.fileData(url);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine& m_engine;
};

CHelpWindow* g_pHelpWindow = nullptr;

// The search engine reads a word with a full stop or other punctuation in it ("tavro.ini") as query syntax
// and finds nothing; such a word is searched for as the phrase it is. Text the user quoted is left as
// typed.
QString SearchQuery(const QString& typed) {
    if (typed.contains('"')) return typed;
    QStringList words = typed.split(' ', Qt::SkipEmptyParts);
    for (QString& word : words)
        if (!std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber() || c == '*'; }))
            word = '"' + word + '"';
    return words.join(' ');
}

} // namespace

std::string ManualCollectionPath() {
    return InstallationFolder() + "/help/kalomithra-hora.qhc";
}

CHelpWindow::CHelpWindow(const QString& collectionFile, QWidget* parent)
    : QMainWindow(parent), m_engine(std::make_unique<QHelpEngine>(collectionFile)) {
    setWindowTitle("Kalomithra Hora Help");
    // The installed manual may lie in a folder nobody may write to, and several copies of the program
    // read it at once: it is only ever read, its search index made when it was built.
    m_engine->setReadOnly(true);
    m_engine->setUsesFilterEngine(true);
    if (QFileInfo::exists(collectionFile) && m_engine->setupData()) {
        for (const QString& space : m_engine->registeredDocumentations())
            for (const QUrl& file : m_engine->files(space, QString(), "html"))
                if (file.fileName() == kContentsPage) m_home = file.resolved(QUrl("."));
    }

    m_browser = new CHelpBrowser(*m_engine, this);
    m_sidebar = new QTabWidget(this);
    QHelpContentWidget* contents = m_engine->contentWidget();
    m_sidebar->addTab(contents, "Contents");
    m_sidebar->addTab(MakeIndexPage(), "Index");
    m_sidebar->addTab(MakeSearchPage(), "Search");
    connect(contents, &QHelpContentWidget::linkActivated, this, &CHelpWindow::ShowUrl);
    // The contents open at their chapters, and follow the page shown.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents, [this, contents] {
        contents->expandToDepth(0);
        SelectInContents(CurrentPage());
    });
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHelpWindow::SelectInContents);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_sidebar);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    MakeToolBar();
    // Beside the main window where the screen has room; within the screen where it has not, the page
    // keeping the larger part.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(std::min(950, screen.width() * 9 / 10), std::min(720, screen.height() * 9 / 10));
    const int sidebar = std::min(250, width() / 3);
    splitter->setSizes({sidebar, width() - sidebar});
}

CHelpWindow::~CHelpWindow() {
    if (g_pHelpWindow == this) g_pHelpWindow = nullptr;
    // The contents, index and search widgets show the engine's models: they go before the engine.
    delete takeCentralWidget();
}

QWidget* CHelpWindow::MakeIndexPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_indexFilter = new QLineEdit(page);
    m_indexFilter->setPlaceholderText("Look for a keyword");
    m_indexFilter->setClearButtonEnabled(true);
    QHelpIndexWidget* index = m_engine->indexWidget();
    layout->addWidget(m_indexFilter);
    layout->addWidget(index);
    connect(m_indexFilter, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(m_indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document, const QString&) { ShowUrl(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& documents, const QString&) {
                if (!documents.isEmpty()) ShowUrl(documents.first().url);
            });
    return page;
}

QWidget* CHelpWindow::MakeSearchPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    QHelpSearchEngine* search = m_engine->searchEngine();
    QHelpSearchQueryWidget* query = search->queryWidget();
    layout->addWidget(query);
    layout->addWidget(search->resultWidget(), 1);
    connect(query, &QHelpSearchQueryWidget::search, search,
            [search, query] { search->search(SearchQuery(query->searchInput())); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &CHelpWindow::ShowUrl);
    return page;
}

void CHelpWindow::MakeToolBar() {
    QToolBar* bar = addToolBar("Help");
    bar->setMovable(false);
    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), "Back", m_browser,
                                   &QTextBrowser::backward);
    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), "Forward", m_browser,
                                      &QTextBrowser::forward);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), "Contents", this,
                   [this] { ShowTopic({}); });
    bar->addSeparator();
    QAction* print =
        bar->addAction(style()->standardIcon(QStyle::SP_FileIcon), "Print...", this, &CHelpWindow::Print);
    print->setShortcut(QKeySequence::Print);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void CHelpWindow::SelectInContents(const QUrl& page) {
    QHelpContentWidget* contents = m_engine->contentWidget();
    if (const QModelIndex item = contents->indexOf(page); item.isValid()) contents->setCurrentIndex(item);
}

void CHelpWindow::ShowUrl(const QUrl& url) {
    if (url.isValid()) m_browser->setSource(url);
}

void CHelpWindow::ShowTopic(const std::string& topic) {
    if (!IsOpen()) return;
    ShowUrl(m_home.resolved(QUrl(QString::fromStdString(topic.empty() ? kContentsPage : topic))));
}

void CHelpWindow::ShowIndex() {
    m_sidebar->setCurrentIndex(1);
    m_indexFilter->setFocus();
    m_indexFilter->selectAll();
}

void CHelpWindow::ShowSearch(const QString& text) {
    m_sidebar->setCurrentIndex(2);
    QHelpSearchQueryWidget* query = m_engine->searchEngine()->queryWidget();
    query->setFocus();
    if (text.isEmpty()) return;
    query->setSearchInput(text);
    m_engine->searchEngine()->search(SearchQuery(text));
}

QUrl CHelpWindow::CurrentPage() const {
    return m_browser->source();
}

void CHelpWindow::Print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle("Print this page");
    if (dialog.exec() == QDialog::Accepted) m_browser->document()->print(&printer);
}

CHelpWindow* ExistingHelpWindow() {
    return g_pHelpWindow;
}

CHelpWindow* ShowHelp(const std::string& topic, QWidget* from) {
    if (!g_pHelpWindow) {
        const QString collection = QString::fromStdString(ManualCollectionPath());
        auto window = std::make_unique<CHelpWindow>(collection);
        if (!window->IsOpen()) {
            MessageBox(from ? from->window() : nullptr,
                       "The manual " + collection.toStdString() + " is missing or damaged.", "Sorry",
                       MessageIcon::kWarning);
            return nullptr;
        }
        window->setAttribute(Qt::WA_QuitOnClose, false); // closing the main window still ends the program
        g_pHelpWindow = window.release();
    }
    g_pHelpWindow->ShowTopic(topic);
    g_pHelpWindow->show();
    // A modal dialog blocks every window but its own; the help window opened from one is made its
    // transient window, so that it can be read and scrolled while the dialog waits.
    if (QWindow* window = g_pHelpWindow->windowHandle()) {
        QWidget* modal = QApplication::activeModalWidget();
        window->setTransientParent(modal && modal != g_pHelpWindow ? modal->windowHandle() : nullptr);
    }
    g_pHelpWindow->raise();
    g_pHelpWindow->activateWindow();
    return g_pHelpWindow;
}

CHelpWindow* ShowHelpFor(QWidget* widget) {
    std::string topic = HelpTopicOf(widget);
    if (topic.empty())
        if (CFrameWnd* frame = widget ? GetParentFrame(widget) : nullptr)
            topic = HelpTopicOf(frame->GetActiveView());
    return ShowHelp(topic, widget);
}

void CloseHelpWindow() {
    delete g_pHelpWindow;
}
