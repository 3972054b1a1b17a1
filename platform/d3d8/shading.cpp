// The choice of shading: each quick way with the conditions under which it gives the general
// way's pixels, written once.
#include "platform/d3d8/shading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/d3d8/padded_texels.h"

namespace d3d8 {

namespace {

// The game's sprite set-up: texture times diffuse for colour and alpha, written without blending.
bool Modulated(const PixelPipeline& p) {
    return p.colour == StageResult::Modulate && p.alpha == StageResult::Modulate && !p.blend;
}

// Text: modulated texels blended over the scene by their alpha, no tests that could fail.
bool BlendedText(const PixelPipeline& p) {
    return p.colour == StageResult::Modulate && p.alpha == StageResult::Modulate && p.blend &&
           p.srcBlend == D3DBLEND_SRCALPHA && p.destBlend == D3DBLEND_INVSRCALPHA && !p.alphaTest && !p.depthTest &&
           !p.depthWrite;
}

SpanFunction Span(bool modulated, bool textured, bool linear, bool gouraud) {
    return modulated ? Spans<true>[textured][linear][gouraud] : Spans<false>[textured][linear][gouraud];
}

#if defined(__SSE2__)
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

bool Small(const DrawShape& shape) {
    constexpr int64_t Limit = SmallOutlineSize << SubPixelBits;
    return shape.width < Limit && shape.height < Limit;
}

}  // namespace

ShadingPaths ShadingPathsFromEnvironment() {
    static const ShadingPaths paths = [] {
        const char* raster = std::getenv("TETHERLINK_RASTER");
        return raster && std::strcmp(raster, "general") == 0 ? ShadingPaths::General : ShadingPaths::Quickest;
    }();
    return paths;
}

ShadingPlan PlanShading(const PixelPipeline& p, const Interpolants& in, const DrawShape& shape, ShadingPaths paths) {
    ShadingPlan plan;
    const bool textured = p.texels != nullptr;
    if (paths == ShadingPaths::General) {
        plan.span = Span(false, textured, in.linear, in.gouraud);
        return plan;
    }
    const bool modulated = Modulated(p);
    if (!shape.upright && textured && modulated && !p.depthTest && !p.depthWrite && !in.gouraud && Small(shape)) {
        // Its rows are shaded in place, with no span function.
        plan.outline = Outline::Small;
#if defined(__SSE2__)
        if (in.linear && FindPaddedFootprint(p, in, shape, plan.padded)) plan.outline = Outline::Padded;
#endif
        return plan;
    }
    plan.outline = shape.upright ? Outline::Upright : Outline::Edges;
    // The general span with the switches of the game's sprite states made at compile time; with
    // the alpha test off the device's alpha table passes every alpha, as the general span does.
    plan.span = Span(modulated, textured, in.linear, in.gouraud);
    // A bilinear sample on a texel centre weighs its other three texels by 0: point sampling.
    if (textured && in.linear && (in.steps.du & 0xFFFF) == 0 && (in.steps.dv & 0xFFFF) == 0)
        plan.centred = Span(modulated, true, false, in.gouraud);
    // One texel per pixel along a texture row at one colour and depth: rows on texel centres
    // inside the texture are copies.
    if (textured && !in.gouraud && in.steps.dz == 0.0f && in.steps.du == 0x10000 && in.steps.dv == 0) {
        if (modulated)
            plan.copy = p.depthTest ? BlitSpan<true> : BlitSpan<false>;
        else if (BlendedText(p))
            plan.copy = BlendSpan;
    }
    return plan;
}

SpanFunction LineSpan(const PixelPipeline& p, ShadingPaths paths) {
    return Span(paths == ShadingPaths::Quickest && Modulated(p), p.texels != nullptr, p.magLinear, true);
}

}  // namespace d3d8
