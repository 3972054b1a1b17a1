// A rectangle of a 256×256 sheet with its texture coordinates and default drawing flags.
#pragma once

#include "platform/d3d8/d3d8.h"

struct Sprite {
    IDirect3DTexture8* texture;
    int width;
    int height;
    int x;
    int y;
    float uLeft;
    float uRight;
    float vTop;
    float vBottom;
    int flags;

    Sprite() { Set(nullptr, 0, 0, -1, -1, 0); }
    Sprite& Set(IDirect3DTexture8* texture, int x, int y, int width, int height, int flags);
    void UpdateTexCoords();
};

// Sprite flags: the two low bits pick a quarter turn, the others are independent.
enum SpriteFlags {
    SF_ROT90CCW = 1,
    SF_ROT180 = 2,
    SF_ROT90CW = 3,
    SF_MIRROR_H = 0x04,
    SF_MIRROR_V = 0x08,
    SF_CENTER_H = 0x10,
    SF_CENTER_V = 0x20,
    SF_ALIGN_BOTTOM = 0x40,
    SF_ALIGN_RIGHT = 0x80,
};
