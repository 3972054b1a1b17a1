// An exhaust particle of the ship: flies freely across the border and dies by its lifetime.
#pragma once

#include "units/unit.h"

class Fire : public Unit {
public:
    Fire() {
        sprite = SpriteFireParticle;
        tint = 0xFFFFFF00;
    }
    void Update(World& world, float elapsed) override;
};
