// The device resolves its states once for the draws that share them: a draw after any change, of a
// state, of the bound texture or of its texels, shows what a fresh device with the new states draws,
// and setting a state to the value it has changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/d3d8/device_fixture.h"
#include "tests/support/case_names.h"

namespace {

using Change = std::function<void(IDirect3DDevice8*, IDirect3DTexture8* other)>;

// The change runs on two devices, once after a draw and once before any, so it must lead to the
// same states both times. changesPicture guards against a change that shows nothing, for which
// equal pictures would prove little.
struct ChangeCase {
    const char* name;
    Change change;
    bool changesPicture;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

void SetState(IDirect3DDevice8* device, D3DRENDERSTATETYPE state, DWORD value) { device->SetRenderState(state, value); }
void SetStage(IDirect3DDevice8* device, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    device->SetTextureStageState(0, type, value);
}

// The game's sprite states: bilinear, modulated, alpha-tested.
void SpriteStates(IDirect3DDevice8* device) {
    device->SetVertexShader(TexturedFvf);
    SetStage(device, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    SetStage(device, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    SetStage(device, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    SetStage(device, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    SetState(device, D3DRS_ALPHATESTENABLE, TRUE);
    // GREATER is strict: an alpha of 0x10 is discarded and 0x11 is drawn.
    SetState(device, D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    SetState(device, D3DRS_ALPHAREF, 0x10);
}

// The same seed always gives the same texels. The mask sets the low four bits of alpha, so alphas
// are 0x0F, 0x1F and so on up to 0xFF. The seeds 1, 2 and 3 used here differ only in the lowest
// two bits, so their textures differ by at most 3 in blue; the pictures must therefore be compared
// exactly, without a tolerance.
std::vector<uint32_t> Texels(uint32_t seed) {
    std::vector<uint32_t> texels(8 * 8);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint32_t>((i * 0x9E3779B1u) ^ seed) | 0x0F000000;
    return texels;
}

// Copies all texels as one run and does not look at Pitch, so it relies on rows lying back to
// back: 32 bytes each for the 8-texel width of MakeTexture. The vector must not hold more texels
// than the texture.
void Fill(IDirect3DTexture8* t, const std::vector<uint32_t>& texels) {
    D3DLOCKED_RECT locked;
    t->LockRect(0, &locked, nullptr, 0);
    std::copy(texels.begin(), texels.end(), static_cast<uint32_t*>(locked.pBits));
    t->UnlockRect(0);
}

// The caller owns the returned reference and has to release it, apart from any binding.
IDirect3DTexture8* MakeTexture(IDirect3DDevice8* device, const std::vector<uint32_t>& texels) {
    IDirect3DTexture8* t = nullptr;
    device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t);
    Fill(t, texels);
    return t;
}

// A turned quad (a small outline on the padded texels) and an upright one (a scaled span).
std::vector<uint32_t> Draw(IDirect3DDevice8* device) {
    // Clearing both colour and depth makes each picture independent of the previous one, so two
    // calls on one device can be compared.
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    const Vertex turned[4] = {{3.2f, 1.1f, 0, 1, 0xFFC08040, 0.1f, 0.2f},
                              {12.7f, 4.3f, 0, 1, 0xFFC08040, 0.9f, 0.1f},
                              {1.4f, 9.6f, 0, 1, 0xFFC08040, 0.2f, 0.8f},
                              {10.9f, 12.8f, 0, 1, 0xFFC08040, 1.0f, 0.7f}};
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, turned, sizeof(Vertex));
    // Eight pixels span 0.6 of the texture, 4.8 texels, so the samples fall between texels. White
    // diffuse leaves them untinted, unlike the turned quad.
    const Vertex upright[4] = {{8, 8, 0, 1, 0xFFFFFFFF, 0, 0},
                               {16, 8, 0, 1, 0xFFFFFFFF, 0.6f, 0},
                               {8, 16, 0, 1, 0xFFFFFFFF, 0, 0.6f},
                               {16, 16, 0, 1, 0xFFFFFFFF, 0.6f, 0.6f}};
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, upright, sizeof(Vertex));
    UINT w = 0, h = 0;
    const uint32_t* pixels = D3D8_BackBufferPixels(device, &w, &h);
    // Returns a copy, since the back buffer is drawn over by the next call.
    return {pixels, pixels + w * h};
}

class ResolvedStates : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ResolvedStates, FollowEveryChange) {
    IDirect3DDevice8* used = D3D8_CreateHeadlessDevice(DeviceTest::Size, DeviceTest::Size);
    IDirect3DDevice8* fresh = D3D8_CreateHeadlessDevice(DeviceTest::Size, DeviceTest::Size);
    // Both textures are made by one device and bound on the other as well, so the test needs
    // textures that work across devices.
    IDirect3DTexture8* texture = MakeTexture(used, Texels(1));
    IDirect3DTexture8* other = MakeTexture(used, Texels(2));
    SpriteStates(used);
    used->SetTexture(0, texture);
    // This draw matters beyond its picture: it makes the device resolve its states, so that the
    // change meets something already resolved.
    const std::vector<uint32_t> before = Draw(used);
    GetParam().change(used, other);
    const std::vector<uint32_t> after = Draw(used);

    SpriteStates(fresh);
    fresh->SetTexture(0, texture);
    GetParam().change(fresh, other);
    // The fresh device has drawn nothing before, so it cannot carry over anything stale; this is
    // the expected picture.
    EXPECT_EQ(after, Draw(fresh));
    EXPECT_EQ(after != before, GetParam().changesPicture);

    // Unbinding first makes each device give up its hold on the texture; the test's own references
    // go last.
    for (IDirect3DDevice8* device : {used, fresh}) {
        device->SetTexture(0, nullptr);
        device->Release();
    }
    texture->Release();
    other->Release();
}

// Only same_values expects the picture to stay the same; each other case must visibly alter it.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolvedStates,
    ::testing::Values(
        ChangeCase{"same_values",
                   [](IDirect3DDevice8* d, IDirect3DTexture8*) {
                       SpriteStates(d);
                       IDirect3DBaseTexture8* bound = nullptr;
                       // GetTexture adds a reference, which the Release below gives back; until
                       // then the texture stays alive while it is bound again over itself.
                       d->GetTexture(0, &bound);
                       d->SetTexture(0, bound);
                       bound->Release();
                   },
                   false},
        ChangeCase{"texels_rewritten",
                   [](IDirect3DDevice8* d, IDirect3DTexture8*) {
                       IDirect3DBaseTexture8* bound = nullptr;
                       d->GetTexture(0, &bound);
                       // The binding is not touched, only the contents: anything remembered by
                       // texture pointer alone would still show the old texels. The cast holds
                       // because the test binds what MakeTexture returned.
                       Fill(static_cast<IDirect3DTexture8*>(bound), Texels(3));
                       bound->Release();
                   },
                   true},
        ChangeCase{"other_texture", [](IDirect3DDevice8* d, IDirect3DTexture8* other) { d->SetTexture(0, other); },
                   true},
        ChangeCase{"no_texture", [](IDirect3DDevice8* d, IDirect3DTexture8*) { d->SetTexture(0, nullptr); }, true},
        ChangeCase{"point_filter",
                   [](IDirect3DDevice8* d, IDirect3DTexture8*) {
                       SetStage(d, D3DTSS_MAGFILTER, D3DTEXF_POINT);
                       SetStage(d, D3DTSS_MINFILTER, D3DTEXF_POINT);
                   },
                   true},
        ChangeCase{"alpha_reference",
                   [](IDirect3DDevice8* d, IDirect3DTexture8*) { SetState(d, D3DRS_ALPHAREF, 0x90); }, true},
        ChangeCase{"diffuse_only",
                   [](IDirect3DDevice8* d, IDirect3DTexture8*) { SetStage(d, D3DTSS_COLOROP, D3DTOP_SELECTARG2); },
                   true},
        ChangeCase{"blended",
                   [](IDirect3DDevice8* d, IDirect3DTexture8*) {
                       // With the test off, texels of low alpha are mixed faintly into the
                       // background instead of being dropped.
                       SetState(d, D3DRS_ALPHATESTENABLE, FALSE);
                       SetState(d, D3DRS_ALPHABLENDENABLE, TRUE);
                       SetState(d, D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
                       SetState(d, D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
                   },
                   true}),
    CaseName());

}  // namespace
