// Device life, loss and reset, scenes, Clear, Present, textures and DrawPrimitiveUP.
#include "platform/d3d8/device.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/d3d8/rasterizer.h"

namespace d3d8 {

namespace {

constexpr UINT MaxBackBufferSize = MaxSpan;
constexpr DWORD TexturedFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
constexpr DWORD ColouredFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;

struct TexturedLayout {
    float x, y, z, rhw;
    DWORD diffuse;
    float u, v;
};
struct ColouredLayout {
    float x, y, z, rhw;
    DWORD diffuse;
};

// Both layouts hold x, y, z, then rhw, which is skipped, then the colour (and u, v), as a
// RasterVertex does without rhw: two copies.
static_assert(offsetof(TexturedLayout, diffuse) == offsetof(RasterVertex, diffuse) + sizeof(float) &&
              offsetof(TexturedLayout, u) == offsetof(RasterVertex, u) + sizeof(float) &&
              offsetof(ColouredLayout, diffuse) == offsetof(TexturedLayout, diffuse));
// Written in place, field by field: a vertex put together on the stack and then copied whole
// would be read back wider than it was written, which stalls the load until the stores retire.
void ReadVertex(const unsigned char* at, DWORD fvf, RasterVertex& r) {
    std::memcpy(&r, at, offsetof(RasterVertex, diffuse));
    const unsigned char* colour = at + offsetof(TexturedLayout, diffuse);
    if (fvf == TexturedFvf) {
        std::memcpy(&r.diffuse, colour, sizeof(TexturedLayout) - offsetof(TexturedLayout, diffuse));
    } else {
        std::memcpy(&r.diffuse, colour, sizeof r.diffuse);
        r.u = r.v = 0;
    }
}

// Every pixel a primitive can cover lies within a pixel of its vertices' bounds.
void TouchAround(ClearedArea& cleared, const RenderTarget& target, float left, float top, float right, float bottom) {
    // The limit is a whole number, so clamping before rounding down gives what clamping after
    // would; rounded down by hand, as the library's floor is a call.
    const float limit = static_cast<float>(std::max(target.width, target.height)) + 2.0f;
    auto edge = [limit](float at) {
        const float clamped = std::clamp(at, -limit, limit);
        const int toward0 = static_cast<int>(clamped);
        return toward0 - (static_cast<float>(toward0) > clamped);
    };
    cleared.Touch(edge(left) - 1, edge(top) - 1, edge(right) + 2, edge(bottom) + 2);
}

// TouchBounds for the corners of a quad, without a loop or a branch per corner.
void TouchQuadBounds(ClearedArea& cleared, const RenderTarget& target, const RasterVertex q[4]) {
    // As integers, so that all four are asked without a branch between them.
    auto unordered = [](float a, float b) { return static_cast<int>(std::isunordered(a, b)); };
    if (unordered(q[0].x, q[1].x) | unordered(q[2].x, q[3].x) | unordered(q[0].y, q[1].y) | unordered(q[2].y, q[3].y)) {
        cleared.TouchAll();  // no bounds to trust
        return;
    }
    TouchAround(cleared, target, std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
                std::max({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].y, q[1].y, q[2].y, q[3].y}));
}

template <typename VertexAt>
void TouchBounds(ClearedArea& cleared, const RenderTarget& target, VertexAt vertex, UINT used) {
    if (used == 0) return;
    float left = vertex(0).x, right = left, top = vertex(0).y, bottom = top;
    bool nan = false;
    for (UINT i = 0; i < used; ++i) {
        const RasterVertex v = vertex(i);
        nan = nan || std::isnan(v.x) || std::isnan(v.y);
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    if (nan) {
        cleared.TouchAll();  // no bounds to trust
        return;
    }
    TouchAround(cleared, target, left, top, right, bottom);
}

}  // namespace

HRESULT Device::Create(const D3DPRESENT_PARAMETERS& params, Device** device) {
    *device = nullptr;
    Device* made = new Device();
    const HRESULT hr = made->ApplyParameters(params);
    if (FAILED(hr)) {
        made->Release();
        return hr;
    }
    *device = made;
    return D3D_OK;
}

Device::~Device() {
    for (IDirect3DBaseTexture8*& texture : textures) {
        if (texture) texture->Release();
        texture = nullptr;
    }
}

// A new back buffer for the parameters; all states return to their defaults and the textures
// are unbound, as after a real Reset.
HRESULT Device::ApplyParameters(const D3DPRESENT_PARAMETERS& params) {
    if (!BackBufferFormatAccepted(params.BackBufferFormat)) return D3DERR_NOTAVAILABLE;
    if (params.BackBufferWidth == 0 || params.BackBufferHeight == 0 || params.BackBufferWidth > MaxBackBufferSize ||
        params.BackBufferHeight > MaxBackBufferSize)
        return D3DERR_INVALIDCALL;
    parameters = params;
    width = static_cast<int>(params.BackBufferWidth);
    height = static_cast<int>(params.BackBufferHeight);
    colour.assign(static_cast<size_t>(width) * height, 0xFF000000u);
    pixels = colour.data();
    cleared.Reset(width, height);
    depth.Reset(width, height, ToDepth(1.0f));
    for (DWORD stage = 0; stage < StageCount; ++stage) SetTexture(stage, nullptr);
    SetDefaultStates();
    states.vertexFormat = 0;
    StatesChanged();
    presenter.Drop();
    record.Break();
    return D3D_OK;
}

HRESULT Device::TestCooperativeLevel() {
    const bool minimised = !parameters.Windowed && WindowMinimised(parameters.hDeviceWindow);
    switch (loss) {
    case Loss::None:
        if (!minimised) return D3D_OK;
        loss = Loss::Lost;
        return D3DERR_DEVICELOST;
    case Loss::Lost:
        if (!minimised) loss = Loss::NotReset;
        return D3DERR_DEVICELOST;
    case Loss::NotReset: break;
    }
    return D3DERR_DEVICENOTRESET;
}

HRESULT Device::Reset(D3DPRESENT_PARAMETERS* params) {
    if (!params) return D3DERR_INVALIDCALL;
    if (loss == Loss::Lost) return D3DERR_DEVICELOST;
    HRESULT hr = D3DERR_INVALIDCALL;
    if (failingResets > 0) {
        --failingResets;
    } else {
        hr = ApplyParameters(*params);
    }
    // A failed Reset leaves the device waiting for the next one.
    loss = SUCCEEDED(hr) ? Loss::None : Loss::NotReset;
    return hr;
}

// Scenes only bracket drawing; the software device draws immediately. A window nobody can see
// gets no scene: its frames would be drawn for nothing.
HRESULT Device::BeginScene() { return WindowUnseen(parameters.hDeviceWindow) ? D3DERR_INVALIDCALL : D3D_OK; }
HRESULT Device::EndScene() { return D3D_OK; }

// Source and destination rectangles, the override window and dirty regions are not used by the game.
HRESULT Device::Present(const RECT*, const RECT*, HWND, const void*) {
    if (loss != Loss::None) return D3DERR_DEVICELOST;
    const HWND window = parameters.hDeviceWindow;
    // The window's memory goes away when its size changes: the picture moves out before that.
    if (pixels != colour.data() && pixels != presenter.Canvas(window, width, height)) MoveBackBuffer(colour.data());
    // A frame that repeats the one shown last, call for call, is that picture again.
    if (record.RepeatsShown()) cleared.Shown();
    const bool shown = presenter.Show(window, pixels, width, height, cleared.WrittenSinceShown());
    if (shown) cleared.Shown();
    record.EndFrame(shown);
    if (uint32_t* canvas = presenter.Canvas(window, width, height)) MoveBackBuffer(canvas);
    return D3D_OK;
}

void Device::MoveBackBuffer(uint32_t* to) {
    if (to == pixels) return;
    std::memcpy(to, pixels, static_cast<size_t>(width) * height * sizeof(uint32_t));
    pixels = to;
}

// There is no stencil buffer; the stencil value is ignored.
HRESULT Device::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR fill, float z, DWORD) {
    const D3DRECT whole = {0, 0, width, height};
    if (count == 0 || !rects) {
        count = 1;
        rects = &whole;
    }
    for (DWORD i = 0; i < count; ++i) {
        const int x1 = std::clamp<LONG>(rects[i].x1, 0, width), x2 = std::clamp<LONG>(rects[i].x2, 0, width);
        const int y1 = std::clamp<LONG>(rects[i].y1, 0, height), y2 = std::clamp<LONG>(rects[i].y2, 0, height);
        if (x1 >= x2) continue;
        // Rects as wide as the buffer are one run of memory, filled in one go.
        const bool whole = x1 == 0 && x2 == width;
        const bool everything = whole && y1 == 0 && y2 == height;
        if ((flags & D3DCLEAR_ZBUFFER) && everything) depth.ClearAll(ToDepth(z));
        if ((flags & D3DCLEAR_TARGET) && everything) cleared.Fill(pixels, fill);
        // Recorded only where a repeated frame saves a comparison.
        if ((flags & D3DCLEAR_TARGET) && (flags & D3DCLEAR_ZBUFFER) && everything && presenter.ComparesFrames()) {
            record.Begin();
            statesRecorded = false;
        }
        const struct {
            DWORD flags;
            D3DCOLOR fill;
            float z;
            int x1, y1, x2, y2;
        } call = {flags, fill, z, x1, y1, x2, y2};
        record.Add(&call, sizeof call);
        const bool target = (flags & D3DCLEAR_TARGET) && !everything;
        if (target) cleared.Touch(x1, y1, x2, y2);
        Depth* values = (flags & D3DCLEAR_ZBUFFER) && !everything ? depth.Values() : nullptr;
        const size_t run = whole ? static_cast<size_t>(y2 - y1) * width : static_cast<size_t>(x2 - x1);
        for (int y = y1; y < y2; y += whole ? y2 - y1 : 1) {
            const size_t start = static_cast<size_t>(y) * width + x1;
            if (target) FillPixels(pixels + start, run, fill);
            if (values) std::fill_n(values + start, run, ToDepth(z));
        }
    }
    return D3D_OK;
}

// The game binds the same texture before most draws: that costs nothing. The record names each
// draw's textures by version, so binding another one leaves the recorded states as they are.
HRESULT Device::SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) {
    if (stage >= StageCount) return D3DERR_INVALIDCALL;
    if (texture == textures[stage]) return D3D_OK;
    if (texture) texture->AddRef();
    if (textures[stage]) textures[stage]->Release();
    textures[stage] = texture;
    ours[stage] = dynamic_cast<Texture*>(texture);
    if (stage == 0) pipelineValid = false;
    return D3D_OK;
}

HRESULT Device::GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) {
    if (stage >= StageCount || !texture) return D3DERR_INVALIDCALL;
    *texture = textures[stage];
    if (*texture) (*texture)->AddRef();
    return D3D_OK;
}

// Any FVF code is accepted; only the two pre-transformed layouts draw anything.
HRESULT Device::SetVertexShader(DWORD fvf) {
    if (fvf == states.vertexFormat) return D3D_OK;
    states.vertexFormat = fvf;
    StatesChanged();
    return D3D_OK;
}

HRESULT Device::GetVertexShader(DWORD* fvf) {
    if (!fvf) return D3DERR_INVALIDCALL;
    *fvf = states.vertexFormat;
    return D3D_OK;
}

// Other primitive types and untransformed vertices (the lit world-space quad) are accepted and
// not drawn: the game draws nothing with them that it relies on.
HRESULT Device::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT count, const void* vertices, UINT stride) {
    if (!vertices) return D3DERR_INVALIDCALL;
    if (count == 0) return D3D_OK;
    if (states.vertexFormat != TexturedFvf && states.vertexFormat != ColouredFvf) return D3D_OK;
    const UINT size = states.vertexFormat == TexturedFvf ? sizeof(TexturedLayout) : sizeof(ColouredLayout);
    if (stride < size) return D3DERR_INVALIDCALL;
    const auto* bytes = static_cast<const unsigned char*>(vertices);
    if (type == D3DPT_TRIANGLESTRIP && count == 2) {
        DrawStripQuad(bytes, stride);
        return D3D_OK;
    }
    const UINT used = type == D3DPT_TRIANGLESTRIP ? count + 2 : type == D3DPT_LINELIST ? 2 * count : 0;
    auto vertex = [&](UINT i) {
        RasterVertex v;
        ReadVertex(bytes + static_cast<size_t>(i) * stride, states.vertexFormat, v);
        return v;
    };
    PixelPipeline pipeline = Pipeline();
    // Every vertex at depth 0 (a NaN fails the comparison with the second vertex, which all
    // drawn primitives have).
    const float z0 = vertex(0).z;
    bool flatZero = used == 0 || ToDepth(z0) == 0;
    for (UINT i = 1; i < used && flatZero; ++i) flatZero = vertex(i).z == z0;
    const RenderTarget target = Target(depth.Prepare(pipeline, flatZero));
    TouchBounds(cleared, target, vertex, used);
    if (record.Recording()) {
        RecordDraw(type, count);
        for (UINT i = 0; i < used; ++i) {
            const RasterVertex v = vertex(i);
            record.Add(&v, sizeof v);
        }
    }
    if (type == D3DPT_TRIANGLESTRIP) {
        const auto cull = static_cast<D3DCULL>(states.render[D3DRS_CULLMODE]);
        RasterVertex a = vertex(0), b = vertex(1);
        for (UINT i = 0; i < count; ++i) {
            const RasterVertex c = vertex(i + 2);
            // Every second triangle of a strip runs the other way round; swapping keeps the winding.
            if (i % 2 == 0)
                DrawTriangle(target, pipeline, cull, a, b, c, paths);
            else
                DrawTriangle(target, pipeline, cull, b, a, c, paths);
            a = b;
            b = c;
        }
    } else if (type == D3DPT_LINELIST) {
        for (UINT i = 0; i < count; ++i) DrawLine(target, pipeline, vertex(2 * i), vertex(2 * i + 1), paths);
    }
    return D3D_OK;
}

// The same steps for the four corners of a two-triangle strip, most of the game's draws.
void Device::DrawStripQuad(const unsigned char* bytes, UINT stride) {
    RasterVertex q[4];
    for (int i = 0; i < 4; ++i) ReadVertex(bytes + static_cast<size_t>(i) * stride, states.vertexFormat, q[i]);
    PixelPipeline pipeline = Pipeline();
    const float z = q[0].z;
    const bool flatZero = ToDepth(z) == 0 && q[1].z == z && q[2].z == z && q[3].z == z;
    const RenderTarget target = Target(depth.Prepare(pipeline, flatZero));
    TouchQuadBounds(cleared, target, q);
    if (record.Recording()) {
        RecordDraw(D3DPT_TRIANGLESTRIP, 2);
        record.Add(q, sizeof q);
    }
    const auto cull = static_cast<D3DCULL>(states.render[D3DRS_CULLMODE]);
    if (DrawQuad(target, pipeline, cull, q, paths)) return;
    // Its two triangles, the second turned round to keep the winding.
    DrawTriangle(target, pipeline, cull, q[0], q[1], q[2], paths);
    DrawTriangle(target, pipeline, cull, q[2], q[1], q[3], paths);
}

void Device::RecordDraw(D3DPRIMITIVETYPE type, UINT count) {
    if (!statesRecorded) {
        const uint64_t id = stateIds.IdOf(states);
        record.Add(&id, sizeof id);
        statesRecorded = true;
    }
    // A texture's version changes with its texels; the same address may be another texture by now.
    for (const Texture* texture : ours) {
        const uint64_t version = texture ? texture->Version() : 0;
        record.Add(&version, sizeof version);
    }
    const struct {
        D3DPRIMITIVETYPE type;
        UINT count;
    } call = {type, count};
    record.Add(&call, sizeof call);
}

// Mipmap levels beyond the first, usage and pool make no difference to a memory texture.
HRESULT Device::CreateTexture(UINT w, UINT h, UINT, DWORD, D3DFORMAT format, D3DPOOL, IDirect3DTexture8** texture) {
    if (!texture) return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (format != D3DFMT_A8R8G8B8 || w == 0 || h == 0 || w > MaxTextureSize || h > MaxTextureSize)
        return D3DERR_INVALIDCALL;
    *texture = new Texture(w, h);
    return D3D_OK;
}

}  // namespace d3d8
