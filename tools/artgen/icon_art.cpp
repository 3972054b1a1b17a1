// The application icon: the ship flying over a blue planet.
#include <cmath>

#include "art_shapes.h"
#include "sheets.h"
#include "ship_geometry.h"

std::vector<uint32_t> DrawIcon(int size) {
    Canvas c(size, size);
    // Scales icon pixels to the planet's 64-unit tile: at size 128, k is 0.5, so x = 128 samples
    // the tile at 64.
    const float k = 64.0f / size;
    Shape planet = PlanetShape(IconPlanet);
    c.Draw(
        0, 0, size, size, [&](float x, float y) { return planet(x * k, y * k); }, 6);
    const float a = IconShipTurn * 3.14159265f / 180, ca = std::cos(a), sa = std::sin(a);
    // Ship cell units per icon pixel: at size 64 this is 46 / 38.4, about 1.2, so the cell spans
    // 0.6 of the icon.
    const float shipScale = 46.0f / (IconShipShare * size);
    c.Draw(
        0, 0, size, size,
        [&](float x, float y) {
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            float u = dx * ca + dy * sa, v = -dx * sa + dy * ca;  // undo the turn
            return ShipShape(23 + u * shipScale, 23 + v * shipScale);
        },
        6);
    return c.AlphaPixels();
}
