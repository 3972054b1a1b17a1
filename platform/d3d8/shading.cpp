// The parts of the choice of shading that need not be inline: the switch in the environment, the
// footprint test of the padded texels and the span of a line.
#include "platform/d3d8/shading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/d3d8/padded_texels.h"

namespace d3d8 {

#if defined(__SSE2__)
namespace {

// The first texel a sample at this plane value reads, as the sampler finds it: the value less half
// a texel, rounded down.
int64_t FirstTexel(double value) { return static_cast<int64_t>(std::floor(value - 0.5)); }

// The shift that puts every first texel of the plane values lo..hi into -1..size-1; false when
// there is none, as when the outline spans more than one repeat of the texture. The room covers
// the rounding of the row starts, which are found at pixel centres inside the outline.
bool RepeatShift(double lo, double hi, int size, int64_t& shift) {
    constexpr double Room = 1.0 / 256;
    const int64_t first = FirstTexel(lo - Room), last = FirstTexel(hi + Room);
    shift = FloorDiv<int64_t>(first + 1, size) * size;
    return last - shift <= size - 1;
}

}  // namespace

bool FindPaddedFootprint(const PixelPipeline& p, const Interpolants& in, const DrawShape& shape, PaddedFootprint& f) {
    if (!p.padded) return false;
    double uLo = 0, uHi = 0, vLo = 0, vHi = 0;
    for (int i = 0; i < shape.corners; ++i) {
        const double x = static_cast<double>(shape.x[i]) / (1 << SubPixelBits);
        const double y = static_cast<double>(shape.y[i]) / (1 << SubPixelBits);
        const double u = in.s.At(in.u, x, y), v = in.s.At(in.v, x, y);
        uLo = i == 0 ? u : std::min(uLo, u), uHi = i == 0 ? u : std::max(uHi, u);
        vLo = i == 0 ? v : std::min(vLo, v), vHi = i == 0 ? v : std::max(vHi, v);
    }
    if (!RepeatShift(uLo, uHi, p.texWidth, f.shiftU) || !RepeatShift(vLo, vHi, p.texHeight, f.shiftV)) return false;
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
