// Where the back buffer was written, in tiles. What still holds the colour of its last full clear
// is everything outside the tiles that draws and partial clears touched since: the next full clear
// in that colour fills only those, which leaves every pixel exactly as filling the whole buffer
// would (a still picture touches a fraction of it). And what may differ from the picture last
// shown is what anything wrote since, clears included: only that needs comparing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace d3d8 {

// `count` pixels from `at` become `value`.
void FillPixels(uint32_t* at, size_t count, uint32_t value);

// Tiles of TileSide x TileSide pixels, the last ones of a row or column cut by the buffer's edge.
constexpr int TileSide = 8;
constexpr int TileCount(int pixels) { return (pixels + TileSide - 1) / TileSide; }

// Calls visit(left, right) for each run of set flags among a row of `columns` tile flags, with
// the pixels [left, right) it covers in a buffer `width` wide.
template <typename Visit>
void ForEachTileRun(const uint8_t* flags, int columns, int width, Visit visit) {
    for (int column = 0; column < columns;) {
        // Most of a row is untouched: eight clear flags are passed at once.
        uint64_t eight = 1;
        if (column + 8 <= columns) std::memcpy(&eight, flags + column, sizeof eight);
        if (eight == 0) {
            column += 8;
            continue;
        }
        if (!flags[column]) {
            ++column;
            continue;
        }
        const int start = column;
        while (column < columns && flags[column]) ++column;
        visit(start * TileSide, std::min(column * TileSide, width));
    }
}

class ClearedArea {
public:
    // A width x height buffer whose contents are not known.
    void Reset(int width, int height);
    // Pixels in [x1, x2) x [y1, y2) (clipped to the buffer) may have changed.
    void Touch(int x1, int y1, int x2, int y2);
    // Any pixel may have changed.
    void TouchAll();
    // Fills the whole buffer with `colour`.
    void Fill(uint32_t* pixels, uint32_t colour);

    // A flag per tile, rows of tiles one after the other, set where anything was written since
    // the last Shown; null when any pixel may have been.
    const uint8_t* WrittenSinceShown() const { return writtenAll ? nullptr : written.data(); }
    // The picture as it is now has been taken in.
    void Shown();

private:
    void Mark(std::vector<uint8_t>& tiles, int x1, int y1, int x2, int y2) const;

    // Flags to spare past the last tile's, for the words Mark writes.
    static constexpr size_t Spare = 7;
    std::vector<uint8_t> touched;  // since the last full clear
    std::vector<uint8_t> written;  // since the last Shown
    int width = 0, height = 0;
    int columns = 0;
    bool known = false;  // every pixel outside the touched tiles is `colour`
    bool writtenAll = true;
    uint32_t colour = 0;
};

}  // namespace d3d8
