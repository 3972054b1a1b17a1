/*
 * Rotates float vectors and integer points about the origin and measures their lengths. Both
 * Rotate methods share Turn, which works in double, and differ only in how they store the result.
 */
#include "world/vectors.h"

#include <cmath>

namespace {

// Degrees to radians with pi cut after ten decimals, as the game has always turned things.
constexpr double RadiansPerDegree = 0.017453292519444445;

struct Turned {
    double x;
    double y;
};

Turned Turn(double x, double y, double degrees) {
    const double a = degrees * RadiansPerDegree;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return {x * c - y * s, x * s + y * c};
}

}  // namespace

Vector2& Vector2::Rotate(double degrees) {
    const Turned t = Turn(x, y, degrees);
    x = static_cast<float>(t.x);
    y = static_cast<float>(t.y);
    return *this;
}

float Vector2::Length() const { return std::sqrt(LengthSquared()); }

float Point::Length() const { return std::sqrt(static_cast<float>(LengthSquared())); }

Point& Point::Rotate(double degrees) {
    const Turned t = Turn(x, y, degrees);
    // The cast drops the fraction: (10, 0) turned by 45 degrees becomes (7, 7), so repeated turns
    // can shorten the point.
    x = static_cast<int>(t.x);
    y = static_cast<int>(t.y);
    return *this;
}
