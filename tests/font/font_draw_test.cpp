// Drawing with the system font on a recording device: placement, clipping, colour, states and the cache.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/d3dx8.h"
#include "tests/font/fake_device.h"

namespace {

constexpr uint32_t kBackground = 0xFF203040u;

ID3DXFont* CreateArial(IDirect3DDevice8* device, int height) {
    HFONT handle = CreateFontA(height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    ID3DXFont* font = nullptr;
    EXPECT_EQ(D3DXCreateFont(device, handle, &font), D3D_OK);
    DeleteObject(handle);
    return font;
}

class SystemFontTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(font, nullptr); }
    void TearDown() override {
        if (font) font->Release();
        EXPECT_EQ(device.texturesLive, 0);
    }

    int Draw(const char* text, RECT rect, D3DCOLOR colour) {
        EXPECT_EQ(font->Begin(), D3D_OK);
        const int height = font->DrawTextA(text, -1, &rect, 0, colour);
        EXPECT_EQ(font->End(), D3D_OK);
        return height;
    }

    FakeDevice device{96, 40, kBackground};
    ID3DXFont* font = CreateArial(&device, 16);
};

struct DrawCase {
    const char* name;
    const char* text;
    RECT rect;
    D3DCOLOR colour;
};

class SystemFontDraw : public SystemFontTest, public testing::WithParamInterface<DrawCase> {};

// Every pixel is predicted from the line's texture: texel (i, j) lands on pixel (left + i, top + j) inside
// the rectangle, tinted and blended; nothing changes anywhere else.
TEST_P(SystemFontDraw, TexelsLandOneToOneInsideTheRectangleOnly) {
    const DrawCase& c = GetParam();
    EXPECT_GT(Draw(c.text, c.rect, c.colour), 0);
    const FakeTexture* line = device.lastCreated;
    ASSERT_NE(line, nullptr);
    int changed = 0;
    for (int y = 0; y < device.height; ++y) {
        for (int x = 0; x < device.width; ++x) {
            const int i = x - c.rect.left, j = y - c.rect.top;
            const bool inside = x < c.rect.right && y < c.rect.bottom && i >= 0 && j >= 0 &&
                                i < static_cast<int>(line->width) && j < static_cast<int>(line->height);
            const uint32_t expected =
                inside ? BlendSrcAlpha(Modulate(line->texels[j * line->width + i], c.colour), kBackground)
                       : kBackground;
            ASSERT_EQ(device.Pixel(x, y), expected) << "pixel " << x << ", " << y;
            changed += device.Pixel(x, y) != kBackground;
        }
    }
    EXPECT_GT(changed, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemFontDraw,
    testing::Values(DrawCase{"White", "Hello", {5, 3, 1024, 768}, 0xFFFFFFFFu},
                    DrawCase{"Green", "Hg", {0, 0, 1024, 768}, 0xFF00FF00u},
                    DrawCase{"HalfTransparentRed", "Tip", {10, 4, 1024, 768}, 0x80FF0000u},
                    DrawCase{"ClippedAtRightEdge", "WWWWWWWW", {4, 2, 20, 768}, 0xFFFFFFFFu},
                    DrawCase{"ClippedAtBottomEdge", "Hg", {4, 2, 1024, 9}, 0xFFFFFFFFu},
                    DrawCase{"RunningOffTheDevice", "Wide text past the edge", {60, 30, 1024, 768}, 0xFFFFFFFFu}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST_F(SystemFontTest, FullyCoveredTexelsTakeTheExactColour) {
    Draw("HHHH", {2, 2, 1024, 768}, 0xFFFF8000u);
    int solid = 0;
    for (uint32_t pixel : device.pixels) solid += pixel == 0xFFFF8000u;
    EXPECT_GT(solid, 10);  // the stems of the H letters
}

TEST_F(SystemFontTest, EmptyRectangleOrTextDrawsNothing) {
    Draw("Hello", {20, 2, 20, 768}, 0xFFFFFFFFu);
    EXPECT_EQ(Draw("", {0, 0, 1024, 768}, 0xFFFFFFFFu), 0);
    for (uint32_t pixel : device.pixels) ASSERT_EQ(pixel, kBackground);
}

TEST_F(SystemFontTest, NeverWrapsOntoASecondLine) {
    const int oneLine = Draw("x", {0, 0, 1024, 768}, 0xFFFFFFFFu);
    EXPECT_EQ(Draw("a long line that cannot fit the rectangle", {0, 0, 30, 768}, 0xFFFFFFFFu), oneLine);
    for (int y = oneLine; y < device.height; ++y) {
        for (int x = 0; x < device.width; ++x) ASSERT_EQ(device.Pixel(x, y), kBackground);
    }
}

// The dark ring around the letters: white text still shows on a white ground, as a dark outline
// hugging the letters and nowhere far from them.
TEST(SystemFontRing, WhiteTextReadsOnAWhiteGround) {
    FakeDevice device(96, 40, 0xFFFFFFFFu);
    ID3DXFont* font = CreateArial(&device, 16);
    ASSERT_NE(font, nullptr);
    RECT rect{5, 3, 1024, 768};
    font->DrawTextA("Hello", -1, &rect, 0, 0xFFFFFFFFu);
    font->Release();
    int dark = 0;
    for (int y = 0; y < device.height; ++y) {
        for (int x = 0; x < device.width; ++x) {
            if ((device.Pixel(x, y) & 0xFF) >= 0x80) continue;
            ++dark;
            EXPECT_TRUE(x >= 4 && y >= 2 && y <= 3 + 16) << "dark pixel far from the line at " << x << ", " << y;
        }
    }
    EXPECT_GT(dark, 40);
}

class SystemFontHeight : public testing::TestWithParam<int> {};

TEST_P(SystemFontHeight, LineHeightFitsTheCell) {
    FakeDevice device(8, 8, 0);
    ID3DXFont* font = CreateArial(&device, GetParam());
    ASSERT_NE(font, nullptr);
    RECT rect{0, 0, 8, 8};
    const int height = font->DrawTextA("Hg", 2, &rect, 0, 0xFFFFFFFFu);
    EXPECT_LE(height, GetParam());
    EXPECT_GE(height, GetParam() - 2);
    font->Release();
}

INSTANTIATE_TEST_SUITE_P(Heights, SystemFontHeight, testing::Values(12, 16, 24, 40));

// Distinct values for every state the font touches, so a missed restore shows.
void SetSentinels(FakeDevice& device, IDirect3DBaseTexture8* texture) {
    DWORD value = 100;
    for (auto state : {D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND, D3DRS_DESTBLEND, D3DRS_ALPHATESTENABLE}) {
        device.SetRenderState(state, value++);
    }
    for (auto state : {D3DTSS_COLOROP, D3DTSS_COLORARG1, D3DTSS_COLORARG2, D3DTSS_ALPHAOP, D3DTSS_ALPHAARG1,
                       D3DTSS_ALPHAARG2, D3DTSS_MINFILTER, D3DTSS_MAGFILTER}) {
        device.SetTextureStageState(0, state, value++);
    }
    device.SetTexture(0, texture);
    device.SetVertexShader(0x44);
}

class SystemFontStates : public SystemFontTest, public testing::WithParamInterface<bool> {};

TEST_P(SystemFontStates, DrawsWithTextStatesAndRestoresTheGameStates) {
    const bool bracketed = GetParam();
    IDirect3DTexture8* gameTexture = nullptr;
    device.CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &gameTexture);
    SetSentinels(device, gameTexture);
    const auto renderStates = device.renderStates;
    const auto stageStates = device.stageStates;
    const ULONG gameTextureReferences = static_cast<FakeTexture*>(gameTexture)->References();

    RECT rect{0, 0, 1024, 768};
    if (bracketed) {
        ASSERT_EQ(font->Begin(), D3D_OK);
    }
    font->DrawTextA("Hello", 5, &rect, 0, 0xFFFFFFFFu);
    if (bracketed) {
        ASSERT_EQ(font->End(), D3D_OK);
    }

    EXPECT_EQ(device.renderStatesAtDraw, (std::map<DWORD, DWORD>{{D3DRS_ALPHATESTENABLE, FALSE},
                                                                 {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
                                                                 {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
                                                                 {D3DRS_ALPHABLENDENABLE, TRUE}}));
    EXPECT_EQ(device.stageStatesAtDraw, (std::map<DWORD, DWORD>{{D3DTSS_COLOROP, D3DTOP_MODULATE},
                                                                {D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                                                {D3DTSS_COLORARG2, D3DTA_DIFFUSE},
                                                                {D3DTSS_ALPHAOP, D3DTOP_MODULATE},
                                                                {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                                                                {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
                                                                {D3DTSS_MAGFILTER, D3DTEXF_POINT},
                                                                {D3DTSS_MINFILTER, D3DTEXF_POINT}}));
    EXPECT_EQ(device.fvfAtDraw, D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);

    EXPECT_EQ(device.renderStates, renderStates);
    EXPECT_EQ(device.stageStates, stageStates);
    EXPECT_EQ(device.texture, gameTexture);
    EXPECT_EQ(static_cast<FakeTexture*>(gameTexture)->References(), gameTextureReferences);
    EXPECT_EQ(device.fvf, 0x44u);
    device.SetTexture(0, nullptr);
    gameTexture->Release();
}

INSTANTIATE_TEST_SUITE_P(BeginEnd, SystemFontStates, testing::Bool());

TEST_F(SystemFontTest, BeginAndEndMustPair) {
    EXPECT_NE(font->End(), D3D_OK);
    EXPECT_EQ(font->Begin(), D3D_OK);
    EXPECT_NE(font->Begin(), D3D_OK);
    EXPECT_EQ(font->End(), D3D_OK);
    EXPECT_NE(font->End(), D3D_OK);
}

TEST_F(SystemFontTest, RepeatedLinesReuseTheirTexture) {
    RECT rect{0, 0, 1024, 768};
    font->DrawTextA("Hello", -1, &rect, 0, 0xFFFFFFFFu);
    font->DrawTextA("Hello", -1, &rect, 0, 0x80FF0000u);
    font->DrawTextA("Hello world", 5, &rect, 0, 0xFFFFFFFFu);  // the count cuts it to the same line
    EXPECT_EQ(device.texturesCreated, 1);
    font->DrawTextA("Hellp", -1, &rect, 0, 0xFFFFFFFFu);
    EXPECT_EQ(device.texturesCreated, 2);
}

TEST_F(SystemFontTest, CacheStaysBoundedAndDropsTheOldestLine) {
    RECT rect{0, 0, 1024, 768};
    for (int i = 0; i <= 64; ++i) font->DrawTextA(("line " + std::to_string(i)).c_str(), -1, &rect, 0, 0xFFFFFFFFu);
    EXPECT_EQ(device.texturesLive, 64);
    font->DrawTextA("line 64", -1, &rect, 0, 0xFFFFFFFFu);
    EXPECT_EQ(device.texturesCreated, 65);
    font->DrawTextA("line 0", -1, &rect, 0, 0xFFFFFFFFu);
    EXPECT_EQ(device.texturesCreated, 66);
    EXPECT_EQ(device.texturesLive, 64);
}

// Writes font_sample.png beside the test program for a look by eye.
TEST(SystemFontSample, SavesALine) {
    FakeDevice device(360, 44, 0xFF101830u);
    ID3DXFont* font = CreateArial(&device, 16);
    ASSERT_NE(font, nullptr);
    RECT rect{6, 4, 1024, 768};
    font->Begin();
    font->DrawTextA("The quick brown fox jumps over 13 lazy dogs.", -1, &rect, 0, 0xFFFFFFFFu);
    rect = {6, 24, 200, 768};
    font->DrawTextA("Clipped at x = 200: the rest never shows", -1, &rect, 0, 0xC0FFD040u);
    font->End();
    font->Release();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(device.pixels.data(), device.width, device.height, 32,
                                                              device.width * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(IMG_SavePNG(surface, "font_sample.png"), 0);
    SDL_FreeSurface(surface);
}

}  // namespace
