/*
 * Draws the bar sprite at pos, scaled to size and turned by angle, all corners white.
 */
#include "units/obstacle.h"

#include "app/application.h"

void Obstacle::Display(IDirect3DDevice8*) {
    g_App.DrawSpriteRotated(pos.x, pos.y, g_App.sprites[SpriteObstacle], angle, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                            0xFFFFFFFF, size.x, size.y, 0);
}
