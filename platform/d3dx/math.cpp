// The one vector helper of D3DX the game uses.
#include <cmath>

#include "platform/d3dx/d3dx8.h"

D3DXVECTOR3* D3DXVec3Normalize(D3DXVECTOR3* out, const D3DXVECTOR3* v) {
    const float length = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    if (length == 0.0f) {
        *out = {0.0f, 0.0f, 0.0f};
    } else {
        *out = {v->x / length, v->y / length, v->z / length};
    }
    return out;
}
