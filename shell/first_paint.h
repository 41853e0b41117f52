#pragma once
// Start-up work that the first sight of the main window does not need waits until the window has been
// painted once: the window appears sooner, and the work still runs in every start.
#include <functional>

class QWidget;

// Runs `work` once, as soon as the event loop is back from the first paint of `window` (or of a widget
// in it); when nothing of the window is painted within kFirstPaintPatienceMs (a window started
// minimised), then. Dropped when the window goes first.
void AfterFirstPaint(QWidget& window, std::function<void()> work);
constexpr int kFirstPaintPatienceMs = 2000;

// With the environment variable KH_LOG_FIRST_PAINT set, writes one line to the standard error when
// `window` is first painted: the wall-clock time (Unix seconds) and the seconds since the process
// started, for measuring the start-up from outside and from inside.
void LogFirstPaintWhenAsked(QWidget& window);
