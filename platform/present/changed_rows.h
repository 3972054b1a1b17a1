// Where a picture differs from the last one seen, for a presentation that redraws only there: a
// still screen then costs one comparison a frame instead of a filtered scaling, and a busy one the
// scaling of the tiles that moved.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/present/rect_list.h"

namespace d3d8 {

class ChangedRows {
public:
    // Rectangles covering every pixel that differs from the last picture seen: runs of whole tiles
    // across, the rows that changed within a row of tiles down. Null when there is nothing to
    // compare with (the first picture, or one of another size). Keeps the picture.
    // `written` (tiles as ClearedArea has them, or null for all) says where it may differ.
    const std::vector<letterbox::Rect>* Compare(const uint32_t* pixels, int width, int height, const uint8_t* written);
    // The next picture is compared with nothing.
    void Forget() { kept = {}; }

private:
    std::vector<uint32_t> kept;
    std::vector<uint8_t> differs;  // a flag per tile column
    std::vector<int> marked;       // the columns written in a row of tiles
    RectList changed{0};           // joined only where that redraws nothing more
    int keptWidth = 0, keptHeight = 0;
};

}  // namespace d3d8
