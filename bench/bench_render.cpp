// A busy frame drawn by our software device and by SDL's own software renderer, side by side; a
// frame of each way of shading the device has; and an empty frame's clear against a plain memset
// of the back buffer. Run once as it is and once with TETHERLINK_RASTER=general to see what each
// quick way saves over the general one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/field_size.h"
#include "platform/d3d8/shading.h"
#include "platform/d3d8/testing.h"
#include "platform/present/scale.h"

namespace {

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

// Where each sprite of the scene lies on its sheet; both renderers sample these texels.
struct SheetRect {
    bool planets;
    int x, y, width, height;
};

constexpr int SpriteCount = 16;

SheetRect SourceOf(int id) {
    switch (id) {
    case 0: return {false, 1, 1, 46, 46};     // the ship
    case 9: return {false, 48, 0, 3, 48};     // a rope piece
    case 11: return {false, 1, 97, 17, 17};   // exhaust
    case 14: return {false, 1, 116, 5, 5};    // small star
    case 12: return {false, 64, 0, 48, 48};   // a disc drawn at a third of its size
    case 15: return {false, 8, 116, 11, 11};  // large star
    default:
        if (id >= 1 && id <= 8) return {true, (id - 1) % 4 * 64, (id - 1) / 4 * 64, 64, 64};  // planets
        return {false, 0, 0, 1, 1};
    }
}

struct Quad {
    int sprite;
    int x, y, width, height;
    float angle;  // rotated quads are centred on (x, y)
    bool rotated;
    D3DCOLOR colour;
};

// A cable of `count` rope pieces, each `length` pixels long, winding over the field.
std::vector<Quad> Cable(int count, int length) {
    std::vector<Quad> quads;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * 0.05f;
        quads.push_back({9, 512 + static_cast<int>(300 * std::cos(t)), 384 + static_cast<int>(250 * std::sin(t * 1.3f)),
                         3, length, t * 57.0f, true, 0xFFFFC080});
    }
    return quads;
}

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
    const std::vector<Quad> cable = Cable(400, 20);
    quads.insert(quads.end(), cable.begin(), cable.end());
    quads.push_back({0, 500, 400, 46, 46, 33.0f, true, 0xFFFFFFFF});
    for (int i = 0; i < 100; ++i)
        quads.push_back({11, 470 + (i * 37) % 80, 420 + (i * 53) % 90, 17, 17, 0, false,
                         0xFFFFFFFF - static_cast<D3DCOLOR>(i) * 0x10000});
    return quads;
}

void DrawQuads(CApplication& app, const std::vector<Quad>& quads) {
    for (const Quad& q : quads) {
        const Sprite& sprite = app.sprites[q.sprite];
        if (q.rotated)
            app.DrawSpriteRotated(q.x, q.y, sprite, q.angle, q.colour, 0, 0, 0, q.width, q.height, 0);
        else
            app.DrawSprite(q.x, q.y, sprite, q.colour, 0, 0, 0, q.width, q.height, 0);
    }
}

// A frame's drawing after the game's own states (RenderFrame's alpha test, filters, modulation).
using Drawing = std::function<void(CApplication&, IDirect3DDevice8*)>;

class SceneState : public CGameState {
public:
    SceneState(CApplication& app, Drawing draw) : app(app), draw(std::move(draw)) {}
    void Display(IDirect3DDevice8* device) override {
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        draw(app, device);
    }
    void Update(float) override {}

private:
    CApplication& app;
    Drawing draw;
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

// A scene on a headless device of its own, with its sheets and sprites.
void SetUpFrame(CApplication& app, Drawing draw) {
    app.device = D3D8_CreateHeadlessDevice(FieldWidth, FieldHeight);
    app.unitsSheet = MakeTexture(app.device, SheetTexels(1));
    app.planetsSheet = MakeTexture(app.device, SheetTexels(2));
    for (int id = 0; id < SpriteCount; ++id) {
        const SheetRect r = SourceOf(id);
        app.sprites[id].Set(r.planets ? app.planetsSheet : app.unitsSheet, r.x, r.y, r.width, r.height, 0);
    }
    app.currentState = new SceneState(app, std::move(draw));
}

void TearDownFrame(CApplication& app) {
    delete app.currentState;
    app.currentState = nullptr;
    app.device->SetTexture(0, nullptr);
    app.unitsSheet->Release();
    app.planetsSheet->Release();
    app.unitsSheet = app.planetsSheet = nullptr;
    app.device->Release();
    app.device = nullptr;
}

void RenderFrames(benchmark::State& state, Drawing draw) {
    SetUpFrame(g_App, std::move(draw));
    state.SetLabel(d3d8::ShadingPathsName(d3d8::ShadingPathsFromEnvironment()));
    for (auto _ : state) {
        g_App.RenderFrame();
        benchmark::DoNotOptimize(D3D8_BackBufferPixels(g_App.device, nullptr, nullptr)[FieldWidth * 400 + 500]);
    }
    TearDownFrame(g_App);
}

void BM_BusyFrame_Device(benchmark::State& state) {
    const std::vector<Quad> quads = BusyScene();
    RenderFrames(state, [&](CApplication& app, IDirect3DDevice8*) { DrawQuads(app, quads); });
}
BENCHMARK(BM_BusyFrame_Device)->Unit(benchmark::kMillisecond);

// A frame of nothing but a cable: pieces and length as the arguments. The longest cables take
// 5 000 pieces; cables of 400 pieces from 10 to 60 pixels long and a frame without pieces give
// one piece's cost before its pixels and per pixel of its length (scripts/callgrind-setup.sh).
void BM_RopeFrame(benchmark::State& state) {
    const std::vector<Quad> quads = Cable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RenderFrames(state, [&](CApplication& app, IDirect3DDevice8*) { DrawQuads(app, quads); });
}
BENCHMARK(BM_RopeFrame)
    ->ArgNames({"pieces", "length"})
    ->Args({5000, 20})
    ->ArgsProduct({{400}, {10, 20, 30, 40, 50, 60}})
    ->Args({0, 20})
    ->Unit(benchmark::kMillisecond);

// A grid of `count` quads of one sprite, size and turn, `step` pixels apart.
std::vector<Quad> Grid(int count, int step, Quad quad) {
    std::vector<Quad> quads;
    for (int i = 0; i < count; ++i) {
        Quad q = quad;
        q.x += i * step % (FieldWidth - 2 * step);
        q.y += i * step / (FieldWidth - 2 * step) * step % (FieldHeight - 2 * step);
        q.angle += static_cast<float>(i) * 7.0f;
        quads.push_back(q);
    }
    return quads;
}

void SetBlendedText(IDirect3DDevice8* device) {
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
}

void SetPointFilter(IDirect3DDevice8* device) {
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
}

// One frame for each way of shading, named after the way its draws take (see PlanShading).
struct PathFrame {
    const char* name;
    std::function<void(IDirect3DDevice8*)> states;  // beyond the game's own
    std::vector<Quad> quads;
};

std::vector<PathFrame> PathFrames() {
    const Quad planet = {1, 40, 30, -1, -1, 0, false, 0xFFFFFFFF}, rope = {9, 20, 20, 3, 20, 0, true, 0xFFFFC080};
    auto none = [](IDirect3DDevice8*) {};
    return {
        {"upright_blit", none, Grid(150, 64, planet)},
        {"upright_blit_stars", none, Grid(2000, 16, {14, 20, 20, -1, -1, 0, false, 0xFFFFFFFF})},
        {"upright_text_blend", SetBlendedText, Grid(150, 64, planet)},
        {"upright_centred_point", none, Grid(600, 32, {12, 20, 20, 16, 16, 0, false, 0xFFFFFFFF})},
        {"upright_scaled_span", none, Grid(60, 100, {1, 40, 30, 96, 96, 0, false, 0xFFFFFFFF})},
        {"small_padded", none, Grid(2000, 16, rope)},
        {"small_point", SetPointFilter, Grid(2000, 16, rope)},
        {"edges_turned_span", none, Grid(40, 140, {1, 80, 80, 128, 128, 0, true, 0xFFFFFFFF})},
    };
}

// Rectangles with a colour at each corner: no texture, Gouraud colour, the spans of the general kind.
void BM_ShadingPath_gouraud_rects(benchmark::State& state) {
    RenderFrames(state, [](CApplication& app, IDirect3DDevice8*) {
        for (int i = 0; i < 100; ++i)
            app.DrawFilledRect(i * 37 % 900, i * 53 % 700, 100, 60, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF);
    });
}
BENCHMARK(BM_ShadingPath_gouraud_rects)->Unit(benchmark::kMillisecond);

const bool pathFramesRegistered = [] {
    for (PathFrame& frame : PathFrames())
        benchmark::RegisterBenchmark((std::string("BM_ShadingPath_") + frame.name).c_str(),
                                     [frame](benchmark::State& state) {
                                         RenderFrames(state, [&](CApplication& app, IDirect3DDevice8* device) {
                                             frame.states(device);
                                             DrawQuads(app, frame.quads);
                                         });
                                     })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// The same quads through SDL's software renderer, as a porter would draw them: the same texels,
// linear filtering, and blending for the keyed texels (SDL has no alpha test; the sheets' alpha is
// 0 or 255, so blending keeps and drops the same texels).
class SdlScene {
public:
    SdlScene()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, FieldWidth, FieldHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {
        for (int i = 0; i < 2; ++i) {
            const std::vector<uint32_t> texels = SheetTexels(static_cast<uint32_t>(i + 1));
            sheets[i] =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SheetSize, SheetSize);
            SDL_UpdateTexture(sheets[i], nullptr, texels.data(), SheetSize * 4);
            SDL_SetTextureBlendMode(sheets[i], SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(sheets[i], SDL_ScaleModeLinear);
        }
    }
    ~SdlScene() {
        for (SDL_Texture* t : sheets) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SdlScene(const SdlScene&) = delete;
    SdlScene& operator=(const SdlScene&) = delete;

    template <typename DrawQuad>
    void Frame(const std::vector<Quad>& quads, DrawQuad draw) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Quad& q : quads) {
            const SheetRect r = SourceOf(q.sprite);
            draw(q, sheets[r.planets ? 1 : 0], SDL_Rect{r.x, r.y, r.width, r.height});
        }
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(static_cast<uint32_t*>(surface->pixels)[FieldWidth * 400 + 500]);
    }

    SDL_Renderer* Renderer() const { return renderer; }

private:
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SDL_Texture* sheets[2] = {};
};

// Screen corners of a quad in strip order (top-left, top-right, bottom-left, bottom-right).
void Corners(const Quad& q, float xs[4], float ys[4]) {
    const float hw = q.width * 0.5f, hh = q.height * 0.5f;
    const float ox[4] = {-hw, hw, -hw, hw}, oy[4] = {-hh, -hh, hh, hh};
    const float a = q.rotated ? q.angle * 3.1415925f / 180.0f : 0.0f, c = std::cos(a), sn = std::sin(a);
    const float cx = q.rotated ? q.x : q.x + hw, cy = q.rotated ? q.y : q.y + hh;
    for (int i = 0; i < 4; ++i) xs[i] = cx + ox[i] * c - oy[i] * sn, ys[i] = cy + ox[i] * sn + oy[i] * c;
}

void BM_BusyFrame_SdlSoftware(benchmark::State& state) {
    SdlScene scene;
    const std::vector<Quad> quads = BusyScene();
    auto draw = [&](const Quad& q, SDL_Texture* sheet, const SDL_Rect& src) {
        float xs[4], ys[4];
        Corners(q, xs, ys);
        const float u0 = src.x / 256.0f, u1 = (src.x + src.w) / 256.0f;
        const float v0 = src.y / 256.0f, v1 = (src.y + src.h) / 256.0f;
        const float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
        const SDL_Color colour = {static_cast<Uint8>(q.colour >> 16), static_cast<Uint8>(q.colour >> 8),
                                  static_cast<Uint8>(q.colour), static_cast<Uint8>(q.colour >> 24)};
        SDL_Vertex vertices[6];
        const int order[6] = {0, 1, 2, 1, 3, 2};
        for (int i = 0; i < 6; ++i) vertices[i] = {{xs[order[i]], ys[order[i]]}, colour, {us[order[i]], vs[order[i]]}};
        SDL_RenderGeometry(scene.Renderer(), sheet, vertices, 6, nullptr, 0);
    };
    for (auto _ : state) scene.Frame(quads, draw);
}
BENCHMARK(BM_BusyFrame_SdlSoftware)->Unit(benchmark::kMillisecond);

// The same scene one copy per quad: SDL_RenderCopy for upright sprites, SDL_RenderCopyExF for turned ones.
void BM_BusyFrame_SdlCopyEx(benchmark::State& state) {
    SdlScene scene;
    const std::vector<Quad> quads = BusyScene();
    auto draw = [&](const Quad& q, SDL_Texture* sheet, const SDL_Rect& src) {
        SDL_SetTextureColorMod(sheet, static_cast<Uint8>(q.colour >> 16), static_cast<Uint8>(q.colour >> 8),
                               static_cast<Uint8>(q.colour));
        SDL_SetTextureAlphaMod(sheet, static_cast<Uint8>(q.colour >> 24));
        if (q.rotated) {
            const SDL_FRect dst = {q.x - q.width * 0.5f, q.y - q.height * 0.5f, static_cast<float>(q.width),
                                   static_cast<float>(q.height)};
            SDL_RenderCopyExF(scene.Renderer(), sheet, &src, &dst, q.angle, nullptr, SDL_FLIP_NONE);
        } else {
            const SDL_Rect dst = {q.x, q.y, q.width, q.height};
            SDL_RenderCopy(scene.Renderer(), sheet, &src, &dst);
        }
    };
    for (auto _ : state) scene.Frame(quads, draw);
}
BENCHMARK(BM_BusyFrame_SdlCopyEx)->Unit(benchmark::kMillisecond);

void BM_ClearPresent_Device(benchmark::State& state) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(FieldWidth, FieldHeight);
    for (auto _ : state) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->Present(nullptr, nullptr, nullptr, nullptr);
        benchmark::ClobberMemory();
    }
    device->Release();
}
BENCHMARK(BM_ClearPresent_Device)->Unit(benchmark::kMillisecond);

void BM_Memset_BackBuffer(benchmark::State& state) {
    std::vector<uint32_t> pixels(FieldWidth * FieldHeight);
    for (auto _ : state) {
        std::memset(pixels.data(), 0, pixels.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memset_BackBuffer)->Unit(benchmark::kMillisecond);

// The window-surface route's work per frame: a plain copy at 1024x768, 1440x1080 filtered on a
// 1920x1080 screen, twice the size (sharp) on a 2048x1536 one.
void BM_ScaleFrame(benchmark::State& state) {
    const int outputWidth = static_cast<int>(state.range(0)), outputHeight = static_cast<int>(state.range(1));
    std::vector<uint32_t> frame(FieldWidth * FieldHeight, 0xFF204060u),
        screen(static_cast<size_t>(outputWidth) * outputHeight);
    const d3d8::PixelImage image = {screen.data(), outputWidth, outputHeight, outputWidth};
    const letterbox::Rect area = letterbox::Fit(FieldWidth, FieldHeight, outputWidth, outputHeight);
    for (auto _ : state) {
        d3d8::ScaleInto(frame.data(), FieldWidth, FieldHeight, image, area);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScaleFrame)->Args({1024, 768})->Args({1920, 1080})->Args({2048, 1536})->Unit(benchmark::kMillisecond);

}  // namespace
