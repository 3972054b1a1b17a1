// Ship, rope, fire, obstacle and stars. Sprites are alpha-tested without blending, so every
// edge is antialiased against black instead of with partial alpha.
#include <algorithm>
#include <cmath>

#include "art_shapes.h"
#include "geometry.h"
#include "sheets.h"

// Nose up, filling the collision triangle (0,-23), (23,23), (-23,23) about the centre (23, 23).
Sample ShipShape(float x, float y) {
    const auto hull = {P2{23, 0.5f}, P2{45.5f, 45.5f}, P2{23, 38}, P2{0.5f, 45.5f}};
    if (!InPolygon(hull, x, y)) return {};
    // Lit from the top left: the left flank is bright, the right one in shade.
    Rgb light{0.92f, 0.94f, 0.98f}, shade{0.55f, 0.58f, 0.66f};
    Rgb c = x < 23 ? light : shade;
    c = c * (0.85f + 0.15f * (1 - y / 46));
    if (DistanceToEdges(hull, x, y) < 1.3f) c = {0.32f, 0.34f, 0.40f};
    // Red stripes along the trailing edges of the wings.
    float fromRear = std::fabs(x - 23) - (y - 38) * 22.5f / 7.5f;
    if (y > 30 && std::fabs(fromRear - 12) < 2.0f && DistanceToEdges(hull, x, y) >= 1.3f)
        c = Rgb{0.85f, 0.18f, 0.15f} * (x < 23 ? 1.0f : 0.7f);
    // Cockpit canopy with a highlight towards the light.
    float cx = (x - 23) / 3.6f, cy = (y - 21) / 7.5f;
    if (cx * cx + cy * cy < 1) {
        float glint = std::max(0.0f, 1 - std::hypot(cx + 0.35f, cy + 0.45f) * 2.2f);
        c = Mix(Rgb{0.10f, 0.25f, 0.50f}, Rgb{0.75f, 0.9f, 1.0f}, glint);
    }
    // Glowing engine nozzles just inside the trailing edges, where the exhaust leaves.
    for (float ex : {15.5f, 30.5f}) {
        float n = std::hypot(x - ex, (y - 38.4f) * 1.5f) / 2.2f;
        if (n < 1 && DistanceToEdges(hull, x, y) >= 1.3f) c = Mix(Rgb{1.0f, 0.95f, 0.7f}, Rgb{1.0f, 0.55f, 0.15f}, n);
    }
    // Glowing engine nozzles at the rear.

    return {true, c};
}

namespace {

// Uniform along its length so that it stretches to any piece length: a full-bright core and
// softer sides, so that even the darkest planet colour it is tinted with shows on black.
Sample Rope(float x, float) {
    float k = x >= 1 && x < 2 ? 1.0f : 0.78f;
    return {true, Rgb{1, 1, 1} * k};
}

// A spark of exhaust, tinted yellow in the game: brightest at its heart and fading smoothly to
// near black at a lumpy rim, so that a trail of them reads as flame rather than as beads.
Sample Fire(float x, float y) {
    const float dx = x - 8.5f, dy = y - 8.5f;
    const float a = std::atan2(dy, dx);
    const float rim = 7.6f * (1 + 0.07f * std::sin(3 * a + 0.6f) + 0.05f * std::sin(5 * a + 2.1f));
    const float r = std::hypot(dx, dy) / rim;
    // The dimmest tenth is left out: each spark is drawn opaque, and where sparks overlap the dark
    // band one lays over another stays thin.
    const float glow = r < 1 ? std::pow(1 - r * r, 1.2f) : 0;
    if (glow < 0.1f) return {};
    return {true, Rgb{1, 1, 1} * glow};
}

// A steel bar with yellow and black hazard stripes; it fills its whole rectangle, which is
// exactly the area the ship collides with.
Sample Obstacle(float x, float y) {
    const float w = 61, h = 10;
    if (x < 1 || y < 1 || x > w - 1 || y > h - 1) return {true, Rgb{0.45f, 0.47f, 0.52f} * (y < 1 ? 1.3f : 0.8f)};
    bool yellow = std::fmod(x + y + 100, 8.0f) < 4;
    Rgb c = yellow ? Rgb{1.0f, 0.82f, 0.1f} : Rgb{0.12f, 0.12f, 0.14f};
    return {true, c * (1.1f - 0.35f * (y - 1) / (h - 2))};
}

// A soft glow with four spikes; grey values, tinted by the palette in the game.
Shape Star(float radius, float spikes) {
    return [=](float x, float y) {
        float dx = std::fabs(x - radius), dy = std::fabs(y - radius);
        float glow = 1 - std::hypot(dx, dy) / (radius * 0.75f);
        float spike = spikes * (1 - std::max(dx, dy) / radius) * (std::min(dx, dy) < 0.7f ? 1 : 0);
        float v = std::max(glow, spike);
        if (v <= 0.12f) return Sample{};
        return Sample{true, Rgb{1, 1, 1} * std::min(1.0f, 0.35f + v)};
    };
}

}  // namespace

std::vector<uint32_t> DrawUnitsSheet() {
    Canvas c(SheetSize, SheetSize);
    c.Draw(1, 1, 46, 46, ShipShape, 6);
    c.Draw(48, 0, 3, 48, Rope, 1);
    // The filter reads a row past each end of the rope, the top one wrapping to the sheet's last
    // row; the rope's colours there keep the joints between pieces from showing dark notches.
    c.Draw(48, 48, 3, 1, Rope, 1);
    c.Draw(48, SheetSize - 1, 3, 1, Rope, 1);
    c.Draw(1, 97, 17, 17, Fire);
    c.Draw(99, 1, 61, 10, Obstacle);
    c.Draw(1, 116, 5, 5, Star(2.5f, 0.0f));
    c.Draw(8, 116, 11, 11, Star(5.5f, 1.0f));
    return c.KeyedPixels(MagentaKey, Rgb{}, 0.35f);
}
