#include "units/unit.h"

#include <cmath>

#include "app/application.h"
#include "app/field_size.h"

namespace {

// The field border the bouncing ship keeps within, 32 px in from each edge.
constexpr int BorderLeft = 32;
constexpr int BorderRight = FieldWidth - 32;
constexpr int BorderTop = 32;
constexpr int BorderBottom = FieldHeight - 32;

// Beyond 2^24 a float holds no sub-pixel part, and from 2^25 on taking one pixel off no longer changes
// it: such a remainder (or an infinite or NaN one) cannot be walked off pixel by pixel, so it is dropped.
constexpr float LargestWalkableFraction = 16777216.0f;

void DropUnwalkable(float& f) {
    if (!(std::fabs(f) < LargestWalkableFraction)) f = 0;
}

// Walks one axis: moves p by whole pixels until f is in [0, 1), stopping on a border value when bouncing.
void WalkAxis(int& p, float& f, float& v, bool bounce, int low, int high) {
    while (f < 0) {
        if (bounce && p == low) {
            f = 0;
            v = -v;
            break;
        }
        --p;
        f += 1;
    }
    while (f >= 1) {
        if (bounce && p == high) {
            f = 0;
            v = -v;
            break;
        }
        ++p;
        f -= 1;
    }
}

}  // namespace

void Unit::Display(IDirect3DDevice8*) {
    g_App.DrawSprite(pos.x, pos.y, g_App.sprites[sprite], tint, 0, 0, 0, -1, -1, 0);
}

void Unit::Step(World&) {}

void Unit::Update(World&, float elapsed) {
    if (lifetime > 0) {
        lifetime -= elapsed;
        if (lifetime <= 0) dead = true;
    }
}

void Unit::NormalizePosition(bool bounce) {
    DropUnwalkable(fraction.x);
    DropUnwalkable(fraction.y);
    while (fraction.x < 0 || fraction.x >= 1 || fraction.y < 0 || fraction.y >= 1) {
        WalkAxis(pos.x, fraction.x, velocity.x, bounce, BorderLeft, BorderRight);
        WalkAxis(pos.y, fraction.y, velocity.y, bounce, BorderTop, BorderBottom);
    }
}
