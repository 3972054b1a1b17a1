// A bar the ship may not touch while it drags a cable: a rectangle of `size` centred on pos,
// turned by `angle` degrees clockwise.
#pragma once

#include "units/unit.h"

class Obstacle : public Unit {
public:
    Obstacle() { kind = KindObstacle; }
    void Display(IDirect3DDevice8* device) override;

    float angle = 90.0f;
    Point size;
};
