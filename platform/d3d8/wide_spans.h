// Spans eight pixels at a time with AVX2, taken where the CPU has it (see PlanShading). Each
// function carries the target attribute instead of its file being built for AVX2, so that no
// inline function of the other headers is built for AVX2 too (the linker could keep that copy for
// every caller). They do integer arithmetic only, and FMA is not enabled besides, so nothing can
// be contracted: the same bits as the SSE2 spans.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/d3d8/blit.h"
#include "platform/d3d8/pipeline.h"
#include "platform/d3d8/span_marks.h"

#if defined(__x86_64__) && defined(__SSE2__) && !defined(__EMSCRIPTEN__)
#define D3D8_WIDE_SPANS 1
#endif

namespace d3d8 {

// What every piece of a small bilinear outline on the padded texels shares (see PaddedFootprint).
struct PaddedShading {
    const uint32_t* corner;  // the padded texels' first, a texel before the texture's each way
    int32_t pitch;
    int32_t du, dv;
    uint32_t diffuse;
    uint32_t alphaMask;  // see CompareMask; 7 with the alpha test off
    uint32_t alphaRef;
    uint32_t* colour;   // the target's first pixel
    uint32_t pixels;    // in the target
    uint64_t* written;  // the lazy depth buffer's bits (see PixelPipeline::written), or null
    size_t firstMark;   // the target's first pixel's bit in them
};

// One to four pixels of a row: its first sample from the corner in 16.16 (never negative), how
// many pixels of the row follow its first (the piece takes up to three of them), and its first
// pixel's offset in the target.
struct PaddedPiece {
    uint32_t u, v;
    int32_t after;
    uint32_t offset;
};

// True when this build has the wide spans and the CPU runs them; asked once.
bool WideSpansAvailable();

#if defined(D3D8_WIDE_SPANS)
// BlitSpan<false> (see blit.h), eight pixels at a time.
void WideBlitSpan(const PixelPipeline& p, const CopiedRows& rows, uint32_t diffuse, Depth z);

// Shades `count` pieces (at least one, in the target's order) two at a time, each in four lanes,
// with the bits of the SSE2 pieces (small_quad.cpp), and marks the pixels written. An odd count
// reads one piece more, a copy of the last: shading a piece twice writes the same pixels and marks
// again.
void ShadeWidePaddedPieces(const PaddedShading& s, const PaddedPiece* pieces, int count);
#endif

}  // namespace d3d8
