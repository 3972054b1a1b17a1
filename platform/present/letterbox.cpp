// The letterbox rectangle in whole output pixels.
#include "platform/present/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace letterbox {

namespace {

// Rounds toward minus infinity, for output pixels left of or above the area.
int FloorDiv(int64_t a, int64_t b) { return static_cast<int>(a / b - (a % b != 0 && (a < 0) != (b < 0))); }

}  // namespace

Rect Fit(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return {0, 0, 0, 0};
    // Full width when the output is no wider than the picture's shape, else full height.
    int width = outputWidth, height = outputHeight;
    if (static_cast<int64_t>(outputWidth) * pictureHeight <= static_cast<int64_t>(outputHeight) * pictureWidth)
        height = static_cast<int>(static_cast<int64_t>(outputWidth) * pictureHeight / pictureWidth);
    else
        width = static_cast<int>(static_cast<int64_t>(outputHeight) * pictureWidth / pictureHeight);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

std::array<Rect, 4> EdgeFrame(const Rect& area, int outputWidth, int outputHeight, int thickness) {
    const int left = std::max(0, area.x - thickness), right = std::min(outputWidth, area.x + area.width + thickness);
    const int top = std::max(0, area.y - thickness), bottom = std::min(outputHeight, area.y + area.height + thickness);
    const int below = area.y + area.height, beside = area.x + area.width;
    return {Rect{left, top, right - left, area.y - top}, Rect{left, below, right - left, bottom - below},
            Rect{left, area.y, area.x - left, area.height}, Rect{beside, area.y, right - beside, area.height}};
}

bool WholeMultiple(const Rect& area, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || area.width <= 0 || area.width % pictureWidth != 0) return false;
    return area.height == area.width / pictureWidth * pictureHeight;
}

Point ToPicture(const Rect& area, int pictureWidth, int pictureHeight, int outputX, int outputY) {
    if (area.width <= 0 || area.height <= 0) return {outputX, outputY};
    // The picture pixel under the output pixel's centre.
    return {FloorDiv((2 * static_cast<int64_t>(outputX - area.x) + 1) * pictureWidth, 2 * int64_t{area.width}),
            FloorDiv((2 * static_cast<int64_t>(outputY - area.y) + 1) * pictureHeight, 2 * int64_t{area.height})};
}

}  // namespace letterbox
