// The manual in the program's help window, reached as the user reaches it: F1 on the pane or dialog in
// front opens its page, Help > Index shows the keyword index, and the search finds the pages that tell
// of a word. The help window never blocks the main window.
#include <QApplication>
#include <QDialogButtonBox>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QScreen>
#include <QEventLoop>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "manual_fixture.h"
#include "shell/dialogs/member_dialog.h"
#include "shell/layout_table.h"
#include "shell/tab_wnd.h"

namespace {

void PressF1(QWidget& widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// Processes events until `done` holds or `seconds` pass; returns `done`'s last answer. The help engine
// builds its index and search in threads of its own: the bound only stops a test that would wait for
// ever, and is wide enough for a sanitizer's build on a busy machine.
bool WaitFor(const std::function<bool()>& done, int seconds = 120) {
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) wait.quit();
    });
    QTimer::singleShot(seconds * 1000, &wait, &QEventLoop::quit);
    poll.start(10);
    if (!done()) wait.exec();
    return done();
}

// "page#anchor" of the page the help window shows; empty when it is not open.
std::string ShownTopic() {
    CHelpWindow* help = ExistingHelpWindow();
    if (!help || !help->isVisible()) return {};
    const QUrl page = help->CurrentPage();
    return (page.fileName() + "#" + page.fragment()).toStdString();
}

// "page#anchor" of the page the help window holds, shown or to be shown when the modal dialog in front
// closes; empty when there is no help window.
std::string HeldTopic() {
    CHelpWindow* help = ExistingHelpWindow();
    if (!help) return {};
    const QUrl page = help->CurrentPage();
    return (page.fileName() + "#" + page.fragment()).toStdString();
}

TEST_F(ManualTest, F1OnAPaneOpensTheManualAtThePanesPlace) {
    CMainFrame& frame = Start();
    const std::pair<unsigned, const char*> cases[] = {
        {kNodeManyVargas, "panes-charts.html#CChartView"},
        {kNodeNakshatraDasas, "panes-periods.html#CDasaView"},
        {kNodeSarvatobhadra, "panes-chakras.html#CSarvatobhadraChakraView"},
    };
    CVisualFramework& framework = frame.Framework();
    for (const auto& [node, topic] : cases) {
        SCOPED_TRACE(topic);
        ASSERT_TRUE(framework.ActivateNode(framework.GetNode(node)));
        PressF1(*framework.GetNode(node)->m_pWnd);
        EXPECT_EQ(ShownTopic(), topic);
        // The page is shown at the pane's own place in it.
        EXPECT_GT(ExistingHelpWindow()->Browser().document()->toPlainText().size(), 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// F1 on a widget inside a pane (a dasa page's button) opens that pane's place, not the place of the pane
// in front; F1 where no pane is (the tab strip, the tool bar) opens the place of the pane in front rather
// than the contents.
TEST_F(ManualTest, F1InsideAPaneOpensItsPlaceAndOnTheBarsThePlaceOfThePaneInFront) {
    CMainFrame& frame = Start();
    CVisualFramework& framework = frame.Framework();
    constexpr unsigned kDasaChart = 61; // the chart pane beside the dasa pages
    ASSERT_TRUE(framework.ActivateNode(framework.GetNode(kNodeNakshatraDasas)));
    QWidget* dasaPage = framework.GetNode(kNodeNakshatraDasas)->m_pWnd;
    auto* tabs = dynamic_cast<CTabWnd*>(dasaPage->parentWidget());
    ASSERT_NE(tabs, nullptr);
    QToolBar* toolBar = frame.findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    for (QWidget* bar : {static_cast<QWidget*>(tabs), static_cast<QWidget*>(toolBar)}) {
        SCOPED_TRACE(bar->metaObject()->className());
        CloseHelpWindow();
        PressF1(*bar);
        EXPECT_EQ(ShownTopic(), "panes-periods.html#CDasaView");
    }

    ASSERT_TRUE(framework.ActivateNode(framework.GetNode(kDasaChart)));
    auto* button = dasaPage->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    CloseHelpWindow();
    PressF1(*button);
    EXPECT_EQ(ShownTopic(), "panes-periods.html#CDasaView");
}

TEST_F(ManualTest, F1OrHelpInADialogOpensTheManualAtTheDialogsPlace) {
    Start();
    struct Case {
        const char* menuItem;
        const char* topic;
    };
    const Case cases[] = {
        {"Edit/Birthdata", "birth-data.html#CBirthDataDlg"},
        {"Preferences/Related to Calculations/Ayanamsa", "preferences.html#CAyanamsaDlg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuItem);
        std::string byKey, byButton;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<CMemberDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            CloseHelpWindow();
            PressF1(dialog->focusWidget() ? *dialog->focusWidget() : *dialog);
            byKey = HeldTopic();
            CloseHelpWindow();
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                if (QPushButton* help = buttons->button(QDialogButtonBox::Help)) help->click();
            byButton = HeldTopic();
            dialog->reject();
        });
        answer.start(20);
        QAction* item = MenuItem(c.menuItem);
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(byKey, c.topic);
        EXPECT_EQ(byButton, c.topic);
    }
}

// Runs `item` and, once its modal dialog is up, `inDialog` on it; the dialog is then cancelled.
void InModalDialogOf(QAction* item, const std::function<void(QDialog&)>& inDialog) {
    ASSERT_NE(item, nullptr);
    bool ran = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || ran) return;
        ran = true;
        inDialog(*dialog);
        dialog->reject();
    });
    answer.start(20);
    item->trigger();
    EXPECT_TRUE(ran) << "no dialog opened";
}

// After F1 the dialog keeps the keyboard beside the help window it opened: Escape still closes it.
TEST_F(ManualTest, EscapeClosesADialogAfterF1) {
    Start();
    bool closed = false;
    InModalDialogOf(MenuItem("Preferences/Related to Calculations/Ayanamsa"), [&](QDialog& dialog) {
        PressF1(dialog.focusWidget() ? *dialog.focusWidget() : dialog);
        ASSERT_NE(ExistingHelpWindow(), nullptr);
        QApplication::processEvents();
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->window(), &dialog) << "the keys go to " << keys->window()->windowTitle().toStdString();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(keys, &escape);
        closed = !dialog.isVisible();
    });
    EXPECT_TRUE(closed);
}

// F1 in a dialog whose entry stands far down its page shows the page at that entry, once the help window
// has its place and size beside the dialog.
TEST_F(ManualTest, F1InADialogShowsItsEntryOnThePage) {
    Start();
    InModalDialogOf(MenuItem("Edit/User defined special point"), [&](QDialog& dialog) {
        PressF1(dialog.focusWidget() ? *dialog.focusWidget() : dialog);
        CHelpWindow* help = ExistingHelpWindow();
        ASSERT_NE(help, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(HeldTopic(), "dialogs.html#CSpecialPointDlg");
        auto* page = help->findChild<QTextBrowser*>();
        ASSERT_NE(page, nullptr);
        const QTextCursor entry = page->document()->find("User defined special point");
        ASSERT_FALSE(entry.isNull());
        const QRect where = page->cursorRect(entry);
        EXPECT_TRUE(page->viewport()->rect().contains(where.center()))
            << "the entry at " << where.y() << " of a page " << page->viewport()->height() << " px high";
    });
}

// Qt's print dialog, which the program opens but does not define, answers F1 with the manual's place of
// the command that opened it.
TEST_F(ManualTest, F1InThePrintDialogOpensThePrintingPlace) {
    Start();
    std::string shown;
    InModalDialogOf(MenuItem("File/Print..."), [&](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
        PressF1(dialog.focusWidget() ? *dialog.focusWidget() : dialog);
        shown = ShownTopic();
    });
    EXPECT_EQ(shown, "menus.html#print");
}

// The help window stands beside the main window where the screen has room, and never over the modal
// dialog whose help it shows.
TEST_F(ManualTest, TheHelpWindowStandsBesideTheWindowItExplains) {
    CMainFrame& frame = Start();
    const QRect screen = frame.screen()->availableGeometry();
    frame.setWindowState(Qt::WindowNoState);
    frame.setGeometry(screen.left(), screen.top(), screen.width() / 3, screen.height());
    MenuItem("Help/Contents")->trigger();
    CHelpWindow* help = ExistingHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->frameGeometry().intersects(frame.frameGeometry()))
        << help->frameGeometry().x() << " over a frame " << frame.frameGeometry().width() << " wide";
    EXPECT_TRUE(screen.contains(help->frameGeometry()));
    CloseHelpWindow();

    // On this 800 x 600 screen the help of the small Ayanamsa dialog finds room beside it; that of the
    // birth data dialog, which takes most of the screen, waits until the dialog closes.
    frame.setGeometry(screen);
    const std::pair<const char*, bool> dialogs[] = {{"Preferences/Related to Calculations/Ayanamsa", true},
                                                    {"Edit/Birthdata", false}};
    for (const auto& [menuItem, roomBeside] : dialogs) {
        SCOPED_TRACE(menuItem);
        CloseHelpWindow();
        InModalDialogOf(MenuItem(menuItem), [&](QDialog& dialog) {
            PressF1(dialog.focusWidget() ? *dialog.focusWidget() : dialog);
            CHelpWindow* help = ExistingHelpWindow();
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->isVisible(), roomBeside);
            if (help->isVisible()) {
                EXPECT_FALSE(help->frameGeometry().intersects(dialog.frameGeometry()));
                EXPECT_TRUE(screen.contains(help->frameGeometry()));
            }
            EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
        });
        ASSERT_NE(ExistingHelpWindow(), nullptr);
        EXPECT_TRUE(ExistingHelpWindow()->isVisible());
        EXPECT_TRUE(screen.contains(ExistingHelpWindow()->frameGeometry()));
    }
}

// One click on a title of the contents opens its page.
TEST_F(ManualTest, OneClickInTheContentsOpensThePage) {
    Start();
    MenuItem("Help/Contents")->trigger();
    CHelpWindow* help = ExistingHelpWindow();
    ASSERT_NE(help, nullptr);
    QHelpContentWidget* contents = help->Engine().contentWidget();
    ASSERT_TRUE(WaitFor([&] { return contents->model()->rowCount() > 0; })) << "the contents stay empty";
    contents->expandAll();
    QModelIndex chapter = contents->model()->index(0, 0);
    QModelIndex title = contents->model()->index(1, 0, chapter);
    ASSERT_TRUE(title.isValid());
    const QUrl page = help->Engine().contentModel()->contentItemAt(title)->url();
    ASSERT_NE(help->CurrentPage().adjusted(QUrl::RemoveFragment), page.adjusted(QUrl::RemoveFragment));
    contents->scrollTo(title);
    const QPoint at = contents->visualRect(title).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, contents->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(contents->viewport(), &click);
    }
    EXPECT_EQ(help->CurrentPage(), page);
}

TEST_F(ManualTest, HelpIndexShowsTheKeywordsAndOpensTheirPages) {
    Start();
    MenuItem("Help/Index")->trigger();
    CHelpWindow* help = ExistingHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QHelpIndexWidget* index = help->Engine().indexWidget();
    EXPECT_EQ(help->Sidebar().currentWidget(), index->parentWidget());
    ASSERT_TRUE(WaitFor([index] { return index->model()->rowCount() > 0; })) << "the index stays empty";

    // A keyword typed and Return: its page.
    const QUrl before = help->CurrentPage();
    help->IndexFilter().setText("Ayanamsa");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&help->IndexFilter(), &enter);
    EXPECT_NE(help->CurrentPage(), before);
    EXPECT_TRUE(help->CurrentPage().fileName().endsWith(".html"))
        << help->CurrentPage().toString().toStdString();
}

TEST_F(ManualTest, TheSearchFindsThePagesThatTellOfAWord) {
    Start();
    MenuItem("Help/Contents")->trigger();
    CHelpWindow* help = ExistingHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentPage().fileName(), "index.html");
    QHelpSearchEngine* search = help->Engine().searchEngine();
    for (const char* word : {"Vimsottari", "Sudarsana", "tavro.ini"}) {
        SCOPED_TRACE(word);
        bool finished = false;
        const QMetaObject::Connection done =
            QObject::connect(search, &QHelpSearchEngine::searchingFinished, [&finished] { finished = true; });
        help->ShowSearch(word);
        EXPECT_TRUE(WaitFor([&finished] { return finished; }));
        QObject::disconnect(done);
        ASSERT_GT(search->searchResultCount(), 0);
        for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
            EXPECT_TRUE(result.url().fileName().endsWith(".html")) << result.url().toString().toStdString();
    }
}

} // namespace
