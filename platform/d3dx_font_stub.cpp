// Placeholder until the system font lands: no GDI font, no D3DX font object.
#include "platform/d3dx8.h"
#include "platform/wingdi.h"

HRESULT D3DXCreateFont(IDirect3DDevice8*, HFONT, ID3DXFont** result) {
    *result = nullptr;
    return E_FAIL;
}
HFONT CreateFontA(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, LPCSTR) {
    return nullptr;
}
BOOL DeleteObject(HGDIOBJ) { return TRUE; }
