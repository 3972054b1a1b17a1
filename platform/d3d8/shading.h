// The one place that picks how a draw is shaded, from its states and footprint. Every quick way
// gives the general way's pixels and lazy-depth bits exactly; TETHERLINK_RASTER=general in the
// environment turns them all off, to time the general way or to check a picture against it, and
// TETHERLINK_RASTER=sse2 keeps them but leaves out the AVX2 spans.
#pragma once

#include <cstdint>

#include "platform/d3d8/blit.h"
#include "platform/d3d8/pixel.h"
#include "platform/d3d8/raster_setup.h"
#include "platform/d3d8/wide_spans.h"

namespace d3d8 {

// The quick ways that give the general way's pixels, with the AVX2 spans (Wide) or without them
// (Quick), or the general way alone.
enum class ShadingPaths : uint8_t { Wide, Quick, General };

// The quickest this CPU runs: Wide where it has AVX2, else Quick.
ShadingPaths QuickestPaths();

// General when the environment says TETHERLINK_RASTER=general, Quick when it says sse2, else the
// quickest; read on the first call only.
ShadingPaths ShadingPathsFromEnvironment();

// "avx2", "sse2" or "general", for the benchmarks' labels.
const char* ShadingPathsName(ShadingPaths paths);

// How the rows of a draw's outline are found and shaded.
enum class Outline : uint8_t {
    Edges,    // the general way: the outline walked edge by edge, each row by the plan's spans
    Upright,  // an axis-aligned quad: the same run of columns on every row
    Small,    // a small modulated sprite without depth: a 32-bit set-up, each row shaded in place
    Padded,   // a small bilinear one within one repeat of its texture: four samples at a time
};

// The largest bounding box of a small outline, in pixels (a turned ship fits): every edge value
// of its set-up stays far inside 32 bits.
constexpr int64_t SmallOutlineSize = 96;

// Where the bilinear samples of a small outline read: from the padded texels, with texture
// coordinates in 16.16 fixed point shifted by whole repeats of the texture and by the half texel
// of the filter, so that a sample's first texel is at (u >> 16, v >> 16), never more than one
// texel before the texture or past its last texel.
struct PaddedFootprint {
    const uint32_t* origin = nullptr;
    int32_t pitch = 0;
    int64_t shiftU = 0, shiftV = 0;  // subtracted from each row's u and v
};

struct ShadingPlan {
    Outline outline = Outline::Edges;
    SpanFunction span = nullptr;     // the draw's span function; none for small outlines
    SpanFunction centred = nullptr;  // for rows whose samples all sit on texel centres, or null
    // For rows whose samples sit on the centres of texels of one texture row, one to one and all
    // inside the texture (see CopiedColumns, CopiedRow), or null: sprites blitted, text blended.
    CopyFunction copy = nullptr;
    PaddedFootprint padded;  // for Outline::Padded
    bool wide = false;       // Outline::Padded pieces two at a time with AVX2 (see ShadeWidePaddedPieces)
};

// A draw's corners on screen in 1/256 pixel, clockwise, the size of their bounding box, and
// whether they are an axis-aligned quad.
struct DrawShape {
    const int64_t* x;
    const int64_t* y;
    int corners;
    int64_t width, height;
    bool upright;
};

// The parts of the choice (see PlanShading).
namespace shading {

// The game's sprite set-up: texture times diffuse for colour and alpha, written without blending.
inline bool Modulated(const PixelPipeline& p) {
    return p.colour == StageResult::Modulate && p.alpha == StageResult::Modulate && !p.blend;
}

// Text: modulated texels blended over the scene by their alpha, no tests that could fail.
inline bool BlendedText(const PixelPipeline& p) {
    return p.colour == StageResult::Modulate && p.alpha == StageResult::Modulate && p.blend &&
           p.srcBlend == D3DBLEND_SRCALPHA && p.destBlend == D3DBLEND_INVSRCALPHA && !p.alphaTest && !p.depthTest &&
           !p.depthWrite;
}

inline SpanFunction Span(bool modulated, bool textured, bool linear, bool gouraud) {
    return modulated ? Spans<true>[textured][linear][gouraud] : Spans<false>[textured][linear][gouraud];
}

// The blit of sprites without depth.
inline CopyFunction Blit(ShadingPaths paths) {
#if defined(D3D8_WIDE_SPANS)
    if (paths == ShadingPaths::Wide) return WideBlitSpan;
#endif
    (void)paths;
    return BlitSpan<false>;
}

inline bool Small(const DrawShape& shape) {
    constexpr int64_t Limit = SmallOutlineSize << SubPixelBits;
    return shape.width < Limit && shape.height < Limit;
}

}  // namespace shading

#if defined(__SSE2__)
// Where a small bilinear outline reads on the padded texels; false when it spans more than one
// repeat of its texture or there are no padded texels.
bool FindPaddedFootprint(const PixelPipeline& p, const Interpolants& in, const DrawShape& shape, PaddedFootprint& f);
#endif

// How the rows of an outline the quick ways walk (Upright or Edges) are shaded: what PlanShading
// picks for them, less its choice of outline. Inline, as PlanShading is.
inline ShadingPlan PlanRows(const PixelPipeline& p, const Interpolants& in, Outline outline, ShadingPaths paths) {
    ShadingPlan plan;
    plan.outline = outline;
    const bool textured = p.texels != nullptr;
    const bool modulated = shading::Modulated(p);
    // The general span with the switches of the game's sprite states made at compile time; with
    // the alpha test off the device's alpha table passes every alpha, as the general span does.
    plan.span = shading::Span(modulated, textured, in.linear, in.gouraud);
    // A bilinear sample on a texel centre weighs its other three texels by 0: point sampling.
    if (textured && in.linear && (in.steps.du & 0xFFFF) == 0 && (in.steps.dv & 0xFFFF) == 0)
        plan.centred = shading::Span(modulated, true, false, in.gouraud);
    // One texel per pixel along a texture row at one colour and depth: rows on texel centres
    // inside the texture are copies.
    if (textured && !in.gouraud && in.steps.dz == 0.0f && in.steps.du == 0x10000 && in.steps.dv == 0) {
        if (modulated)
            plan.copy = p.depthTest ? BlitSpan<true> : shading::Blit(paths);
        else if (shading::BlendedText(p))
            plan.copy = BlendSpan;
    }
    return plan;
}

// Picks how a draw is shaded. Inline: the game makes thousands of draws of a few pixels a frame.
// One plan, returned in place: a plan copied out of a branch was read back before its copy had
// landed, a stall on every small draw.
inline ShadingPlan PlanShading(const PixelPipeline& p, const Interpolants& in, const DrawShape& shape,
                               ShadingPaths paths) {
    const bool textured = p.texels != nullptr;
    ShadingPlan plan;
    if (paths == ShadingPaths::General) {
        plan.span = shading::Span(false, textured, in.linear, in.gouraud);
    } else if (!shape.upright && textured && shading::Modulated(p) && !p.depthTest && !p.depthWrite && !in.gouraud &&
               shading::Small(shape)) {
        // Its rows are shaded in place, with no span function.
        plan.outline = Outline::Small;
#if defined(__SSE2__)
        if (in.linear && FindPaddedFootprint(p, in, shape, plan.padded)) {
            plan.outline = Outline::Padded;
            plan.wide = paths == ShadingPaths::Wide;
        }
#endif
    } else {
        plan = PlanRows(p, in, shape.upright ? Outline::Upright : Outline::Edges, paths);
    }
    return plan;
}

// The span function of a line's pixels, with the filter for magnification and varying colour.
SpanFunction LineSpan(const PixelPipeline& p, ShadingPaths paths);

// A row's first sample, given the one-to-one steps of a plan's copy: true when all `count`
// samples sit on texel centres inside the texture.
inline bool CopiedColumns(const PixelPipeline& p, int64_t u, int count) {
    const int64_t tx = u >> 16;
    return ((u - 0x8000) & 0xFFFF) == 0 && tx >= 0 && tx + count <= p.texWidth;
}
inline bool CopiedRow(const PixelPipeline& p, int64_t v) {
    const int64_t ty = v >> 16;
    return ((v - 0x8000) & 0xFFFF) == 0 && ty >= 0 && ty < p.texHeight;
}

}  // namespace d3d8
