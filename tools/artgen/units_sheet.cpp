// Ship, rope, fire, obstacle and stars. Sprites are alpha-tested without blending, so every
// edge is antialiased against black instead of with partial alpha.
#include <algorithm>
#include <cmath>

#include "art_shapes.h"
#include "geometry.h"
#include "sheets.h"
#include "ship_geometry.h"

// Nose up, filling the collision triangle (0,-23), (23,23), (-23,23) about the centre (23, 23).
Sample ShipShape(float x, float y) {
    using namespace ship;
    const auto hull = {Nose, RightTip, Notch, LeftTip};
    if (!InPolygon(hull, x, y)) return {};
    // Lit from the top left: the left flank is bright, the right one in shade.
    Rgb c = x < Axis ? Light : Shade;
    c = c * (1 - TailDarkening + TailDarkening * (1 - y / 46));
    const bool edge = DistanceToEdges(hull, x, y) < EdgeWidth;
    if (edge) c = Edge;
    const float fromRear = std::fabs(x - Axis) - (y - Notch.y) * StripeSlope;
    if (y > StripeTop && std::fabs(fromRear - StripeOffset) < StripeHalfWidth && !edge)
        c = Stripe * (x < Axis ? 1.0f : StripeShade);
    const float cx = (x - CanopyCentre.x) / CanopyRadii.x, cy = (y - CanopyCentre.y) / CanopyRadii.y;
    if (cx * cx + cy * cy < 1) {
        const float glint = std::max(0.0f, 1 - std::hypot(cx - GlintAt.x, cy - GlintAt.y) * GlintFalloff);
        c = Mix(CanopyDark, CanopyGlint, glint);
    }
    // Glowing engine nozzles just inside the trailing edges, where the exhaust leaves.
    for (float ex : NozzleXs) {
        const float n = std::hypot(x - ex, (y - NozzleY) * NozzleSquash) / NozzleRadius;
        if (n < 1 && !edge) c = Mix(NozzleCore, NozzleRim, n);
    }
    return {true, c};
}

namespace {

// Uniform along its length so that it stretches to any piece length: a full-bright core and
// softer sides, so that even the darkest planet colour it is tinted with shows on black.
Sample Rope(float x, float) {
    float k = x >= 1 && x < 2 ? 1.0f : 0.78f;
    return {true, Rgb{1, 1, 1} * k};
}

// A spark of exhaust, tinted yellow in the game: white-hot at its heart and still bright at its
// lumpy rim. The alpha test draws every texel of it opaque, so a rim shaded towards black would
// ring each spark in dark and stack the trail like coins; drawn with one sample a pixel, the rim
// is cut cleanly against the key instead.
Sample Fire(float x, float y) {
    const float dx = x - 8.5f, dy = y - 8.5f;
    const float a = std::atan2(dy, dx);
    const float rim = 7.6f * (1 + 0.07f * std::sin(3 * a + 0.6f) + 0.05f * std::sin(5 * a + 2.1f));
    const float r = std::hypot(dx, dy) / rim;
    if (r >= 1) return {};
    return {true, Rgb{1, 1, 1} * (1 - 0.2f * r * r)};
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
    c.Draw(1, 97, 17, 17, Fire, 1);
    c.Draw(99, 1, 61, 10, Obstacle);
    c.Draw(1, 116, 5, 5, Star(2.5f, 0.0f));
    c.Draw(8, 116, 11, 11, Star(5.5f, 1.0f));
    return c.KeyedPixels(MagentaKey, Rgb{}, 0.35f);
}
