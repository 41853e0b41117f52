// Draws the pictures of the manual from the program itself, offscreen, for one fixed birth: the main
// window on its Basics tab (window.png), every registered pane (<class>.png) and the birth data and
// preference dialogs (<class>.png), into the folder named on the command line. The window is the one
// the program assembles; the dialogs are opened through its menus.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <set>

#include "app/application.h"
#include "display/chart_view.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "platform/view.h"
#include "shell/command_ids.h"
#include "shell/help_topics.h"
#include "shell/layout_table.h"
#include "shell/main_frame.h"
#include "shell/splash_wnd.h"
#include "shell/view_registry.h"
#include "views/chakras/chakra_view.h"
#include "views/chakras/chakra_view_registration.h"
#include "views/forms/form_view_registration.h"
#include "views/info/info_view_registration.h"
#include "views/periods/period_view_registration.h"

namespace {

// An ordinary birth, its grahas spread over the signs as a reader's own chart has them: 10:25 am on
// 15 May 1990 at Chennai (80 deg 16' E, 13 deg 05' N, zone 5 h 30 m east).
constexpr char kBirth[] = "5\r\n15\r\n1990\r\n10.250000000000000\r\n-5.300000\r\n-80.160000\r\n13.050000\r\n"
                          "6.000000\r\n-5.500000\r\n-5.500000\r\n0\r\n105\r\nChennai\r\nTamil^Nadu\r\n1\r\n"
                          "1013.250000\r\n30.000000\r\n1\r\n";

// The screen the pictures are drawn on: a common laptop's, 1366 by 768 pixels at 96 dots an inch. The
// main window fills it.
constexpr char kScreen[] = R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
// The manual shows every picture at its own size, one pixel a pixel, so that its texts read as the
// window's. A pane the window's layout does not hold, or holds wider than a page of the manual, is drawn
// apart at the page's width; a chakra apart in a square pane, its figure as large as a page allows.
constexpr int kPaneWidth = 760;
constexpr int kPaneHeight = 520;
constexpr int kChakraSide = 700;
// The main window of the first steps: smaller than the screen, so that it stands whole on a page.
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 680;

// Preference commands that open no dialog: they save, reset or resize at once (one ends the program).
const std::set<unsigned> kNoDialog = {kCmdSavePreferences,
                                      kCmdSetLocationAsDefault,
                                      kCmdRestoreDefaultCalcOptions,
                                      kCmdRecommendedCalcOptions,
                                      kCmdSaveWindowSizes,
                                      kCmdDefaultWindowSizes,
                                      kCmdBiggerFonts,
                                      kCmdSmallerFonts};

// The desktops the program runs on (X11's generic theme among them) give the buttons of a dialog their
// icons, and the offscreen platform does not: the pictures show the buttons as the user sees them.
class DesktopButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

bool Save(const QPixmap& picture, const QDir& folder, const std::string& name) {
    const QString path = folder.filePath(QString::fromStdString(name) + ".png");
    if (picture.save(path, "PNG")) return true;
    std::fprintf(stderr, "help-pictures: %s could not be written\n", qPrintable(path));
    return false;
}

void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The offscreen platform's complaint that it places no window by its size hints, once per dialog, is no
// news here.
QtMessageHandler g_usualMessages = nullptr;
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains("propagateSizeHints") && g_usualMessages) g_usualMessages(type, context, message);
}

// Every pane class the layout holds, drawn where it stands; the others in a window of their own.
bool DrawPanes(CMainFrame& frame, CTavroDoc& document, const QDir& folder) {
    bool ok = true;
    CVisualFramework& framework = frame.Framework();
    for (const std::string& className : RegisteredPaneClasses()) {
        CVisualNode* placed = nullptr;
        for (const auto& [id, node] : framework.Nodes())
            if (node->m_className == className && node->m_pWnd && framework.ActivateNode(node.get())) {
                placed = node.get();
                break;
            }
        if (placed && placed->m_pWnd->width() <= kPaneWidth && !dynamic_cast<CChakraView*>(placed->m_pWnd.data())) {
            Settle();
            ok = Save(placed->m_pWnd->grab(), folder, className) && ok;
            continue;
        }
        CCreateContext context;
        context.m_pCurrentDoc = &document;
        std::unique_ptr<QWidget> pane(CreatePaneOfClass(className, nullptr, &context));
        if (!pane) {
            std::fprintf(stderr, "help-pictures: no pane of %s could be made\n", className.c_str());
            ok = false;
            continue;
        }
        if (auto* chakra = dynamic_cast<CChakraView*>(pane.get())) {
            // The figure fits its square pane: no scroll bar is kept for a pixel's rounding.
            chakra->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            chakra->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            pane->resize(kChakraSide, kChakraSide);
        } else
            pane->resize(kPaneWidth, kPaneHeight);
        if (auto* view = dynamic_cast<CView*>(pane.get())) view->OnInitialUpdate();
        Settle();
        ok = Save(pane->grab(), folder, className) && ok;
    }
    return ok;
}

// Runs `action` and draws the dialog it opens modally, which is then cancelled; nothing when it opens
// none.
void DrawDialogOf(QAction* action, const QDir& folder, bool& ok) {
    QTimer catcher;
    catcher.setInterval(10);
    QObject::connect(&catcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        Settle();
        ok = Save(dialog->grab(), folder, WidgetClassName(*dialog)) && ok;
        dialog->reject();
    });
    catcher.start();
    action->trigger();
    catcher.stop();
}

void DrawDialogsOf(CMainFrame& frame, QMenu& menu, const QDir& folder, bool& ok) {
    std::set<QAction*> skipped;
    for (unsigned id : kNoDialog) skipped.insert(frame.FindAction(CommandId(id)));
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu())
            DrawDialogsOf(frame, *sub, folder, ok);
        else if (!action->isSeparator() && action->isEnabled() && !skipped.count(action))
            DrawDialogOf(action, folder, ok);
    }
}

QMenu* MenuNamed(CMainFrame& frame, const QString& title) {
    for (QAction* action : frame.menuBar()->actions())
        if (action->menu() && action->text().remove('&') == title) return action->menu();
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: help-pictures OUTPUT_FOLDER\n");
        return 2;
    }
    // Offscreen, and on the built-in preferences, whoever builds: the pictures show the program as it
    // comes.
    QTemporaryDir home;
    const QString screen = home.filePath("screen.json");
    QFile screenFile(screen);
    if (!screenFile.open(QIODevice::WriteOnly) || screenFile.write(kScreen) < 0) return 1;
    screenFile.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toUtf8());
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    g_usualMessages = qInstallMessageHandler(QuietMessages);
    QApplication qtApplication(argc, argv);
    QApplication::setStyle(new DesktopButtonsStyle);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "help-pictures: %s could not be made\n", argv[1]);
        return 1;
    }
    SetMessageBoxHandler([](const MessageBoxRequest& request) {
        std::fprintf(stderr, "help-pictures: %s: %s\n", request.caption.c_str(), request.text.c_str());
        return request.buttons == MessageButtons::kOk ? MessageResult::kOk : MessageResult::kCancel;
    });
    RegisterChartViews();
    RegisterInfoViews();
    RegisterPeriodViews();
    RegisterChakraViews();
    RegisterFormViews();

    const QString chartFile = home.filePath("Sample chart.tvd");
    QFile chart(chartFile);
    if (!chart.open(QIODevice::WriteOnly) || chart.write(kBirth) < 0) return 1;
    chart.close();

    bool ok = true;
    {
        CTavroApp application;
        if (!application.InitInstance({chartFile})) return 1;
        CSplashWnd::HideSplashScreen();
        CMainFrame& frame = *application.MainFrame();
        Settle();
        ok = DrawPanes(frame, *application.Document(), folder);
        CVisualFramework& framework = frame.Framework();
        framework.ActivateNode(framework.GetNode(kNodeBasicInfo));
        frame.setWindowState(Qt::WindowNoState);
        frame.resize(kWindowWidth, kWindowHeight);
        Settle();
        ok = Save(frame.grab(), folder, "window") && ok;
        DrawDialogOf(frame.FindAction(kCmdEditBirthData), folder, ok);
        if (QMenu* preferences = MenuNamed(frame, "Preferences"))
            DrawDialogsOf(frame, *preferences, folder, ok);
        else
            ok = false;
        application.ExitInstance();
    }
    return ok ? 0 : 1;
}
