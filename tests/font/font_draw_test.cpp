// Drawing with the system font on the software device: placement, clipping, colour, states and the cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/d3d8/testing.h"
#include "platform/d3dx/d3dx8.h"
#include "tests/support/case_names.h"

namespace {

constexpr uint32_t Background = 0xFF203040u;
constexpr int Width = 96, Height = 40;

ID3DXFont* CreateArial(IDirect3DDevice8* device, int height) {
    HFONT handle = CreateFontA(height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    ID3DXFont* font = nullptr;
    EXPECT_EQ(D3DXCreateFont(device, handle, &font), D3D_OK);
    DeleteObject(handle);
    return font;
}

uint32_t Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

// Text blended over the background by its tinted coverage, worked out exactly. The device rounds
// each of its products (tests/d3d8 pins that down), so a channel may be two steps off; a texel
// landing on the wrong pixel is far more than that at the edge of a letter.
bool LooksBlended(uint32_t pixel, uint32_t texel, uint32_t colour) {
    const double alpha = Channel(texel, 24) * Channel(colour, 24) / (255.0 * 255.0);
    for (int shift = 0; shift < 24; shift += 8) {
        const double text = Channel(texel, shift) * Channel(colour, shift) / 255.0;
        const double expected = text * alpha + Channel(Background, shift) * (1 - alpha);
        if (std::fabs(Channel(pixel, shift) - expected) > 2) return false;
    }
    return true;
}

// A line's texture as the font drew it: read back while it is still bound, between DrawTextA and End.
struct DrawnLine {
    IDirect3DTexture8* texture = nullptr;  // one reference held by the test
    int width = 0, height = 0;
    std::vector<uint32_t> texels;
    uint32_t Texel(int i, int j) const { return texels[static_cast<size_t>(j * width + i)]; }
};

DrawnLine BoundLine(IDirect3DDevice8* device) {
    DrawnLine line;
    IDirect3DBaseTexture8* bound = nullptr;
    device->GetTexture(0, &bound);
    if (!bound) return line;
    line.texture = static_cast<IDirect3DTexture8*>(bound);
    D3DSURFACE_DESC desc{};
    line.texture->GetLevelDesc(0, &desc);
    line.width = static_cast<int>(desc.Width);
    line.height = static_cast<int>(desc.Height);
    D3DLOCKED_RECT locked{};
    line.texture->LockRect(0, &locked, nullptr, 0);
    for (int j = 0; j < line.height; ++j) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) + j * locked.Pitch);
        line.texels.insert(line.texels.end(), row, row + line.width);
    }
    line.texture->UnlockRect(0);
    return line;
}

ULONG References(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

class SystemFontTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(device, nullptr);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, Background, 1.0f, 0);
        font = CreateArial(device, 16);
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override {
        if (font) font->Release();
        for (IDirect3DTexture8* texture : held) texture->Release();
        if (device) device->Release();
    }

    // One line between Begin and End; the test keeps a reference to the line's texture.
    DrawnLine Draw(const char* text, RECT rect, D3DCOLOR colour, int* lineHeight = nullptr) {
        EXPECT_EQ(font->Begin(), D3D_OK);
        const int height = font->DrawTextA(text, -1, &rect, 0, colour);
        if (lineHeight) *lineHeight = height;
        DrawnLine line = BoundLine(device);
        EXPECT_EQ(font->End(), D3D_OK);
        if (line.texture) held.push_back(line.texture);
        return line;
    }
    uint32_t Pixel(int x, int y) const {
        return D3D8_BackBufferPixels(device, nullptr, nullptr)[y * Width + x] & 0x00FFFFFFu;
    }
    bool Untouched(int x, int y) const { return Pixel(x, y) == (Background & 0x00FFFFFFu); }

    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(Width, Height);
    ID3DXFont* font = nullptr;
    std::vector<IDirect3DTexture8*> held;
};

struct DrawCase {
    const char* name;
    const char* text;
    RECT rect;
    D3DCOLOR colour;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class SystemFontDraw : public SystemFontTest, public testing::WithParamInterface<DrawCase> {};

// Texel (i, j) of the line lands on pixel (left + i, top + j) inside the rectangle, tinted and
// blended; nothing changes anywhere else.
TEST_P(SystemFontDraw, TexelsLandOneToOneInsideTheRectangleOnly) {
    const DrawCase& c = GetParam();
    int lineHeight = 0;
    const DrawnLine line = Draw(c.text, c.rect, c.colour, &lineHeight);
    ASSERT_NE(line.texture, nullptr);
    EXPECT_EQ(lineHeight, line.height);
    int changed = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const int i = x - c.rect.left, j = y - c.rect.top;
            const bool inside =
                x < c.rect.right && y < c.rect.bottom && i >= 0 && j >= 0 && i < line.width && j < line.height;
            if (inside)
                ASSERT_TRUE(LooksBlended(Pixel(x, y), line.Texel(i, j), c.colour))
                    << "pixel " << x << ", " << y << " is " << std::hex << Pixel(x, y);
            else
                ASSERT_TRUE(Untouched(x, y)) << "pixel " << x << ", " << y;
            changed += !Untouched(x, y);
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
    CaseName());

TEST_F(SystemFontTest, FullyCoveredTexelsTakeTheExactColour) {
    Draw("HHHH", {2, 2, 1024, 768}, 0xFFFF8000u);
    int solid = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) solid += Pixel(x, y) == 0xFF8000u;
    EXPECT_GT(solid, 10);  // the stems of the H letters
}

TEST_F(SystemFontTest, EmptyRectangleOrTextDrawsNothing) {
    Draw("Hello", {20, 2, 20, 768}, 0xFFFFFFFFu);
    int lineHeight = -1;
    Draw("", {0, 0, 1024, 768}, 0xFFFFFFFFu, &lineHeight);
    EXPECT_EQ(lineHeight, 0);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) ASSERT_TRUE(Untouched(x, y)) << x << ", " << y;
}

TEST_F(SystemFontTest, NeverWrapsOntoASecondLine) {
    int oneLine = 0, longLine = 0;
    Draw("x", {0, 0, 1024, 768}, 0xFFFFFFFFu, &oneLine);
    Draw("a long line that cannot fit the rectangle", {0, 0, 30, 768}, 0xFFFFFFFFu, &longLine);
    EXPECT_EQ(longLine, oneLine);
    for (int y = oneLine; y < Height; ++y)
        for (int x = 0; x < Width; ++x) ASSERT_TRUE(Untouched(x, y)) << x << ", " << y;
}

// The dark ring around the letters, when asked for: white text still shows on a white ground, as a
// dark outline hugging the letters and nowhere far from them. Without it the text is ink alone.
TEST_F(SystemFontTest, WhiteTextReadsOnAWhiteGroundWhenRinged) {
    for (const BOOL ringed : {TRUE, FALSE, TRUE}) {
        D3DXRingFontLines(ringed);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFFFFFFu, 1.0f, 0);
        Draw("Hello", {5, 3, 1024, 768}, 0xFFFFFFFFu);
        int dark = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if ((Pixel(x, y) & 0xFF) >= 0x80) continue;
                ++dark;
                EXPECT_TRUE(x >= 4 && y >= 2 && y <= 3 + 16) << "dark pixel far from the line at " << x << ", " << y;
            }
        }
        if (ringed)
            EXPECT_GT(dark, 40);
        else
            EXPECT_EQ(dark, 0);
    }
}

class SystemFontHeight : public testing::TestWithParam<int> {};

TEST_P(SystemFontHeight, LineHeightFitsTheCell) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(8, 8);
    ID3DXFont* font = CreateArial(device, GetParam());
    ASSERT_NE(font, nullptr);
    RECT rect{0, 0, 8, 8};
    const int height = font->DrawTextA("Hg", 2, &rect, 0, 0xFFFFFFFFu);
    EXPECT_LE(height, GetParam());
    EXPECT_GE(height, GetParam() - 2);
    font->Release();
    device->Release();
}

INSTANTIATE_TEST_SUITE_P(Heights, SystemFontHeight, testing::Values(12, 16, 24, 40),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "px"; });

// The game's own states when text is drawn, each different from what text needs, so that a missed
// set-up or restore shows.
constexpr std::pair<D3DRENDERSTATETYPE, DWORD> GameRenderStates[] = {
    {D3DRS_ALPHABLENDENABLE, FALSE},
    {D3DRS_SRCBLEND, D3DBLEND_ONE},
    {D3DRS_DESTBLEND, D3DBLEND_ZERO},
    {D3DRS_ALPHATESTENABLE, TRUE},
};
constexpr std::pair<D3DTEXTURESTAGESTATETYPE, DWORD> GameStageStates[] = {
    {D3DTSS_COLOROP, D3DTOP_SELECTARG2}, {D3DTSS_COLORARG1, D3DTA_DIFFUSE},  {D3DTSS_COLORARG2, D3DTA_TEXTURE},
    {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}, {D3DTSS_ALPHAARG1, D3DTA_DIFFUSE},  {D3DTSS_ALPHAARG2, D3DTA_TEXTURE},
    {D3DTSS_MINFILTER, D3DTEXF_LINEAR},  {D3DTSS_MAGFILTER, D3DTEXF_LINEAR},
};

// What text needs, in the same order.
constexpr DWORD TextRenderStates[] = {TRUE, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, FALSE};
constexpr DWORD TextStageStates[] = {D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE,
                                     D3DTA_TEXTURE,   D3DTA_DIFFUSE, D3DTEXF_POINT, D3DTEXF_POINT};

std::vector<DWORD> RenderStates(IDirect3DDevice8* device) {
    std::vector<DWORD> values;
    for (const auto& [state, value] : GameRenderStates) device->GetRenderState(state, &values.emplace_back());
    return values;
}

std::vector<DWORD> StageStates(IDirect3DDevice8* device) {
    std::vector<DWORD> values;
    for (const auto& [state, value] : GameStageStates) device->GetTextureStageState(0, state, &values.emplace_back());
    return values;
}

class SystemFontStates : public SystemFontTest {
protected:
    void SetGameStates() {
        for (const auto& [state, value] : GameRenderStates) device->SetRenderState(state, value);
        for (const auto& [state, value] : GameStageStates) device->SetTextureStageState(0, state, value);
        gameTexture = nullptr;
        device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &gameTexture);
        held.push_back(gameTexture);
        device->SetTexture(0, gameTexture);
        device->SetVertexShader(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
    }
    void ExpectGameStatesBack() {
        std::vector<DWORD> render, stage;
        for (const auto& [state, value] : GameRenderStates) render.push_back(value);
        for (const auto& [state, value] : GameStageStates) stage.push_back(value);
        EXPECT_EQ(RenderStates(device), render);
        EXPECT_EQ(StageStates(device), stage);
        IDirect3DBaseTexture8* bound = nullptr;
        device->GetTexture(0, &bound);
        EXPECT_EQ(bound, gameTexture);
        if (bound) bound->Release();
        // Ours and the device's binding: the font kept none of its own.
        EXPECT_EQ(References(gameTexture), 2u);
        DWORD fvf = 0;
        device->GetVertexShader(&fvf);
        EXPECT_EQ(fvf, static_cast<DWORD>(D3DFVF_XYZRHW | D3DFVF_DIFFUSE));
    }

    IDirect3DTexture8* gameTexture = nullptr;
};

TEST_F(SystemFontStates, BetweenBeginAndEndTheTextStatesStandAndEndRestoresTheGames) {
    SetGameStates();
    RECT rect{0, 0, 1024, 768};
    ASSERT_EQ(font->Begin(), D3D_OK);
    font->DrawTextA("Hello", 5, &rect, 0, 0xFFFFFFFFu);
    EXPECT_EQ(RenderStates(device), std::vector<DWORD>(std::begin(TextRenderStates), std::end(TextRenderStates)));
    EXPECT_EQ(StageStates(device), std::vector<DWORD>(std::begin(TextStageStates), std::end(TextStageStates)));
    DWORD fvf = 0;
    device->GetVertexShader(&fvf);
    EXPECT_EQ(fvf, static_cast<DWORD>(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1));
    ASSERT_EQ(font->End(), D3D_OK);
    ExpectGameStatesBack();
}

// Outside Begin/End the call brackets itself: the same pixels as drawn with the text states, and the
// game's states back afterwards.
TEST_F(SystemFontStates, ADrawOutsideBeginAndEndBracketsItself) {
    Draw("Hello", {3, 3, 1024, 768}, 0xFFFFFFFFu);
    std::vector<uint32_t> expected;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) expected.push_back(Pixel(x, y));

    device->Clear(0, nullptr, D3DCLEAR_TARGET, Background, 1.0f, 0);
    SetGameStates();
    RECT rect{3, 3, 1024, 768};
    font->DrawTextA("Hello", 5, &rect, 0, 0xFFFFFFFFu);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) ASSERT_EQ(Pixel(x, y), expected[y * Width + x]) << x << ", " << y;
    ExpectGameStatesBack();
}

TEST_F(SystemFontTest, BeginAndEndMustPair) {
    EXPECT_NE(font->End(), D3D_OK);
    EXPECT_EQ(font->Begin(), D3D_OK);
    EXPECT_NE(font->Begin(), D3D_OK);
    EXPECT_EQ(font->End(), D3D_OK);
    EXPECT_NE(font->End(), D3D_OK);
}

TEST_F(SystemFontTest, RepeatedLinesReuseTheirTexture) {
    IDirect3DTexture8* hello = Draw("Hello", {0, 0, 1024, 768}, 0xFFFFFFFFu).texture;
    EXPECT_EQ(Draw("Hello", {0, 0, 1024, 768}, 0x80FF0000u).texture, hello);
    EXPECT_NE(Draw("Hellp", {0, 0, 1024, 768}, 0xFFFFFFFFu).texture, hello);
    // The count cuts the text to the same line.
    RECT rect{0, 0, 1024, 768};
    font->Begin();
    font->DrawTextA("Hello world", 5, &rect, 0, 0xFFFFFFFFu);
    const DrawnLine cut = BoundLine(device);
    font->End();
    EXPECT_EQ(cut.texture, hello);
    if (cut.texture) cut.texture->Release();
}

// The test holds a reference to every line texture, so the font's own shows in the count: two while
// the line is cached, one once it has been dropped.
TEST_F(SystemFontTest, CacheStaysBoundedAndDropsTheOldestLine) {
    std::vector<IDirect3DTexture8*> lines;
    for (int i = 0; i <= 64; ++i)
        lines.push_back(Draw(("line " + std::to_string(i)).c_str(), {0, 0, 1024, 768}, 0xFFFFFFFFu).texture);
    EXPECT_EQ(References(lines[0]), 1u) << "the 65th line drops the oldest";
    for (int i = 1; i <= 64; ++i) ASSERT_EQ(References(lines[i]), 2u) << "line " << i;

    EXPECT_EQ(Draw("line 64", {0, 0, 1024, 768}, 0xFFFFFFFFu).texture, lines[64]);
    IDirect3DTexture8* again = Draw("line 0", {0, 0, 1024, 768}, 0xFFFFFFFFu).texture;
    EXPECT_NE(again, lines[0]);
    EXPECT_EQ(References(lines[1]), 1u) << "now line 1 is the oldest";

    font->Release();
    font = nullptr;
    for (IDirect3DTexture8* texture : held)
        ASSERT_EQ(References(texture), static_cast<ULONG>(std::count(held.begin(), held.end(), texture)))
            << "the font still holds a line";
}

// Writes font_sample.png beside the test program for a look by eye.
TEST(SystemFontSample, SavesALine) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(360, 44);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF101830u, 1.0f, 0);
    ID3DXFont* font = CreateArial(device, 16);
    ASSERT_NE(font, nullptr);
    RECT rect{6, 4, 1024, 768};
    font->Begin();
    font->DrawTextA("The quick brown fox jumps over 13 lazy dogs.", -1, &rect, 0, 0xFFFFFFFFu);
    rect = {6, 24, 200, 768};
    font->DrawTextA("Clipped at x = 200: the rest never shows", -1, &rect, 0, 0xC0FFD040u);
    font->End();
    font->Release();
    EXPECT_TRUE(D3D8_SaveBackBufferPng(device, "font_sample.png"));
    device->Release();
}

}  // namespace
