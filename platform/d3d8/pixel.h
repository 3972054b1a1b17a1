// The per-pixel part of the device: texture sampling, stage 0, alpha test, depth test, blending.
// Everything here is inline so the span loops of the rasterizer compile into tight code.
#pragma once

#include <cstdint>

#include "platform/d3d8.h"

namespace d3d8 {

// What stage 0 produces for colour or alpha.
enum class StageResult : uint8_t { Texture, Diffuse, Modulate };

// The states of one draw call, resolved once before any pixel is touched.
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
    bool alphaPass[256] = {};  // alpha test result per stage-0 alpha
    bool depthTest = false;
    D3DCMPFUNC depthFunc = D3DCMP_LESSEQUAL;
    bool depthWrite = false;
    bool blend = false;
    D3DBLEND srcBlend = D3DBLEND_ONE;
    D3DBLEND destBlend = D3DBLEND_ZERO;
};

// Attributes at the first pixel of a span and their steps per pixel to the right.
// Texture coordinates are in texels, 16.16 fixed point; colour channels are 8.16 fixed point.
struct SpanAttributes {
    int64_t u, v, du, dv;
    int32_t r, g, b, a, dr, dg, db, da;
    float z, dz;
};

inline bool Compare(D3DCMPFUNC func, float value, float reference) {
    switch (func) {
    case D3DCMP_NEVER: return false;
    case D3DCMP_LESS: return value < reference;
    case D3DCMP_EQUAL: return value == reference;
    case D3DCMP_LESSEQUAL: return value <= reference;
    case D3DCMP_GREATER: return value > reference;
    case D3DCMP_NOTEQUAL: return value != reference;
    case D3DCMP_GREATEREQUAL: return value >= reference;
    default: return true;  // D3DCMP_ALWAYS, and values the device does not know
    }
}

// round(a * b / 255) for 8-bit a and b, exactly.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

inline int Wrap(int64_t index, int size, bool pow2) {
    if (pow2) return static_cast<int>(index & (size - 1));
    const int64_t r = index % size;
    return static_cast<int>(r < 0 ? r + size : r);
}

inline uint32_t SamplePoint(const PixelPipeline& p, int64_t u, int64_t v) {
    const int x = Wrap(u >> 16, p.texWidth, p.texPow2);
    const int y = Wrap(v >> 16, p.texHeight, p.texPow2);
    return p.texels[y * p.texWidth + x];
}

// Linear interpolation of two packed texels, two channels per multiply; w is 0..256.
inline uint32_t Lerp(uint32_t c0, uint32_t c1, uint32_t w) {
    const uint32_t rb = (((c0 & 0x00FF00FFu) * (256 - w) + (c1 & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const uint32_t ag = ((((c0 >> 8) & 0x00FF00FFu) * (256 - w) + ((c1 >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
    return rb | ag;
}

// Bilinear filter with wrap addressing: the four texels around the sample point, 8-bit weights.
inline uint32_t SampleLinear(const PixelPipeline& p, int64_t u, int64_t v) {
    u -= 0x8000;
    v -= 0x8000;
    const int x0 = Wrap(u >> 16, p.texWidth, p.texPow2);
    const int y0 = Wrap(v >> 16, p.texHeight, p.texPow2);
    const int x1 = x0 + 1 == p.texWidth ? 0 : x0 + 1;
    const int y1 = y0 + 1 == p.texHeight ? 0 : y0 + 1;
    const uint32_t fx = static_cast<uint32_t>((u >> 8) & 0xFF);
    const uint32_t fy = static_cast<uint32_t>((v >> 8) & 0xFF);
    const uint32_t* row0 = p.texels + y0 * p.texWidth;
    const uint32_t* row1 = p.texels + y1 * p.texWidth;
    const uint32_t top = Lerp(row0[x0], row0[x1], fx);
    const uint32_t bottom = Lerp(row1[x0], row1[x1], fx);
    return Lerp(top, bottom, fy);
}

inline uint32_t Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

inline uint32_t Stage(StageResult op, uint32_t texel, uint32_t diffuse, int shift) {
    switch (op) {
    case StageResult::Texture: return Channel(texel, shift);
    case StageResult::Diffuse: return Channel(diffuse, shift);
    default: return Mul255(Channel(texel, shift), Channel(diffuse, shift));
    }
}

inline uint32_t BlendFactor(D3DBLEND blend, uint32_t srcAlpha, bool isSource) {
    switch (blend) {
    case D3DBLEND_ZERO: return 0;
    case D3DBLEND_ONE: return 255;
    case D3DBLEND_SRCALPHA: return srcAlpha;
    case D3DBLEND_INVSRCALPHA: return 255 - srcAlpha;
    default: return isSource ? 255 : 0;  // factors the game never asks for act as the defaults ONE, ZERO
    }
}

inline uint32_t Blend(const PixelPipeline& p, uint32_t src, uint32_t dst) {
    const uint32_t sa = src >> 24;
    const uint32_t fs = BlendFactor(p.srcBlend, sa, true);
    const uint32_t fd = BlendFactor(p.destBlend, sa, false);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t c = Mul255(Channel(src, shift), fs) + Mul255(Channel(dst, shift), fd);
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

inline uint32_t PackDiffuse(const SpanAttributes& s) {
    auto clamp = [](int32_t c) -> uint32_t { return c < 0 ? 0 : c > (255 << 16) ? 255 : uint32_t(c >> 16); };
    return clamp(s.a) << 24 | clamp(s.r) << 16 | clamp(s.g) << 8 | clamp(s.b);
}

// Shades `count` pixels of one row. Textured/Linear pick the sampler, Gouraud whether the diffuse
// colour varies along the span (otherwise `diffuse` is used as it is).
template <bool Textured, bool Linear, bool Gouraud>
void ShadeSpan(const PixelPipeline& p, uint32_t* colour, float* depth, int count, SpanAttributes s,
               uint32_t diffuse) {
    for (int i = 0; i < count; ++i) {
        const float z = s.z;
        const bool depthPass = !p.depthTest || Compare(p.depthFunc, z, depth[i]);
        if (depthPass) {
            uint32_t texel = 0xFFFFFFFFu;
            if constexpr (Textured) texel = Linear ? SampleLinear(p, s.u, s.v) : SamplePoint(p, s.u, s.v);
            if constexpr (Gouraud) diffuse = PackDiffuse(s);
            const uint32_t a = Stage(p.alpha, texel, diffuse, 24);
            if (!p.alphaTest || p.alphaPass[a]) {
                uint32_t out = a << 24;
                if (p.colour == StageResult::Modulate && texel == 0xFFFFFFFFu) {
                    out |= diffuse & 0x00FFFFFFu;
                } else {
                    out |= Stage(p.colour, texel, diffuse, 16) << 16 | Stage(p.colour, texel, diffuse, 8) << 8 |
                           Stage(p.colour, texel, diffuse, 0);
                }
                colour[i] = p.blend ? Blend(p, out, colour[i]) : out;
                if (p.depthWrite) depth[i] = z;
            }
        }
        if constexpr (Textured) {
            s.u += s.du;
            s.v += s.dv;
        }
        if constexpr (Gouraud) {
            s.r += s.dr;
            s.g += s.dg;
            s.b += s.db;
            s.a += s.da;
        }
        s.z += s.dz;
    }
}

using SpanFunction = void (*)(const PixelPipeline&, uint32_t*, float*, int, SpanAttributes, uint32_t);

inline SpanFunction PickSpanFunction(const PixelPipeline& p, bool linear, bool gouraud) {
    if (!p.texels) return gouraud ? ShadeSpan<false, false, true> : ShadeSpan<false, false, false>;
    if (linear) return gouraud ? ShadeSpan<true, true, true> : ShadeSpan<true, true, false>;
    return gouraud ? ShadeSpan<true, false, true> : ShadeSpan<true, false, false>;
}

}  // namespace d3d8
