// The shapes shared by the sheets and the icon.
#pragma once

#include "canvas.h"

// The ship in its 46×46 cell, nose up.
Sample ShipShape(float x, float y);

// The planet of palette colour k in its 64×64 tile.
Shape PlanetShape(int k);
