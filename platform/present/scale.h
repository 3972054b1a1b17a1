// The back buffer onto a window's pixels at another size, for the presentation route that has no
// GPU: whole multiples stay sharp (each pixel a square), other sizes are filtered bilinearly.
#pragma once

#include <cstdint>

#include "platform/present/letterbox.h"

namespace d3d8 {

struct PixelImage {
    uint32_t* pixels;
    int width, height;
    int pitch;  // in pixels
};

// Draws the source into the area of the target (which must lie inside it). With `changedRows`
// (a flag per source row), the target already holds this drawing of a source that differs only in
// the flagged rows, and only what they reach is drawn again.
void ScaleInto(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
               const letterbox::Rect& area, const uint8_t* changedRows = nullptr);

// Paints the target black outside the area, with the picture's edge (see picture_edge.h) when `edged`.
void FillBars(const PixelImage& target, const letterbox::Rect& area, bool edged);

}  // namespace d3d8
