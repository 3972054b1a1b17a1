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

// Draws the source into the area of the target (which must lie inside it).
void ScaleInto(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
               const letterbox::Rect& area);
// Draws again all that the source pixels within `part` reach, where the target already holds this
// drawing of a source that differed only there; returns the rectangle of the target it drew.
letterbox::Rect ScaleInto(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
                          const letterbox::Rect& area, const letterbox::Rect& part);

// Paints the target black outside the area, with the picture's edge (see picture_edge.h) when `edged`.
void FillBars(const PixelImage& target, const letterbox::Rect& area, bool edged);

// Turns the pixels within `rect` to red and blue the other way round (a browser canvas's order).
void SwapRedBlue(const PixelImage& image, const letterbox::Rect& rect);

}  // namespace d3d8
