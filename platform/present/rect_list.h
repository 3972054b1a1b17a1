// Rectangles of an image to redraw or send on, kept few: one added joins the last one when their
// bounding box has at most `slack` pixels more than the two, since one larger update can cost less
// than two (a request to the display server, say, costs as much as copying thousands of pixels).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/present/letterbox.h"

namespace d3d8 {

class RectList {
public:
    explicit RectList(int64_t slack) : slack(slack) {}
    void Clear() { rects.clear(); }
    // Empty rectangles are left out.
    void Add(const letterbox::Rect& rect);
    const std::vector<letterbox::Rect>& Rects() const { return rects; }

private:
    int64_t slack;
    std::vector<letterbox::Rect> rects;
};

// The written tiles (as ClearedArea has them, null for all) of a width x height picture as
// rectangles: a run of tiles in a row of tiles each, joined as `list` joins them.
void AddWrittenTiles(const uint8_t* written, int width, int height, RectList& list);

}  // namespace d3d8
