// The shapes shared by the sheets and the icon.
#pragma once

#include "canvas.h"

// The ship in its 46×46 cell, nose up.
Sample ShipShape(float x, float y);

// The planet of palette colour k in its 64×64 tile: a ball of PlanetRadius about (PlanetCentre, PlanetCentre).
constexpr float PlanetCentre = 32, PlanetRadius = 31.5f;
Shape PlanetShape(int k);
// The same planet lit the same way, without its surface pattern: the scalable icon's shading.
Shape PlainPlanetShape(int k);
