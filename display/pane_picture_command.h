#pragma once
// "Save picture..." of a pane's menu, for every pane that draws a chart or a chakra. The picture is drawn
// and written by the pictures' own code, which stands above the views: the window hands its saver here
// when it is assembled.
#include <functional>

class CView;
class QMenu;

// The command of the entry, in the action's data as the panes' menus carry theirs.
inline constexpr int kCmdSavePanePicture = 33443;

// Saves the picture of what `pane` shows (its current chart, its chakra), asking for the file.
using PanePictureSaver = std::function<void(CView& pane)>;
// The saver the window handed over; empty before.
extern PanePictureSaver g_panePictureSaver;

// "Save picture..." added to `menu`, greyed while no saver was handed over.
void AddSavePictureEntry(QMenu& menu);
// Runs the saver on `pane` when `command` is the entry's; false for any other command.
bool RunSavePictureCommand(CView& pane, int command);
