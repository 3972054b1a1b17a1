// Sprites on quads: size override, quarter turns, mirroring and alignment, then the quad.
#include <utility>

#include "app/application.h"

namespace {

// Texture coordinates of the four corners, as (u, v) pairs in corner order.
struct CornerUv {
    // Handed on as u0, v0 to u3, v3 of the quad calls; corner 2, for example, sits at indices 4
    // and 5.
    float uv[8];
    float& U(int corner) { return uv[2 * corner]; }
    float& V(int corner) { return uv[2 * corner + 1]; }
};

// These match the vertex order of the triangle strip in render/draw.cpp, so the numbers cannot
// change on one side alone.
constexpr int TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3;

// The corners of the sprite's rectangle on its sheet, mirrored first, then turned.
CornerUv FlaggedCorners(const Sprite& sprite, int flags) {
    CornerUv c = {{sprite.uLeft, sprite.vTop, sprite.uRight, sprite.vTop, sprite.uLeft, sprite.vBottom, sprite.uRight,
                   sprite.vBottom}};
    if (flags & SF_MIRROR_H) {
        std::swap(c.U(TopLeft), c.U(TopRight));
        std::swap(c.U(BottomLeft), c.U(BottomRight));
    }
    if (flags & SF_MIRROR_V) {
        std::swap(c.V(TopLeft), c.V(BottomLeft));
        std::swap(c.V(TopRight), c.V(BottomRight));
    }
    // The turn reads from this copy: c is overwritten corner by corner, and reading it back would
    // repeat corners already replaced.
    const CornerUv before = c;
    auto take = [&](int corner, int from) {
        c.uv[2 * corner] = before.uv[2 * from];
        c.uv[2 * corner + 1] = before.uv[2 * from + 1];
    };
    // A clockwise turn shows the sheet's bottom left corner at the top left of the quad. As
    // mirroring came first, SF_MIRROR_H with a quarter turn appears on screen as a top-to-bottom
    // flip of the turned picture.
    switch (flags & 3) {
    case SF_ROT90CW:
        take(TopLeft, BottomLeft);
        take(TopRight, TopLeft);
        take(BottomRight, TopRight);
        take(BottomLeft, BottomRight);
        break;
    case SF_ROT90CCW:
        take(TopLeft, TopRight);
        take(TopRight, BottomRight);
        take(BottomRight, BottomLeft);
        take(BottomLeft, TopLeft);
        break;
    case SF_ROT180:
        take(TopLeft, BottomRight);
        take(BottomRight, TopLeft);
        take(TopRight, BottomLeft);
        take(BottomLeft, TopRight);
        break;
    default: break;
    }
    return c;
}

struct PreparedSprite {
    int x, y, width, height;
    CornerUv corners;
};

// Binds the sheet and settles size, flags and position, in that order, since each step uses the
// result of the one before.
PreparedSprite Prepare(IDirect3DDevice8* device, int x, int y, const Sprite& sprite, int width, int height, int flags) {
    device->SetTexture(0, sprite.texture);
    if (width == -1) width = sprite.width;
    if (height == -1) height = sprite.height;
    // Flags given by the caller replace the sprite's own and are not merged with them; 0 always
    // means the sprite's defaults.
    if (flags == 0) flags = sprite.flags;
    // Swapped before the alignment so that it works with the size on screen: a 61 by 10 sprite
    // turned a quarter is 10 by 61, and centring moves it 5 left and 30 up.
    if ((flags & 3) == SF_ROT90CCW || (flags & 3) == SF_ROT90CW) std::swap(width, height);
    if (flags & SF_CENTER_H) x -= width / 2;
    if (flags & SF_CENTER_V) y -= height / 2;
    // The given y becomes the last row covered: height 10 at y = 100 starts at 91 and ends at 100.
    // SF_ALIGN_RIGHT does the same for columns.
    if (flags & SF_ALIGN_BOTTOM) y -= height - 1;
    if (flags & SF_ALIGN_RIGHT) x -= width - 1;
    return {x, y, width, height, FlaggedCorners(sprite, flags)};
}

}  // namespace

HRESULT CApplication::DrawSprite(int x, int y, const Sprite& sprite, D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2, D3DCOLOR c3,
                                 int width, int height, int flags) {
    PreparedSprite p = Prepare(device, x, y, sprite, width, height, flags);
    const float* uv = p.corners.uv;
    return DrawTexturedQuad(p.x, p.y, p.width, p.height, uv[0], uv[1], uv[2], uv[3], uv[4], uv[5], uv[6], uv[7], c0, c1,
                            c2, c3);
}

// The prepared position is used as the centre of rotation, so without alignment flags the sprite
// turns about (x, y) itself.
HRESULT CApplication::DrawSpriteRotated(int x, int y, const Sprite& sprite, float angle, D3DCOLOR c0, D3DCOLOR c1,
                                        D3DCOLOR c2, D3DCOLOR c3, int width, int height, int flags) {
    PreparedSprite p = Prepare(device, x, y, sprite, width, height, flags);
    const float* uv = p.corners.uv;
    return DrawTexturedQuadRotated(p.x, p.y, p.width, p.height, uv[0], uv[1], uv[2], uv[3], uv[4], uv[5], uv[6], uv[7],
                                   angle, c0, c1, c2, c3);
}

// Only the size is overridden; turns, mirroring and alignment still come from the sprite's own
// flags.
HRESULT CApplication::DrawSpriteSized32(int x, int y, const Sprite& sprite, D3DCOLOR colour) {
    return DrawSprite(x, y, sprite, colour, colour, colour, colour, 32, 32, 0);
}

HRESULT CApplication::DrawButton(int x, int y, int width, int height, int normalId, int hoverId, int pressedId) {
    // The right and bottom edges are outside: x = 100 with width 50 reacts to 100 through 149.
    // Width and height serve this test only, as the sprite is drawn at its own size.
    const bool inside = mouseX >= x && mouseX < x + width && mouseY >= y && mouseY < y + height;
    const int id = !inside ? normalId : (mouseButtons & 1) ? pressedId : hoverId;
    return DrawSprite(x, y, sprites[id], 0xFFFFFFFF, 0, 0, 0, -1, -1, 0);
}

HRESULT CApplication::DrawSprite3D(const D3DXVECTOR3 corners[4], const Sprite& sprite, D3DCOLOR c0, D3DCOLOR c1,
                                   D3DCOLOR c2, D3DCOLOR c3) {
    device->SetTexture(0, sprite.texture);
    // Only the turn and mirror flags matter here, because the given corners already fix place and
    // size.
    const CornerUv uv = FlaggedCorners(sprite, sprite.flags);
    return DrawTexturedQuad3D(corners, uv.uv, c0, c1, c2, c3);
}
