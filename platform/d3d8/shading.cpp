// The parts of the choice of shading that need not be inline: the switch in the environment, the
// footprint test of the padded texels and the span of a line.
#include "platform/d3d8/shading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/d3d8/padded_texels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace d3d8 {

#if defined(__SSE2__)
namespace {

// The first texel a sample at this plane value reads, as the sampler finds it: the value less half
// a texel, rounded down.
// Rounded down by hand: the library's floor is a call.
int64_t FirstTexel(double value) {
    const double at = value - 0.5;
    const auto toward0 = static_cast<int64_t>(at);
    return toward0 - (static_cast<double>(toward0) > at);
}

// The shift that puts every first texel of the plane values lo..hi into -1..size-1; false when
// there is none, as when the outline spans more than one repeat of the texture. The room covers
// the rounding of the row starts, which are found at pixel centres inside the outline.
bool RepeatShift(double lo, double hi, int size, int64_t& shift) {
    constexpr double Room = 1.0 / 256;
    const int64_t first = FirstTexel(lo - Room), last = FirstTexel(hi + Room);
    // Textures are mostly a power of two wide and high, where rounding down to a multiple is a mask.
    const bool pow2 = (size & (size - 1)) == 0;
    shift = pow2 ? (first + 1) & -int64_t{size} : FloorDiv<int64_t>(first + 1, size) * size;
    return last - shift <= size - 1;
}

}  // namespace

bool FindPaddedFootprint(const PixelPipeline& p, const Interpolants& in, const DrawShape& shape, PaddedFootprint& f) {
    if (!p.padded) return false;
    // u and v at each corner side by side; the minimum and maximum keep std::min's and std::max's
    // order of operands.
    auto at = [&](int i) {
        return static_cast<__m128d>(in.s.At(in.uv, static_cast<double>(shape.x[i]) * PerSubPixel,
                                            static_cast<double>(shape.y[i]) * PerSubPixel));
    };
    __m128d lo = at(0), hi = lo;
    for (int i = 1; i < shape.corners; ++i) {
        const __m128d uv = at(i);
        lo = _mm_min_pd(uv, lo);
        hi = _mm_max_pd(uv, hi);
    }
    if (!RepeatShift(lo[0], hi[0], p.texWidth, f.shiftU) || !RepeatShift(lo[1], hi[1], p.texHeight, f.shiftV))
        return false;
    f.origin = p.padded;
    f.pitch = PaddedPitch(p.texWidth);
    return true;
}
#endif

ShadingPaths QuickestPaths() { return WideSpansAvailable() ? ShadingPaths::Wide : ShadingPaths::Quick; }

ShadingPaths ShadingPathsFromEnvironment() {
    static const ShadingPaths paths = [] {
        const char* raster = std::getenv("TETHERLINK_RASTER");
        if (raster && std::strcmp(raster, "general") == 0) return ShadingPaths::General;
        if (raster && std::strcmp(raster, "sse2") == 0) return ShadingPaths::Quick;
        return QuickestPaths();
    }();
    return paths;
}

const char* ShadingPathsName(ShadingPaths paths) {
    switch (paths) {
    case ShadingPaths::Wide: return "avx2";
    case ShadingPaths::Quick: return "sse2";
    case ShadingPaths::General: break;
    }
    return "general";
}

SpanFunction LineSpan(const PixelPipeline& p, ShadingPaths paths) {
    return shading::Span(paths != ShadingPaths::General && shading::Modulated(p), p.texels != nullptr, p.magLinear,
                         true);
}

}  // namespace d3d8
