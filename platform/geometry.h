#pragma once
// Points, sizes and rectangles of the drawing surface, in its device units (pixels on screen).
// A rectangle includes its left and top edges and excludes its right and bottom edges.

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect&) const = default;
};

// `box` moved by `by`.
inline Rect Moved(const Rect& box, Point by) {
    return Rect{box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
}
