/*
 * Folds the World's live units and connected planets into one 32-bit hash. The result depends on
 * order, so equal worlds must be walked in the same sequence to match.
 */
#include "app/world_check.h"

#include <cstring>

#include "units/player.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

class Fnv32 {
public:
    // Hashes the value's raw bytes, so its type's width counts and padding would add stray bytes;
    // pass plain scalars.
    template <typename Value>
    void Add(const Value& value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char b : bytes) hash = (hash ^ b) * 16777619u;
    }
    std::uint32_t hash = 2166136261u;
};

}  // namespace

std::uint32_t WorldCheck(const World& world) {
    Fnv32 check;
    for (const auto& [cell, units] : world.cells) {
        for (const Unit* unit : units) {
            // Dead units may still sit in the cells; skipping them keeps the time of their removal
            // out of the hash.
            if (unit->dead) continue;
            check.Add(unit->kind);
            check.Add(unit->pos.x);
            check.Add(unit->pos.y);
            check.Add(unit->fraction.x);
            check.Add(unit->fraction.y);
            check.Add(unit->velocity.x);
            check.Add(unit->velocity.y);
            // The ship turns without moving.
            if (unit->kind == KindPlayer) check.Add(static_cast<const Player*>(unit)->angle);
        }
    }
    for (int planet : world.connectedPlanets) check.Add(planet);
    return check.hash;
}
