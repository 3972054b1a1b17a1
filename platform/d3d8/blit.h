// The spans the game draws most. First a sprite at its own size, one texel per pixel along a texture
// row, modulated by one colour, alpha-tested, depth-tested, no blending. Four pixels at a time
// with SSE2; the same bits as the general span code.
#pragma once

#include <algorithm>

#include "platform/d3d8/pixel.h"

namespace d3d8 {

// The alphas (0-255) that pass the test of `mask` (see CompareMask) against `ref` (0-255) are one
// run going round from `first`: those with (alpha - first) mod 256 < length, length 0 to 256. So a
// lane needs one subtraction and one comparison whatever the test.
struct AlphaRange {
    uint32_t first, length;
};

inline AlphaRange PassingAlphas(uint32_t mask, uint32_t ref) {
    switch (mask) {
    case 1: return {0, ref};              // less
    case 2: return {ref, 1};              // equal
    case 3: return {0, ref + 1};          // less or equal
    case 4: return {ref + 1, 255 - ref};  // greater
    case 5: return {ref + 1, 255};        // not equal
    case 6: return {ref, 256 - ref};      // greater or equal
    case 7: return {0, 256};              // always
    default: return {0, 0};               // never
    }
}

#if defined(__SSE2__)
inline __m128i Modulate4(__m128i texels, __m128i diffuse16) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(Modulate16(_mm_unpacklo_epi8(texels, zero), diffuse16),
                            Modulate16(_mm_unpackhi_epi8(texels, zero), diffuse16));
}

// An AlphaRange in each of four lanes: its first alpha in the top byte, where it is taken from a
// pixel, so the top byte of the difference is the distance from it.
struct LaneRange {
    __m128i first, length;
};

inline LaneRange Lanes(AlphaRange r) {
    return {_mm_set1_epi32(static_cast<int>(r.first << 24)), _mm_set1_epi32(static_cast<int>(r.length))};
}

// All ones in the lanes whose alpha passes.
inline __m128i Passing4(const LaneRange& r, __m128i pixels) {
    return _mm_cmpgt_epi32(r.length, _mm_srli_epi32(_mm_sub_epi32(pixels, r.first), 24));
}

// All ones in the lanes where the comparison selected by `mask` (see CompareMask) holds.
inline __m128i Select(uint32_t mask, __m128i less, __m128i equal, __m128i greater) {
    const __m128i none = _mm_setzero_si128(), all = _mm_set1_epi32(-1);
    const __m128i l = _mm_and_si128(less, (mask & 1) ? all : none);
    const __m128i e = _mm_and_si128(equal, (mask & 2) ? all : none);
    const __m128i g = _mm_and_si128(greater, (mask & 4) ? all : none);
    return _mm_or_si128(l, _mm_or_si128(e, g));
}
#endif

// Rows of `count` texels copied one to one onto rows of the target, each texel row below the last
// by `texelPitch` and each target row by `pitch`.
struct CopiedRows {
    uint32_t* colour;  // the first row's first pixel
    Depth* depth;
    int64_t pitch;
    const uint32_t* texels;  // the first row's first texel
    int64_t texelPitch;
    int count, rows;
};

// Each copies the rows at one depth and sets the lazy depth buffer's bits of the pixels written.
using CopyFunction = void (*)(const PixelPipeline&, const CopiedRows& rows, uint32_t diffuse, Depth z);

// Calls shade(colour, depth, texels, from, to) for the pixels [from, to) of each row, at most
// SpanMarks::Run at a time; shade returns which of them it wrote, a bit each, pixel `from` lowest.
// The bits go straight to the lazy depth buffer, a whole draw's rows with the buffer at hand.
template <typename Shade>
inline void CopyEachRow(const PixelPipeline& p, const CopiedRows& rows, Shade shade) {
    // Copies, so that the stores to the target cannot make the loop read them again.
    const CopiedRows r = rows;
    uint64_t* const words = p.written;
    size_t index = words ? static_cast<size_t>(r.depth - p.depthBase) : 0;
    uint32_t* colour = r.colour;
    Depth* depth = r.depth;
    const uint32_t* texels = r.texels;
    for (int row = 0; row < r.rows; ++row) {
        int from = 0;
        for (; r.count - from > SpanMarks::Run; from += SpanMarks::Run) {
            const uint64_t written = shade(colour, depth, texels, from, from + SpanMarks::Run);
            if (words) SpanMarks::Mark(words, index + static_cast<size_t>(from), written);
        }
        const uint64_t written = shade(colour, depth, texels, from, r.count);
        if (words) SpanMarks::Mark(words, index + static_cast<size_t>(from), written);
        colour += r.pitch;
        depth += r.pitch;
        texels += r.texelPitch;
        index += static_cast<size_t>(r.pitch);
    }
}

// With `UsesDepth` false the depth test is off (or cannot fail) and no depth value is written.
template <bool UsesDepth>
void BlitSpan(const PixelPipeline& p, const CopiedRows& rows, uint32_t diffuse, Depth z) {
    const bool white = diffuse == 0xFFFFFFFFu;
    const uint32_t depthMask = p.depthTest ? CompareMask(p.depthFunc) : 7;
    const uint32_t alphaMask = p.alphaTest ? CompareMask(p.alphaFunc) : 7;
#if defined(__SSE2__)
    const __m128i diffuse16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(diffuse)), _mm_setzero_si128());
    const LaneRange range = Lanes(PassingAlphas(alphaMask, p.alphaRef));
    // 16-bit depths compared as signed numbers after flipping their top bit.
    const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i zs = _mm_set1_epi16(static_cast<short>(z));
    const __m128i zFlipped = _mm_xor_si128(zs, flip);
#endif
    CopyEachRow(p, rows, [&](uint32_t* colour, Depth* depth, const uint32_t* texels, int from, int to) {
        uint64_t written = 0;
        int i = from;
#if defined(__SSE2__)
        for (; i + 4 <= to; i += 4) {
            __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
            if (!white) out = Modulate4(out, diffuse16);
            __m128i pass = Passing4(range, out);
            __m128i stored = _mm_setzero_si128();
            if constexpr (UsesDepth) {
                stored = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(depth + i));
                const __m128i storedFlipped = _mm_xor_si128(stored, flip);
                const __m128i depthPass16 =
                    Select(depthMask, _mm_cmplt_epi16(zFlipped, storedFlipped),
                           _mm_cmpeq_epi16(zFlipped, storedFlipped), _mm_cmpgt_epi16(zFlipped, storedFlipped));
                pass = _mm_and_si128(pass, _mm_unpacklo_epi16(depthPass16, depthPass16));
            }
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colour + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(colour + i),
                             _mm_or_si128(_mm_and_si128(pass, out), _mm_andnot_si128(pass, old)));
            if (UsesDepth && p.depthWrite) {
                const __m128i pass16 = _mm_packs_epi32(pass, pass);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(depth + i),
                                 _mm_or_si128(_mm_and_si128(pass16, zs), _mm_andnot_si128(pass16, stored)));
            }
            written |= static_cast<uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(pass))) << (i - from);
        }
#endif
        for (; i < to; ++i) {
            const uint32_t out = white ? texels[i] : Modulate(texels[i], diffuse);
            const uint32_t a = out >> 24;
            const int alphaBit = a < p.alphaRef ? 0 : a == p.alphaRef ? 1 : 2;
            if (((alphaMask >> alphaBit) & 1) && (!UsesDepth || DepthPass(depthMask, z, depth[i]))) {
                colour[i] = out;
                if (UsesDepth && p.depthWrite) depth[i] = z;
                written |= uint64_t{1} << (i - from);
            }
        }
        return written;
    });
}

// Text: texels modulated by one colour and blended over the target by their alpha (source alpha,
// inverse source alpha), with neither alpha nor depth test. The same bits as Blend: a texel of
// alpha 0 leaves the target as it is. Every pixel passes, so every one is written.
inline void BlendSpan(const PixelPipeline& p, const CopiedRows& rows, uint32_t diffuse, Depth) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i diffuse16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(diffuse)), zero);
    const __m128i full = _mm_set1_epi16(255);
    auto blend = [&](__m128i texels16, __m128i target16) {
        const __m128i src = Modulate16(texels16, diffuse16);
        // Each pixel's alpha in all four of its lanes.
        const __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(Modulate16(src, a), Modulate16(target16, _mm_sub_epi16(full, a)));
    };
#endif
    CopyEachRow(p, rows, [&](uint32_t* colour, Depth*, const uint32_t* texels, int from, int to) {
        int i = from;
#if defined(__SSE2__)
        for (; i + 4 <= to; i += 4) {
            const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(in, 24), zero)) == 0xFFFF) continue;  // all clear
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colour + i));
            const __m128i low = blend(_mm_unpacklo_epi8(in, zero), _mm_unpacklo_epi8(old, zero));
            const __m128i high = blend(_mm_unpackhi_epi8(in, zero), _mm_unpackhi_epi8(old, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(colour + i), _mm_packus_epi16(low, high));
        }
#endif
        for (; i < to; ++i) colour[i] = Blend(p, Modulate(texels[i], diffuse), colour[i]);
        return ~uint64_t{0} >> (SpanMarks::Run - (to - from));
    });
}

}  // namespace d3d8
