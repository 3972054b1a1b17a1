/*
 * Gathers rectangles while comparing each new one only with the last added, so the order of adding
 * decides what joins. Tiles go in row by row, letting neighbouring runs merge.
 */
#include "platform/present/rect_list.h"

#include <algorithm>

#include "platform/d3d8/cleared_area.h"

namespace d3d8 {

namespace {

// Widened before multiplying, so large sides cannot overflow int.
int64_t Area(const letterbox::Rect& r) { return int64_t{r.width} * r.height; }

}  // namespace

void RectList::Add(const letterbox::Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (!rects.empty()) {
        letterbox::Rect& last = rects.back();
        const int left = std::min(last.x, rect.x), top = std::min(last.y, rect.y);
        const int right = std::max(last.x + last.width, rect.x + rect.width);
        const int bottom = std::max(last.y + last.height, rect.y + rect.height);
        const letterbox::Rect both = {left, top, right - left, bottom - top};
        // With slack 4096, two 64 x 64 blocks side by side, one block apart, still join: 192 * 64
        // = 12288 <= 4096 + 4096 + 4096.
        if (Area(both) <= Area(last) + Area(rect) + slack) {
            last = both;
            return;
        }
    }
    rects.push_back(rect);
}

void AddWrittenTiles(const uint8_t* written, int width, int height, RectList& list) {
    if (!written) {
        list.Add({0, 0, width, height});
        return;
    }
    const int columns = TileCount(width);
    for (int row = 0; row * TileSide < height; ++row) {
        // The bottom row of tiles may be cut off by the picture's edge.
        const int top = row * TileSide, bottom = std::min(top + TileSide, height);
        ForEachTileRun(written + static_cast<size_t>(row) * columns, columns, width, [&](int left, int right) {
            list.Add({left, top, right - left, bottom - top});
        });
    }
}

}  // namespace d3d8
