// The D3DX font object: lines rendered by SDL_ttf, cached as textures and blended over the back buffer
// as one quad each, with the device states the game set put back at End.
#include "platform/d3dx/font.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "platform/gdi/font_object.h"
#include "platform/host/player_messages.h"
#include "platform/text/font_match.h"
#include "platform/text/text_cache.h"
#include "platform/text/ttf_face.h"
#include "platform/win32/ref_counted.h"

namespace {

constexpr size_t CachedLines = 64;
bool ringLines = false;
constexpr DWORD TexturedFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

struct TexturedVertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
    float u, v;
};

template <typename State>
struct StateValue {
    State state;
    DWORD value;
};

// What text needs: antialiased coverage blended over the scene, texels taken 1:1, tinted by the colour.
// Alpha testing goes off so the faint edge pixels survive.
constexpr StateValue<D3DRENDERSTATETYPE> RenderStates[] = {
    {D3DRS_ALPHABLENDENABLE, TRUE},
    {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
    {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
    {D3DRS_ALPHATESTENABLE, FALSE},
};
constexpr StateValue<D3DTEXTURESTAGESTATETYPE> StageStates[] = {
    {D3DTSS_COLOROP, D3DTOP_MODULATE}, {D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLORARG2, D3DTA_DIFFUSE},
    {D3DTSS_ALPHAOP, D3DTOP_MODULATE}, {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
    {D3DTSS_MINFILTER, D3DTEXF_POINT}, {D3DTSS_MAGFILTER, D3DTEXF_POINT},
};
constexpr size_t RenderStateCount = std::size(RenderStates);
constexpr size_t StageStateCount = std::size(StageStates);

class SystemFont final : public RefCounted<ID3DXFont> {
public:
    SystemFont(IDirect3DDevice8* device, std::unique_ptr<TtfFace> face) : device(device), face(std::move(face)) {
        device->AddRef();
    }

    HRESULT Begin() override {
        if (begun) return D3DERR_INVALIDCALL;
        for (size_t i = 0; i < RenderStateCount; ++i) {
            device->GetRenderState(RenderStates[i].state, &savedRenderStates[i]);
            device->SetRenderState(RenderStates[i].state, RenderStates[i].value);
        }
        for (size_t i = 0; i < StageStateCount; ++i) {
            device->GetTextureStageState(0, StageStates[i].state, &savedStageStates[i]);
            device->SetTextureStageState(0, StageStates[i].state, StageStates[i].value);
        }
        savedTexture = nullptr;
        device->GetTexture(0, &savedTexture);
        device->GetVertexShader(&savedFvf);
        device->SetVertexShader(TexturedFvf);
        begun = true;
        return D3D_OK;
    }

    int DrawTextA(LPCSTR text, int count, RECT* rect, DWORD, D3DCOLOR colour) override {
        // Only format 0 exists in this game (left, top, one line, clipped); other flags are ignored.
        if (!text || !rect) return 0;
        const std::string line =
            count < 0 ? std::string(text) : std::string(text, strnlen(text, static_cast<size_t>(count)));
        const RenderedLine* rendered = Lookup(line);
        if (!rendered) return 0;
        // Like D3DX, drawing outside Begin/End brackets itself.
        const bool bracket = !begun;
        if (bracket) Begin();
        DrawClipped(*rendered, *rect, colour);
        if (bracket) End();
        return rendered->height;
    }

    HRESULT End() override {
        if (!begun) return D3DERR_INVALIDCALL;
        device->SetVertexShader(savedFvf);
        device->SetTexture(0, savedTexture);
        if (savedTexture) savedTexture->Release();
        savedTexture = nullptr;
        for (size_t i = StageStateCount; i-- > 0;) {
            device->SetTextureStageState(0, StageStates[i].state, savedStageStates[i]);
        }
        for (size_t i = RenderStateCount; i-- > 0;) {
            device->SetRenderState(RenderStates[i].state, savedRenderStates[i]);
        }
        begun = false;
        return D3D_OK;
    }

private:
    ~SystemFont() override {
        if (begun) End();
        cache.reset();  // the textures go before the device reference they were made with
        device->Release();
    }

    const RenderedLine* Lookup(const std::string& line) {
        if (ringed != ringLines) {
            cache = std::make_unique<TextCache>(CachedLines);
            ringed = ringLines;
        }
        if (const RenderedLine* cached = cache->Find(line)) return cached;
        RenderedLine rendered{};
        rendered.texture = face->RenderLine(device, line, ringed, &rendered.width, &rendered.height);
        return rendered.texture ? cache->Add(line, rendered) : nullptr;
    }

    // One quad at the rectangle's top-left corner, cut (with its texture coordinates) at the right and
    // bottom edges; the half-pixel shift puts texel centres on pixel centres.
    void DrawClipped(const RenderedLine& rendered, const RECT& rect, D3DCOLOR colour) {
        const int width = std::min<LONG>(rendered.width, rect.right - rect.left);
        const int height = std::min<LONG>(rendered.height, rect.bottom - rect.top);
        if (width <= 0 || height <= 0) return;
        const float left = static_cast<float>(rect.left) - 0.5f;
        const float top = static_cast<float>(rect.top) - 0.5f;
        const float right = left + static_cast<float>(width);
        const float bottom = top + static_cast<float>(height);
        const float u = static_cast<float>(width) / static_cast<float>(rendered.width);
        const float v = static_cast<float>(height) / static_cast<float>(rendered.height);
        const TexturedVertex quad[4] = {
            {left, top, 0.0f, 1.0f, colour, 0.0f, 0.0f},
            {right, top, 0.0f, 1.0f, colour, u, 0.0f},
            {left, bottom, 0.0f, 1.0f, colour, 0.0f, v},
            {right, bottom, 0.0f, 1.0f, colour, u, v},
        };
        device->SetTexture(0, rendered.texture);
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(TexturedVertex));
    }

    IDirect3DDevice8* device;
    std::unique_ptr<TtfFace> face;
    std::unique_ptr<TextCache> cache = std::make_unique<TextCache>(CachedLines);
    bool ringed = ringLines;  // how the cached lines were drawn
    bool begun = false;
    DWORD savedRenderStates[RenderStateCount] = {};
    DWORD savedStageStates[StageStateCount] = {};
    IDirect3DBaseTexture8* savedTexture = nullptr;
    DWORD savedFvf = 0;
};

}  // namespace

void D3DXRingFontLines(BOOL ringed) { ringLines = ringed != FALSE; }

HRESULT D3DXCreateFontFromFile(IDirect3DDevice8* device, const char* path, int cellHeight, ID3DXFont** result) {
    if (!result) return D3DERR_INVALIDCALL;
    *result = nullptr;
    if (!device || !path) return D3DERR_INVALIDCALL;
    std::unique_ptr<TtfFace> face = TtfFace::Open(path, cellHeight);
    if (!face) return E_FAIL;
    *result = new SystemFont(device, std::move(face));
    return D3D_OK;
}

HRESULT D3DXCreateFont(IDirect3DDevice8* device, HFONT font, ID3DXFont** result) {
    if (!result) return D3DERR_INVALIDCALL;
    *result = nullptr;
    if (!font) return D3DERR_INVALIDCALL;
    const std::string file = FontFileForFace(font->face.c_str(), font->weight, font->italic);
    if (file.empty()) {
        // Without a font the text is simply not drawn; the player hears once why it is missing.
        TellPlayerOnce("no font", "no font found for '" + font->face +
                                      "': the instructions on the title screen are left out. Install the "
                                      "Liberation fonts (fonts-liberation2) or any font that fontconfig knows");
        return E_FAIL;
    }
    return D3DXCreateFontFromFile(device, file.c_str(), font->height, result);
}
