#include "platform/d3d8/cleared_area.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace d3d8 {

// The C library's wide-character fill is a tuned 32-bit fill (twice as fast here as a plain
// loop on a buffer this size); wchar_t is 32 bits on every platform the game runs on.
static_assert(sizeof(wchar_t) == sizeof(uint32_t));
void FillPixels(uint32_t* at, size_t count, uint32_t value) {
    std::wmemset(reinterpret_cast<wchar_t*>(at), static_cast<wchar_t>(value), count);
}

void ClearedArea::Reset(int w, int h) {
    width = w;
    height = h;
    columns = TileCount(w);
    touched.assign(static_cast<size_t>(columns) * TileCount(h) + Spare, 0);
    written = touched;
    known = false;
    writtenAll = true;
}

void ClearedArea::Mark(std::vector<uint8_t>& tiles, int x1, int y1, int x2, int y2) const {
    const int first = x1 / TileSide, count = (x2 - 1) / TileSide - first + 1;
    // Up to eight flags are set as one word, ORed in: a draw touches a few tiles a row, and
    // filling them would be a call per row.
    static constexpr uint8_t ones[16] = {1, 1, 1, 1, 1, 1, 1, 1};
    uint64_t set;
    std::memcpy(&set, ones + 8 - std::min(count, 8), sizeof set);
    for (int row = y1 / TileSide; row <= (y2 - 1) / TileSide; ++row) {
        uint8_t* at = tiles.data() + row * columns + first;
        if (count > 8) {
            std::fill(at, at + count, 1);
            continue;
        }
        uint64_t flags;
        std::memcpy(&flags, at, sizeof flags);
        flags |= set;
        std::memcpy(at, &flags, sizeof flags);
    }
}

void ClearedArea::Touch(int x1, int y1, int x2, int y2) {
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, height);
    if (x1 >= x2 || y1 >= y2) return;
    if (known) Mark(touched, x1, y1, x2, y2);
    if (!writtenAll) Mark(written, x1, y1, x2, y2);
}

void ClearedArea::TouchAll() {
    known = false;
    writtenAll = true;
}

void ClearedArea::Fill(uint32_t* pixels, uint32_t fill) {
    if (!known || fill != colour) {
        FillPixels(pixels, static_cast<size_t>(width) * height, fill);
        writtenAll = true;
    } else {
        // Each run of touched tiles in a row of tiles, filled one pixel row at a time. Runs a few
        // tiles apart are filled as one, gap and all: the gap holds the colour already, and
        // filling it costs less than another call a pixel row.
        constexpr int Gap = 8 * TileSide;
        for (int row = 0; row * TileSide < height; ++row) {
            const uint8_t* flags = touched.data() + static_cast<size_t>(row) * columns;
            const int top = row * TileSide, bottom = std::min(top + TileSide, height);
            auto fillRows = [&](int left, int right) {
                for (int y = top; y < bottom; ++y)
                    FillPixels(pixels + static_cast<size_t>(y) * width + left, static_cast<size_t>(right - left), fill);
            };
            int from = 0, to = 0;  // the runs joined so far, none while from == to
            ForEachTileRun(flags, columns, width, [&](int left, int right) {
                if (from < to && left - to > Gap) {
                    fillRows(from, to);
                    from = to;
                }
                if (from == to) from = left;
                to = right;
            });
            if (from < to) fillRows(from, to);
        }
        if (!writtenAll)
            for (size_t i = 0; i < touched.size(); ++i) written[i] |= touched[i];
    }
    std::fill(touched.begin(), touched.end(), 0);
    known = true;
    colour = fill;
}

void ClearedArea::Shown() {
    std::fill(written.begin(), written.end(), 0);
    writtenAll = false;
}

}  // namespace d3d8
