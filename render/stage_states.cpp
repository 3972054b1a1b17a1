/*
 * Sets how texture stage 0 combines and filters texels. Both functions write to the device alone,
 * and the settings last until something changes them.
 */
#include "render/stage_states.h"

// A vertex colour of 0xFFFFFFFF therefore shows the texel unchanged.
void SetStageModulate(IDirect3DDevice8* device) {
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

void SetStageFilters(IDirect3DDevice8* device, D3DTEXTUREFILTERTYPE filter) {
    device->SetTextureStageState(0, D3DTSS_MINFILTER, filter);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, filter);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, filter);
}
