// Everything that lives in a World: a whole-pixel position with a sub-pixel remainder, a velocity,
// a sprite, a kind tag the World's searches select by, and an optional lifetime.
#pragma once

#include <cstdint>

#include "platform/d3d8/d3d8.h"
#include "render/sprite_ids.h"
#include "world/vectors.h"

class World;

// Kind tags read by the World's searches.
enum UnitKind {
    KindPlain = -1,
    KindPlayer = 0,
    KindPlanet = 1,
    KindRopePiece = 2,
    KindObstacle = 4,
};

class Unit {
public:
    Unit() = default;
    virtual ~Unit() = default;
    // Draws the sprite with its top-left corner at pos; the device is not used.
    virtual void Display(IDirect3DDevice8* device);
    // Once per fixed step of the World.
    virtual void Step(World& world);
    // Once or more per frame with a slice of the frame time: the lifetime countdown.
    virtual void Update(World& world, float elapsed);

    // Carries whole pixels from fraction into pos, one pixel at a time; with bounce the unit stops
    // on the field border and the velocity component reverses.
    void NormalizePosition(bool bounce);

    Point pos;
    Vector2 fraction;
    Vector2 velocity;
    int sprite = 0;
    int kind = KindPlain;
    bool dead = false;
    float lifetime = 0;
    uint32_t tint = 0xFFFFFFFF;
};
