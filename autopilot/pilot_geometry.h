// Plane geometry for the autopilot, in double precision (the game's own tests stay in world/).
#pragma once

#include <cmath>

namespace pilot {

struct V {
    double x = 0;
    double y = 0;
};

inline V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
inline V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
inline V operator*(V a, double s) { return {a.x * s, a.y * s}; }
inline double Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
inline double Cross(V a, V b) { return a.x * b.y - a.y * b.x; }
inline double Length(V a) { return std::sqrt(Dot(a, a)); }
inline double Distance(V a, V b) { return Length(a - b); }
inline V Normalized(V a) {
    const double l = Length(a);
    return l > 0 ? a * (1 / l) : V{0, 0};
}
// Clockwise on screen (y down) by `degrees`, the way the game turns the ship and the obstacles.
inline V Turned(V a, double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180;
    return {a.x * std::cos(r) - a.y * std::sin(r), a.x * std::sin(r) + a.y * std::cos(r)};
}
// The unsigned angle between two directions, in degrees.
inline double AngleBetween(V a, V b) {
    const double la = Length(a), lb = Length(b);
    if (la == 0 || lb == 0) return 0;
    double c = Dot(a, b) / (la * lb);
    c = c > 1 ? 1 : (c < -1 ? -1 : c);
    return std::acos(c) * 180 / 3.14159265358979323846;
}

inline double DistanceToSegment(V p, V a, V b) {
    const V d = b - a;
    const double l2 = Dot(d, d);
    double t = l2 > 0 ? Dot(p - a, d) / l2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return Distance(p, a + d * t);
}

// Distance from p to a rectangle of half extents `half` centred on c and turned by `degrees`.
inline double DistanceToBox(V p, V c, V half, double degrees) {
    const V local = Turned(p - c, -degrees);
    const double qx = std::fmax(std::fabs(local.x) - half.x, 0);
    const double qy = std::fmax(std::fabs(local.y) - half.y, 0);
    return std::sqrt(qx * qx + qy * qy);
}

}  // namespace pilot
