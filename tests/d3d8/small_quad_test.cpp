// Small turned quads (or their triangles) and upright sprites, the quick ways against the general rows: random
// corners, sizes, angles, texture coordinates, filters, tints and states (alpha test, blending,
// lazy and real depth), the whole target and its depth compared bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/d3d8/padded_texels.h"
#include "platform/d3d8/rasterizer.h"

namespace {

using namespace d3d8;

constexpr int Width = 48;
constexpr int Height = 40;

struct Target {
    std::vector<uint32_t> colour;
    std::vector<Depth> depth;
    std::vector<uint64_t> written;
    bool drawn = false;
    bool operator==(const Target&) const = default;
};

class SmallQuads : public testing::Test {
protected:
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }
    uint32_t Bits() { return static_cast<uint32_t>(random()); }
    bool OneIn(int n) { return random() % n == 0; }

    // Keyed, faint and opaque texels, as the game's sheets have them.
    std::vector<uint32_t> Texels(int count) {
        const uint32_t alphas[] = {0, 0, 7, 8, 128, 255, 255, 255};
        std::vector<uint32_t> texels(count);
        for (uint32_t& t : texels) t = alphas[random() % 8] << 24 | (Bits() & 0xFFFFFF);
        return texels;
    }

    // A sprite at its own size, its edges half a pixel before whole pixels as the game draws them,
    // its texture coordinates on texel edges (or a fraction off them), upright, in strip order.
    void Upright(RasterVertex q[4], int texWidth, int texHeight) {
        const int x = static_cast<int>(random() % (Width + 8)) - 4, y = static_cast<int>(random() % (Height + 8)) - 4;
        const int w = 1 + static_cast<int>(random() % 20), h = 1 + static_cast<int>(random() % 20);
        const float nudge = OneIn(4) ? Uniform(-0.01f, 0.01f) : 0.0f;
        const float u0 = static_cast<float>(random() % texWidth) / texWidth + nudge;
        const float v0 = static_cast<float>(random() % texHeight) / texHeight;
        const float u1 = u0 + static_cast<float>(w) / texWidth, v1 = v0 + static_cast<float>(h) / texHeight;
        const uint32_t diffuse = OneIn(3) ? 0xFFFFFFFFu : Bits();
        for (int i = 0; i < 4; ++i)
            q[i] = {static_cast<float>(i % 2 ? x + w : x) - 0.5f,
                    static_cast<float>(i < 2 ? y : y + h) - 0.5f,
                    0.0f,
                    diffuse,
                    i % 2 ? u1 : u0,
                    i < 2 ? v0 : v1};
    }

    // A rectangle of random size turned by a random angle about a random centre, in strip order;
    // half of them take a few texels as a rope piece does, the others up to a whole texture. Now
    // and then its corners are moved to whole pixels, so that flat edges run along rows' centres.
    void Corners(RasterVertex q[4], int texWidth, int texHeight, float cx, float cy) {
        const float hw = Uniform(0.3f, OneIn(4) ? 24 : 3), hh = Uniform(0.3f, OneIn(4) ? 24 : 12);
        const float angle = OneIn(8) ? 0 : Uniform(0, 6.2832f), c = std::cos(angle), s = std::sin(angle);
        const float u0 = Uniform(-1.5f, 1.5f), v0 = Uniform(-1.5f, 1.5f);
        const bool few = OneIn(2);
        const float u1 = u0 + Uniform(-1, 1) * (few ? 4.0f / texWidth : 1.0f);
        const float v1 = v0 + Uniform(-1, 1) * (few ? 24.0f / texHeight : 1.0f);
        const uint32_t diffuse = OneIn(3) ? 0xFFFFFFFFu : Bits();
        const float z = OneIn(4) ? Uniform(0, 1) : 0.0f;
        const float ox[4] = {-hw, hw, -hw, hw}, oy[4] = {-hh, -hh, hh, hh};
        const bool whole = OneIn(6);
        auto at = [whole](float x) { return whole ? std::round(x) : x; };
        for (int i = 0; i < 4; ++i)
            q[i] = {at(cx + ox[i] * c - oy[i] * s),
                    at(cy + ox[i] * s + oy[i] * c),
                    z,
                    diffuse,
                    i % 2 ? u1 : u0,
                    i < 2 ? v0 : v1};
    }

    // The game's sprite states most of the time; now and then blending, real depth or no texture.
    PixelPipeline States(const std::vector<uint32_t>& texels, const std::vector<uint32_t>& padded, int texWidth,
                         int texHeight) {
        PixelPipeline p;
        p.texels = OneIn(20) ? nullptr : texels.data();
        p.padded = p.texels && !OneIn(8) ? PaddedOrigin(padded, texWidth) : nullptr;
        p.texWidth = texWidth;
        p.texHeight = texHeight;
        p.texPow2 = (texWidth & (texWidth - 1)) == 0 && (texHeight & (texHeight - 1)) == 0;
        p.minLinear = !OneIn(4);
        p.magLinear = !OneIn(4);
        p.colour = p.alpha = OneIn(10) ? StageResult::Texture : StageResult::Modulate;
        p.alphaTest = !OneIn(5);
        p.alphaFunc = p.alphaTest ? static_cast<D3DCMPFUNC>(1 + random() % 8) : D3DCMP_ALWAYS;
        p.alphaRef = p.alphaTest ? Bits() % 256 : 0;
        for (uint32_t a = 0; a < 256; ++a) alphaPass[a] = Compare(p.alphaFunc, static_cast<float>(a), p.alphaRef);
        p.alphaPass = alphaPass;
        p.blend = OneIn(8);
        p.srcBlend = D3DBLEND_SRCALPHA;
        p.destBlend = D3DBLEND_INVSRCALPHA;
        p.depthTest = OneIn(8);
        p.depthWrite = p.depthTest && !OneIn(3);
        return p;
    }

    Target Draw(PixelPipeline p, const Target& start, const RasterVertex q[4], ShadingPaths paths) {
        Target out = start;
        if (!p.depthTest) {
            p.written = out.written.data();
            p.depthBase = out.depth.data();
        }
        const RenderTarget target = {out.colour.data(), out.depth.data(), Width, Height};
        out.drawn = DrawQuad(target, p, D3DCULL_NONE, q, paths);
        if (!out.drawn) {
            // Not one plane: drawn as its strip's two triangles, as the device does.
            DrawTriangle(target, p, D3DCULL_NONE, q[0], q[1], q[2], paths);
            DrawTriangle(target, p, D3DCULL_NONE, q[2], q[1], q[3], paths);
        }
        return out;
    }

    std::mt19937 random{2024};
    bool alphaPass[256] = {};
};

TEST_F(SmallQuads, DrawTheSamePixelsAsTheGeneralRows) {
    const int sizes[][2] = {{256, 256}, {16, 8}, {4, 64}, {12, 10}};
    std::vector<uint32_t> sheets[4], padded[4];
    for (int i = 0; i < 4; ++i) {
        sheets[i] = Texels(sizes[i][0] * sizes[i][1]);
        padded[i] = PadTexels(sheets[i].data(), sizes[i][0], sizes[i][1]);
    }
    for (int round = 0; round < 20000; ++round) {
        const int texWidth = sizes[round % 4][0], texHeight = sizes[round % 4][1];
        const std::vector<uint32_t>& texels = sheets[round % 4];
        const PixelPipeline p = States(texels, padded[round % 4], texWidth, texHeight);
        Target start{std::vector<uint32_t>(Width * Height), std::vector<Depth>(Width * Height),
                     std::vector<uint64_t>(Width * Height / 64 + 1)};
        for (uint32_t& c : start.colour) c = Bits();
        for (Depth& d : start.depth) d = static_cast<Depth>(Bits());
        // Every tenth turned quad lies at the target's last pixel, where a row's last pixels are
        // the buffer's last ones.
        const bool last = round % 10 == 0;
        RasterVertex q[4];
        if (OneIn(4))
            Upright(q, texWidth, texHeight);
        else if (last)
            Corners(q, texWidth, texHeight, Uniform(Width - 5, Width), Uniform(Height - 5, Height));
        else
            Corners(q, texWidth, texHeight, Uniform(-4, Width + 4), Uniform(-4, Height + 4));
        const Target general = Draw(p, start, q, ShadingPaths::General);
        ASSERT_EQ(Draw(p, start, q, ShadingPaths::Quick), general) << "round " << round;
        // The AVX2 spans where this CPU has them.
        ASSERT_EQ(Draw(p, start, q, QuickestPaths()), general) << "round " << round;
    }
}

// Texel (x, y) of a 3x2 texture is 10 * y + x; around it, what wrapping reads one texel past
// each edge and corner.
TEST(PadTexels, BorderHoldsWhatWrappingReadsPastEachEdge) {
    const uint32_t texels[] = {0, 1, 2, 10, 11, 12};
    const std::vector<uint32_t> padded = PadTexels(texels, 3, 2);
    const std::vector<uint32_t> expected = {12, 10, 11, 12, 10,  //
                                            2,  0,  1,  2,  0,   //
                                            12, 10, 11, 12, 10,  //
                                            2,  0,  1,  2,  0};
    EXPECT_EQ(padded, expected);
    EXPECT_EQ(*PaddedOrigin(padded, 3), 0u);
}

}  // namespace
