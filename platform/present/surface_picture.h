// What the window-surface route draws into the window's pixels for each picture, and which parts
// of them then differ from what the display was sent last: only those are drawn and sent again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/present/changed_rows.h"
#include "platform/present/rect_list.h"
#include "platform/present/scale.h"

namespace d3d8 {

class SurfacePicture {
public:
    SurfacePicture();
    // Draws a width x height picture into `target`, in the largest area of its shape, between bars
    // with the picture's edge when `edged`, and with red and blue the other way round when
    // `swapped` (a browser's canvas). `fresh` when the target holds nothing of ours (a new surface;
    // a target keeps its layout); `written` as PresentRoute::Show has it, since the last Draw. The
    // picture may lie in the target itself, one to one and not swapped. Returns the rectangles of
    // the target that may have changed: none when the picture is the last one again.
    const std::vector<letterbox::Rect>& Draw(const PixelImage& target, bool fresh, const uint32_t* pixels, int width,
                                             int height, const uint8_t* written, bool edged, bool swapped);

private:
    letterbox::Rect paintedArea = {};
    bool paintedEdge = false;
    ChangedRows rows;  // the picture last scaled into the target
    RectList sent;
};

}  // namespace d3d8
