/*
 * Copies the live planets, obstacles, rope pieces and ship out of the World's cells into plain
 * values. Each unit is cast by its kind and reduced to the few numbers the pilot uses, with
 * positions widened to double. The resulting Field holds no pointer into the World, which is why
 * LevelProof can hand one to a planning thread.
 */
#include "autopilot/pilot_field.h"

#include "units/obstacle.h"
#include "units/planet.h"
#include "units/player.h"
#include "units/rope_piece.h"
#include "world/world.h"

namespace pilot {

namespace {

V ToV(const Point& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

}  // namespace

// A linear search; the pointer leads into `planets`, so it lasts only as long as that vector is
// left unchanged.
const PlanetView* Field::Planet(int index) const {
    for (const PlanetView& p : planets)
        if (p.index == index) return &p;
    return nullptr;
}

// The smaller index goes into the high 16 bits, so both orders give one key: (5, 2) and (2, 5)
// both become 2 * 65536 + 5 = 131077. Only the low 16 bits of an index count.
uint32_t PairKey(int a, int b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    return (static_cast<uint32_t>(lo & 0xFFFF) << 16) | static_cast<uint32_t>(hi & 0xFFFF);
}

Field ReadField(const World& world) {
    Field field;
    field.connectedPlanets = world.connectedPlanets;
    field.connections = world.connections;
    field.planetCount = world.planetCount;
    for (const auto& [cell, units] : world.cells) {
        for (const Unit* unit : units) {
            if (unit->dead) continue;
            switch (unit->kind) {
            case KindPlanet: {
                const auto& planet = static_cast<const ::Planet&>(*unit);
                field.planets.push_back({planet.index, ToV(planet.pos + Point(32, 32)), planet.colour});
                break;
            }
            case KindObstacle: {
                const auto& obstacle = static_cast<const Obstacle&>(*unit);
                // Halved after the conversion to double, so an odd size keeps its half: 25 becomes
                // 12.5.
                field.obstacles.push_back({ToV(obstacle.pos), ToV(obstacle.size) * 0.5, obstacle.angle});
                break;
            }
            case KindRopePiece: {
                const auto& piece = static_cast<const RopePiece&>(*unit);
                if (!piece.endPiece)
                    field.pieces.push_back({ToV(piece.pos), ToV(piece.end), piece.cableId, piece.index});
                break;
            }
            case KindPlayer:
                // The first live ship met is kept and later ones are ignored.
                if (!field.ship) {
                    const auto& ship = static_cast<const Player&>(*unit);
                    ShipView view;
                    // The position is the sum of both parts; pos alone would lose the fraction.
                    view.pos = ToV(ship.pos) + V{ship.fraction.x, ship.fraction.y};
                    view.velocity = {ship.velocity.x, ship.velocity.y};
                    view.angle = ship.angle;
                    view.dragging = ship.dragging;
                    view.sourceIndex = ship.sourcePlanet ? ship.sourcePlanet->index : -1;
                    view.cableCount = ship.cableCount;
                    view.pieceIndex = ship.pieceIndex;
                    field.ship = view;
                }
                break;
            default: break;
            }
        }
    }
    return field;
}

}  // namespace pilot
