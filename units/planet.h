// A planet: drawn like any unit from its top-left corner; its centre is pos + (32, 32).
// Two planets may be joined by a cable when their colours are equal.
#pragma once

#include <cstdint>

#include "units/unit.h"

class Planet : public Unit {
public:
    Planet() {
        sprite = SpritePlanet;
        kind = KindPlanet;
    }

    uint32_t colour = 0xFFFF00FF;
    int index = -1;
};
