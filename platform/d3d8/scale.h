// The back buffer onto a window's pixels at another size, for the presentation route that has no
// GPU: whole multiples stay sharp (each pixel a square), other sizes are filtered bilinearly.
#pragma once

#include <cstdint>

#include "platform/letterbox.h"

namespace d3d8 {

struct PixelImage {
    uint32_t* pixels;
    int width, height;
    int pitch;  // in pixels
};

// Draws the source into the area of the target (which must lie inside it).
void ScaleInto(const uint32_t* source, int sourceWidth, int sourceHeight, const PixelImage& target,
               const letterbox::Rect& area);

// Paints the target black outside the area.
void FillBars(const PixelImage& target, const letterbox::Rect& area);

}  // namespace d3d8
