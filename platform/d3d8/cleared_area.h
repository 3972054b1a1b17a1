// What of the back buffer still holds the colour of its last full clear: everything outside the
// tiles that draws and partial clears may have touched since. The next full clear in that colour
// fills only those tiles, which leaves every pixel exactly as filling the whole buffer would (a
// still picture touches a fraction of it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace d3d8 {

// `count` pixels from `at` become `value`.
void FillPixels(uint32_t* at, size_t count, uint32_t value);

class ClearedArea {
public:
    // A width x height buffer whose contents are not known.
    void Reset(int width, int height);
    // Pixels in [x1, x2) x [y1, y2) (clipped to the buffer) may have changed.
    void Touch(int x1, int y1, int x2, int y2);
    // Any pixel may have changed.
    void TouchAll() { known = false; }
    // Fills the whole buffer with `colour`.
    void Fill(uint32_t* pixels, uint32_t colour);

    static constexpr int TileSide = 8;

private:
    std::vector<uint8_t> touched;  // per tile, rows of tiles one after the other
    int width = 0, height = 0;
    int columns = 0, tileRows = 0;
    bool known = false;  // every pixel outside the touched tiles is `colour`
    uint32_t colour = 0;
};

}  // namespace d3d8
