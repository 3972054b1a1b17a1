// Which rows of a picture differ from the last one seen, for a presentation that redraws only
// those: a still screen then costs one comparison a frame instead of a filtered scaling.
#pragma once

#include <cstdint>
#include <vector>

namespace d3d8 {

class ChangedRows {
public:
    // One flag per row of the picture, set where it differs from the last picture seen; null when
    // there is nothing to compare with (the first, or one of another size). Keeps the picture.
    // `written` (tiles as ClearedArea has them, or null for all) says where it may differ.
    const uint8_t* Compare(const uint32_t* pixels, int width, int height, const uint8_t* written);
    // The next picture is compared with nothing.
    void Forget() { kept = {}; }

private:
    std::vector<uint32_t> kept;
    std::vector<uint8_t> changed;
    int keptWidth = 0;
};

}  // namespace d3d8
