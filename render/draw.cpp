// Immediate-mode quads and lines in screen space: four vertices in a local array, the vertex
// format, one DrawPrimitiveUP.
#include <cmath>

#include "app/application.h"
#include "render/angles.h"
#include "render/vertices.h"

namespace {

// Direct3D puts pixel centres on integer coordinates; moving a quad's edges half a pixel up
// and left makes a quad at (x, y) cover exactly the pixels x.. and y.. of its size.
constexpr float QuadShift = -0.5f;
// Lines are moved the other way, onto the corners between pixels.
constexpr float LineShift = 0.5f;

// One colour per corner in strip order: top left, top right, bottom left, bottom right.
struct Corners {
    D3DCOLOR c[4];
};

// c1 == 0 means one colour for the whole quad.
Corners CornerColours(D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2, D3DCOLOR c3) {
    // Here c2 and c3 are dropped even when they are not zero, so a gradient cannot have the value
    // 0 at its top right corner.
    if (c1 == 0) return {{c0, c0, c0, c0}};
    return {{c0, c1, c2, c3}};
}

// The corners of an axis-aligned quad at (x, y), the sums formed in floating point.
struct Edges {
    float left, right, top, bottom;
};
Edges ShiftedEdges(int x, int y, int width, int height) {
    // For x = 10 and width = 4 the edges are 9.5 and 13.5, which takes in the pixel centres 10,
    // 11, 12 and 13.
    return {static_cast<float>(x) + QuadShift, static_cast<float>(x) + static_cast<float>(width) + QuadShift,
            static_cast<float>(y) + QuadShift, static_cast<float>(y) + static_cast<float>(height) + QuadShift};
}

// Draws with whatever texture is bound to stage 0, so the caller binds it first. The corners must
// come in strip order: the two triangles are 0-1-2 and 1-2-3, and swapping the last two would fold
// the quad over itself.
HRESULT DrawStrip(IDirect3DDevice8* device, const float x[4], const float y[4], const float uv[8],
                  const Corners& colours) {
    TexturedVertex v[4];
    // An rhw of 1 goes with the XYZRHW format: the positions are already in pixels and no matrix
    // is applied to them.
    for (int i = 0; i < 4; ++i) v[i] = {x[i], y[i], 0.0f, 1.0f, colours.c[i], uv[2 * i], uv[2 * i + 1]};
    device->SetVertexShader(TexturedVertexFvf);
    return device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(TexturedVertex));
}

}  // namespace

HRESULT CApplication::DrawTexturedQuad(int x, int y, int width, int height, float u0, float v0, float u1, float v1,
                                       float u2, float v2, float u3, float v3, D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2,
                                       D3DCOLOR c3) {
    const Edges e = ShiftedEdges(x, y, width, height);
    const float xs[4] = {e.left, e.right, e.left, e.right};
    const float ys[4] = {e.top, e.top, e.bottom, e.bottom};
    const float uv[8] = {u0, v0, u1, v1, u2, v2, u3, v3};
    return DrawStrip(device, xs, ys, uv, CornerColours(c0, c1, c2, c3));
}

// Here (x, y) is the centre of the quad, not its top left corner as in DrawTexturedQuad, and no
// half-pixel shift is applied. Since y grows downwards, a positive angle turns the quad clockwise
// on screen.
HRESULT CApplication::DrawTexturedQuadRotated(int x, int y, int width, int height, float u0, float v0, float u1,
                                              float v1, float u2, float v2, float u3, float v3, float angle,
                                              D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2, D3DCOLOR c3) {
    // Halved in floating point, so an odd size keeps its half pixel: a width of 5 gives 2.5 on
    // either side.
    const float hw = static_cast<float>(width) * 0.5f;
    const float hh = static_cast<float>(height) * 0.5f;
    const float ox[4] = {-hw, hw, -hw, hw};
    const float oy[4] = {-hh, -hh, hh, hh};
    const float a = static_cast<float>(static_cast<double>(angle) * Pi / 180.0);
    const float c = static_cast<float>(std::cos(static_cast<double>(a)));
    const float s = static_cast<float>(std::sin(static_cast<double>(a)));
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        // A 20 by 10 quad at 90 degrees: the top left offset (-10, -5) becomes about (5, -10),
        // which is the top right of the turned shape.
        xs[i] = static_cast<float>(x) + (ox[i] * c - oy[i] * s);
        ys[i] = static_cast<float>(y) + (ox[i] * s + oy[i] * c);
    }
    const float uv[8] = {u0, v0, u1, v1, u2, v2, u3, v3};
    return DrawStrip(device, xs, ys, uv, CornerColours(c0, c1, c2, c3));
}

HRESULT CApplication::DrawFilledRect(int x, int y, int width, int height, D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2,
                                     D3DCOLOR c3) {
    // Without this the sheet left on stage 0 by an earlier sprite would be multiplied into the
    // colours. The stage stays empty afterwards, so the next textured quad has to bind its sheet
    // again, as the sprite calls do.
    device->SetTexture(0, nullptr);
    const Edges e = ShiftedEdges(x, y, width, height);
    const Corners colours = CornerColours(c0, c1, c2, c3);
    const ColoredVertex v[4] = {{e.left, e.top, 0.0f, 1.0f, colours.c[0]},
                                {e.right, e.top, 0.0f, 1.0f, colours.c[1]},
                                {e.left, e.bottom, 0.0f, 1.0f, colours.c[2]},
                                {e.right, e.bottom, 0.0f, 1.0f, colours.c[3]}};
    device->SetVertexShader(ColoredVertexFvf);
    return device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(ColoredVertex));
}

// A c1 of 0 gives the whole line the colour c0. The point (10, 20) is sent as (10.5, 20.5).
HRESULT CApplication::DrawLine(POINT from, POINT to, D3DCOLOR c0, D3DCOLOR c1) {
    const ColoredVertex v[2] = {
        {static_cast<float>(from.x) + LineShift, static_cast<float>(from.y) + LineShift, 0.0f, 1.0f, c0},
        {static_cast<float>(to.x) + LineShift, static_cast<float>(to.y) + LineShift, 0.0f, 1.0f, c1 ? c1 : c0}};
    device->SetVertexShader(ColoredVertexFvf);
    return device->DrawPrimitiveUP(D3DPT_LINELIST, 1, v, sizeof(ColoredVertex));
}

// The corners follow the same strip order as the flat quads, but in world space, so the device's
// current transforms decide where they land.
HRESULT CApplication::DrawTexturedQuad3D(const D3DXVECTOR3 corners[4], const float uv[8], D3DCOLOR c0, D3DCOLOR c1,
                                         D3DCOLOR c2, D3DCOLOR c3) {
    const D3DCOLOR colours[4] = {c0, c1, c2, c3};
    // Stricter than CornerColours: one colour is used only when all three others are 0, so c1 may
    // be 0 here while c2 or c3 still counts.
    const bool single = c1 == 0 && c2 == 0 && c3 == 0;
    const D3DXVECTOR3 e1 = {corners[1].x - corners[0].x, corners[1].y - corners[0].y, corners[1].z - corners[0].z};
    const D3DXVECTOR3 e2 = {corners[2].x - corners[0].x, corners[2].y - corners[0].y, corners[2].z - corners[0].z};
    // The normal comes from corners 0, 1 and 2 alone and is shared by all four vertices, which
    // suits a flat quad. For (0,0,0), (1,0,0) and (0,1,0) it is (0,0,1); exchanging corners 1 and
    // 2 would turn it round and change the lighting.
    const D3DXVECTOR3 cross = {e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    D3DXVECTOR3 normal;
    D3DXVec3Normalize(&normal, &cross);
    LitVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = {corners[i].x, corners[i].y, corners[i].z, normal.x, normal.y, normal.z, single ? c0 : colours[i],
                uv[2 * i],    uv[2 * i + 1]};
    }
    device->SetVertexShader(LitVertexFvf);
    return device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(LitVertex));
}
