// The bilinear sampler against the filter written out channel by channel, on random textures,
// coordinates (wrapping both ways) and sub-texel weights; the modulate that follows it likewise.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/d3d8/pixel.h"
#include "tests/support/case_names.h"

namespace {

// The remainder in C++ takes the sign of the dividend: -1 % 5 is -1, which becomes 4, the last
// texel.
int Wrapped(int64_t index, int size) {
    const int64_t r = index % size;
    return static_cast<int>(r < 0 ? r + size : r);
}

// Weights are the 8 bits below the texel index of the coordinate moved back half a texel.
uint32_t Reference(const std::vector<uint32_t>& texels, int width, int height, int64_t u, int64_t v) {
    u -= 0x8000;
    v -= 0x8000;
    // Division cuts toward zero, so negative coordinates are rounded down by hand: -1 and -65536
    // both give texel -1, and -65537 gives -2.
    const int64_t tx = u >= 0 ? u / 65536 : -((-u + 65535) / 65536);
    const int64_t ty = v >= 0 ? v / 65536 : -((-v + 65535) / 65536);
    // The remainder is 0 to 65535, so the weights run from 0 to 255 and the second neighbour never
    // gets the full 256.
    const uint32_t fx = static_cast<uint32_t>(u - tx * 65536) / 256, fy = static_cast<uint32_t>(v - ty * 65536) / 256;
    const int x0 = Wrapped(tx, width), x1 = Wrapped(tx + 1, width);
    const int y0 = Wrapped(ty, height), y1 = Wrapped(ty + 1, height);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto at = [&](int x, int y) { return (texels[y * width + x] >> shift) & 0xFF; };
        // Vertical first, then horizontal, cutting fractions after each step. The order is part of
        // the expected result: a 1 above a 0 at half weight is already 0 here, and the horizontal
        // step cannot bring it back.
        const uint32_t left = (at(x0, y0) * (256 - fy) + at(x0, y1) * fy) / 256;
        const uint32_t right = (at(x1, y0) * (256 - fy) + at(x1, y1) * fy) / 256;
        out |= (left * (256 - fx) + right * fx) / 256 << shift;
    }
    return out;
}

struct Size {
    int width, height;
};
void PrintTo(const Size& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class BilinearSampler : public testing::TestWithParam<Size> {};

TEST_P(BilinearSampler, MatchesThePerChannelFilter) {
    const auto [width, height] = GetParam();
    // Seeded from the size, so each size has its own sequence and a failure repeats on the next
    // run.
    std::mt19937 random(static_cast<uint32_t>(width * 1000 + height));
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
    for (uint32_t& t : texels) t = static_cast<uint32_t>(random());
    // True only if both sides are powers of two: 16 & 15 is 0, but 13 & 12 is 12. A side of 1
    // counts as one, so 1x7 is false and 1x16 true.
    const bool pow2 = (width & (width - 1)) == 0 && (height & (height - 1)) == 0;
    const d3d8::Sampler sampler = {texels.data(), width, height, pow2};
    // Up to three repeats of the texture either side of the origin, at any 1/65536 texel.
    std::uniform_int_distribution<int64_t> coordinate(-3 * 65536LL * 64, 3 * 65536LL * 64);
    std::uniform_int_distribution<int64_t> step(-3 * 65536LL, 3 * 65536LL);
    for (int i = 0; i < 20000; ++i) {
        // The remainder keeps its sign, so coordinates stay within three texture widths or heights
        // on both sides of zero.
        const int64_t u = coordinate(random) % (3LL * width * 65536), v = coordinate(random) % (3LL * height * 65536);
        const int64_t du = step(random), dv = step(random);
        const uint32_t expected = Reference(texels, width, height, u, v);
        ASSERT_EQ(d3d8::SampleLinear(sampler, u, v), expected) << u << ", " << v;
        // The low half is the sample at (u, v), the high half the one a step further.
        const uint64_t pair = d3d8::SampleLinearPair(sampler, u, v, du, dv);
        ASSERT_EQ(static_cast<uint32_t>(pair), expected) << u << ", " << v;
        ASSERT_EQ(static_cast<uint32_t>(pair >> 32), Reference(texels, width, height, u + du, v + dv))
            << u + du << ", " << v + dv;
    }
}

// Besides squares, the sizes include sides of one texel, where both neighbours wrap to the same
// texel, and odd sides that need a true remainder.
INSTANTIATE_TEST_SUITE_P(Sizes, BilinearSampler,
                         testing::Values(Size{1, 1}, Size{1, 7}, Size{1, 16}, Size{9, 1}, Size{32, 1}, Size{2, 2},
                                         Size{3, 5}, Size{16, 16}, Size{64, 32}, Size{13, 27}),
                         PrintedName());

uint32_t ReferenceModulate(uint32_t texel, uint32_t diffuse) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t product = ((texel >> shift) & 0xFF) * ((diffuse >> shift) & 0xFF);
        // The largest product, 255 * 255, gives 255, so a channel never spills into the next.
        out |= (product + 127) / 255 << shift;  // round(t * d / 255): no whole product lies halfway
    }
    return out;
}

TEST(Modulate, PairsMatchThePerChannelProduct) {
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t first = static_cast<uint32_t>(random()), second = static_cast<uint32_t>(random());
        const uint32_t diffuse = static_cast<uint32_t>(random());
        // Widened before the shift, as shifting a 32-bit value by 32 is undefined. One diffuse
        // colour applies to both halves.
        const uint64_t pair = d3d8::ModulatePair(static_cast<uint64_t>(second) << 32 | first, diffuse);
        ASSERT_EQ(static_cast<uint32_t>(pair), ReferenceModulate(first, diffuse));
        ASSERT_EQ(static_cast<uint32_t>(pair >> 32), ReferenceModulate(second, diffuse));
        ASSERT_EQ(d3d8::Modulate(first, diffuse), ReferenceModulate(first, diffuse));
    }
}

}  // namespace
