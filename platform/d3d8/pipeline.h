// The states of one draw call as the pixel code reads them, resolved once before any pixel is touched.
#pragma once

#include <cstdint>

#include "platform/d3d8/d3d8.h"

namespace d3d8 {

// Depth is kept as the game asks for it, 16 bits per pixel: 0 near, 65535 far.
using Depth = uint16_t;

// What stage 0 produces for colour or alpha.
enum class StageResult : uint8_t { Texture, Diffuse, Modulate };

struct PixelPipeline {
    const uint32_t* texels = nullptr;  // null: no texture bound, the texture argument is opaque white
    int texWidth = 0;
    int texHeight = 0;
    bool texPow2 = false;
    bool minLinear = false;  // bilinear when a pixel covers more than one texel
    bool magLinear = false;  // bilinear when it covers one or less
    StageResult colour = StageResult::Diffuse;
    StageResult alpha = StageResult::Diffuse;
    bool alphaTest = false;
    D3DCMPFUNC alphaFunc = D3DCMP_ALWAYS;
    uint32_t alphaRef = 0;
    const bool* alphaPass = nullptr;  // alpha test result per stage-0 alpha, 256 entries (all true when off)
    bool depthTest = false;
    D3DCMPFUNC depthFunc = D3DCMP_LESSEQUAL;
    bool depthWrite = false;
    bool blend = false;
    D3DBLEND srcBlend = D3DBLEND_ONE;
    D3DBLEND destBlend = D3DBLEND_ZERO;
    // The lazy depth buffer's bits (see DepthBuffer): a written pixel sets the bit of its place,
    // which is its depth address less depthBase, with a word to spare past the last place's.
    // Null when depth is written as values.
    uint64_t* written = nullptr;
    const Depth* depthBase = nullptr;
    // The texels inside a border of what wrapping reads past their edges (see PadTexels), or null.
    const uint32_t* padded = nullptr;
};

}  // namespace d3d8
