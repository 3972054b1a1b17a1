// The texture-stage settings every screen draws with.
#pragma once

#include "platform/d3d8/d3d8.h"

// Stage 0 colour and alpha: the texel multiplied by the vertex colour.
void SetStageModulate(IDirect3DDevice8* device);
// Stage 0 minification, magnification and mip filters, all to `filter`.
void SetStageFilters(IDirect3DDevice8* device, D3DTEXTUREFILTERTYPE filter);
