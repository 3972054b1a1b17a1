// The quads the game draws most: small turned sprites (rope pieces, a few pixels wide, and the
// ship), and the triangles of those that are not one plane; modulated, alpha-tested, without
// blending or depth. The same pixels as the general rows, with the set-up
// and the rows' bounds in 32-bit integers and each short row shaded in place.
#pragma once

#include <cstdint>

#include "platform/d3d8/raster_setup.h"
#include "platform/d3d8/rasterizer.h"
#include "platform/d3d8/shading.h"

namespace d3d8 {

// Draws the convex outline of 3 or 4 corners X, Y (1/256 pixel, clockwise on screen) over the rows
// minY..maxY and columns minX..maxX of the target (a non-empty part of its bounding box), for a
// plan of Outline::Small or Outline::Padded.
void DrawSmallOutline(const RenderTarget& target, const PixelPipeline& p, const Interpolants& in,
                      const ShadingPlan& plan, const int64_t X[], const int64_t Y[], int corners, int64_t minX,
                      int64_t maxX, int64_t minY, int64_t maxY);

}  // namespace d3d8
