// Placeholder until the renderer lands: nothing is loaded or drawn.
#include "app/application.h"

// Negative sizes become 0, so the -1 by -1 of the default constructor gives an empty sprite. In
// render/sprite.cpp the same pair means the whole sheet when there is a texture. Both files define
// this method, so a program can link only one of them.
Sprite& Sprite::Set(IDirect3DTexture8* t, int px, int py, int w, int h, int f) {
    texture = t;
    x = px;
    y = py;
    width = w < 0 ? 0 : w;
    height = h < 0 ? 0 : h;
    flags = f;
    UpdateTexCoords();
    return *this;
}
// The coordinates are zero for any rectangle, with or without a texture.
void Sprite::UpdateTexCoords() { uLeft = uRight = vTop = vBottom = 0; }
// Null is also what the real loader returns for a failed load.
IDirect3DTexture8* CApplication::LoadTexture(const char*, D3DCOLOR) { return nullptr; }
// Neither the sprites nor the glyphs are filled, so there is nothing for the two release methods
// to give back.
void CApplication::LoadGraphics() {}
void CApplication::ReleaseGraphics() {}
void CApplication::ReleaseResources() {}
// The state's Display still runs each frame, so its own logic is exercised although the drawing
// calls do nothing. Without a current state the frame is just cleared to black.
void CApplication::RenderFrame() {
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    if (currentState) currentState->Display(device);
}
// The drawing calls report S_OK, so a caller that checks the result carries on as if the quad had
// been drawn.
HRESULT CApplication::DrawTexturedQuad(int, int, int, int, float, float, float, float, float, float, float, float,
                                       D3DCOLOR, D3DCOLOR, D3DCOLOR, D3DCOLOR) { return S_OK; }
HRESULT CApplication::DrawTexturedQuadRotated(int, int, int, int, float, float, float, float, float, float, float,
                                              float, float, D3DCOLOR, D3DCOLOR, D3DCOLOR, D3DCOLOR) { return S_OK; }
HRESULT CApplication::DrawSprite(int, int, const Sprite&, D3DCOLOR, D3DCOLOR, D3DCOLOR, D3DCOLOR, int, int, int) {
    return S_OK;
}
HRESULT CApplication::DrawSpriteRotated(int, int, const Sprite&, float, D3DCOLOR, D3DCOLOR, D3DCOLOR, D3DCOLOR, int,
                                        int, int) { return S_OK; }
HRESULT CApplication::DrawFilledRect(int, int, int, int, D3DCOLOR, D3DCOLOR, D3DCOLOR, D3DCOLOR) { return S_OK; }
HRESULT CApplication::DrawLine(POINT, POINT, D3DCOLOR, D3DCOLOR) { return S_OK; }
HRESULT CApplication::DrawSpriteSized32(int, int, const Sprite&, D3DCOLOR) { return S_OK; }
HRESULT CApplication::DrawButton(int, int, int, int, int, int, int) { return S_OK; }
HRESULT CApplication::DrawSprite3D(const D3DXVECTOR3*, const Sprite&, D3DCOLOR, D3DCOLOR, D3DCOLOR, D3DCOLOR) {
    return S_OK;
}
HRESULT CApplication::DrawTexturedQuad3D(const D3DXVECTOR3*, const float*, D3DCOLOR, D3DCOLOR, D3DCOLOR, D3DCOLOR) {
    return S_OK;
}
// The text pointer is not read by any of the printing calls.
void CApplication::PrintText(int, int, const char*, D3DCOLOR) {}
void CApplication::PrintTextCentered(int, int, const char*, D3DCOLOR, bool) {}
void CApplication::PrintTextWavy(int, int, const char*, D3DCOLOR) {}
void CApplication::PrintTextRight(int, int, const char*, D3DCOLOR) {}
void CApplication::PrintSystemText(int, int, const char*, D3DCOLOR) {}
