/*
 * Draws a straight stroke as one sprite stretched and turned about its midpoint, and builds a ring
 * from many such strokes.
 */
#include "app/strokes.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "render/angles.h"

void DrawStroke(const Point& from, const Point& to, int width, D3DCOLOR colour) {
    // Screen y grows downwards, hence from.y - to.y. The strip's length is vertical at angle 0: a
    // stroke straight up gives a = 90° and angle 0, one to the right a = 0 and angle 90.
    const double a = std::atan2(static_cast<double>(from.y - to.y), static_cast<double>(to.x - from.x));
    const float angle = static_cast<float>(-a * 180 / Pi) + 90.0f;
    const Point centre = (to + from) / 2;
    const int length = static_cast<int>((to - from).Length());
    if (length == 0) return;
    g_App.DrawSpriteRotated(centre.x, centre.y, g_App.sprites[SpriteRopePiece], angle, colour, colour, colour, colour,
                            width, length, 0);
}

// Chords about six pixels long, each a pixel longer than the gap it spans so that the joints close.
void DrawRing(const Point& centre, int radius, int width, D3DCOLOR colour) {
    // The strokes follow the middle of the band, which leaves the inner edge at `radius`.
    const double r = radius + width / 2.0;
    // Radius 40 and width 4 give r = 42 and 43 segments; tiny rings still get 12.
    const int segments = std::max(12, static_cast<int>(2 * Pi * r / 6));
    const auto at = [&](int i, double stretch) {
        const double a = 2 * Pi * (i + stretch) / segments;
        return centre +
               Point(static_cast<int>(std::lround(r * std::cos(a))), static_cast<int>(std::lround(r * std::sin(a))));
    };
    for (int i = 0; i < segments; ++i) DrawStroke(at(i, -0.1), at(i + 1, 0.1), width, colour);
}
