// The mark of the picture's edge in the bars around a scaled or letterboxed picture, which the game
// asks for (Direct3DShowPictureEdge) so that the field's walls can be seen against black bars.
#pragma once

#include <cstdint>

namespace d3d8 {

constexpr int PictureEdgeWidth = 2;
constexpr uint32_t PictureEdgeColour = 0xFF6A6A6Au;

bool PictureEdgeShown();

}  // namespace d3d8
