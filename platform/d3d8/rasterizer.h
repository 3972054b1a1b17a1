// Triangles and lines onto the back buffer with Direct3D's rules: pixel centres on integer
// coordinates, the top-left fill rule, Gouraud colour, clipping to the buffer.
#pragma once

#include <cstdint>

#include "platform/d3d8/d3d8.h"
#include "platform/d3d8/pixel.h"
#include "platform/d3d8/shading.h"

namespace d3d8 {

// A pre-transformed vertex as the rasterizer sees it, whatever its layout in memory.
struct RasterVertex {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};

struct RenderTarget {
    uint32_t* colour;
    Depth* depth;
    int width;  // at most MaxSpan
    int height;
};

// Draws one triangle unless the cull mode removes its winding. Triangles with a coordinate that
// is not finite or lies beyond the guard band (±2^21 pixels) are dropped whole. `paths` says
// whether the quick ways of shading it (see PlanShading) may be taken.
void DrawTriangle(const RenderTarget& target, const PixelPipeline& pipeline, D3DCULL cull, const RasterVertex& a,
                  const RasterVertex& b, const RasterVertex& c, ShadingPaths paths);

// A two-triangle strip (corners top-left, top-right, bottom-left, bottom-right) that forms a
// convex quad of one colour whose texture coordinates and depth lie on one plane, drawn in one
// pass: the same pixels as its two triangles, each on the shared diagonal once. False when the
// strip is not such a quad and must be drawn as triangles.
bool DrawQuad(const RenderTarget& target, const PixelPipeline& pipeline, D3DCULL cull, const RasterVertex corners[4],
              ShadingPaths paths);

// One pixel wide. A point belongs to the pixel whose square [c - 1/2, c + 1/2) holds it (the
// ownership the fill rule gives areas); along the major axis the first pixel is drawn and the
// last one is not, so joined lines never draw their shared end twice.
void DrawLine(const RenderTarget& target, const PixelPipeline& pipeline, const RasterVertex& a, const RasterVertex& b,
              ShadingPaths paths);

}  // namespace d3d8
