// The per-pixel part of the device: texture sampling, stage 0, alpha test, depth test, blending.
// Everything here is inline so the span loops of the rasterizer compile into tight code.
#pragma once

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/d3d8/d3d8.h"
#include "platform/d3d8/pipeline.h"
#include "platform/d3d8/span_marks.h"

namespace d3d8 {

// Attributes at the first pixel of a span and their steps per pixel to the right.
// Texture coordinates are in texels, 16.16 fixed point; colour channels are 8.16 fixed point.
struct SpanAttributes {
    int64_t u, v, du, dv;
    int32_t r, g, b, a, dr, dg, db, da;
    float z, dz;
};

// D3DCMP_* minus one holds one bit each for "less", "equal" and "greater".
inline uint32_t CompareMask(D3DCMPFUNC func) { return func >= D3DCMP_NEVER && func <= D3DCMP_ALWAYS ? func - 1 : 7; }

inline Depth ToDepth(float z) {
    const float clamped = !(z > 0.0f) ? 0.0f : z > 1.0f ? 1.0f : z;  // NaN goes to 0
    return static_cast<Depth>(clamped * 65535.0f + 0.5f);
}

inline bool DepthPass(uint32_t mask, uint32_t z, uint32_t stored) {
    const int bit = (z >= stored) + (z > stored);  // 0 less, 1 equal, 2 greater
    return (mask >> bit) & 1;
}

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

// The bound texture, copied into the span loop so its fields stay in registers.
struct Sampler {
    const uint32_t* texels;
    int width, height;
    bool pow2;
};

inline uint32_t SamplePoint(const Sampler& p, int64_t u, int64_t v) {
    const int x = Wrap(u >> 16, p.width, p.pow2);
    const int y = Wrap(v >> 16, p.height, p.pow2);
    return p.texels[y * p.width + x];
}

// Where a bilinear sample reads: two rows, two columns (wrapped) and the 8-bit weights of the
// second row and column.
struct Footprint {
    const uint32_t* row0;
    const uint32_t* row1;
    int x0, x1;
    uint32_t fx, fy;
};

inline Footprint Locate(const Sampler& p, int64_t u, int64_t v) {
    u -= 0x8000;
    v -= 0x8000;
    const int x0 = Wrap(u >> 16, p.width, p.pow2);
    const int y0 = Wrap(v >> 16, p.height, p.pow2);
    const int y1 = y0 + 1 == p.height ? 0 : y0 + 1;
    return {p.texels + y0 * p.width,
            p.texels + y1 * p.width,
            x0,
            x0 + 1 == p.width ? 0 : x0 + 1,
            static_cast<uint32_t>((u >> 8) & 0xFF),
            static_cast<uint32_t>((v >> 8) & 0xFF)};
}

// The bilinear blend of four texels with 8-bit weights: first down each column, then across.
// The SSE2 and the plain versions compute the same bits.
#if defined(__SSE2__)
inline __m128i Unpack(uint32_t low, uint32_t high) {
    const int64_t pair = static_cast<int64_t>(static_cast<uint64_t>(high) << 32 | low);
    return _mm_unpacklo_epi8(_mm_cvtsi64_si128(pair), _mm_setzero_si128());
}

// (a * (256 - w) + b * w) >> 8 per 16-bit lane as (a << 8) + (b - a) * w: the terms wrap, but
// the sum is exact because the true value is at most 65280.
inline __m128i Lerp(__m128i a, __m128i b, __m128i w) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(a, 8), _mm_mullo_epi16(_mm_sub_epi16(b, a), w)), 8);
}

inline uint32_t Bilinear(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, uint32_t fx, uint32_t fy) {
    const __m128i column = Lerp(Unpack(c00, c10), Unpack(c01, c11), _mm_set1_epi16(static_cast<short>(fy)));
    const __m128i sum = Lerp(column, _mm_srli_si128(column, 8), _mm_set1_epi16(static_cast<short>(fx)));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}

// A texel and its right neighbour in the low 64 bits, in one read unless the pair wraps.
inline __m128i TexelPair(const uint32_t* row, int x0, int x1) {
    if (x1 == x0 + 1) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x0));
    return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[x0])),
                              _mm_cvtsi32_si128(static_cast<int>(row[x1])));
}

// Two bilinear samples from their footprints' texels, the first sample's in the low half:
// top holds first00, second00, first10, second10 and bottom the same of the second row.
inline uint64_t BilinearPair(__m128i top, __m128i bottom, uint32_t fxFirst, uint32_t fxSecond, uint32_t fyFirst,
                             uint32_t fySecond) {
    const __m128i zero = _mm_setzero_si128();
    auto weights = [](uint32_t first, uint32_t second) {
        return _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(first)),
                                  _mm_set1_epi16(static_cast<short>(second)));
    };
    const __m128i fy = weights(fyFirst, fySecond);
    const __m128i left = Lerp(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), fy);
    const __m128i right = Lerp(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero), fy);
    const __m128i sum = Lerp(left, right, weights(fxFirst, fxSecond));
    return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(sum, sum)));
}

// The samples at (u, v) and (u + du, v + dv), the first in the low half. Both pixels go through
// each step together: 16-bit lanes 0-3 hold the first one's channels, 4-7 the second's.
inline uint64_t SampleLinearPair(const Sampler& p, int64_t u, int64_t v, int64_t du, int64_t dv) {
    const Footprint a = Locate(p, u, v), b = Locate(p, u + du, v + dv);
    // Texels as first00, second00, first10, second10 (and the same for row 1).
    const __m128i top = _mm_unpacklo_epi32(TexelPair(a.row0, a.x0, a.x1), TexelPair(b.row0, b.x0, b.x1));
    const __m128i bottom = _mm_unpacklo_epi32(TexelPair(a.row1, a.x0, a.x1), TexelPair(b.row1, b.x0, b.x1));
    return BilinearPair(top, bottom, a.fx, b.fx, a.fy, b.fy);
}

// round(t * d / 255) per 16-bit lane.
inline __m128i Modulate16(__m128i texel16, __m128i diffuse16) {
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(texel16, diffuse16), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// round(t * d / 255) per channel.
inline uint32_t Modulate(uint32_t texel, uint32_t diffuse) {
    const __m128i x = Modulate16(Unpack(texel, 0), Unpack(diffuse, 0));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(x, x)));
}

// Modulate for two pixels by one diffuse colour, the first pixel in the low half.
inline uint64_t ModulatePair(uint64_t texels, uint32_t diffuse) {
    const __m128i x = Modulate16(Unpack(static_cast<uint32_t>(texels), static_cast<uint32_t>(texels >> 32)),
                                 Unpack(diffuse, diffuse));
    return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(x, x)));
}
#else
// Two channels per multiply: no channel can carry into the next.
inline uint32_t Lerp(uint32_t c0, uint32_t c1, uint32_t w) {
    const uint32_t rb = (((c0 & 0x00FF00FFu) * (256 - w) + (c1 & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((c0 >> 8) & 0x00FF00FFu) * (256 - w) + ((c1 >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

inline uint32_t Bilinear(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, uint32_t fx, uint32_t fy) {
    return Lerp(Lerp(c00, c01, fy), Lerp(c10, c11, fy), fx);
}

inline uint32_t Modulate(uint32_t texel, uint32_t diffuse) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= Mul255((texel >> shift) & 0xFF, (diffuse >> shift) & 0xFF) << shift;
    return out;
}
#endif

// Bilinear filter with wrap addressing: the four texels around the sample point.
inline uint32_t SampleLinear(const Sampler& p, int64_t u, int64_t v) {
    const Footprint f = Locate(p, u, v);
    return Bilinear(f.row0[f.x0], f.row0[f.x1], f.row1[f.x0], f.row1[f.x1], f.fx, f.fy);
}

#if !defined(__SSE2__)
inline uint64_t SampleLinearPair(const Sampler& p, int64_t u, int64_t v, int64_t du, int64_t dv) {
    return static_cast<uint64_t>(SampleLinear(p, u + du, v + dv)) << 32 | SampleLinear(p, u, v);
}

inline uint64_t ModulatePair(uint64_t texels, uint32_t diffuse) {
    return static_cast<uint64_t>(Modulate(static_cast<uint32_t>(texels >> 32), diffuse)) << 32 |
           Modulate(static_cast<uint32_t>(texels), diffuse);
}
#endif

// True when every sample of the span falls on a texel centre, where bilinear equals point sampling.
inline bool OnTexelCentres(int64_t u, int64_t v, int64_t du, int64_t dv) {
    return ((u - 0x8000) & 0xFFFF) == 0 && ((v - 0x8000) & 0xFFFF) == 0 && (du & 0xFFFF) == 0 && (dv & 0xFFFF) == 0;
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
    // Rounded to the nearest step, so a corner's own value comes out exactly.
    auto clamp = [](int32_t c) -> uint32_t {
        return c < 0 ? 0 : c >= (255 << 16) ? 255 : static_cast<uint32_t>((c + 0x8000) >> 16);
    };
    return clamp(s.a) << 24 | clamp(s.r) << 16 | clamp(s.g) << 8 | clamp(s.b);
}

// Shades `count` pixels of one row and marks which it wrote. Textured/Linear pick the sampler,
// Gouraud whether the diffuse colour varies along the span (otherwise `diffuse` is used as it is).
// Modulated is the game's own set-up (texture × diffuse for colour and alpha, no blending), taken
// without any switch; it needs an alpha table that passes everything while the test is off.
// Flattened, so that each run of marks is shaded inline rather than called.
template <bool Textured, bool Linear, bool Gouraud, bool Modulated>
[[gnu::flatten]] void ShadeSpan(const PixelPipeline& p, uint32_t* colour, Depth* depth, int count,
                                const SpanAttributes& start, uint32_t diffuse, SpanMarks& marks) {
    SpanAttributes s = start;
    const Sampler sampler = {p.texels, p.texWidth, p.texHeight, p.texPow2};
    const bool depthTest = p.depthTest, depthWrite = p.depthWrite, alphaTest = p.alphaTest, blend = p.blend;
    const uint32_t depthMask = CompareMask(p.depthFunc);
    const StageResult colourOp = p.colour, alphaOp = p.alpha;
    const bool* alphaPass = p.alphaPass;
    const bool white = !Gouraud && diffuse == 0xFFFFFFFFu;  // modulating by white changes nothing
    const bool flatDepth = s.dz == 0.0f;
    Depth z = ToDepth(s.z);
    // Everything after sampling, then the step to the next pixel; true when the pixel is written.
    // `modulated`: the texel has already been multiplied by the diffuse colour.
    auto pixel = [&](int i, uint32_t texel, bool modulated) {
        if (!flatDepth) z = ToDepth(s.z);
        if constexpr (Gouraud) diffuse = PackDiffuse(s);
        bool pass = false;
        if constexpr (Modulated) {
            // No branches on the pixel's own values: keyed texels come and go too often to predict.
            const uint32_t out = white || modulated ? texel : Modulate(texel, diffuse);
            pass = (!depthTest || DepthPass(depthMask, z, depth[i])) & alphaPass[out >> 24];
            const uint32_t keep = 0u - static_cast<uint32_t>(pass);  // all ones when the pixel is written
            colour[i] = (out & keep) | (colour[i] & ~keep);
            if (depthWrite) depth[i] = static_cast<Depth>((z & keep) | (depth[i] & ~keep));
        } else if (!depthTest || DepthPass(depthMask, z, depth[i])) {
            const uint32_t out = Stage(alphaOp, texel, diffuse, 24) << 24 | Stage(colourOp, texel, diffuse, 16) << 16 |
                                 Stage(colourOp, texel, diffuse, 8) << 8 | Stage(colourOp, texel, diffuse, 0);
            pass = !alphaTest || alphaPass[out >> 24];
            if (pass) {
                colour[i] = blend ? Blend(p, out, colour[i]) : out;
                if (depthWrite) depth[i] = z;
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
        return static_cast<uint64_t>(pass);
    };
    marks.Fill(count, [&](int from, int to) {
        uint64_t written = 0;
        int i = from;
        if constexpr (Textured && Linear) {
            constexpr bool shared = Modulated && !Gouraud;  // one diffuse colour: both pixels modulated at once
            for (; i + 1 < to; i += 2) {
                uint64_t texels = SampleLinearPair(sampler, s.u, s.v, s.du, s.dv);
                if (shared && !white) texels = ModulatePair(texels, diffuse);
                written |= pixel(i, static_cast<uint32_t>(texels), shared) << (i - from);
                written |= pixel(i + 1, static_cast<uint32_t>(texels >> 32), shared) << (i + 1 - from);
            }
        }
        for (; i < to; ++i) {
            uint32_t texel = 0xFFFFFFFFu;
            if constexpr (Textured) texel = Linear ? SampleLinear(sampler, s.u, s.v) : SamplePoint(sampler, s.u, s.v);
            written |= pixel(i, texel, false) << (i - from);
        }
        return written;
    });
}

using SpanFunction = void (*)(const PixelPipeline&, uint32_t*, Depth*, int, const SpanAttributes&, uint32_t,
                              SpanMarks&);

// The span functions of every choice, by textured, linear and gouraud (linear makes no
// difference without a texture); which to take is the shading plan's business (see PlanShading).
template <bool Modulated>
constexpr SpanFunction Spans[2][2][2] = {
    {{ShadeSpan<false, false, false, Modulated>, ShadeSpan<false, false, true, Modulated>},
     {ShadeSpan<false, false, false, Modulated>, ShadeSpan<false, false, true, Modulated>}},
    {{ShadeSpan<true, false, false, Modulated>, ShadeSpan<true, false, true, Modulated>},
     {ShadeSpan<true, true, false, Modulated>, ShadeSpan<true, true, true, Modulated>}}};

}  // namespace d3d8
