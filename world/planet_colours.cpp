#include "world/planet_colours.h"

const uint32_t PlanetColours[PlanetColourCount] = {
    0xFFFF0000,  // red
    0xFF00FF00,  // green
    0xFFFFFF00,  // yellow
    0xFF0000FF,  // blue
    0xFFD477FF,  // lilac
    0xFF00FFFF,  // cyan
    0xFFFF9C22,  // orange
    0xFFB5C7CF,  // pale blue-grey
};
