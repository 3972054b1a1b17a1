// What the set-up of a triangle or quad hands to the code that shades its rows: the attributes
// as planes over the screen, evaluated per row in double precision and rounded to fixed point.
#pragma once

#include <cstdint>

#include "platform/d3d8/pixel.h"

namespace d3d8 {

// Vertices snap to 1/256 pixel.
constexpr int SubPixelBits = 8;

// Integer division rounded down and up, for 32- and 64-bit edge arithmetic alike.
template <typename Int>
Int FloorDiv(Int a, Int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
template <typename Int>
Int CeilDiv(Int a, Int b) {
    return -FloorDiv(-a, b);
}
// The same for whole pixels of snapped coordinates, by an arithmetic shift rather than a division.
template <typename Int>
Int FloorSub(Int a) {
    return a >> SubPixelBits;
}
template <typename Int>
Int CeilSub(Int a) {
    return -FloorSub(-a);
}

// Round half away from zero, inline (std::llround is a library call, too slow per row).
inline int64_t Round(double value) { return static_cast<int64_t>(value + (value >= 0 ? 0.5 : -0.5)); }
inline int32_t RoundFixed(double value) { return static_cast<int32_t>(Round(value * 65536.0)); }

constexpr double Fixed = 65536.0;

// An attribute as a plane over the screen: value = origin + dx * (x - x0) + dy * (y - y0).
struct Plane {
    double origin, dx, dy;
};

struct TriangleSetup {
    double x0, y0;
    double inverseDet;
    double ex1, ey1, ex2, ey2;

    Plane Make(double a0, double a1, double a2) const {
        const double d1 = a1 - a0;
        const double d2 = a2 - a0;
        return {a0, (d1 * ey2 - d2 * ey1) * inverseDet, (d2 * ex1 - d1 * ex2) * inverseDet};
    }
    double At(const Plane& p, double x, double y) const { return p.origin + p.dx * (x - x0) + p.dy * (y - y0); }
};

// Everything a row needs to shade its span: the attribute planes of the triangle (or of the
// whole quad, when its attributes are affine) and their steps along a row.
struct Interpolants {
    TriangleSetup s;
    Plane u, v, z, colour[4];  // colour: a, r, g, b
    bool gouraud;
    bool linear;
    uint32_t diffuse;
    SpanAttributes steps;
};

}  // namespace d3d8
