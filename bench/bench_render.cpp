// A busy frame drawn by our software device and by SDL's own software renderer, side by side;
// and an empty frame's clear against a plain memset of the back buffer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "app/application.h"
#include "platform/d3d8_testing.h"

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;
constexpr int SheetSize = 256;

// A sheet of soft-edged discs on keyed (transparent) ground, so alpha test and filtering both work.
std::vector<uint32_t> SheetTexels(uint32_t seed) {
    std::vector<uint32_t> texels(SheetSize * SheetSize);
    for (int y = 0; y < SheetSize; ++y) {
        for (int x = 0; x < SheetSize; ++x) {
            const int cx = x % 64 - 32, cy = y % 64 - 32;
            const bool inside = cx * cx + cy * cy < 30 * 30;
            const uint32_t shade = (x * 7 + y * 13 + seed) & 0xFF;
            texels[y * SheetSize + x] = inside ? 0xFF000000u | shade << 16 | (255 - shade) << 8 | 0x80 : 0;
        }
    }
    return texels;
}

struct Quad {
    int sprite;
    int x, y, width, height;
    float angle;  // rotated quads are centred on (x, y)
    bool rotated;
    D3DCOLOR colour;
};

// Stars, planets, a long cable of rope pieces, the ship and its exhaust.
std::vector<Quad> BusyScene() {
    std::vector<Quad> quads;
    for (int i = 0; i < 100; ++i) {
        const bool large = i % 2 == 1;
        quads.push_back(
            {large ? 15 : 14, (i * 97) % 1000, (i * 61) % 740, large ? 11 : 5, large ? 11 : 5, 0, false, 0xFFFFFFFF});
    }
    for (int i = 0; i < 17; ++i)
        quads.push_back({1 + i % 8, 40 + (i * 173) % 900, 30 + (i * 131) % 680, 64, 64, 0, false, 0xFFFFFFFF});
    for (int i = 0; i < 400; ++i) {
        const float t = static_cast<float>(i) * 0.05f;
        quads.push_back({9, 512 + static_cast<int>(300 * std::cos(t)), 384 + static_cast<int>(250 * std::sin(t * 1.3f)),
                         3, 20, t * 57.0f, true, 0xFFFFC080});
    }
    quads.push_back({0, 500, 400, 46, 46, 33.0f, true, 0xFFFFFFFF});
    for (int i = 0; i < 100; ++i)
        quads.push_back({11, 470 + (i * 37) % 80, 420 + (i * 53) % 90, 17, 17, 0, false,
                         0xFFFFFFFF - static_cast<D3DCOLOR>(i) * 0x10000});
    return quads;
}

const Sprite& SpriteOf(int id) { return g_App.sprites[id]; }

class SceneState : public CGameState {
public:
    explicit SceneState(std::vector<Quad> q) : quads(std::move(q)) {}
    void Display(IDirect3DDevice8* device) override {
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        for (const Quad& q : quads) {
            if (q.rotated)
                g_App.DrawSpriteRotated(q.x, q.y, SpriteOf(q.sprite), q.angle, q.colour, 0, 0, 0, q.width, q.height, 0);
            else
                g_App.DrawSprite(q.x, q.y, SpriteOf(q.sprite), q.colour, 0, 0, 0, q.width, q.height, 0);
        }
    }
    void Update(float) override {}

private:
    std::vector<Quad> quads;
};

IDirect3DTexture8* MakeTexture(IDirect3DDevice8* device, const std::vector<uint32_t>& texels) {
    IDirect3DTexture8* texture = nullptr;
    device->CreateTexture(SheetSize, SheetSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture);
    D3DLOCKED_RECT locked;
    texture->LockRect(0, &locked, nullptr, 0);
    std::memcpy(locked.pBits, texels.data(), texels.size() * sizeof(uint32_t));
    texture->UnlockRect(0);
    return texture;
}

void BM_BusyFrame_Device(benchmark::State& state) {
    g_App.device = D3D8_CreateHeadlessDevice(Width, Height);
    g_App.unitsSheet = MakeTexture(g_App.device, SheetTexels(1));
    g_App.planetsSheet = MakeTexture(g_App.device, SheetTexels(2));
    const Sprite probe = Sprite().Set(g_App.unitsSheet, 0, 0, 1, 1, 0);
    for (int id = 0; id < 16; ++id) g_App.sprites[id] = probe;
    g_App.sprites[0].Set(g_App.unitsSheet, 1, 1, 46, 46, 0);
    for (int id = 1; id <= 8; ++id)
        g_App.sprites[id].Set(g_App.planetsSheet, (id - 1) % 4 * 64, (id - 1) / 4 * 64, 64, 64, 0);
    g_App.sprites[9].Set(g_App.unitsSheet, 48, 0, 3, 48, 0);
    g_App.sprites[11].Set(g_App.unitsSheet, 1, 97, 17, 17, 0);
    g_App.sprites[14].Set(g_App.unitsSheet, 1, 116, 5, 5, 0);
    g_App.sprites[15].Set(g_App.unitsSheet, 8, 116, 11, 11, 0);
    g_App.currentState = new SceneState(BusyScene());
    for (auto _ : state) {
        g_App.RenderFrame();
        benchmark::DoNotOptimize(D3D8_BackBufferPixels(g_App.device, nullptr, nullptr)[Width * 400 + 500]);
    }
    delete g_App.currentState;
    g_App.currentState = nullptr;
    g_App.device->SetTexture(0, nullptr);
    g_App.unitsSheet->Release();
    g_App.planetsSheet->Release();
    g_App.unitsSheet = g_App.planetsSheet = nullptr;
    g_App.device->Release();
    g_App.device = nullptr;
}
BENCHMARK(BM_BusyFrame_Device)->Unit(benchmark::kMillisecond);

// The same quads through SDL_RenderGeometry, with linear filtering and blending for the keyed texels.
struct SdlSheet {
    SDL_Texture* texture;
    int x, y, width, height;
};

void AddQuad(std::vector<SDL_Vertex>& vertices, const Quad& q, const SdlSheet& s) {
    float xs[4], ys[4];
    if (q.rotated) {
        const float a = q.angle * 3.1415925f / 180.0f, c = std::cos(a), sn = std::sin(a);
        const float hw = q.width * 0.5f, hh = q.height * 0.5f;
        const float ox[4] = {-hw, hw, -hw, hw}, oy[4] = {-hh, -hh, hh, hh};
        for (int i = 0; i < 4; ++i) xs[i] = q.x + ox[i] * c - oy[i] * sn, ys[i] = q.y + ox[i] * sn + oy[i] * c;
    } else {
        const float l = static_cast<float>(q.x), r = l + q.width, t = static_cast<float>(q.y), b = t + q.height;
        const float x4[4] = {l, r, l, r}, y4[4] = {t, t, b, b};
        std::memcpy(xs, x4, sizeof xs);
        std::memcpy(ys, y4, sizeof ys);
    }
    const float u0 = s.x / 256.0f, u1 = (s.x + s.width) / 256.0f, v0 = s.y / 256.0f, v1 = (s.y + s.height) / 256.0f;
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    const SDL_Color colour = {static_cast<Uint8>(q.colour >> 16), static_cast<Uint8>(q.colour >> 8),
                              static_cast<Uint8>(q.colour), static_cast<Uint8>(q.colour >> 24)};
    const int order[6] = {0, 1, 2, 1, 3, 2};
    for (int i : order) vertices.push_back({{xs[i], ys[i]}, colour, {us[i], vs[i]}});
}

void BM_BusyFrame_SdlSoftware(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* sheets[2];
    for (int i = 0; i < 2; ++i) {
        const std::vector<uint32_t> texels = SheetTexels(static_cast<uint32_t>(i + 1));
        sheets[i] =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SheetSize, SheetSize);
        SDL_UpdateTexture(sheets[i], nullptr, texels.data(), SheetSize * 4);
        SDL_SetTextureBlendMode(sheets[i], SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sheets[i], SDL_ScaleModeLinear);
    }
    const std::vector<Quad> quads = BusyScene();
    std::vector<SDL_Vertex> vertices;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Quad& q : quads) {
            const bool planet = q.sprite >= 1 && q.sprite <= 8;
            const SdlSheet s = {sheets[planet ? 1 : 0], planet ? (q.sprite - 1) % 4 * 64 : 1, 0, q.width, q.height};
            vertices.clear();
            AddQuad(vertices, q, s);
            SDL_RenderGeometry(renderer, s.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        }
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(static_cast<uint32_t*>(surface->pixels)[Width * 400 + 500]);
    }
    for (SDL_Texture* t : sheets) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BusyFrame_SdlSoftware)->Unit(benchmark::kMillisecond);

void BM_ClearPresent_Device(benchmark::State& state) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(Width, Height);
    for (auto _ : state) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->Present(nullptr, nullptr, nullptr, nullptr);
        benchmark::ClobberMemory();
    }
    device->Release();
}
BENCHMARK(BM_ClearPresent_Device)->Unit(benchmark::kMillisecond);

void BM_Memset_BackBuffer(benchmark::State& state) {
    std::vector<uint32_t> pixels(Width * Height);
    for (auto _ : state) {
        std::memset(pixels.data(), 0, pixels.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memset_BackBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
