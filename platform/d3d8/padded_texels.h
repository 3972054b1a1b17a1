// A texture's texels inside a border of one texel on every side that holds what wrap addressing
// reads just past each edge. A bilinear sample anywhere within one repeat of the texture then
// reads four neighbours in memory, with no wrapping per sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace d3d8 {

inline int PaddedPitch(int width) { return width + 2; }

// The bordered copy, row by row with PaddedPitch(width) texels a row; texel (0, 0) of the
// texture is at PaddedOrigin of it.
std::vector<uint32_t> PadTexels(const uint32_t* texels, int width, int height);
inline const uint32_t* PaddedOrigin(const std::vector<uint32_t>& padded, int width) {
    return padded.data() + PaddedPitch(width) + 1;
}

}  // namespace d3d8
