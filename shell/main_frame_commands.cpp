// The frame commands that stand without the document: pane navigation, font sizes, window sizes,
// preference files, printing the active pane, the About box and the menu hint.
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QStatusBar>
#include <QUrl>
#include <filesystem>

#include "platform/message_box.h"
#include "platform/print_job.h"
#include "platform/view.h"
#include "shell/about_box.h"
#include "shell/desktop_opener.h"
#include "shell/display_fonts.h"
#include "shell/layout_table.h"
#include "shell/main_frame.h"
#include "settings/preferences.h"
#include "shell/restart_exit.h"
#include "settings/window_sizes.h"

namespace {

// Asks for an .ini path, with an open dialog when importing and a save dialog when exporting, so
// one chooser serves both the import and the export callbacks below.
std::optional<std::string> ChoosePreferenceFile(QWidget* parent, bool forImport) {
    const QString filter = "Preference files (*.ini)";
    const QString path = forImport ? QFileDialog::getOpenFileName(parent, "Import preferences", {}, filter)
                                   : QFileDialog::getSaveFileName(parent, "Export preferences", {}, filter);
    // A cancelled dialog returns an empty path; turning it into nullopt lets the callers tell "no
    // file chosen" apart from a chosen path.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

} // namespace

// Must run after the menus and tool bars exist: BindBarCommand marks as checkable only the actions
// already made for its id, and it looks up the main tool bar by the object name CreateToolBars
// gave it. If that bar is not found, the View > Toolbar command stays without a handler.
void CMainFrame::BindCommands() {
    // Each of these commands brings one layout node forward, given by its node id.
    const std::pair<CommandId, unsigned> paneCommands[] = {
        {kCmdKeyInformation, kNodeKeyData},      {kCmdTwoVargas, kNodeMixedChart},
        {kCmdSarvatobhadra, kNodeSarvatobhadra}, {kCmdKotaChakra, kNodeKotaChakra},
        {kCmdKalachakra, kNodeKalachakra},
    };
    for (const auto& [command, node] : paneCommands)
        SetCommandHandler(command, [this, node] { m_framework.ActivateNode(m_framework.GetNode(node)); });
    SetCommandHandler(kCmdNavigateBackward, NavigateBackward);
    SetCommandHandler(kCmdNavigateForward, NavigateForward);

    SetCommandHandler(kCmdBiggerFonts, [this] {
        // Keeps g_nFontSizeSelection within 0 to kFontSizeSteps - 1. At the top step the command
        // does nothing at all, with no resize and no redraw; for example, with 5 steps a selection
        // of 4 stays 4.
        if (g_nFontSizeSelection >= kFontSizeSteps - 1) return;
        ++g_nFontSizeSelection;
        // The display fonts are resized before the panes are redrawn, so the redraw already uses
        // the new sizes.
        AdjustDisplayFontSizes();
        UpdateAllPanes();
    });
    SetCommandHandler(kCmdSmallerFonts, [this] {
        // The lower bound: at step 0 the command does nothing.
        if (g_nFontSizeSelection <= 0) return;
        --g_nFontSizeSelection;
        AdjustDisplayFontSizes();
        UpdateAllPanes();
    });
    SetCommandHandler(kCmdSaveWindowSizes, [this] { StoreWindowSizes(); });
    SetCommandHandler(kCmdDefaultWindowSizes, [this] {
        MessageBox(
            this,
            "Forgetting the custom window sizes that were saved and switching to default window sizes. "
            "Kalomithra Hora will now close. Please restart Kalomithra Hora.",
            "Switching back to default window sizes");
        // The flag is cleared before EndForRestart runs, so the program ends with the custom sizes
        // already forgotten.
        g_bWindowSizesSaved = false;
        EndForRestart();
    });

    SetCommandHandler(kCmdSavePreferences, [this] {
        const FileWriteResult saved = SavePreferences();
        // A successful save is silent; only a failure shows its message.
        if (!saved.ok) MessageBox(this, saved.message, "Error", MessageIcon::kError);
    });
    SetCommandHandler(kCmdImportPreferences, [this] {
        const auto read =
            ImportPreferences([this](bool forImport) { return ChoosePreferenceFile(this, forImport); });
        // Nothing is shown when there is no result or its message is empty. A message that comes
        // with the kRead state is shown as a warning, because the file was still read; any other
        // state shows it as an error.
        if (read && !read->message.empty())
            MessageBox(this, read->message, "Error",
                       read->state == PreferenceFileState::kRead ? MessageIcon::kWarning
                                                                 : MessageIcon::kError);
    });
    SetCommandHandler(kCmdExportPreferences, [this] {
        const auto written =
            ExportPreferences([this](bool forImport) { return ChoosePreferenceFile(this, forImport); });
        // An export with no result shows nothing; a failed one shows its message.
        if (written && !written->ok) MessageBox(this, written->message, "Error", MessageIcon::kError);
    });
    // The preference file opens in the desktop's text editor, as it stands on disk (not saved first). Before
    // the first save there is none: an editor handed the name would fail where only the log says so.
    SetCommandHandler(kCmdViewPreferenceFile, [this] {
        const std::string path = UserPreferencesFile();
        // The error_code overload does not throw: exists returns false on an error too, so an
        // unreadable location is reported like a missing file.
        if (std::error_code error; !std::filesystem::exists(path, error)) {
            MessageBox(this,
                       "No preferences have been saved yet, so there is no tavro.ini to show: the program uses "
                       "its built-in preferences.\n\nPreferences > Save Preferences writes the file (closing the "
                       "program does too), at " + path,
                       "No preference file yet", MessageIcon::kInformation);
            return;
        }
        // OpenOnDesktop returning false means no program took the file; the path is shown so the
        // user can find it by hand.
        if (!OpenOnDesktop(QUrl::fromLocalFile(QString::fromStdString(path))))
            MessageBox(this, "The preference file could not be opened: no text editor took it.\n\nIt is " + path,
                       "Sorry", MessageIcon::kWarning);
    });

    SetCommandHandler(kCmdMoreMenus, [this] {
        // As the menu key opens it.
        if (auto* pane = dynamic_cast<CView*>(GetActiveView())) {
            // A keyboard-reason event with local position (0,0) and the viewport's top-left corner
            // in screen coordinates, so the pane's own context-menu handling places the menu at
            // that corner. Nothing happens when the active view is not a CView.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), pane->viewport()->mapToGlobal(QPoint()));
            QApplication::sendEvent(pane->viewport(), &event);
        }
    });
    SetCommandHandler(kCmdAppAbout, [this] { RunAboutBox(this); });
    // close() goes through closeEvent, so the close query can still keep the program open.
    SetCommandHandler(kCmdAppExit, [this] { close(); });
    // Printing acts on the active pane, which knows what it prints.
    SetCommandHandler(kCmdFilePrint, [this] {
        // Does nothing when no CView is active.
        if (auto* pane = dynamic_cast<CView*>(GetActiveView())) pane->OnFilePrint();
    });
    SetCommandHandler(kCmdFilePrintPreview, [this] {
        if (auto* pane = dynamic_cast<CView*>(GetActiveView())) pane->OnFilePrintPreview();
    });
    SetCommandHandler(kCmdFilePrintSetup, [this] { RunPrintSetup(this); });
    // Found by the object name that CreateToolBars set on the main tool bar.
    BindBarCommand(kCmdViewToolbar, findChild<QToolBar*>(kMainToolBarName));
    BindBarCommand(kCmdViewStatusBar, statusBar());
}

void CMainFrame::BindBarCommand(CommandId id, QWidget* bar) {
    if (!bar) return;
    // Hidden, not visible, is the bar's own state: a frame not yet shown or minimised hides no bar.
    const auto showCheck = [this, id, bar] {
        const auto [first, last] = m_actions.equal_range(id);
        // Every action of the id, menu item and tool button alike, gets the same check state.
        for (auto it = first; it != last; ++it) it->second->setChecked(!bar->isHidden());
    };
    const auto [first, last] = m_actions.equal_range(id);
    for (auto it = first; it != last; ++it) it->second->setCheckable(true);
    // Sets the initial check state at once, before any toggle.
    showCheck();
    SetCommandHandler(id, [bar, showCheck] {
        bar->setHidden(!bar->isHidden());
        showCheck();
    });
    // The tool bar area's own menu hides and shows tool bars too.
    if (auto* toolBar = qobject_cast<QToolBar*>(bar)) connect(toolBar, &QToolBar::visibilityChanged, this, showCheck);
}
