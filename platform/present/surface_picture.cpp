#include "platform/present/surface_picture.h"

namespace d3d8 {

namespace {

// A request to the display server costs about what copying a 64 x 64 block does.
constexpr int64_t SendSlack = 64 * 64;

}  // namespace

SurfacePicture::SurfacePicture() : sent(SendSlack) {}

const std::vector<letterbox::Rect>& SurfacePicture::Draw(const PixelImage& target, bool fresh, const uint32_t* pixels,
                                                         int width, int height, const uint8_t* written, bool edged,
                                                         bool swapped) {
    sent.Clear();
    const letterbox::Rect area = letterbox::Fit(width, height, target.width, target.height);
    // The bars are painted once for each surface, area and edge; the whole picture with them.
    const bool whole = fresh || area != paintedArea || edged != paintedEdge;
    if (whole) {
        FillBars(target, area, edged);
        paintedArea = area;
        paintedEdge = edged;
        rows.Forget();
    }
    // Only the tiles that changed are scaled again and sent: the display server would otherwise copy
    // every tile drawn again as it was.
    const std::vector<letterbox::Rect>* changed = rows.Compare(pixels, width, height, written);
    const bool inPlace = pixels == target.pixels;
    // Only what was drawn now is swapped: the rectangles sent may join it with pixels already swapped.
    if (!changed) {
        if (!inPlace) ScaleInto(pixels, width, height, target, area);
        if (swapped) SwapRedBlue(target, area);
        sent.Add(whole ? letterbox::Rect{0, 0, target.width, target.height} : area);
        return sent.Rects();
    }
    for (const letterbox::Rect& part : *changed) {
        const letterbox::Rect drawn = inPlace
                                          ? letterbox::Rect{area.x + part.x, area.y + part.y, part.width, part.height}
                                          : ScaleInto(pixels, width, height, target, area, part);
        if (swapped) SwapRedBlue(target, drawn);
        sent.Add(drawn);
    }
    return sent.Rects();
}

}  // namespace d3d8
