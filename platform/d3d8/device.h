// The software device: a 32-bit back buffer with a 16-bit depth value per pixel, the render and stage
// states, and the draw calls, all in memory; Present hands the pixels to the window.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3d8/cleared_area.h"
#include "platform/d3d8/d3d8.h"
#include "platform/d3d8/depth_buffer.h"
#include "platform/d3d8/pixel.h"
#include "platform/d3d8/rasterizer.h"
#include "platform/d3d8/shading.h"
#include "platform/d3d8/state_ids.h"
#include "platform/d3d8/texture.h"
#include "platform/present/frame_record.h"
#include "platform/present/present.h"
#include "platform/win32/ref_counted.h"

namespace d3d8 {

// Back-buffer formats the device can present (all stored as 32-bit pixels), minus those a test
// has refused.
bool BackBufferFormatAccepted(D3DFORMAT format);
// Makes BackBufferFormatAccepted refuse a format (or accept it again).
void RefuseBackBufferFormat(D3DFORMAT format, bool refuse);
// Accepts every format refused so far.
void AcceptEveryBackBufferFormat();

class Device final : public RefCounted<IDirect3DDevice8> {
public:
    // Fails with D3DERR_NOTAVAILABLE or D3DERR_INVALIDCALL for parameters the device cannot serve.
    static HRESULT Create(const D3DPRESENT_PARAMETERS& params, Device** device);

    HRESULT TestCooperativeLevel() override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* params) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Present(const RECT* source, const RECT* dest, HWND window, const void* dirty) override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) override;
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) override;
    HRESULT SetVertexShader(DWORD fvf) override;
    HRESULT GetVertexShader(DWORD* fvf) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride) override;
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture8** texture) override;

    const uint32_t* Pixels() const { return pixels; }
    int Width() const { return width; }
    int Height() const { return height; }
    void ForceLost() { loss = Loss::Lost; }
    void FailNextResets(int count) { failingResets = count; }

    static constexpr int StateCount = StateBlock::RenderCount;
    static constexpr int StageCount = StateBlock::StageCount;
    static constexpr int StageStateCount = StateBlock::StageStateCount;

private:
    Device() = default;
    ~Device() override;

    HRESULT ApplyParameters(const D3DPRESENT_PARAMETERS& params);
    void SetDefaultStates();
    PixelPipeline ResolvePipeline() const;
    // The resolved pipeline of the states and texture as they are, resolved again only after a change.
    const PixelPipeline& Pipeline();
    // A state or the texture of stage 0 changed.
    void StatesChanged() {
        statesRecorded = false;
        pipelineValid = false;
    }
    void MoveBackBuffer(uint32_t* to);
    // The back buffer, with `depth` where the rasterizer addresses depth.
    RenderTarget Target(Depth* depth) const { return {pixels, depth, width, height}; }
    // DrawPrimitiveUP of a two-triangle strip.
    void DrawStripQuad(const unsigned char* bytes, UINT stride);
    // Records a draw's states and textures (its vertices follow).
    void RecordDraw(D3DPRIMITIVETYPE type, UINT count);

    enum class Loss { None, Lost, NotReset };

    D3DPRESENT_PARAMETERS parameters{};
    int width = 0;
    int height = 0;
    std::vector<uint32_t> colour;
    // Where the back buffer is: `colour`, or the window's own memory while that holds the picture
    // one to one (then Present copies nothing).
    uint32_t* pixels = nullptr;
    ClearedArea cleared;  // which pixels the next clear must fill
    FrameRecord record;
    bool statesRecorded = false;  // the record holds the states as they are
    StateIds stateIds;
    DepthBuffer depth;
    StateBlock states = {};
    IDirect3DBaseTexture8* textures[StageCount] = {};
    Texture* ours[StageCount] = {};  // textures[stage] when it is one of ours
    PixelPipeline pipeline;
    bool pipelineValid = false;
    uint64_t pipelineTexture = 0;  // the version of stage 0's texture it was resolved with
    // The alpha test's answer per alpha, rebuilt only when its function or reference changes.
    mutable bool alphaTable[256] = {};
    mutable DWORD alphaTableFunc = 0;
    mutable DWORD alphaTableRef = 0;
    Loss loss = Loss::None;
    int failingResets = 0;
    Presenter presenter;
    // The quick ways of shading, unless the environment turns them off (see PlanShading).
    const ShadingPaths paths = ShadingPathsFromEnvironment();
};

}  // namespace d3d8
