/*
 * Tries the wider side of the explained window, shifting a dialog to make room, then above or
 * below it; only a main window falls back to overlapping at the screen edge.
 */
#include "shell/help_window_place.h"

#include <algorithm>

HelpWindowPlace PlaceHelpWindow(const Rect& screen, const Rect& beside, Size size, Size least, bool isDialog) {
    size.cx = std::min(size.cx, screen.Width());
    size.cy = std::min(size.cy, screen.Height());
    HelpWindowPlace place{std::nullopt, beside};
    Rect& moved = place.beside;
    // The side with more room; a tie goes right.
    const bool right = screen.right - beside.right >= beside.left - screen.left;
    const auto room = [&] { return right ? screen.right - moved.right : moved.left - screen.left; };
    if (isDialog && room() < std::min(least.cx, size.cx)) {
        // Toward the side with less room, as far as the help window's width needs.
        const int wanted = std::min(size.cx, screen.Width() - beside.Width());
        // Example: screen 0..1366, dialog 300..1000, size 950, least 480: room 366 on the right,
        // wanted 666, shift 300, the dialog moves to 0..700 and the help takes 700..1366.
        const int shift = std::max(0, wanted - room());
        const int by = right ? -std::min(shift, beside.left - screen.left) : std::min(shift, screen.right - beside.right);
        moved.left += by;
        moved.right += by;
    }
    const int top = std::clamp(moved.top, screen.top, screen.bottom - size.cy);
    if (room() >= least.cx) {
        const int width = std::min(size.cx, room());
        const int left = right ? moved.right : moved.left - width;
        place.help = Rect{left, top, left + width, top + size.cy};
        return place;
    }
    // Neither side had least.cx of room, so a dialog keeps its place.
    moved = beside; // moved in vain
    const int below = screen.bottom - moved.bottom;
    const int above = moved.top - screen.top;
    if (std::max(below, above) >= least.cy) {
        const int height = std::min(size.cy, std::max(below, above));
        const int upper = below >= above ? moved.bottom : moved.top - height;
        const int left = std::clamp(moved.left, screen.left, screen.right - size.cx);
        place.help = Rect{left, upper, left + size.cx, upper + height};
        return place;
    }
    // A dialog gets no help rectangle and stays where it was.
    if (isDialog) return place;
    const int left = right ? screen.right - size.cx : screen.left;
    place.help = Rect{left, top, left + size.cx, top + size.cy};
    return place;
}
