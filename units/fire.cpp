/*
 * Moves the particle without the border bounce; Unit::Update then runs down its lifetime.
 */
#include "units/fire.h"

void Fire::Update(World& world, float elapsed) {
    fraction += velocity * elapsed;
    NormalizePosition(false);
    Unit::Update(world, elapsed);
}
