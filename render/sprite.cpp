// Sprite rectangles and their texture coordinates on a 256×256 sheet.
#include "render/sprite.h"

namespace {

// Every sheet is laid out as 256×256, whatever size its texture really has.
constexpr float SheetSize = 256.0f;

}  // namespace

Sprite& Sprite::Set(IDirect3DTexture8* sheet, int left, int top, int w, int h, int f) {
    texture = sheet;
    x = left;
    y = top;
    width = w;
    height = h;
    flags = f;
    if (texture && width == -1 && height == -1) {
        width = 256;
        height = 256;
    }
    if (width == -1) width = 0;
    if (height == -1) height = 0;
    UpdateTexCoords();
    return *this;
}

void Sprite::UpdateTexCoords() {
    if (!texture) {
        uLeft = uRight = vTop = vBottom = 0.0f;
        return;
    }
    uLeft = static_cast<float>(x) / SheetSize;
    vTop = static_cast<float>(y) / SheetSize;
    uRight = static_cast<float>(x + width) / SheetSize;
    vBottom = static_cast<float>(y + height) / SheetSize;
}
