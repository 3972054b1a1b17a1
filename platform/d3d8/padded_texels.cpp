// The wrapped border around a texture's texels.
#include "platform/d3d8/padded_texels.h"

namespace d3d8 {

std::vector<uint32_t> PadTexels(const uint32_t* texels, int width, int height) {
    const int pitch = PaddedPitch(width);
    std::vector<uint32_t> padded(static_cast<size_t>(pitch) * (height + 2));
    auto wrap = [](int i, int size) { return i < 0 ? size - 1 : i == size ? 0 : i; };
    for (int y = -1; y <= height; ++y) {
        const uint32_t* row = texels + static_cast<size_t>(wrap(y, height)) * width;
        uint32_t* out = padded.data() + static_cast<size_t>(y + 1) * pitch;
        for (int x = -1; x <= width; ++x) out[x + 1] = row[wrap(x, width)];
    }
    return padded;
}

}  // namespace d3d8
