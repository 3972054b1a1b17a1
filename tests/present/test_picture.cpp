/*
 * Makes the pictures the presentation tests show and the result they must reach. Change paints
 * random patches into pixels owned by the caller and marks the tiles they touch; FullDrawing then
 * draws the picture into a fresh buffer, keeping nothing between calls, so its result depends only
 * on its arguments.
 */
#include "tests/present/test_picture.h"

#include <algorithm>

#include "platform/d3d8/cleared_area.h"
#include "platform/present/scale.h"

namespace present_test {

TestPicture::TestPicture(uint32_t* pixels)
    : pixels(pixels), written(static_cast<size_t>(d3d8::TileCount(PictureWidth) * d3d8::TileCount(PictureHeight))) {
    std::fill_n(pixels, PictureWidth * PictureHeight, 0xFF000000u);
}

void TestPicture::Change(std::mt19937& random, int patches) {
    const int columns = d3d8::TileCount(PictureWidth);
    std::fill(written.begin(), written.end(), 0);
    for (int patch = 0; patch < patches; ++patch) {
        const int x = static_cast<int>(random() % PictureWidth), y = static_cast<int>(random() % PictureHeight);
        // Clipping keeps at least one row and one column: with y at 29, bottom is 30 whatever the
        // random height.
        const int bottom = std::min(y + 1 + static_cast<int>(random() % 10), PictureHeight);
        const int right = std::min(x + 1 + static_cast<int>(random() % 14), PictureWidth);
        // About one patch in three marks its tiles without changing a pixel, so a written tile
        // does not imply a different picture.
        const bool same = random() % 3 == 0;
        for (int py = y; py < bottom; ++py)
            for (int px = x; px < right; ++px) {
                if (!same) pixels[py * PictureWidth + px] = 0xFF000000u | static_cast<uint32_t>(random());
                written[static_cast<size_t>(py / d3d8::TileSide * columns + px / d3d8::TileSide)] = 1;
            }
    }
}

std::vector<uint32_t> FullDrawing(const uint32_t* picture, int outputWidth, int outputHeight, bool edged,
                                  bool swapped) {
    std::vector<uint32_t> out(static_cast<size_t>(outputWidth) * outputHeight, Junk);
    const d3d8::PixelImage image = {out.data(), outputWidth, outputHeight, outputWidth};
    const letterbox::Rect area = letterbox::Fit(PictureWidth, PictureHeight, outputWidth, outputHeight);
    d3d8::FillBars(image, area, edged);
    d3d8::ScaleInto(picture, PictureWidth, PictureHeight, image, area);
    // Comes after scaling, which would overwrite an earlier swap, and covers only the picture's
    // area: the bars keep their values.
    if (swapped) d3d8::SwapRedBlue(image, area);
    return out;
}

}  // namespace present_test
