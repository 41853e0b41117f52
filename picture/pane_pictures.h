#pragma once
// The window's pictures of what is in sight: Edit > Save chart picture and Copy chart as picture, and a
// pane's "Save picture...", act on the pane last clicked or given the focus, whatever it draws (a chart of
// any style and varga, the two-chart view's ring clicked, a chakra, the ashtakavarga charts), drawn by the
// command line's picture code with the birth's data.
class CMainFrame;
class QWidget;

// True where `pane` draws a figure a picture is made of: a chart view's chart, a chakra, the ashtakavarga
// charts; false for a table, a form, or a chart view without a chart.
bool PaneHasPicture(QWidget* pane);

// Binds Edit's "Copy chart as picture" and "Save chart picture..." to the frame's active pane, greyed while
// it has no picture, and hands the panes' menus their "Save picture...".
void BindPanePictureCommands(CMainFrame& frame);
