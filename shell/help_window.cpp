#include "shell/help_window.h"

#include <QApplication>
#include <QDialog>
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
#include <QScrollBar>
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
#include "shell/help_window_place.h"

namespace {

// The page shown for the contents and for windows the manual has no anchor of.
constexpr const char* kContentsPage = "index.html";
// The manual's page of the dialogs that have no page of their own.
constexpr const char* kDialogsPage = "dialogs.html";

// A text browser that reads the manual's pages and pictures from the compiled manual, and hands links
// that lead outside it to the desktop.
class CHelpBrowser : public QTextBrowser {
public:
    CHelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {
        setOpenLinks(false);
        // A page opened at an anchor keeps it at the top while the window is placed and sized beside the
        // window it explains, until the reader scrolls: laid out again narrower, the entry moved out of view.
        connect(this, &QTextBrowser::sourceChanged, this,
                [this](const QUrl& url) { m_keptAnchor = url.fragment(); });
        connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_keptAnchor.clear(); });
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

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        if (!m_keptAnchor.isEmpty()) scrollToAnchor(m_keptAnchor);
    }

private:
    QHelpEngine& m_engine;
    QString m_keptAnchor;
};

CHelpWindow* g_pHelpWindow = nullptr;

// The smallest help window beside another: its contents and a page of short lines, or a page a third of
// a laptop's screen high.
constexpr Size kLeastHelpSize{480, 260};

Rect ScreenRect(const QRect& rect) {
    return Rect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The help window's size where the screen has room: the contents beside a page of the manual's width.
QSize PreferredHelpSize(const QRect& screen) {
    return QSize(std::min(950, screen.width() * 9 / 10), std::min(720, screen.height() * 9 / 10));
}

// The help window shown and raised; activated unless it stands beside a modal dialog, which keeps the
// keyboard, so that Escape and Enter still answer the dialog after F1.
void Present(CHelpWindow& help, QWidget* modal) {
    help.setAttribute(Qt::WA_ShowWithoutActivating, modal != nullptr);
    help.show();
    help.raise();
    if (modal)
        modal->activateWindow();
    else
        help.activateWindow();
}

// The window manager raises a dialog clicked into together with the window it belongs to, which then
// stands over the help window beside the dialog: the help window comes up again whenever the dialog is
// activated, without taking the focus from it. The filter goes with the dialog.
class CHelpAboveDialog : public QObject {
public:
    static constexpr const char* kName = "help window above the dialog";
    explicit CHelpAboveDialog(QWidget& dialog) : QObject(&dialog) {
        setObjectName(kName);
        dialog.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // Only once the window manager has shown the help window: raised while it is still being mapped,
        // it may be placed by the window manager rather than where it was put.
        if (event->type() == QEvent::WindowActivate && g_pHelpWindow && g_pHelpWindow->isVisible() &&
            g_pHelpWindow->windowHandle() && g_pHelpWindow->windowHandle()->isExposed())
            g_pHelpWindow->raise();
        return false;
    }
};

bool Overlap(const QWidget& one, const QWidget& other) {
    return one.frameGeometry().intersects(other.frameGeometry());
}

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
    return ManualFolder() + "/kalomithra-hora.qhc";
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
    // One click on a title opens its page, as in a web page's table of contents.
    connect(contents, &QHelpContentWidget::clicked, this, [this](const QModelIndex& index) {
        if (const QHelpContentItem* item = m_engine->contentModel()->contentItemAt(index)) ShowUrl(item->url());
    });
    // The contents open at their chapters, and follow the page shown.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents, [this, contents] {
        contents->expandToDepth(0);
        SelectInContents(CurrentPage());
    });
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHelpWindow::SelectInContents);

    m_splitter = new QSplitter(this);
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_browser);
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);
    MakeToolBar();
    resize(PreferredHelpSize(QGuiApplication::primaryScreen()->availableGeometry()));
    ShareWidth();
}

void CHelpWindow::ShareWidth() {
    // The page keeps the larger part.
    const int sidebar = std::min(250, width() / 3);
    m_splitter->setSizes({sidebar, width() - sidebar});
}

bool CHelpWindow::PlaceBeside(QWidget& explained, bool isDialog) {
    const QRect screen = explained.screen()->availableGeometry();
    const QRect frame = explained.frameGeometry();
    const QSize preferred = PreferredHelpSize(screen);
    const HelpWindowPlace place = PlaceHelpWindow(ScreenRect(screen), ScreenRect(frame),
                                                  Size{preferred.width(), preferred.height()}, kLeastHelpSize, isDialog);
    if (!place.help) return false;
    if (place.beside.left != frame.left()) explained.move(place.beside.left, place.beside.top);
    // The window manager's frame around it: its own once shown, before that the one around the window it
    // explains, which the same window manager decorates.
    const QWidget& framed = isVisible() ? static_cast<const QWidget&>(*this) : explained;
    const QRect outer = framed.frameGeometry(), inner = framed.geometry();
    const QMargins decoration(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                              outer.bottom() - inner.bottom());
    const Rect& help = *place.help;
    setGeometry(QRect(QPoint(help.left, help.top), QSize(help.Width(), help.Height())) - decoration);
    ShareWidth();
    return true;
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
    CHelpWindow& help = *g_pHelpWindow;
    help.ShowTopic(topic);
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == &help) modal = nullptr;
    const bool placed = help.isVisible();
    help.winId(); // its window, for the transient parent
    // A modal dialog blocks every window but its own; the help window opened from one is made its
    // transient window, so that it can be read and scrolled while the dialog waits.
    if (QWindow* window = help.windowHandle()) window->setTransientParent(modal ? modal->windowHandle() : nullptr);
    if (modal && !modal->findChild<QObject*>(CHelpAboveDialog::kName, Qt::FindDirectChildrenOnly))
        new CHelpAboveDialog(*modal);
    // Beside the window it explains when it opens, and beside a modal dialog it would lie over; where
    // the screen has no room beside the dialog, the help comes when the dialog closes.
    if (modal && (!placed || Overlap(help, *modal)) && !help.PlaceBeside(*modal, true)) {
        help.hide();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            QObject::connect(
                dialog, &QDialog::finished, &help,
                [&help, dialog] {
                    if (QWidget* below = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr)
                        help.PlaceBeside(*below, false);
                    Present(help, QApplication::activeModalWidget());
                },
                Qt::SingleShotConnection);
        return &help;
    }
    if (QWidget* explained = from ? from->window() : nullptr; !modal && !placed && explained && explained != &help)
        help.PlaceBeside(*explained, false);
    Present(help, modal);
    return &help;
}

CHelpWindow* ShowHelpFor(QWidget* widget) {
    std::string topic = HelpTopicOf(widget);
    if (topic.empty() && widget && qobject_cast<QDialog*>(widget->window()))
        topic = kDialogsPage;
    else if (topic.empty())
        if (CFrameWnd* frame = widget ? GetParentFrame(widget) : nullptr)
            topic = HelpTopicOf(frame->GetActiveView());
    return ShowHelp(topic, widget);
}

void CloseHelpWindow() {
    delete g_pHelpWindow;
}
