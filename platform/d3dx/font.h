// The system font object built from a known font file: what D3DXCreateFont uses once fontconfig has
// chosen the file, and the way tests reach a file of their choosing.
#pragma once

#include "platform/d3dx/d3dx8.h"

// Fails with E_FAIL and a null *result when the file cannot be opened as a font at that cell height.
HRESULT D3DXCreateFontFromFile(IDirect3DDevice8* device, const char* path, int cellHeight, ID3DXFont** result);
