#include "units/rope_piece.h"

#include <cmath>

#include "app/application.h"
#include "render/angles.h"

void RopePiece::Display(IDirect3DDevice8*) {
    // y is flipped so that a is counter-clockwise on screen; the strip's own axis is vertical.
    const double a = std::atan2(static_cast<double>(pos.y - end.y), static_cast<double>(end.x - pos.x));
    const float drawAngle = static_cast<float>(-a * 180 / Pi) + 90.0f;
    const Point centre = (end + pos) / 2;
    const int length = static_cast<int>((end - pos).Length());
    g_App.DrawSpriteRotated(centre.x, centre.y, g_App.sprites[SpriteRopePiece], drawAngle, colour, colour, colour,
                            colour, 3, length, 0);
}

void RopePiece::Update(World&, float) {}
