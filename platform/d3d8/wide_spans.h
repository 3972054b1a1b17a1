// Spans eight pixels at a time with AVX2, taken where the CPU has it (see PlanShading). Each
// function carries the target attribute instead of its file being built for AVX2, so that no
// inline function of the other headers is built for AVX2 too (the linker could keep that copy for
// every caller). They do integer arithmetic only, and FMA is not enabled besides, so nothing can
// be contracted: the same bits as the SSE2 spans.
#pragma once

#include <cstdint>

#include "platform/d3d8/pipeline.h"
#include "platform/d3d8/span_marks.h"

#if defined(__x86_64__) && defined(__SSE2__) && !defined(__EMSCRIPTEN__)
#define D3D8_WIDE_SPANS 1
#endif

namespace d3d8 {

// True when this build has the wide spans and the CPU runs them; asked once.
bool WideSpansAvailable();

#if defined(D3D8_WIDE_SPANS)
// BlitSpan<false> (see blit.h), eight pixels at a time.
void WideBlitSpan(const PixelPipeline& p, uint32_t* colour, Depth* depth, int count, const uint32_t* texels,
                  uint32_t diffuse, Depth z, SpanMarks& marks);

// What every row of a small bilinear outline on the padded texels shares (see PaddedFootprint).
struct PaddedShading {
    const uint32_t* origin;
    int32_t pitch;
    int32_t du, dv;
    uint32_t diffuse;
    uint32_t alphaMask;  // see CompareMask; 7 with the alpha test off
    uint32_t alphaRef;
    const uint32_t* end;  // past the target's last pixel
};

// One row of it: its first pixel, its pixel count (1 to SpanMarks::Run) and its first sample in
// the footprint's 16.16 coordinates.
struct PaddedRow {
    uint32_t* colour;
    int32_t count;
    int32_t u, v;
};

// Shades `count` rows two at a time, four pixels of each in one register, with the bits of the
// SSE2 rows (small_quad.cpp); written[i] says which pixels of row i were written, a bit each.
void ShadeWidePaddedRows(const PaddedShading& s, const PaddedRow* rows, int count, uint64_t* written);
#endif

}  // namespace d3d8
