// The lazy depth buffer's bits from the general span when some pixels fail the alpha test: over
// a row longer than one 32-pixel batch of bits, exactly the written pixels are marked.
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d8/pixel.h"

namespace {

using namespace d3d8;

TEST(SpanMarks, BlendedRowMarksExactlyThePixelsThatPassTheAlphaTest) {
    constexpr int Count = 45;
    std::vector<uint32_t> texels(64);
    for (int i = 0; i < 64; ++i) texels[i] = (i % 3 == 1 ? 0x00u : 0xFFu) << 24 | 0x102030;  // pixel 31 fails
    bool alphaPass[256];
    for (int a = 0; a < 256; ++a) alphaPass[a] = a >= 8;
    PixelPipeline p;
    p.texels = texels.data();
    p.texWidth = 64;
    p.texHeight = 1;
    p.texPow2 = true;
    p.colour = p.alpha = StageResult::Texture;
    p.alphaTest = true;
    p.alphaFunc = D3DCMP_GREATEREQUAL;
    p.alphaRef = 8;
    p.alphaPass = alphaPass;
    p.blend = true;
    p.srcBlend = D3DBLEND_SRCALPHA;
    p.destBlend = D3DBLEND_INVSRCALPHA;
    std::vector<uint32_t> colour(64, 0xFF000000u);
    std::vector<Depth> depth(64, 0xFFFF);
    std::vector<uint64_t> written(2, 0);
    p.written = written.data();
    p.depthBase = depth.data();
    SpanAttributes start{};
    start.u = 0x8000;
    start.v = 0x8000;
    start.du = 0x10000;
    SpanMarks marks;
    Spans<false>[true][false][false](p, colour.data(), depth.data(), Count, start, 0xFFFFFFFFu, marks);
    marks.Hand(p, depth.data());
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ((written[i / 64] >> (i % 64)) & 1, i < Count && i % 3 != 1 ? 1u : 0u) << "pixel " << i;
}

}  // namespace
