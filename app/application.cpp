#include "app/application.h"

#include <QApplication>
#include <QScreen>

#include "app/chart_document_link.h"
#include "app/file_commands.h"
#include "core/ephemeris_setup.h"
#include "core/ephemeris_setup_record.h"
#include "core/private_folder.h"
#include "display/chart_view.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "picture/pane_pictures.h"
#include "shell/app_icon.h"
#include "shell/dialogs/document_commands.h"
#include "settings/ephemeris_range.h"
#include "shell/first_paint.h"
#include "shell/frame_document_commands.h"
#include "shell/help_commands.h"
#include "shell/help_window.h"
#include "shell/main_frame.h"
#include "settings/preferences.h"
#include "shell/splash_wnd.h"
#include "shell/update_commands.h"
#include "shell/web_links.h"

namespace {

// A start-up notice says what it is: an error where something cannot be done, a warning where the
// program went on with something in the place of what it found (built-in values, the catalogue's other
// lines). Those told once the window stands are told over it.
void TellAtStartUp(const std::string& notice, MessageIcon kind, QWidget* window = nullptr) {
    if (!notice.empty()) MessageBox(window, notice, kind == MessageIcon::kError ? "Error" : "Warning", kind);
}

} // namespace

CommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CommandLineInfo info;
    for (const QString& argument : arguments) {
        const QString name = argument.mid(1);
        const bool isSwitch = argument.startsWith('-') || argument.startsWith('/');
        if (isSwitch && (name.compare("Embedding", Qt::CaseInsensitive) == 0 ||
                         name.compare("Automation", Qt::CaseInsensitive) == 0))
            continue;
        if (info.fileToOpen.empty()) info.fileToOpen = argument.toStdString();
    }
    return info;
}

CTavroApp::CTavroApp() {
    QCoreApplication::setOrganizationName("Kalomithra Hora");
    QCoreApplication::setApplicationName("Kalomithra Hora");
    QGuiApplication::setDesktopFileName("kalomithra-hora");
}

CTavroApp::~CTavroApp() {
    qApp->removeEventFilter(this);
    DisconnectDocument(); // the members then go in reverse order: link, frame and views, document
}

bool CTavroApp::InitInstance(const QStringList& arguments) {
    const CommandLineInfo info = ParseCommandLine(arguments);
    CSplashWnd::EnableSplashScreen(info.showSplash);
    // Before the window is painted only what it shows is done: the folders that copies gone left, the
    // atlas and the list of the catalogue's stars wait until it has been (FinishStartUp).
    PostponeRemovalOfGoneCopies();
    if (!g_bPreferencesInitialised) InitPreferences({}, StarListing::kLater);
    // A preference file that could not be used must not pass silently; its built-in values stand in.
    TellAtStartUp(g_strPreferenceFileNotice, MessageIcon::kWarning);
    // Nor must an ephemeris file that is missing or damaged: what needs it cannot be done. It is checked
    // before the first chart, whose messages then name the file found damaged.
    TellAtStartUp(EphemerisFolderNotice(EphemerisFolderInUse()), MessageIcon::kError);
    QApplication::setWindowIcon(ApplicationIcon());
    qApp->installEventFilter(this);

    // The chart is in place before the panes are made, so that their first drawing shows it.
    m_document = std::make_unique<CTavroDoc>();
    // A chart that cannot be opened or calculated is told once the window stands.
    const DocumentStatus opened =
        info.fileToOpen.empty() ? NewChart(*m_document) : OpenCommandLineChart(*m_document, info.fileToOpen);
    m_document->UpdateChartBaseName();
    ConnectDocument(*m_document);

    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    m_frame = std::make_unique<CMainFrame>(
        Rect{desktop.left(), desktop.top(), desktop.right() + 1, desktop.bottom() + 1});
    if (const std::string& refused = m_frame->RecentFiles().ReadFailure(); !refused.empty())
        TellAtStartUp(refused + "\nThe recent-file list starts empty, and this file is left as it is.",
                      MessageIcon::kWarning);
    CCreateContext context;
    context.m_pCurrentDoc = m_document.get();
    m_frame->Create(context);
    m_frameLink = std::make_unique<CFrameDocumentLink>(*m_frame, *m_document);
    BindDocumentCommands(*m_frame, *m_document);
    BindFileCommands(*m_frame, *m_document);
    BindFrameDocumentCommands(*m_frame, *m_document);
    BindChartCopyCommands(*m_frame);
    BindPanePictureCommands(*m_frame);
    BindWebLinkCommands(*m_frame);
    BindHelpCommands(*m_frame);
    BindUpdateCommands(*m_frame);
    if (!info.fileToOpen.empty() && opened.ok()) RememberChartFile(*m_frame, info.fileToOpen);

    CSplashWnd::ShowSplashScreen(m_frame.get());
    AfterFirstPaint(*m_frame, [this] { FinishStartUp(); });
    // Asked for after the work that waits for the first paint, so that it is told first: the watch made
    // last hears the paint first, and the time told is the paint's own, not the paint's and that work's.
    LogFirstPaintWhenAsked(*m_frame);
    m_frame->show();
    ScheduleStartUpUpdateCheck(*m_frame);
    if (!opened.ok()) MessageBox(m_frame.get(), opened.error, "Error", MessageIcon::kError);
    return true;
}

void CTavroApp::FinishStartUp() {
    // An atlas that is missing or damaged must not pass silently: places cannot be looked up.
    TellAtStartUp(AtlasFileNotice(AtlasFileInUse()), MessageIcon::kError, m_frame.get());
    // The star catalogue's lines left out are told too; its other lines and the program's own stand in.
    ListFixedStarsOfFolderInUse();
    TellAtStartUp(StarCatalogueFault(EphemerisFolderInUse()), MessageIcon::kWarning, m_frame.get());
    RemoveFoldersOfGoneCopies();
    m_bStartUpFinished = true;
}

void CTavroApp::ExitInstance() {
    CloseHelpWindow();
    // A program closed before its window was painted still leaves no folder of a copy gone behind.
    if (!m_bStartUpFinished) RemoveFoldersOfGoneCopies();
    m_frameLink.reset();
    m_frame.reset();
    DisconnectDocument();
    CloseEphemeris();
}

bool CTavroApp::eventFilter(QObject* watched, QEvent* event) {
    if (CSplashWnd::PreTranslateAppMessage(event)) return true;
    return QObject::eventFilter(watched, event);
}
