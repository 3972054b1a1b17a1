// What the set-up of a triangle or quad hands to the code that shades its rows: the attributes
// as planes over the screen, evaluated per row in double precision and rounded to fixed point.
#pragma once

#include <cstdint>

#include "platform/d3d8/pixel.h"

namespace d3d8 {

// Vertices snap to 1/256 pixel.
constexpr int SubPixelBits = 8;
// Snapped coordinates to pixels: a power of two, so the product is the quotient exactly.
constexpr double PerSubPixel = 1.0 / (1 << SubPixelBits);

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

// Two doubles side by side, a corner's u and v: each lane gets exactly the operations a double
// would, two at a time where the CPU can.
using Pair = double __attribute__((vector_size(16)));

// Round for both lanes of a Pair, as two integers. The half takes the value's sign, which is
// Round's choice but for a negative zero, and that comes to 0 either way.
inline void RoundPair(Pair value, int64_t& first, int64_t& second) {
    using Bits = int64_t __attribute__((vector_size(16)));
    const Bits sign = reinterpret_cast<Bits>(value) & Bits{INT64_MIN, INT64_MIN};
    const Pair rounded = value + reinterpret_cast<Pair>(sign | reinterpret_cast<Bits>(Pair{0.5, 0.5}));
    first = static_cast<int64_t>(rounded[0]);
    second = static_cast<int64_t>(rounded[1]);
}

// An attribute as a plane over the screen: value = origin + dx * (x - x0) + dy * (y - y0). The
// planes of u and v are made and evaluated as a Pair.
template <typename T>
struct PlaneOf {
    T origin, dx, dy;
};
using Plane = PlaneOf<double>;

struct TriangleSetup {
    double x0, y0;
    double inverseDet;
    double ex1, ey1, ex2, ey2;

    template <typename T>
    PlaneOf<T> Make(T a0, T a1, T a2) const {
        const T d1 = a1 - a0;
        const T d2 = a2 - a0;
        return {a0, (d1 * ey2 - d2 * ey1) * inverseDet, (d2 * ex1 - d1 * ex2) * inverseDet};
    }
    template <typename T>
    T At(const PlaneOf<T>& p, double x, double y) const {
        return p.origin + p.dx * (x - x0) + p.dy * (y - y0);
    }
};

// Everything a row needs to shade its span: the attribute planes of the triangle (or of the
// whole quad, when its attributes are affine) and their steps along a row.
struct Interpolants {
    TriangleSetup s;
    PlaneOf<Pair> uv;  // u and v side by side
    Plane u, v, z;
    Plane colour[4];  // a, r, g, b; made only when gouraud, for no span reads flat ones
    bool gouraud;
    bool linear;
    uint32_t diffuse;
    SpanAttributes steps;
};

}  // namespace d3d8
