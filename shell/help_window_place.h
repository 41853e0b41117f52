#pragma once
// Where the help window goes: beside the window it explains, so that both can be read at once. All
// rectangles are screen pixels of whole windows, frames included.
#include <optional>

#include "platform/geometry.h"

struct HelpWindowPlace {
    std::optional<Rect> help; // none: no room beside the dialog it explains
    Rect beside;              // the window it explains, moved where it made room (a dialog only)
};

// The help window of `size` beside `beside` on `screen` (its area without panels). On the side with
// more room, narrowed to the room down to `least.cx`; a dialog (`isDialog`) is first moved toward the
// other side as far as that needs and the screen allows. Where neither side has that room, above or
// below it, lowered to the room down to `least.cy`. Where that has no room either, a dialog gets no
// place, and the main window, which keeps its place, has the help window at the screen's edge on the
// side with more room, over part of it.
HelpWindowPlace PlaceHelpWindow(const Rect& screen, const Rect& beside, Size size, Size least, bool isDialog);
