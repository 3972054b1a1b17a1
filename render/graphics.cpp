// Device-bound graphics: the sheets, the atlas, the glyph table, the system font, and the
// render states every frame starts from.
#include "app/application.h"
#include "render/atlas.h"
#include "render/stage_states.h"

namespace {

// Texels equal to the key become transparent black on loading. The comparison includes alpha,
// hence the leading FF for opaque pixels.
constexpr D3DCOLOR MagentaKey = 0xFFFF00FF;
constexpr D3DCOLOR BlackKey = 0xFF000000;

template <typename T>
void ReleaseAndClear(T*& object) {
    // Takes the pointer by reference so that the owner's copy becomes null; a second release then
    // does nothing.
    if (object) object->Release();
    object = nullptr;
}

}  // namespace

// Returns null when loading fails; otherwise the caller owns the reference. A key of 0 means no
// key. The keyed path makes a single mip level without filtering, so key-coloured texels are not
// blended into their neighbours.
IDirect3DTexture8* CApplication::LoadTexture(const char* file, D3DCOLOR colourKey) {
    IDirect3DTexture8* texture = nullptr;
    HRESULT hr;
    if (colourKey != 0) {
        hr = D3DXCreateTextureFromFileExA(device, file, D3DX_DEFAULT, D3DX_DEFAULT, 1, 0, D3DFMT_UNKNOWN,
                                          D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_FILTER_NONE, colourKey, nullptr,
                                          nullptr, &texture);
    } else {
        hr = D3DXCreateTextureFromFileA(device, file, &texture);
    }
    return FAILED(hr) ? nullptr : texture;
}

// The sheets must be loaded before the loops, because Set stores the texture pointer in each
// sprite. A sheet that failed to load leaves its sprites with a null texture and zero texture
// coordinates.
void CApplication::LoadGraphics() {
    unitsSheet = LoadTexture("images/units.png", MagentaKey);
    planetsSheet = LoadTexture("images/planets.png", MagentaKey);
    for (int id = 0; id < SpriteCount; ++id) {
        const AtlasEntry& e = AtlasTable[id];
        sprites[id].Set(e.sheet == Sheet::Units ? unitsSheet : planetsSheet, e.x, e.y, e.width, e.height, 0);
    }
    fontSheet = LoadTexture("images\\font.bmp", BlackKey);
    for (const GlyphEntry& g : GlyphTable) glyphs[g.character].Set(fontSheet, g.x, g.y, g.width, GlyphHeight, 0);

    HFONT font = CreateFontA(16, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    D3DXCreateFont(device, font, &systemFont);
    // The GDI font only describes the typeface to D3DX, so it is deleted here while systemFont
    // lives on until ReleaseGraphics.
    DeleteObject(font);
}

// The atlas keeps its (now dangling) texture pointers: nothing draws before the next
// LoadGraphics writes every entry again.
void CApplication::ReleaseGraphics() {
    ReleaseAndClear(systemFont);
    ReleaseAndClear(fontSheet);
    ReleaseAndClear(planetsSheet);
    ReleaseAndClear(unitsSheet);
    // With no glyphs left, text measures 0 wide and prints nothing until the next LoadGraphics.
    glyphs.clear();
}

void CApplication::ReleaseResources() {
    for (IDirectSoundBuffer*& effect : effects) ReleaseAndClear(effect);
    ReleaseGraphics();
}

void CApplication::RenderFrame() {
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    // Pixels with alpha 0 to 7 are dropped and 8 upwards are kept, so keyed texels vanish even
    // with blending off.
    device->SetRenderState(D3DRS_ALPHAREF, 8);
    SetStageModulate(device);
    SetStageFilters(device, D3DTEXF_LINEAR);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    if (currentState) currentState->Display(device);
    // Linear filtering holds only while the state draws; point filtering is what remains set
    // between frames.
    SetStageFilters(device, D3DTEXF_POINT);
}
