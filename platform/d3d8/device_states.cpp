// Render and texture-stage states: Direct3D's defaults, storage, and what a draw makes of them.
#include <array>
#include <cstring>

#include "platform/d3d8/device.h"

namespace d3d8 {

namespace {

// Values for arguments and operations the device does not model are ignored on purpose: the game
// only uses TEXTURE, DIFFUSE (and CURRENT, which is the diffuse colour on stage 0).
StageResult ResolveStage(DWORD op, DWORD arg1, DWORD arg2) {
    auto source = [](DWORD arg) { return arg == D3DTA_TEXTURE ? StageResult::Texture : StageResult::Diffuse; };
    switch (op) {
    case D3DTOP_SELECTARG1: return source(arg1);
    case D3DTOP_SELECTARG2: return source(arg2);
    case D3DTOP_MODULATE: {
        // The square of one source is not modelled; the game modulates texture by diffuse.
        const StageResult a = source(arg1), b = source(arg2);
        return a == b ? a : StageResult::Modulate;
    }
    default: return StageResult::Diffuse;  // D3DTOP_DISABLE on stage 0 passes the diffuse colour on
    }
}

// The alpha table while the test is off: the span loops look it up without a branch.
const std::array<bool, 256>& AlwaysPass() {
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t;
        t.fill(true);
        return t;
    }();
    return table;
}

}  // namespace

void Device::SetDefaultStates() {
    std::memset(states.render, 0, sizeof states.render);
    states.render[D3DRS_ZENABLE] = parameters.EnableAutoDepthStencil ? TRUE : FALSE;
    states.render[D3DRS_ZWRITEENABLE] = TRUE;
    states.render[D3DRS_ALPHATESTENABLE] = FALSE;
    states.render[D3DRS_SRCBLEND] = D3DBLEND_ONE;
    states.render[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
    states.render[D3DRS_CULLMODE] = D3DCULL_CCW;
    states.render[D3DRS_ZFUNC] = D3DCMP_LESSEQUAL;
    states.render[D3DRS_ALPHAREF] = 0;
    states.render[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
    states.render[D3DRS_ALPHABLENDENABLE] = FALSE;
    states.render[D3DRS_LIGHTING] = TRUE;
    for (int stage = 0; stage < StageCount; ++stage) {
        DWORD* s = states.stages[stage];
        std::memset(s, 0, sizeof states.stages[stage]);
        s[D3DTSS_COLOROP] = stage == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        s[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
        s[D3DTSS_COLORARG2] = D3DTA_CURRENT;
        s[D3DTSS_ALPHAOP] = stage == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        s[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        s[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        s[D3DTSS_ADDRESSU] = D3DTADDRESS_WRAP;
        s[D3DTSS_ADDRESSV] = D3DTADDRESS_WRAP;
        s[D3DTSS_MAGFILTER] = D3DTEXF_POINT;
        s[D3DTSS_MINFILTER] = D3DTEXF_POINT;
        s[D3DTSS_MIPFILTER] = D3DTEXF_NONE;
    }
}

// States outside the tables are accepted and dropped, as a device does for what it cannot use.
HRESULT Device::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
    if (state >= StateCount || states.render[state] == value) return D3D_OK;
    states.render[state] = value;
    StatesChanged();
    return D3D_OK;
}

HRESULT Device::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) {
    if (!value) return D3DERR_INVALIDCALL;
    *value = state < StateCount ? states.render[state] : 0;
    return D3D_OK;
}

HRESULT Device::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    if (stage >= StageCount) return D3DERR_INVALIDCALL;
    if (type >= StageStateCount || states.stages[stage][type] == value) return D3D_OK;
    states.stages[stage][type] = value;
    StatesChanged();
    return D3D_OK;
}

HRESULT Device::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) {
    if (stage >= StageCount || !value) return D3DERR_INVALIDCALL;
    *value = type < StageStateCount ? states.stages[stage][type] : 0;
    return D3D_OK;
}

const PixelPipeline& Device::Pipeline() {
    // New texels may have moved the padded copy.
    const uint64_t texture = ours[0] ? ours[0]->Version() : 0;
    if (!pipelineValid || texture != pipelineTexture) {
        pipeline = ResolvePipeline();
        pipelineValid = true;
        pipelineTexture = texture;
    }
    return pipeline;
}

// Only stage 0 is modelled; the game never enables a second stage. Addressing is always wrap.
PixelPipeline Device::ResolvePipeline() const {
    PixelPipeline p;
    const DWORD* s = states.stages[0];
    if (Texture* texture = ours[0]) {
        p.texels = texture->Texels();
        p.padded = texture->Padded();
        p.texWidth = texture->Width();
        p.texHeight = texture->Height();
        p.texPow2 = (p.texWidth & (p.texWidth - 1)) == 0 && (p.texHeight & (p.texHeight - 1)) == 0;
    }
    p.minLinear = s[D3DTSS_MINFILTER] == D3DTEXF_LINEAR;
    p.magLinear = s[D3DTSS_MAGFILTER] == D3DTEXF_LINEAR;
    p.colour = ResolveStage(s[D3DTSS_COLOROP], s[D3DTSS_COLORARG1], s[D3DTSS_COLORARG2]);
    p.alpha = ResolveStage(s[D3DTSS_ALPHAOP], s[D3DTSS_ALPHAARG1], s[D3DTSS_ALPHAARG2]);
    p.alphaTest = states.render[D3DRS_ALPHATESTENABLE] != FALSE;
    p.alphaPass = AlwaysPass().data();
    if (p.alphaTest) {
        const DWORD func = states.render[D3DRS_ALPHAFUNC], ref = states.render[D3DRS_ALPHAREF] & 0xFF;
        if (func != alphaTableFunc || ref != alphaTableRef) {
            for (int a = 0; a < 256; ++a)
                alphaTable[a] = Compare(static_cast<D3DCMPFUNC>(func), static_cast<float>(a), static_cast<float>(ref));
            alphaTableFunc = func;
            alphaTableRef = ref;
        }
        p.alphaPass = alphaTable;
        p.alphaFunc = static_cast<D3DCMPFUNC>(func);
        p.alphaRef = ref;
    }
    p.depthTest = states.render[D3DRS_ZENABLE] != FALSE;
    p.depthFunc = static_cast<D3DCMPFUNC>(states.render[D3DRS_ZFUNC]);
    p.depthWrite = p.depthTest && states.render[D3DRS_ZWRITEENABLE] != FALSE;
    p.blend = states.render[D3DRS_ALPHABLENDENABLE] != FALSE;
    p.srcBlend = static_cast<D3DBLEND>(states.render[D3DRS_SRCBLEND]);
    p.destBlend = static_cast<D3DBLEND>(states.render[D3DRS_DESTBLEND]);
    return p;
}

}  // namespace d3d8
