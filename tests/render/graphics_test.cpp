// Loading and releasing the graphics on the software device, and the frame set-up.
#include <gtest/gtest.h>

#include <vector>

#include "app/application.h"
#include "platform/d3d8/testing.h"
#include "render/atlas.h"
#include "render/stage_states.h"
#include "render/vertices.h"
#include "sheets.h"

namespace {

using testing_support::ScratchDirectory;

// Drives g_App's loading, releasing and frame drawing against a 128 by 96 software device and
// reads the results back as sprite fields, device states and pixels. The tests share the global
// g_App, so the fixture gives it a new device beforehand and takes it away afterwards. A test
// calls sheets::WriteAll before LoadGraphics when it wants real sheets and leaves it out to get
// untextured sprites. RenderFrame comes before the direct DrawSprite calls, because it clears the
// buffers and sets up the alpha test. ProbeState looks at the device from inside a frame.
class Graphics : public ::testing::Test {
protected:
    void SetUp() override {
        g_App.device = D3D8_CreateHeadlessDevice(128, 96);
        g_App.device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    }
    // The sheets go before the device that made them. A Direct3D 8 device keeps a reference to its
    // bound texture, so stage 0 is unbound while the device still exists. The pointer is nulled
    // because g_App outlives the test.
    void TearDown() override {
        g_App.ReleaseGraphics();
        g_App.device->SetTexture(0, nullptr);
        g_App.device->Release();
        g_App.device = nullptr;
    }
    // Rows follow one another without padding, so (10, 10) on the 128-wide buffer is index 10 *
    // 128 + 10 = 1290. The range is not checked: x must stay below 128 and y below 96.
    uint32_t Pixel(int x, int y) const {
        UINT w = 0;
        return D3D8_BackBufferPixels(g_App.device, &w, nullptr)[y * static_cast<int>(w) + x];
    }
    // Being a member, it is set up before SetUp runs and outlasts TearDown, so the images
    // directory is there whenever a test writes or loads sheets.
    ScratchDirectory scratch{"images"};
};

// Everything about a sprite but the texture pointer, which changes with every load.
std::string Describe(const Sprite& s) {
    // The pointer is reduced to 1 or 0, so a sheet that fails to load still shows. Six decimals
    // are enough to tell neighbouring texels apart, 1/256 being about 0.0039.
    return std::to_string(s.texture != nullptr) + " " + std::to_string(s.x) + " " + std::to_string(s.y) + " " +
           std::to_string(s.width) + " " + std::to_string(s.height) + " " + std::to_string(s.uLeft) + " " +
           std::to_string(s.uRight) + " " + std::to_string(s.vTop) + " " + std::to_string(s.vBottom) + " " +
           std::to_string(s.flags);
}

// Flattens the atlas and the glyphs into text that survives a release, so that two loads can be
// compared with ==. The comparison also relies on the glyph container being walked in the same
// order after a refill.
std::vector<std::string> Snapshot() {
    std::vector<std::string> all;
    for (int id = 0; id < SpriteCount; ++id) all.push_back("sprite " + Describe(g_App.sprites[id]));
    for (const auto& [c, s] : g_App.glyphs) all.push_back(std::string("glyph ") + c + " " + Describe(s));
    return all;
}

TEST_F(Graphics, AtlasFollowsItsTableOnTheRightSheets) {
    ASSERT_TRUE(sheets::WriteAll());
    g_App.LoadGraphics();
    ASSERT_NE(g_App.unitsSheet, nullptr);
    ASSERT_NE(g_App.planetsSheet, nullptr);
    ASSERT_NE(g_App.fontSheet, nullptr);
    for (int id = 0; id < SpriteCount; ++id) {
        const AtlasEntry& e = AtlasTable[id];
        const Sprite& s = g_App.sprites[id];
        // A sheet other than Units is expected to be the planets sheet.
        EXPECT_EQ(s.texture, e.sheet == Sheet::Units ? g_App.unitsSheet : g_App.planetsSheet) << id;
        EXPECT_EQ(s.x, e.x) << id;
        EXPECT_EQ(s.width, e.width) << id;
        EXPECT_EQ(s.flags, 0) << id;
    }
    // The first planet row is taken out of order.
    EXPECT_EQ(g_App.sprites[1].x, 64);
    // These are literal numbers because the loop above compares with AtlasTable itself and would
    // follow a change made there.
    EXPECT_EQ(g_App.sprites[2].x, 192);
    EXPECT_EQ(g_App.sprites[3].x, 128);
    EXPECT_EQ(g_App.sprites[4].x, 0);
    // The right edge is left plus width over the sheet size: 99 + 61 = 160 of 256 texels.
    EXPECT_EQ(g_App.sprites[13].uRight, 160 / 256.0f);
    EXPECT_EQ(g_App.glyphs.size(), 87u);
    EXPECT_EQ(g_App.glyphs.at('W').texture, g_App.fontSheet);
    EXPECT_EQ(g_App.glyphs.at('W').height, 33);
}

TEST_F(Graphics, RepeatedResetCyclesGiveTheSameAtlasAndGlyphs) {
    ASSERT_TRUE(sheets::WriteAll());
    g_App.LoadGraphics();
    // Taken before the first release, as the picture that the later loads must reproduce.
    const std::vector<std::string> first = Snapshot();
    for (int cycle = 0; cycle < 3; ++cycle) {
        g_App.ReleaseGraphics();
        EXPECT_TRUE(g_App.glyphs.empty());
        g_App.ReleaseGraphics();  // a failed Reset releases again: harmless
        EXPECT_EQ(g_App.unitsSheet, nullptr);
        EXPECT_EQ(g_App.fontSheet, nullptr);
        g_App.LoadGraphics();
        EXPECT_EQ(Snapshot(), first) << "cycle " << cycle;
        // The snapshot leaves out pointer values, so this separately ties the sprite to the sheet
        // of the latest load and not to a released one.
        EXPECT_EQ(g_App.sprites[0].texture, g_App.unitsSheet);
    }
}

// With no image files the sprites keep their sizes, lose their coordinates, and draw untextured.
TEST_F(Graphics, MissingSheetsDrawTheDiffuseColour) {
    g_App.LoadGraphics();
    EXPECT_EQ(g_App.unitsSheet, nullptr);
    EXPECT_EQ(g_App.sprites[0].width, 46);
    // The size comes from the table and needs no texture, while the coordinates stay 0 without
    // one.
    EXPECT_EQ(g_App.sprites[0].uRight, 0.0f);
    EXPECT_EQ(g_App.glyphs.size(), 87u);
    g_App.RenderFrame();
    // A width and height of -1 ask for the sprite's own size. This one covers 5 pixels each way,
    // so from 10 it fills 10 to 14, and 15 keeps the cleared black.
    g_App.DrawSprite(10, 10, g_App.sprites[14], 0xFF00FF00, 0, 0, 0, -1, -1, 0);
    EXPECT_EQ(Pixel(10, 10), 0xFF00FF00u);
    EXPECT_EQ(Pixel(14, 14), 0xFF00FF00u);
    EXPECT_EQ(Pixel(15, 15), 0xFF000000u);
}

// Keyed texels vanish, the half-transparent magenta one stays; tints multiply; alpha 7 hides.
TEST_F(Graphics, SpritesOnTheSheetsKeyTintAndHide) {
    ASSERT_TRUE(sheets::WriteAll());
    g_App.LoadGraphics();
    g_App.RenderFrame();
    g_App.DrawSprite(0, 0, g_App.sprites[0], 0xFFFFFFFF, 0, 0, 0, -1, -1, 0);
    EXPECT_EQ(Pixel(0, 0), 0xFF000000u);            // keyed corner outside the round ship
    EXPECT_EQ(Pixel(19, 1) & 0xFFFFFF, 0xFF00FFu);  // texel (20, 2) of the sheet
    // The white mark is (46 + 3) / 4 = 12 texels wide, so a pixel at 23 lies beyond it and shows
    // the sprite's own colour.
    EXPECT_EQ(Pixel(23, 23), sheets::SpriteColour(0));
    g_App.DrawSprite(60, 0, g_App.sprites[14], 0xFF000000, 0, 0, 0, -1, -1, 0);
    EXPECT_EQ(Pixel(62, 2), 0xFF000000u);  // black silhouette (and no white mark)
    // Alpha 7 is below the reference of 8, so the silhouette drawn before stays. Alpha 8 just
    // passes, and the colour then arrives unscaled by that low alpha.
    g_App.DrawSprite(60, 0, g_App.sprites[14], 0x07FFFFFF, 0, 0, 0, -1, -1, 0);
    EXPECT_EQ(Pixel(62, 2), 0xFF000000u);
    g_App.DrawSprite(60, 0, g_App.sprites[14], 0x08FFFFFF, 0, 0, 0, -1, -1, 0);
    EXPECT_EQ(Pixel(62, 2) & 0xFFFFFF, sheets::SpriteColour(14) & 0xFFFFFF);
}

// The states RenderFrame sets up around the state's Display, as the device holds them.
constexpr D3DRENDERSTATETYPE FrameRenderStates[] = {D3DRS_ALPHATESTENABLE, D3DRS_ALPHAFUNC, D3DRS_ALPHAREF};
// The order matters: values are read back in this order and compared by position with the stage
// lists of WhileDisplaying and AfterTheFrame.
constexpr D3DTEXTURESTAGESTATETYPE FrameStageStates[] = {D3DTSS_COLOROP,   D3DTSS_COLORARG1, D3DTSS_COLORARG2,
                                                         D3DTSS_ALPHAOP,   D3DTSS_ALPHAARG1, D3DTSS_ALPHAARG2,
                                                         D3DTSS_MINFILTER, D3DTSS_MAGFILTER, D3DTSS_MIPFILTER};

struct FrameStates {
    std::vector<DWORD> render, stage;
    bool operator==(const FrameStates&) const = default;
};

// emplace_back returns a reference to the new zeroed element and the device writes straight into
// it. The address is used just for that one call, so the vector may move its storage when it grows
// for the next state.
FrameStates ReadFrameStates(IDirect3DDevice8* device) {
    FrameStates states;
    for (D3DRENDERSTATETYPE state : FrameRenderStates) device->GetRenderState(state, &states.render.emplace_back());
    for (D3DTEXTURESTAGESTATETYPE state : FrameStageStates)
        device->GetTextureStageState(0, state, &states.stage.emplace_back());
    return states;
}

// Sprites are alpha-tested from 8 up and take texel times vertex colour, bilinear while the state draws.
const FrameStates WhileDisplaying = {{TRUE, D3DCMP_GREATEREQUAL, 8},
                                     {D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE,
                                      D3DTA_DIFFUSE, D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTEXF_LINEAR}};
// Afterwards the filters are back to point sampling.
const FrameStates AfterTheFrame = {{TRUE, D3DCMP_GREATEREQUAL, 8},
                                   {D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE,
                                    D3DTA_DIFFUSE, D3DTEXF_POINT, D3DTEXF_POINT, D3DTEXF_POINT}};

// Writes down the states it finds and draws a white pixel at (1, 1) just in front of the far plane.
class ProbeState : public CGameState {
public:
    void Display(IDirect3DDevice8* device) override {
        // Read first, so that the probe's own drawing cannot colour what it reports.
        seen = ReadFrameStates(device);
        // The quad spans 0.5 to 1.5, which covers just the pixel centred on (1, 1). At depth 0.99
        // it shows if the depth buffer was cleared to 1.0 and is hidden if the 0.0 left by the
        // fixture is still there.
        const ColoredVertex quad[4] = {{0.5f, 0.5f, 0.99f, 1, 0xFFFFFFFF},
                                       {1.5f, 0.5f, 0.99f, 1, 0xFFFFFFFF},
                                       {0.5f, 1.5f, 0.99f, 1, 0xFFFFFFFF},
                                       {1.5f, 1.5f, 0.99f, 1, 0xFFFFFFFF}};
        device->SetVertexShader(ColoredVertexFvf);
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColoredVertex));
    }
    void Update(float) override {}
    FrameStates seen;
};

class RenderFrame : public Graphics {
protected:
    // A device left as another frame might leave it: white, depth at the near plane, other states.
    void SetUp() override {
        // The base creates the device that the rest of this method dirties, so it must run first.
        Graphics::SetUp();
        IDirect3DDevice8* device = g_App.device;
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFFFFFFFF, 0.0f, 0);
        // Each value here differs from what the frame should set, so a state that RenderFrame
        // forgets keeps the wrong value and fails the comparison.
        device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_ALWAYS);
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
        SetStageFilters(device, D3DTEXF_POINT);
    }
    // The state is a local of the test body and is already gone here, so g_App must drop its
    // pointer to it.
    void TearDown() override {
        g_App.currentState = nullptr;
        Graphics::TearDown();
    }
};

TEST_F(RenderFrame, TheStateDisplaysOnAClearedFrameWithTheSpriteStates) {
    ProbeState state;
    g_App.currentState = &state;
    g_App.RenderFrame();
    EXPECT_EQ(state.seen.render, WhileDisplaying.render);
    EXPECT_EQ(state.seen.stage, WhileDisplaying.stage);
    // Pixel (0, 0) lies outside the probe's quad and shows the clear alone, where the fixture had
    // left white.
    EXPECT_EQ(Pixel(0, 0) & 0xFFFFFF, 0u) << "the back buffer is cleared to black";
    EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu) << "the depth buffer is cleared to the far plane";
    EXPECT_EQ(ReadFrameStates(g_App.device), AfterTheFrame);
}

// currentState is null here: the frame has to skip Display but still clear, set the states and put
// the filters back to point sampling.
TEST_F(RenderFrame, WithoutAStateTheFrameIsStillSetUpAndCleared) {
    g_App.RenderFrame();
    EXPECT_EQ(Pixel(5, 5) & 0xFFFFFF, 0u);
    EXPECT_EQ(ReadFrameStates(g_App.device), AfterTheFrame);
}

// A sound buffer that only counts its references.
class CountedBuffer final : public IDirectSoundBuffer {
public:
    ULONG AddRef() override { return ++references; }
    // Only counts down and deletes nothing, because the buffers live in an array on the test's
    // stack.
    ULONG Release() override { return --references; }
    HRESULT GetStatus(DWORD*) override { return S_OK; }
    HRESULT GetCurrentPosition(DWORD*, DWORD*) override { return S_OK; }
    HRESULT SetCurrentPosition(DWORD) override { return S_OK; }
    HRESULT SetVolume(LONG) override { return S_OK; }
    HRESULT GetVolume(LONG*) override { return S_OK; }
    HRESULT Play(DWORD, DWORD, DWORD) override { return S_OK; }
    HRESULT Stop() override { return S_OK; }
    HRESULT Lock(DWORD, DWORD, void**, DWORD*, void**, DWORD*, DWORD) override { return S_OK; }
    HRESULT Unlock(void*, DWORD, void*, DWORD) override { return S_OK; }
    // Starts at 1, the reference a creator holds, so one Release by the owner brings it to 0.
    ULONG references = 1;
};

TEST_F(Graphics, ReleaseResourcesReleasesTheEffectsThenTheGraphics) {
    ASSERT_TRUE(sheets::WriteAll());
    g_App.LoadGraphics();
    CountedBuffer buffers[SoundCount];
    // Slot 2 is left empty to show that a missing effect is passed over. Its buffer is never
    // handed out and must keep its count of 1.
    for (int i = 0; i < SoundCount; ++i) g_App.effects[i] = i == 2 ? nullptr : &buffers[i];
    g_App.ReleaseResources();
    for (int i = 0; i < SoundCount; ++i) {
        // Exactly 0 also rules out a double release, which would wrap the unsigned count round to
        // a huge value.
        EXPECT_EQ(buffers[i].references, i == 2 ? 1u : 0u) << i;
        EXPECT_EQ(g_App.effects[i], nullptr);
    }
    EXPECT_EQ(g_App.unitsSheet, nullptr);
    EXPECT_TRUE(g_App.glyphs.empty());
}

}  // namespace
