// A full clear fills only what was drawn on since the last one; whatever was drawn, and however
// far out of the buffer, every pixel must hold the clear colour afterwards.
#include <cmath>
#include <functional>
#include <random>

#include "device_fixture.h"
#include "tests/support/case_names.h"

namespace {

// Runs each way of drawing in the table against a headless device and checks that a full clear
// leaves one colour everywhere. A case is a callable that draws once or clears a part; each round
// clears, counts the wrong pixels, then calls it five times so that the next round's clear has
// something to erase. One generator is passed by reference through the helpers, so positions keep
// changing from round to round.
constexpr int Width = 100, Height = 70;  // not whole tiles, so the last tiles are cut
constexpr D3DCOLOR Black = 0xFF000000, Blue = 0xFF0000FF;

// The size of this struct is passed as the stride of the draws, so its members must stay in the
// layout chosen by SetVertexShader.
struct ColouredVertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
};

using Draw = std::function<void(IDirect3DDevice8*, std::mt19937&)>;

struct ClearCase {
    const char* name;
    Draw draw;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

float Coordinate(std::mt19937& random, float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random);
}

// Braced initialisers are evaluated left to right, so x, y and colour take their random numbers in
// a fixed order. The colour has its top byte set to 0xFF.
ColouredVertex Corner(std::mt19937& random, float from, float to) {
    return {Coordinate(random, from, to), Coordinate(random, from, to), 0, 1,
            static_cast<D3DCOLOR>(0xFF000000 | random())};
}

void Strip(IDirect3DDevice8* device, std::mt19937& random, float from, float to, UINT triangles) {
    std::vector<ColouredVertex> v;
    // A strip of n triangles needs n + 2 corners: 6 triangles take 8.
    for (UINT i = 0; i < triangles + 2; ++i) v.push_back(Corner(random, from, to));
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, triangles, v.data(), sizeof(ColouredVertex));
}

class ClearAfter : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearAfter, LeavesOnlyTheClearColour) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(Width, Height);
    ASSERT_NE(device, nullptr);
    device->SetVertexShader(0x44);
    // Random corners wind either way; with culling on, part of the triangles would leave nothing
    // to clear.
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    std::mt19937 random(12);
    for (int round = 0; round < 200; ++round) {
        // Rounds 6, 13, 20 and so on clear to blue, and the round after goes back to black. At
        // both changes, pixels that no draw touched must be filled as well.
        const D3DCOLOR colour = round % 7 == 6 ? Blue : Black;  // now and then a clear in another colour
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, colour, 1.0f, 0);
        UINT w = 0, h = 0;
        const uint32_t* pixels = D3D8_BackBufferPixels(device, &w, &h);
        int wrong = 0;
        // The whole 32-bit value is compared, so a wrong alpha counts too.
        for (int i = 0; i < Width * Height; ++i) wrong += pixels[i] != colour;
        ASSERT_EQ(wrong, 0) << "round " << round;
        for (int i = 0; i < 5; ++i) GetParam().draw(device, random);
    }
    device->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClearAfter,
    ::testing::Values(
        ClearCase{"small_triangles", [](IDirect3DDevice8* d, std::mt19937& r) { Strip(d, r, -5, 105, 1); }},
        ClearCase{"strips_reaching_out",
                  [](IDirect3DDevice8* d, std::mt19937& r) { Strip(d, r, -1e4f, 1e4f, 1 + r() % 6); }},
        ClearCase{"sub_pixel_quads",
                  [](IDirect3DDevice8* d, std::mt19937& r) {
                      // A side of 0.7 spans at most one pixel centre, and those lie on integers:
                      // from x = 10.5 it reaches 11, from x = 10.1 it reaches none.
                      const float x = Coordinate(r, -1, 101), y = Coordinate(r, -1, 71);
                      const D3DCOLOR c = 0xFFFFFFFF;
                      const ColouredVertex v[4] = {{x, y, 0, 1, c},
                                                   {x + 0.7f, y, 0, 1, c},
                                                   {x, y + 0.7f, 0, 1, c},
                                                   {x + 0.7f, y + 0.7f, 0, 1, c}};
                      d->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(ColouredVertex));
                  }},
        ClearCase{"lines",
                  [](IDirect3DDevice8* d, std::mt19937& r) {
                      const ColouredVertex v[2] = {Corner(r, -10, 110), Corner(r, -10, 110)};
                      d->DrawPrimitiveUP(D3DPT_LINELIST, 1, v, sizeof(ColouredVertex));
                  }},
        ClearCase{"nan_corners",
                  [](IDirect3DDevice8* d, std::mt19937& r) {
                      ColouredVertex v[3] = {Corner(r, -5, 105), Corner(r, -5, 105), Corner(r, -5, 105)};
                      // Comparisons with NaN are false, so a minimum or maximum over the corners
                      // can depend on which of them holds it; hence the random choice.
                      v[r() % 3].x = NAN;
                      d->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 1, v, sizeof(ColouredVertex));
                      // An ordinary triangle follows, whose pixels must still be cleared after the
                      // NaN one.
                      Strip(d, r, -5, 105, 1);
                  }},
        ClearCase{"partial_clears",
                  [](IDirect3DDevice8* d, std::mt19937& r) {
                      // The left edge runs from -10 to 109 and the width from 0 to 39, so
                      // rectangles may be empty or partly or wholly outside the buffer.
                      const LONG x = static_cast<LONG>(r() % 120) - 10, y = static_cast<LONG>(r() % 90) - 10;
                      const D3DRECT rect = {x, y, x + static_cast<LONG>(r() % 40), y + static_cast<LONG>(r() % 40)};
                      d->Clear(1, &rect, D3DCLEAR_TARGET, static_cast<D3DCOLOR>(0xFF000000 | r()), 1.0f, 0);
                  }}),
    CaseName());

}  // namespace
