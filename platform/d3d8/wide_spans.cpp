#include "platform/d3d8/wide_spans.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d8/blit.h"
#include "platform/d3d8/pixel.h"

#if defined(D3D8_WIDE_SPANS)
#include <immintrin.h>
#endif

namespace d3d8 {

#if defined(D3D8_WIDE_SPANS)

bool WideSpansAvailable() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

namespace {

#define WIDE __attribute__((target("avx2")))

// Modulate16 (see pixel.h) on sixteen 16-bit lanes.
WIDE inline __m256i Modulate16x2(__m256i texel16, __m256i diffuse16) {
    const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(texel16, diffuse16), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// Modulate4 (see blit.h) on eight pixels; unpacking and packing stay within each half, so the
// pixels keep their places.
WIDE inline __m256i Modulate8(__m256i texels, __m256i diffuse16) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(Modulate16x2(_mm256_unpacklo_epi8(texels, zero), diffuse16),
                               Modulate16x2(_mm256_unpackhi_epi8(texels, zero), diffuse16));
}

// LaneRange (see blit.h) in eight lanes.
struct WideRange {
    __m256i first, length;
};

WIDE inline WideRange Widen(AlphaRange r) {
    return {_mm256_set1_epi32(static_cast<int>(r.first << 24)), _mm256_set1_epi32(static_cast<int>(r.length))};
}

// All ones in the lanes whose alpha passes.
WIDE inline __m256i Passing8(const WideRange& r, __m256i pixels) {
    return _mm256_cmpgt_epi32(r.length, _mm256_srli_epi32(_mm256_sub_epi32(pixels, r.first), 24));
}

WIDE inline uint64_t Bits(__m256i lanes) {
    return static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(lanes)));
}

// One run of marks of the blit: whole groups of eight, then a last group of fewer, which reads and
// writes its own lanes only (masked loads and stores), so it neither reads past the texels nor
// touches pixels past the span. Its arguments are copies, so that the stores to the target cannot
// make the loop read them again.
template <bool White>
WIDE inline uint64_t BlitRun(const uint32_t* in, uint32_t* at, int count, __m256i diffuse16, WideRange range) {
    uint64_t written = 0;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i out = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        if (!White) out = Modulate8(out, diffuse16);
        const __m256i pass = Passing8(range, out);
        auto* target = reinterpret_cast<__m256i*>(at + i);
        _mm256_storeu_si256(target, _mm256_blendv_epi8(_mm256_loadu_si256(target), out, pass));
        written |= Bits(pass) << i;
    }
    if (i == count) return written;
    const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    __m256i out = _mm256_maskload_epi32(reinterpret_cast<const int*>(in + i), lanes);
    if (!White) out = Modulate8(out, diffuse16);
    const __m256i pass = _mm256_and_si256(Passing8(range, out), lanes);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(at + i), pass, out);
    return written | Bits(pass) << i;
}

template <bool White>
WIDE void Blit(const PixelPipeline& p, const CopiedRows& rows, __m256i diffuse16, WideRange range) {
    CopyEachRow(p, rows, [=](uint32_t* colour, Depth*, const uint32_t* texels, int from, int to) WIDE {
        return BlitRun<White>(texels + from, colour + from, to - from, diffuse16, range);
    });
}

}  // namespace

// Flattened: the runs' kernel would otherwise stay a call of its own, CopyEachRow not being built
// for AVX2, its captures passed through memory on every run.
WIDE __attribute__((flatten)) void WideBlitSpan(const PixelPipeline& p, const CopiedRows& rows, uint32_t diffuse,
                                                Depth) {
    const WideRange range = Widen(PassingAlphas(p.alphaTest ? CompareMask(p.alphaFunc) : 7, p.alphaRef));
    if (diffuse == 0xFFFFFFFFu) return Blit<true>(p, rows, _mm256_setzero_si256(), range);
    const __m256i diffuse16 =
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(diffuse)), _mm256_setzero_si256());
    Blit<false>(p, rows, diffuse16, range);
}

namespace {

// Lerp (see pixel.h) on sixteen 16-bit lanes.
WIDE inline __m256i Lerp16x2(__m256i a, __m256i b, __m256i w) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_slli_epi16(a, 8), _mm256_mullo_epi16(_mm256_sub_epi16(b, a), w)),
                             8);
}

// Texel pairs (a first texel and its right neighbour), read one by one: quicker than a gather on
// the CPUs we have measured. Those of lanes a and b in the low and high 64 bits.
WIDE inline __m128i TwoPairs(const uint32_t* origin, const uint32_t* at, int a, int b) {
    int64_t second;
    std::memcpy(&second, origin + at[b], sizeof second);
    return _mm_insert_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(origin + at[a])), second, 1);
}

// Those of lanes a, b in the lower half and a + 4, b + 4 in the upper.
WIDE inline __m256i FourPairs(const uint32_t* origin, const uint32_t* at, int a, int b) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(TwoPairs(origin, at, a, b)),
                                   TwoPairs(origin, at, a + 4, b + 4), 1);
}

// Eight bilinear samples as 16-bit channels: pixels 0 1 | 4 5 in `low`, 2 3 | 6 7 in `high`, so
// that packing the two puts each pixel in its lane.
struct Samples {
    __m256i low, high;
};

// The same bits as PaddedPieces::Sample (small_quad.cpp): each first texel at (u >> 16, v >> 16) from `corner`, the
// weights from the next eight bits; down each column, then across, as SampleLinear does. `strides`
// is 1 for the column and the pitch for the row as 16-bit pairs; `spread` copies bits 8-15 of each
// lane to both of its 16-bit halves.
WIDE inline Samples EightSamples(const uint32_t* corner, int32_t pitch, __m256i strides, __m256i spread, __m256i u,
                                 __m256i v) {
    const __m256i column = _mm256_srli_epi32(u, 16);
    const __m256i row = _mm256_and_si256(v, _mm256_set1_epi32(static_cast<int>(0xFFFF0000u)));
    alignas(32) uint32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_madd_epi16(_mm256_or_si256(column, row), strides));
    const __m256i fx = _mm256_shuffle_epi8(u, spread), fy = _mm256_shuffle_epi8(v, spread);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i top01 = FourPairs(corner, at, 0, 1), top23 = FourPairs(corner, at, 2, 3);
    const __m256i bottom01 = FourPairs(corner + pitch, at, 0, 1), bottom23 = FourPairs(corner + pitch, at, 2, 3);
    // Column k holds lane k's left and right column in its lower half, lane k + 4's in the upper,
    // each half weighed by its own lane's fy.
    const __m256i column0 = Lerp16x2(_mm256_unpacklo_epi8(top01, zero), _mm256_unpacklo_epi8(bottom01, zero),
                                     _mm256_shuffle_epi32(fy, 0x00));
    const __m256i column1 = Lerp16x2(_mm256_unpackhi_epi8(top01, zero), _mm256_unpackhi_epi8(bottom01, zero),
                                     _mm256_shuffle_epi32(fy, 0x55));
    const __m256i column2 = Lerp16x2(_mm256_unpacklo_epi8(top23, zero), _mm256_unpacklo_epi8(bottom23, zero),
                                     _mm256_shuffle_epi32(fy, 0xAA));
    const __m256i column3 = Lerp16x2(_mm256_unpackhi_epi8(top23, zero), _mm256_unpackhi_epi8(bottom23, zero),
                                     _mm256_shuffle_epi32(fy, 0xFF));
    // Across: the left columns of two lanes against their right ones.
    return {Lerp16x2(_mm256_unpacklo_epi64(column0, column1), _mm256_unpackhi_epi64(column0, column1),
                     _mm256_unpacklo_epi32(fx, fx)),
            Lerp16x2(_mm256_unpacklo_epi64(column2, column3), _mm256_unpackhi_epi64(column2, column3),
                     _mm256_unpackhi_epi32(fx, fx))};
}

// The passing lanes of the piece at `offset` into the target, as PaddedPieces::Merge does, and
// their marks; Inside when the piece's four pixels are known to lie in the target.
template <bool Inside>
WIDE inline void Merge4(const PaddedShading& s, uint32_t offset, __m128i out, __m128i pass, uint32_t bits) {
    auto* at = reinterpret_cast<__m128i*>(s.colour + offset);
    if (Inside || offset + 4 <= s.pixels)
        _mm_storeu_si128(at, _mm_blendv_epi8(_mm_loadu_si128(at), out, pass));
    else
        _mm_maskstore_epi32(reinterpret_cast<int*>(at), pass, out);
    if (s.written) SpanMarks::MarkShort(s.written, s.firstMark + offset, bits);
}

}  // namespace

// Lanes 0-3 shade one piece, 4-7 the next, each piece read with its partner in one load. A lane
// past its piece's last pixel samples that pixel and writes nothing, so no lane reads outside the
// footprint.
template <bool White, bool Inside>
WIDE inline void ShadePieces(const PaddedShading& s, const PaddedPiece* pieces, int count) {
    const __m256i diffuse16 =
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(s.diffuse)), _mm256_setzero_si256());
    const WideRange range = Widen(PassingAlphas(s.alphaMask, s.alphaRef));
    const __m256i du = _mm256_set1_epi32(s.du), dv = _mm256_set1_epi32(s.dv);
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 0, 1, 2, 3);
    const __m256i strides = _mm256_set1_epi32(1 | s.pitch << 16);
    const __m256i spread = _mm256_setr_epi8(1, -128, 1, -128, 5, -128, 5, -128, 9, -128, 9, -128, 13, -128, 13, -128, 1,
                                            -128, 1, -128, 5, -128, 5, -128, 9, -128, 9, -128, 13, -128, 13, -128);
    for (int r = 0; r < count; r += 2) {
        const __m256i two = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pieces + r));
        const __m256i index = _mm256_min_epi32(steps, _mm256_shuffle_epi32(two, 0xAA));
        const Samples samples =
            EightSamples(s.corner, s.pitch, strides, spread,
                         _mm256_add_epi32(_mm256_shuffle_epi32(two, 0x00), _mm256_mullo_epi32(index, du)),
                         _mm256_add_epi32(_mm256_shuffle_epi32(two, 0x55), _mm256_mullo_epi32(index, dv)));
        // Modulate8 on the channels before they are packed.
        const __m256i out =
            White ? _mm256_packus_epi16(samples.low, samples.high)
                  : _mm256_packus_epi16(Modulate16x2(samples.low, diffuse16), Modulate16x2(samples.high, diffuse16));
        const __m256i pass = _mm256_and_si256(Passing8(range, out), _mm256_cmpeq_epi32(index, steps));
        const auto bits = static_cast<uint32_t>(Bits(pass));
        Merge4<Inside>(s, pieces[r].offset, _mm256_castsi256_si128(out), _mm256_castsi256_si128(pass), bits & 0xF);
        Merge4<Inside>(s, pieces[r + 1].offset, _mm256_extracti128_si256(out, 1), _mm256_extracti128_si256(pass, 1),
                       bits >> 4);
    }
}

WIDE void ShadeWidePaddedPieces(const PaddedShading& shading, const PaddedPiece* pieces, int count) {
    static_assert(sizeof(PaddedPiece) == 16, "two pieces to a register");
    // A copy, so that the stores to the target cannot make the loop read it again.
    const PaddedShading s = shading;
    // The pieces come in the target's order: when the last one's pixels lie in it, all do.
    const bool inside = pieces[count - 1].offset + 4 <= s.pixels;
    if (s.diffuse == 0xFFFFFFFFu)
        return inside ? ShadePieces<true, true>(s, pieces, count) : ShadePieces<true, false>(s, pieces, count);
    inside ? ShadePieces<false, true>(s, pieces, count) : ShadePieces<false, false>(s, pieces, count);
}

#undef WIDE

#else

bool WideSpansAvailable() { return false; }

#endif

}  // namespace d3d8
