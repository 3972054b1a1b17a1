// The wrapped border around a texture's texels.
#include "platform/d3d8/padded_texels.h"

#include <cstring>

namespace d3d8 {

// Builds each bordered row from one source row, wrapped vertically first and then horizontally;
// width and height must be at least 1.
std::vector<uint32_t> PadTexels(const uint32_t* texels, int width, int height) {
    const int pitch = PaddedPitch(width);
    std::vector<uint32_t> padded(static_cast<size_t>(pitch) * (height + 2));
    for (int y = -1; y <= height; ++y) {
        // With height 4, y = -1 takes row 3 and y = 4 takes row 0.
        const int from = y < 0 ? height - 1 : y == height ? 0 : y;
        const uint32_t* row = texels + static_cast<size_t>(from) * width;
        uint32_t* out = padded.data() + static_cast<size_t>(y + 1) * pitch;
        // On the two border rows this gives the texture's diagonally opposite corner, as the row
        // is already wrapped.
        out[0] = row[width - 1];
        std::memcpy(out + 1, row, static_cast<size_t>(width) * sizeof(uint32_t));
        out[width + 1] = row[0];
    }
    return padded;
}

}  // namespace d3d8
