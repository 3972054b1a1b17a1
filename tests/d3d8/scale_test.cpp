// The window-surface route's scaling: sharp at whole multiples, filtered and even otherwise.
#include "platform/present/scale.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/present/picture_edge.h"

namespace {

// A picture where every pixel differs from its neighbours.
std::vector<uint32_t> Noise(int width, int height) {
    std::vector<uint32_t> p(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < p.size(); ++i) p[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    return p;
}

TEST(Scale, WholeMultipleMakesEveryPixelASquare) {
    const int w = 8, h = 6;
    const std::vector<uint32_t> source = Noise(w, h);
    std::vector<uint32_t> out(40 * 20, 0x12345678u);
    const d3d8::PixelImage image = {out.data(), 40, 20, 40};
    const letterbox::Rect area = {8, 1, 24, 18};  // three times, with bars on every side
    d3d8::FillBars(image, area, false);
    d3d8::ScaleInto(source.data(), w, h, image, area);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
            const uint32_t expected =
                inside ? source[static_cast<size_t>((y - area.y) / 3 * w + (x - area.x) / 3)] : 0xFF000000u;
            ASSERT_EQ(out[static_cast<size_t>(y * 40 + x)], expected) << x << "," << y;
        }
}

// Filtering stays within the colours around each sample, a flat picture stays flat, and every
// output row of a stripe picture is the same (no uneven rows).
TEST(Scale, OtherSizesAreFilteredEvenly) {
    const int w = 16, h = 12, ow = 27, oh = 20;
    std::vector<uint32_t> flat(static_cast<size_t>(w) * h, 0xFF336699u), stripes(flat.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) stripes[static_cast<size_t>(y * w + x)] = x % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    std::vector<uint32_t> out(static_cast<size_t>(ow) * oh);
    const d3d8::PixelImage image = {out.data(), ow, oh, ow};
    const letterbox::Rect area = {0, 0, ow, oh};
    d3d8::ScaleInto(flat.data(), w, h, image, area);
    for (uint32_t p : out) ASSERT_EQ(p, 0xFF336699u);
    d3d8::ScaleInto(stripes.data(), w, h, image, area);
    bool grey = false;
    for (int y = 1; y < oh; ++y)
        for (int x = 0; x < ow; ++x) ASSERT_EQ(out[static_cast<size_t>(y * ow + x)], out[static_cast<size_t>(x)]);
    for (int x = 0; x < ow; ++x) {
        const uint32_t p = out[static_cast<size_t>(x)];
        EXPECT_EQ(p >> 24, 0xFFu);
        EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);  // a blend of black and white is grey
        grey |= (p & 0xFF) != 0 && (p & 0xFF) != 0xFF;
    }
    EXPECT_TRUE(grey) << "in-between sizes are filtered, not picked";
}

// The edge is a ring just outside the picture, as wide as the bars allow, and never over it.
TEST(Scale, TheEdgeRingsThePictureInsideTheBars) {
    const struct {
        const char* name;
        letterbox::Rect area;
    } table[] = {
        {"bars on every side", {8, 5, 24, 10}},
        {"bars beside only", {6, 0, 28, 20}},
        {"bars above and below only", {0, 4, 40, 12}},
        {"a bar thinner than the edge", {1, 3, 38, 14}},
        {"no bars", {0, 0, 40, 20}},
    };
    constexpr uint32_t Sentinel = 0x12345678u;
    const int w = d3d8::PictureEdgeWidth;
    for (const auto& c : table) {
        std::vector<uint32_t> out(40 * 20, Sentinel);
        const d3d8::PixelImage image = {out.data(), 40, 20, 40};
        const letterbox::Rect& a = c.area;
        d3d8::FillBars(image, a, true);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool inside = x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
                const bool near = x >= a.x - w && x < a.x + a.width + w && y >= a.y - w && y < a.y + a.height + w;
                const uint32_t expected = inside ? Sentinel : near ? d3d8::PictureEdgeColour : 0xFF000000u;
                ASSERT_EQ(out[static_cast<size_t>(y * 40 + x)], expected) << c.name << " at " << x << "," << y;
            }
    }
}

}  // namespace
