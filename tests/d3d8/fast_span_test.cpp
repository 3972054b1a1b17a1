// The fast spans against the general span code, on random texels, colours and offsets: the same
// pixels and the same lazy-depth bits, bit for bit.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

#include "platform/d3d8/blit.h"
#include "platform/d3d8/wide_spans.h"

namespace {

using namespace d3d8;

constexpr int TexWidth = 256;

struct Outcome {
    std::vector<uint32_t> colour;
    std::vector<uint64_t> written;
    bool operator==(const Outcome&) const = default;
};

class FastSpans : public testing::Test {
protected:
    // Texels of every alpha the game has: keyed (0), faint text edges, and opaque.
    uint32_t RandomTexel() {
        const uint32_t alphas[] = {0, 0, 1, 7, 8, 9, 128, 254, 255, 255};
        return alphas[random() % 10] << 24 | (random() & 0xFFFFFF);
    }
    uint32_t RandomColour() { return static_cast<uint32_t>(random()); }
    std::vector<uint32_t> RandomTexels(size_t count) {
        std::vector<uint32_t> texels(count);
        for (uint32_t& t : texels) t = RandomTexel();
        return texels;
    }
    std::vector<uint32_t> RandomColours(size_t count) {
        std::vector<uint32_t> colours(count);
        for (uint32_t& c : colours) c = RandomColour();
        return colours;
    }

    // Draws one span at `offset` of a row of starting colours with `draw`.
    template <typename Draw>
    Outcome Run(PixelPipeline p, const std::vector<uint32_t>& start, int offset, Draw draw) {
        Outcome out{start, std::vector<uint64_t>(start.size() / 64 + 1, 0)};
        std::vector<Depth> depth(start.size(), 0xFFFF);
        p.written = out.written.data();
        p.depthBase = depth.data();
        SpanMarks marks;
        draw(p, out.colour.data() + offset, depth.data() + offset, marks);
        marks.Hand(p, depth.data() + offset);
        return out;
    }

    std::mt19937 random{12345};
};

PixelPipeline GameSprites(const std::vector<uint32_t>& texels) {
    PixelPipeline p;
    p.texels = texels.data();
    p.texWidth = TexWidth;
    p.texHeight = 1;
    p.texPow2 = true;
    p.colour = p.alpha = StageResult::Modulate;
    return p;
}

// A copy of one row: the fast spans mark the lazy depth bits themselves.
CopiedRows OneRow(uint32_t* colour, Depth* depth, const uint32_t* texels, int count) {
    return {colour, depth, 0, texels, 0, count, 1};
}

SpanAttributes OneToOne(int tx) {
    SpanAttributes a{};
    a.u = static_cast<int64_t>(tx) << 16 | 0x8000;
    a.v = 0x8000;
    a.du = 0x10000;
    return a;
}

TEST_F(FastSpans, TextBlendMatchesTheGeneralSpan) {
    static const bool always[256] = {};
    for (int round = 0; round < 3000; ++round) {
        const std::vector<uint32_t> texels = RandomTexels(TexWidth), start = RandomColours(256);
        PixelPipeline p = GameSprites(texels);
        p.blend = true;
        p.srcBlend = D3DBLEND_SRCALPHA;
        p.destBlend = D3DBLEND_INVSRCALPHA;
        p.alphaPass = always;  // unused: the alpha test is off
        const uint32_t diffuse = round % 3 ? 0xFFFFFFFFu : RandomColour();
        const int tx = static_cast<int>(random() % 32), count = 1 + static_cast<int>(random() % 32);
        const int offset = static_cast<int>(random() % 200);
        const Outcome fast = Run(p, start, offset, [&](const PixelPipeline& q, uint32_t* c, Depth* d, SpanMarks&) {
            BlendSpan(q, OneRow(c, d, texels.data() + tx, count), diffuse, 0);
        });
        const Outcome general = Run(p, start, offset, [&](const PixelPipeline& q, uint32_t* c, Depth* d, SpanMarks& m) {
            Spans<false>[true][false][false](q, c, d, count, OneToOne(tx), diffuse, m);
        });
        ASSERT_EQ(fast, general) << "round " << round;
    }
}

TEST_F(FastSpans, SpriteBlitWithoutDepthMatchesTheGeneralSpan) {
    bool alphaPass[256];
    // References at the ends of the alphas and next to the texels' own ones.
    const uint32_t refs[] = {0, 1, 8, 128, 254, 255};
    for (int round = 0; round < 3000; ++round) {
        // Spans of more than one run of marks, and of whole and partial groups of eight.
        const std::vector<uint32_t> texels = RandomTexels(TexWidth), start = RandomColours(512);
        PixelPipeline p = GameSprites(texels);
        p.alphaTest = random() % 8 != 0;
        p.alphaFunc = static_cast<D3DCMPFUNC>(1 + random() % 8);
        p.alphaRef = random() % 3 ? refs[random() % std::size(refs)] : static_cast<uint32_t>(random() % 256);
        for (uint32_t a = 0; a < 256; ++a)
            alphaPass[a] = !p.alphaTest || Compare(p.alphaFunc, static_cast<float>(a), static_cast<float>(p.alphaRef));
        p.alphaPass = alphaPass;
        const uint32_t diffuse = round % 2 ? 0xFFFFFFFFu : RandomColour();
        const int tx = static_cast<int>(random() % 64), count = 1 + static_cast<int>(random() % 192);
        const int offset = static_cast<int>(random() % 320);
        const Outcome fast = Run(p, start, offset, [&](const PixelPipeline& q, uint32_t* c, Depth* d, SpanMarks&) {
            BlitSpan<false>(q, OneRow(c, d, texels.data() + tx, count), diffuse, 0);
        });
        const Outcome general = Run(p, start, offset, [&](const PixelPipeline& q, uint32_t* c, Depth* d, SpanMarks& m) {
            Spans<false>[true][false][false](q, c, d, count, OneToOne(tx), diffuse, m);
        });
        ASSERT_EQ(fast, general) << "round " << round;
#if defined(D3D8_WIDE_SPANS)
        if (!WideSpansAvailable()) continue;
        const Outcome wide = Run(p, start, offset, [&](const PixelPipeline& q, uint32_t* c, Depth* d, SpanMarks&) {
            WideBlitSpan(q, OneRow(c, d, texels.data() + tx, count), diffuse, 0);
        });
        ASSERT_EQ(wide, general) << "round " << round;
#endif
    }
}

// Several rows in one call, each from the texel row below the last: spans of more than one run of
// marks, with the marks of a row in other words of the lazy depth bits than those of the last.
TEST_F(FastSpans, SpriteBlitOfRowsMatchesTheGeneralSpanRowByRow) {
    constexpr int TexRows = 4, Pitch = 300;
    for (int round = 0; round < 1000; ++round) {
        const std::vector<uint32_t> texels = RandomTexels(TexWidth * TexRows),
                                    start = RandomColours(Pitch * TexRows + 200);
        PixelPipeline p = GameSprites(texels);
        p.texHeight = TexRows;
        p.alphaTest = true;
        // Keyed texels left out, so that the marks have gaps.
        p.alphaFunc = D3DCMP_GREATER;
        p.alphaRef = 0;
        bool alphaPass[256];
        for (uint32_t a = 0; a < 256; ++a) alphaPass[a] = a > 0;
        p.alphaPass = alphaPass;
        const uint32_t diffuse = round % 2 ? 0xFFFFFFFFu : RandomColour();
        const int tx = static_cast<int>(random() % 64), count = 1 + static_cast<int>(random() % 192);
        const int rows = 1 + static_cast<int>(random() % TexRows), offset = static_cast<int>(random() % 200);
        auto copy = [&](CopyFunction blit) {
            return Run(p, start, offset, [&](const PixelPipeline& q, uint32_t* c, Depth* d, SpanMarks&) {
                blit(q, {c, d, Pitch, texels.data() + tx, TexWidth, count, rows}, diffuse, 0);
            });
        };
        const Outcome general = Run(p, start, offset, [&](const PixelPipeline& q, uint32_t* c, Depth* d, SpanMarks&) {
            for (int row = 0; row < rows; ++row) {
                SpanAttributes a = OneToOne(tx);
                a.v += static_cast<int64_t>(row) << 16;
                SpanMarks marks;
                Spans<false>[true][false][false](q, c + row * Pitch, d + row * Pitch, count, a, diffuse, marks);
                marks.Hand(q, d + row * Pitch);
            }
        });
        ASSERT_EQ(copy(BlitSpan<false>), general) << "round " << round;
#if defined(D3D8_WIDE_SPANS)
        if (!WideSpansAvailable()) continue;
        ASSERT_EQ(copy(WideBlitSpan), general) << "round " << round;
#endif
    }
}

}  // namespace
