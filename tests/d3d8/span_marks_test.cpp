// The lazy depth buffer's bits from the general span when some pixels fail the alpha test: for
// spans shorter and longer than one run of marks, starting at the start of a word of bits or
// inside one, exactly the written pixels are marked, and nothing beside them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d8/pixel.h"

namespace {

using namespace d3d8;

TEST(SpanMarks, BlendedRowMarksExactlyThePixelsThatPassTheAlphaTest) {
    constexpr int Run = SpanMarks::Run, Size = 4 * Run;
    // Every third texel is keyed, so the last pixel of a run (Run - 1) fails and the next passes.
    std::vector<uint32_t> texels(Size);
    for (int i = 0; i < Size; ++i) texels[i] = (i % 3 == 0 ? 0x00u : 0xFFu) << 24 | 0x102030;
    bool alphaPass[256];
    for (int a = 0; a < 256; ++a) alphaPass[a] = a >= 8;
    PixelPipeline p;
    p.texels = texels.data();
    p.texWidth = Size;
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
    const struct {
        int offset, count;
    } spans[] = {{0, 45}, {0, Run + 13}, {5, Run + 13}, {Run - 3, 2 * Run + 1}, {3 * Run - 1, Run + 1}};
    for (const auto& span : spans) {
        SCOPED_TRACE(testing::Message() << "span of " << span.count << " from " << span.offset);
        std::vector<uint32_t> colour(Size, 0xFF000000u);
        std::vector<Depth> depth(Size, 0xFFFF);
        std::vector<uint64_t> written(Size / 64 + 2, 0);  // with the word to spare
        p.written = written.data();
        p.depthBase = depth.data();
        SpanAttributes start{};
        start.u = 0x8000;
        start.v = 0x8000;
        start.du = 0x10000;
        SpanMarks marks;
        Spans<false>[true][false][false](p, colour.data() + span.offset, depth.data() + span.offset, span.count, start,
                                         0xFFFFFFFFu, marks);
        marks.Hand(p, depth.data() + span.offset);
        for (int i = 0; i < Size + 64; ++i) {
            const int k = i - span.offset;  // the pixel's place in the span
            const bool marked = k >= 0 && k < span.count && k % 3 != 0;
            ASSERT_EQ((written[i / 64] >> (i % 64)) & 1, marked ? 1u : 0u) << "pixel " << i;
        }
    }
}

}  // namespace
