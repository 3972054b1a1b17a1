// Spans eight pixels at a time with AVX2, taken where the CPU has it (see PlanShading). Each
// function carries the target attribute instead of its file being built for AVX2, so that no
// inline function of the other headers is built for AVX2 too (the linker could keep that copy for
// every caller). FMA is not enabled, so nothing is contracted: the same bits as the SSE2 spans.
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
#endif

}  // namespace d3d8
