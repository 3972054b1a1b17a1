// Stage 0, filtering, alpha test, depth and blending, read back pixel by pixel.
#include "device_fixture.h"
#include "render/stage_states.h"
#include "tests/support/case_names.h"

namespace {

// Words of the form 0xAARRGGBB, all opaque, so the same constants serve as texels, as diffuse
// colours and as whole expected pixels.
constexpr uint32_t Red = 0xFFFF0000, Blue = 0xFF0000FF, Green = 0xFF00FF00, White = 0xFFFFFFFF;

class Pixels : public DeviceTest {
protected:
    // Tests that skip this run without the alpha test being set here. The states stay on the
    // device for the draws that follow in the same test.
    void GameStates() {
        device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        device->SetRenderState(D3DRS_ALPHAREF, 8);
        SetStageModulate(device);
    }
    void Filter(D3DTEXTUREFILTERTYPE filter) { SetStageFilters(device, filter); }
};

// A 2×1 texture stretched over 8 pixels: point sampling keeps the halves, linear blends between
// the texel centres and wraps around at the edges.
TEST_F(Pixels, PointKeepsTexelsLinearBlendsThemWithWrap) {
    device->SetTexture(0, Texture(2, 1, {Red, Blue}));
    GameStates();
    Filter(D3DTEXF_POINT);
    // Pixel centres lie on whole coordinates, so edges at -0.5 and 7.5 cover exactly pixels 0 to
    // 7, four for each texel.
    Quad(-0.5f, -0.5f, 7.5f, 0.5f, White);
    const uint32_t point[8] = {Red, Red, Red, Red, Blue, Blue, Blue, Blue};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Pixel(x, 0), point[x]) << x;

    Filter(D3DTEXF_LINEAR);
    // Drawn one row lower, so the point-sampled row is not touched.
    Quad(-0.5f, 0.5f, 7.5f, 1.5f, White);
    // Pixel x samples texel coordinate t = (x + 0.5) / 4 - 0.5, weights in 1/256 steps.
    EXPECT_EQ(Pixel(0, 1), 0xFF9F005Fu);  // t = -0.375: blue (wrapped) 3/8, red 5/8
    // An eighth of blue is a weight of 32/256: 255 * 224 / 256 = 223.1 gives DF and 255 * 32 / 256
    // = 31.9 gives 1F. Fractions are cut, so the two add up to 254.
    EXPECT_EQ(Pixel(1, 1), 0xFFDF001Fu);  // t = -0.125
    EXPECT_EQ(Pixel(3, 1), 0xFF9F005Fu);  // t = 0.375: red 5/8, blue 3/8
    EXPECT_EQ(Pixel(5, 1), 0xFF1F00DFu);  // t = 0.875
    EXPECT_EQ(Pixel(7, 1), 0xFF5F009Fu);  // t = 1.375: blue 5/8, red (wrapped) 3/8
}

// Only the colour operation and its arguments vary; the test always modulates alpha. All inputs
// are opaque, so the alpha of expected is FF in each row.
struct StageCase {
    const char* name;
    D3DTEXTUREOP colourOp;
    DWORD arg1, arg2;
    uint32_t texel, diffuse, expected;
};
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface rather than TestWithParam, because Pixels already brings in the gtest Test
// base and a second one would be ambiguous.
class Stage : public Pixels, public ::testing::WithParamInterface<StageCase> {};

TEST_P(Stage, CombinesTextureAndDiffuse) {
    const StageCase& c = GetParam();
    // With a single texel every sample wraps to the same colour, so neither coordinates nor filter
    // can affect the result.
    device->SetTexture(0, Texture(1, 1, {c.texel}));
    device->SetTextureStageState(0, D3DTSS_COLOROP, c.colourOp);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, c.arg1);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, c.arg2);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    Quad(1.5f, 1.5f, 3.5f, 3.5f, c.diffuse);
    EXPECT_EQ(Pixel(2, 2), c.expected) << c.name;
}

// In the tint row 0x80 * 0x80 / 255 is 64.25, which gives 0x40, and 0x40 * 0x80 / 255 is 32.1,
// which gives 0x20; FF times 80 stays 80.
INSTANTIATE_TEST_SUITE_P(Table, Stage,
                         ::testing::Values(StageCase{"white_leaves_texel", D3DTOP_MODULATE, D3DTA_TEXTURE,
                                                     D3DTA_DIFFUSE, 0xFF804020, White, 0xFF804020},
                                           StageCase{"tint_multiplies", D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE,
                                                     0xFFFF8040, 0xFF808080, 0xFF804020},
                                           StageCase{"black_silhouette", D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE,
                                                     0xFF8040FF, 0xFF000000, 0xFF000000},
                                           StageCase{"select_texture", D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE,
                                                     0xFF123456, 0xFF808080, 0xFF123456},
                                           StageCase{"select_diffuse", D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_DIFFUSE,
                                                     0xFF123456, 0xFF808080, 0xFF808080}),
                         CaseName());

TEST_F(Pixels, NoTextureDrawsTheDiffuseColour) {
    GameStates();
    Quad(1.5f, 1.5f, 3.5f, 3.5f, 0xFF336699);
    // GameStates asks for modulation, yet without a texture the diffuse must come through
    // unchanged, as if multiplied by white.
    EXPECT_EQ(Pixel(2, 2), 0xFF336699u);
}

// Over opaque texels the diffuse alpha alone decides: 7/255 is discarded, 8/255 draws fully.
TEST_F(Pixels, AlphaTestAtReferenceEight) {
    device->SetTexture(0, Texture(1, 1, {0xFFFFFFFF}));
    GameStates();
    Quad(0.5f, 0.5f, 2.5f, 2.5f, 0x07FF0000);
    // Blending is not turned on here, so an alpha of 8 only decides whether the pixel is written,
    // not how strongly.
    Quad(4.5f, 0.5f, 6.5f, 2.5f, 0x08FF0000);
    EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(Pixel(5, 5 - 4) & 0xFFFFFF, 0xFF0000u);
}

// Keyed texels (alpha 0) vanish under the game's states, on both the row copy and the general path.
TEST_F(Pixels, TransparentTexelsLeaveTheBackgroundWhateverTheFilter) {
    std::vector<uint32_t> texels(16, 0xFF00FF00);
    // Index 5 is column 1, row 1. The first quad starts at pixel 2, which puts the texel on pixel
    // (3, 3); the second gives each texel two pixels from (8, 2) on, which puts it on (10, 4) to
    // (11, 5).
    texels[5] = 0;
    device->SetTexture(0, Texture(4, 4, texels));
    GameStates();
    Quad(1.5f, 1.5f, 5.5f, 5.5f, White);                           // one texel per pixel
    Quad(7.5f, 1.5f, 15.5f, 9.5f, White, 0.0f, 0.0f, 1.0f, 1.0f);  // stretched
    EXPECT_EQ(Pixel(3, 3) & 0xFFFFFF, 0u);
    EXPECT_EQ(Pixel(2, 2), Green);
    EXPECT_EQ(Pixel(10, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(Pixel(8, 2), Green);
}

// Every draw at z = 0 over a buffer cleared to 1 covers the ones before (LESSEQUAL); a draw
// further away than what is there is hidden.
TEST_F(Pixels, DepthKeepsPaintersOrderAtEqualDepth) {
    Quad(0.5f, 0.5f, 4.5f, 4.5f, Red);
    Quad(2.5f, 2.5f, 6.5f, 6.5f, Blue);
    EXPECT_EQ(Pixel(3, 3), Blue);
    // Depth 0.5 is behind the two quads at 0 but in front of the cleared 1, so this draw shows
    // only where neither quad was drawn, as at (7, 7).
    const Vertex far[4] = {{0.5f, 0.5f, 0.5f, 1, Green, 0, 0},
                           {8.5f, 0.5f, 0.5f, 1, Green, 0, 0},
                           {0.5f, 8.5f, 0.5f, 1, Green, 0, 0},
                           {8.5f, 8.5f, 0.5f, 1, Green, 0, 0}};
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, far, sizeof(Vertex));
    EXPECT_EQ(Pixel(3, 3), Blue);
    EXPECT_EQ(Pixel(7, 7), Green);
    // Clears depth alone: the blue pixel is still there until the same far quad, now passing,
    // replaces it.
    device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, far, sizeof(Vertex));
    EXPECT_EQ(Pixel(3, 3), Green);
}

TEST_F(Pixels, AlphaBlendingMixesBySourceAlpha) {
    // Drawn before blending is enabled, so the destination is plain blue.
    Quad(0.5f, 0.5f, 4.5f, 4.5f, 0xFF0000FF);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // Takes alpha from the diffuse alone, making the blend factor the 0x80 of the second quad.
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    Quad(0.5f, 0.5f, 4.5f, 4.5f, 0x80FF0000);
    // Red is 255 * 128 / 255 = 0x80 and the remaining blue 255 * 127 / 255 = 0x7F.
    EXPECT_EQ(Pixel(2, 2) & 0xFFFFFF, 0x80007Fu);
}

TEST_F(Pixels, GouraudInterpolatesCornerColours) {
    const Vertex v[4] = {{-0.5f, -0.5f, 0, 1, 0xFF000000, 0, 0},
                         {15.5f, -0.5f, 0, 1, 0xFFFF0000, 0, 0},
                         {-0.5f, 15.5f, 0, 1, 0xFF000000, 0, 0},
                         {15.5f, 15.5f, 0, 1, 0xFFFF0000, 0, 0}};
    // The strip's shared edge runs from top right to bottom left, so on row 8 the left pixel lies
    // in the first triangle and the right one in the second; both must follow the same ramp.
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex));
    EXPECT_EQ(Pixel(0, 8) >> 16 & 0xFF, 8u);  // 0.5 / 16 of 255
    // 15.5 / 16 of 255 is 247.03.
    EXPECT_EQ(Pixel(15, 8) >> 16 & 0xFF, 247u);
    EXPECT_LT(Pixel(7, 3) >> 16 & 0xFF, Pixel(8, 3) >> 16 & 0xFF);
}

}  // namespace
