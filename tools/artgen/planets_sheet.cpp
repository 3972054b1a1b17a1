// Eight shaded planets in the palette colours, each with its own surface pattern so that
// players who cannot tell the colours apart can still match planets by pattern.
#include <algorithm>
#include <array>
#include <cmath>

#include "art_shapes.h"
#include "geometry.h"
#include "sheets.h"

namespace {

constexpr std::array<uint32_t, 8> Palette = {0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF,
                                             0xFFD477FF, 0xFF00FFFF, 0xFFFF9C22, 0xFFB5C7CF};

// Tile corner of colour k: the atlas takes the first row out of order.
constexpr std::array<P2, 8> TileOf = {P2{64, 0}, P2{192, 0}, P2{128, 0},  P2{0, 0},
                                      P2{0, 64}, P2{64, 64}, P2{128, 64}, P2{192, 64}};

const V3 Light = Normalised({-0.55f, -0.65f, 0.55f});
const V3 HalfWay = Normalised({Light.x, Light.y, Light.z + 1});

// The surface seen at normal n (after the planet's axial tilt): a brightness factor for the
// base colour and a share of white.
struct Surface {
    float factor = 1;
    float white = 0;
};

float Latitude(V3 n) { return std::asin(std::clamp(-n.y, -1.0f, 1.0f)); }
float Longitude(V3 n) { return std::atan2(n.x, n.z); }

Surface Bands(V3 n) {
    float lat = Latitude(n);
    float s = std::sin(lat * 7.5f + 0.4f);
    return {s > 0.25f ? 0.55f : 1.0f, std::fabs(s) < 0.12f ? 0.25f : 0.0f};
}

Surface Continents(V3 n) {
    float v = ValueNoise({n.x * 2.6f + 5, n.y * 2.6f + 5, n.z * 2.6f + 5}) * 0.7f +
              ValueNoise({n.x * 6 + 9, n.y * 6 + 9, n.z * 6 + 9}) * 0.3f;
    return {v > 0.5f ? 0.45f : 1.0f, 0};
}

Surface Stripes(V3 n) { return {std::sin((Longitude(n) + Latitude(n)) * 5) > 0.2f ? 0.5f : 1.0f, 0}; }

Surface Dots(V3 n) {
    const float step = 0.5f;
    float lat = Latitude(n), lon = Longitude(n);
    float cy = std::round(lat / step) * step;
    float cx = std::round(lon / step) * step + (int(std::round(lat / step)) % 2 ? step / 2 : 0);
    float d = std::hypot((lon - cx) * std::cos(lat), lat - cy);
    // Near the poles the lattice crowds together: leave the caps plain.
    return {1, d < 0.15f && std::fabs(lat) < 1.15f ? 0.6f : 0.0f};
}

Surface Checks(V3 n) {
    bool odd = (std::sin(Longitude(n) * 4) > 0) != (std::sin(Latitude(n) * 5) > 0);
    return {odd ? 0.55f : 1.0f, 0};
}

Surface Rings(V3 n) {
    const V3 pole = Normalised({-0.25f, -0.2f, 1});
    float t = std::acos(std::clamp(Dot(n, pole), -1.0f, 1.0f));
    return {std::sin(t * 11) > 0.45f ? 0.5f : 1.0f, 0};
}

Surface Craters(V3 n) {
    static const V3 centres[] = {{-0.3f, -0.4f, 0.86f}, {0.45f, 0.1f, 0.88f}, {-0.1f, 0.5f, 0.86f}, {-0.7f, 0.2f, 0.7f},
                                 {0.2f, -0.75f, 0.6f},  {0.65f, 0.55f, 0.5f}, {0.05f, 0.05f, 1.0f}};
    static const float radii[] = {0.32f, 0.26f, 0.22f, 0.2f, 0.18f, 0.2f, 0.12f};
    for (int i = 0; i < 7; ++i) {
        float d = std::acos(std::clamp(Dot(n, Normalised(centres[i])), -1.0f, 1.0f)) / radii[i];
        if (d < 1) return d > 0.75f ? Surface{1.15f, 0.3f} : Surface{0.6f, 0};
    }
    return {};
}

// The yellow planet: a smaller ball with a tilted ring around it.
constexpr float RingedRadius = 0.72f;

Surface Ringed(V3 n) { return {std::sin(Latitude(n) * 5) > 0.6f ? 0.8f : 1.0f, 0}; }

using Pattern = Surface (*)(V3);
constexpr std::array<Pattern, 8> Patterns = {Bands, Continents, Ringed, Stripes, Dots, Checks, Rings, Craters};

Rgb Lit(Rgb base, V3 n, Surface s) {
    float diffuse = std::max(0.0f, Dot(n, Light));
    float specular = std::pow(std::max(0.0f, Dot(n, HalfWay)), 24.0f) * 0.45f;
    Rgb c = Mix(base * s.factor, Rgb{1, 1, 1}, s.white) * (0.18f + 0.9f * diffuse);
    return c + Rgb{1, 1, 1} * specular;
}

// Turns the surface so the patterns sit at an angle, as a planet's axis would.
V3 Tilted(V3 n) {
    const float a = -0.35f, c = std::cos(a), s = std::sin(a);
    return {n.x * c - n.y * s, n.x * s + n.y * c, n.z};
}

Sample Ball(Rgb base, Pattern pattern, float dx, float dy, float radius) {
    dx /= radius;
    dy /= radius;
    float r2 = dx * dx + dy * dy;
    if (r2 >= 1) return {};
    V3 n{dx, dy, std::sqrt(1 - r2)};
    return {true, Lit(base, n, pattern(Tilted(n)))};
}

// Ring of the yellow planet: in front of the ball on its lower half, behind it on the upper.
Sample Ring(Rgb base, float dx, float dy) {
    const float a = -0.35f, c = std::cos(a), s = std::sin(a);
    float u = dx * c + dy * s, v = (-dx * s + dy * c) / 0.3f;
    float r = std::hypot(u, v);
    if (r < 0.8f || r > 1.0f || (r > 0.89f && r < 0.92f)) return {};
    bool behind = v < 0 && dx * dx + dy * dy < RingedRadius * RingedRadius;
    if (behind) return {};
    float light = 0.55f + 0.45f * std::clamp(0.5f - u, 0.0f, 1.0f);
    return {true, Mix(base, Rgb{1, 1, 1}, 0.45f) * light};
}

}  // namespace

Shape PlanetShape(int k) {
    Rgb base = FromArgb(Palette[k]);
    Pattern pattern = Patterns[k];
    return [=](float x, float y) {
        float dx = (x - PlanetCentre) / PlanetRadius, dy = (y - PlanetCentre) / PlanetRadius;
        if (pattern != Ringed) return Ball(base, pattern, dx, dy, 1);
        Sample ring = Ring(base, dx, dy);
        return ring.inside ? ring : Ball(base, pattern, dx, dy, RingedRadius);
    };
}

Shape PlainPlanetShape(int k) {
    Rgb base = FromArgb(Palette[k]);
    return [=](float x, float y) {
        return Ball(
            base, [](V3) { return Surface{}; }, (x - PlanetCentre) / PlanetRadius, (y - PlanetCentre) / PlanetRadius,
            1);
    };
}

std::vector<uint32_t> DrawPlanetsSheet() {
    Canvas c(SheetSize, SheetSize);
    for (int k = 0; k < 8; ++k) c.Draw(int(TileOf[k].x), int(TileOf[k].y), 64, 64, PlanetShape(k), 5);
    return c.KeyedPixels(MagentaKey, Rgb{}, 0.35f);
}
