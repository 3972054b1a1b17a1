// Where the game's picture lies in a window or on a screen of another size: the largest area of
// the picture's shape that fits, centred, with black bars outside it; and the way back from an
// output pixel to the picture pixel under it (for the mouse).
#pragma once

#include <array>

namespace letterbox {

struct Rect {
    int x, y, width, height;
    bool operator==(const Rect&) const = default;
};

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

// The picture's area on an output of the given size. An output of at least one picture in both
// directions gets at least the picture's own size.
Rect Fit(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight);

// The frame `thickness` pixels wide just outside the area, as far as the output has room for it:
// top, bottom, left and right, each empty where the area meets the output's edge.
std::array<Rect, 4> EdgeFrame(const Rect& area, int outputWidth, int outputHeight, int thickness);

// True when the area is a whole multiple of the picture, so every picture pixel is a square of
// output pixels (no filtering needed).
bool WholeMultiple(const Rect& area, int pictureWidth, int pictureHeight);

// The picture pixel under an output pixel's centre; outside the area the coordinates run on past the
// picture's edges (negative, or beyond its size), as they do past a window's edges.
Point ToPicture(const Rect& area, int pictureWidth, int pictureHeight, int outputX, int outputY);

}  // namespace letterbox
