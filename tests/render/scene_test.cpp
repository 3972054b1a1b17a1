// A scripted scene on the placeholder sheets compared with a reference picture checked by eye:
// all sixteen sprites in every turn and mirror, alignment, rotation, tints, corner colours, text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/field_size.h"
#include "platform/d3d8/testing.h"
#include "sheets.h"

namespace {

using testing_support::ScratchDirectory;

class Scene : public CGameState {
public:
    void Display(IDirect3DDevice8* device) override {
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        // Rows: sprite ids; columns: the four turns, each plain, mirrored h, mirrored v, both.
        for (int id = 0; id < 16; ++id)
            for (int flags = 0; flags < 16; ++flags)
                g_App.DrawSprite(8 + flags * 46, 8 + id * 46, g_App.sprites[id], 0xFFFFFFFF, 0, 0, 0, 40, 40, flags);
        // Alignment around the anchor marks at x 800.
        const int anchors[4] = {SF_CENTER_H | SF_CENTER_V, SF_ALIGN_BOTTOM | SF_ALIGN_RIGHT, SF_CENTER_H, 0};
        for (int i = 0; i < 4; ++i) {
            const int y = 40 + i * 70;
            g_App.DrawSprite(800, y, g_App.sprites[15], 0xFFFFFFFF, 0, 0, 0, -1, -1, anchors[i]);
            g_App.DrawFilledRect(800, y, 1, 1, 0xFFFF0000, 0, 0, 0);
        }
        // The ship turned, a fan of rope pieces, an obstacle.
        for (int i = 0; i < 4; ++i)
            g_App.DrawSpriteRotated(900, 40 + i * 60, g_App.sprites[0], i * 30.0f, 0xFFFFFFFF, 0, 0, 0, -1, -1, 0);
        for (int i = 0; i < 12; ++i)
            g_App.DrawSpriteRotated(880, 340, g_App.sprites[9], i * 15.0f, 0xFFFFC080, 0, 0, 0, 3, 40, 0);
        g_App.DrawSpriteRotated(880, 420, g_App.sprites[13], 20.0f, 0xFFFFFFFF, 0, 0, 0, 100, 16, 0);
        // Tints on grey: as drawn, red, a black silhouette, and nearly invisible (alpha 7).
        g_App.DrawFilledRect(756, 456, 264, 72, 0xFF808080, 0, 0, 0);
        const D3DCOLOR tints[4] = {0xFFFFFFFF, 0xFFFF4040, 0xFF000000, 0x07FFFFFF};
        for (int i = 0; i < 4; ++i) g_App.DrawSprite(760 + i * 66, 460, g_App.sprites[3], tints[i], 0, 0, 0, -1, -1, 0);
        g_App.DrawFilledRect(760, 540, 120, 40, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF);
        g_App.DrawLine({890, 540}, {1010, 580}, 0xFFFFFF00, 0xFF00FFFF);
        g_App.PrintTextCentered(889, 601, "COMPLETED!", 0xFF000000, false);
        g_App.PrintTextCentered(888, 600, "COMPLETED!", 0xFFFFFFFF, false);
        g_App.PrintTextWavy(888, 650, "Level 1: A<b & c", 0xFF80C0FF);
        g_App.PrintTextRight(1016, 700, "@#%", 0xFFFFFF80);
    }
    void Update(float) override {}
};

// Differences a few steps deep come from float rounding in other maths libraries; anything a
// real fault makes is far larger or far more widespread.
constexpr int ChannelTolerance = 16;
constexpr double MaxDifferentShare = 0.002;

int ChannelDifference(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8)
        worst =
            std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return worst;
}

TEST(Screenshot, SceneMatchesTheReference) {
    const std::filesystem::path reference =
        std::filesystem::path(TETHERLINK_SOURCE_DIR) / "tests/render/reference/scene.png";
    // Named for this process: another checkout's suite may run the same test at the same time.
    const std::filesystem::path actual =
        std::filesystem::temp_directory_path() / ("tetherlink-scene-actual-" + std::to_string(getpid()) + ".png");
    {
        ScratchDirectory scratch{"images"};
        ASSERT_TRUE(sheets::WriteAll());
        g_App.device = D3D8_CreateHeadlessDevice(FieldWidth, FieldHeight);
        g_App.LoadGraphics();
        Scene scene;
        g_App.currentState = &scene;
        g_App.RenderFrame();
        g_App.currentState = nullptr;
        EXPECT_TRUE(D3D8_SaveBackBufferPng(g_App.device, actual.c_str()));
        g_App.ReleaseGraphics();
        g_App.device->Release();
        g_App.device = nullptr;
    }
    SDL_Surface* want = IMG_Load(reference.c_str());
    SDL_Surface* got = IMG_Load(actual.c_str());
    ASSERT_NE(want, nullptr) << "no reference; the picture drawn is " << actual;
    ASSERT_NE(got, nullptr);
    SDL_Surface* a = SDL_ConvertSurfaceFormat(want, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(got, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    int different = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const uint32_t pa = static_cast<uint32_t*>(a->pixels)[y * a->pitch / 4 + x];
            const uint32_t pb = static_cast<uint32_t*>(b->pixels)[y * b->pitch / 4 + x];
            different += ChannelDifference(pa, pb) > ChannelTolerance;
        }
    EXPECT_LE(different, static_cast<int>(MaxDifferentShare * a->w * a->h)) << "compare " << actual;
    for (SDL_Surface* s : {want, got, a, b}) SDL_FreeSurface(s);
}

}  // namespace
