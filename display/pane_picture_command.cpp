/*
 * Adds "Save picture..." to a pane's menu and runs the saver held in g_panePictureSaver when that
 * entry's command arrives.
 */
#include "display/pane_picture_command.h"

#include "display/menu_commands.h"

PanePictureSaver g_panePictureSaver;

void AddSavePictureEntry(QMenu& menu) {
    AddCommand(menu, "Save picture...", kCmdSavePanePicture, static_cast<bool>(g_panePictureSaver));
}

bool RunSavePictureCommand(CView& pane, int command) {
    if (command != kCmdSavePanePicture) return false;
    if (g_panePictureSaver) g_panePictureSaver(pane);
    return true;
}
