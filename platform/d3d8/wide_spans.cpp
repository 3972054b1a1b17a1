#include "platform/d3d8/wide_spans.h"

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

// All ones in the lanes where the comparison of `mask` (see CompareMask) of value with ref holds.
WIDE inline __m256i Compare8(uint32_t mask, __m256i value, __m256i ref) {
    const __m256i none = _mm256_setzero_si256(), all = _mm256_set1_epi32(-1);
    const __m256i l = _mm256_and_si256(_mm256_cmpgt_epi32(ref, value), (mask & 1) ? all : none);
    const __m256i e = _mm256_and_si256(_mm256_cmpeq_epi32(value, ref), (mask & 2) ? all : none);
    const __m256i g = _mm256_and_si256(_mm256_cmpgt_epi32(value, ref), (mask & 4) ? all : none);
    return _mm256_or_si256(l, _mm256_or_si256(e, g));
}

// The first n of eight lanes.
WIDE inline __m256i FirstLanes(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

WIDE inline uint64_t Bits(__m256i lanes) {
    return static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(lanes)));
}

}  // namespace

// A last group of fewer than eight pixels reads and writes its own lanes only (masked loads and
// stores), so it neither reads past the texels nor touches pixels past the span.
WIDE void WideBlitSpan(const PixelPipeline& p, uint32_t* colour, Depth*, int count, const uint32_t* texels,
                       uint32_t diffuse, Depth, SpanMarks& marks) {
    const bool white = diffuse == 0xFFFFFFFFu;
    const uint32_t alphaMask = p.alphaTest ? CompareMask(p.alphaFunc) : 7;
    const __m256i diffuse16 =
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(diffuse)), _mm256_setzero_si256());
    const __m256i ref = _mm256_set1_epi32(static_cast<int>(p.alphaRef));
    // The lambda is a function of its own: what it reads is copied in, so that the stores to the
    // target cannot make the loop read it again.
    marks.Fill(count, [=](int from, int to) WIDE {
        const __m256i d16 = diffuse16, r = ref;
        const bool plain = white;
        const uint32_t compare = alphaMask;
        const uint32_t* in = texels;
        uint32_t* at = colour;
        uint64_t written = 0;
        for (int i = from; i < to; i += 8) {
            const bool whole = i + 8 <= to;
            const __m256i lanes = FirstLanes(to - i);
            __m256i out = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i))
                                : _mm256_maskload_epi32(reinterpret_cast<const int*>(in + i), lanes);
            if (!plain) out = Modulate8(out, d16);
            const __m256i pass = _mm256_and_si256(Compare8(compare, _mm256_srli_epi32(out, 24), r), lanes);
            if (whole) {
                auto* target = reinterpret_cast<__m256i*>(at + i);
                _mm256_storeu_si256(target, _mm256_blendv_epi8(_mm256_loadu_si256(target), out, pass));
            } else {
                _mm256_maskstore_epi32(reinterpret_cast<int*>(at + i), pass, out);
            }
            written |= Bits(pass) << (i - from);
        }
        return written;
    });
}

#undef WIDE

#else

bool WideSpansAvailable() { return false; }

#endif

}  // namespace d3d8
