/*
 * Binds the main frame's Help commands to ShowHelp: the contents page, the index tab, or the
 * getting-started page.
 */
#include "shell/help_commands.h"

#include "shell/help_window.h"
#include "shell/main_frame.h"

void BindHelpCommands(CMainFrame& frame) {
    frame.SetCommandHandler(kCmdHelpContents, [&frame] { ShowHelp({}, &frame); });
    frame.SetCommandHandler(kCmdHelpIndex, [&frame] {
        // Null when the manual cannot open.
        if (CHelpWindow* help = ShowHelp({}, &frame)) help->ShowIndex();
    });
    frame.SetCommandHandler(kCmdHelpGettingStarted, [&frame] { ShowHelp(kGettingStartedPage, &frame); });
}
