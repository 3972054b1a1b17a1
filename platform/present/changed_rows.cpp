#include "platform/present/changed_rows.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d8/cleared_area.h"

namespace d3d8 {

namespace {

// Compares and takes in `count` pixels; true when they differed.
bool TakeIn(const uint32_t* now, uint32_t* before, size_t count) {
    if (std::memcmp(now, before, count * sizeof(uint32_t)) == 0) return false;
    std::copy(now, now + count, before);
    return true;
}

}  // namespace

const uint8_t* ChangedRows::Compare(const uint32_t* pixels, int width, int height, const uint8_t* written) {
    const size_t size = static_cast<size_t>(width) * height;
    if (kept.size() != size || keptWidth != width) {
        kept.assign(pixels, pixels + size);
        keptWidth = width;
        return nullptr;
    }
    changed.assign(static_cast<size_t>(height), 0);
    const int columns = TileCount(width);
    for (int y = 0; y < height; ++y) {
        const size_t row = static_cast<size_t>(y) * width;
        if (!written) {
            changed[static_cast<size_t>(y)] = TakeIn(pixels + row, kept.data() + row, static_cast<size_t>(width));
            continue;
        }
        // Runs of written tiles; the rest of the row is as it was.
        const uint8_t* flags = written + static_cast<size_t>(y / TileSide) * columns;
        if (!std::memchr(flags, 1, static_cast<size_t>(columns))) {
            y += TileSide - 1 - y % TileSide;  // a row of tiles nothing wrote to
            continue;
        }
        ForEachTileRun(flags, columns, width, [&](int left, int right) {
            const size_t at = row + static_cast<size_t>(left);
            if (TakeIn(pixels + at, kept.data() + at, static_cast<size_t>(right - left)))
                changed[static_cast<size_t>(y)] = 1;
        });
    }
    return changed.data();
}

}  // namespace d3d8
