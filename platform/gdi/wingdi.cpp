// The GDI subset: fonts are plain description records until D3DX turns them into a font object.
#include "platform/gdi/font_object.h"

HFONT CreateFontA(int height, int, int, int, int weight, DWORD italic, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  LPCSTR faceName) {
    return new FontObject{height, weight, italic != 0, faceName ? faceName : ""};
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!object) return FALSE;
    // Fonts are the only GDI objects this subset hands out.
    delete static_cast<FontObject*>(object);
    return TRUE;
}
