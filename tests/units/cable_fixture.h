// A small field for driving the ship by hand: planets placed by their centres, the ship teleported.
#pragma once

#include <vector>

#include "app/application.h"
#include "units/obstacle.h"
#include "units/planet.h"
#include "units/player.h"
#include "units/rope_piece.h"
#include "world/planet_colours.h"
#include "world/world.h"

inline Planet* AddPlanetAt(World& world, Point centre, int colour, int index) {
    auto* planet = new Planet();
    planet->colour = PlanetColours[colour];
    planet->sprite = colour + 1;
    planet->index = index;
    world.AddUnit(planet, centre.x - 32, centre.y - 32);
    ++world.planetCount;
    return planet;
}

inline std::vector<RopePiece*> PiecesOfCable(World& world, int cableId) {
    std::vector<RopePiece*> pieces;
    for (auto& [cell, list] : world.cells) {
        for (Unit* unit : list) {
            if (unit->kind != KindRopePiece) continue;
            auto* piece = static_cast<RopePiece*>(unit);
            if (piece->cableId == cableId) pieces.push_back(piece);
        }
    }
    return pieces;
}

inline bool AllDead(const std::vector<RopePiece*>& pieces) {
    for (const RopePiece* piece : pieces) {
        if (!piece->dead) return false;
    }
    return !pieces.empty();
}

inline bool NoneDead(const std::vector<RopePiece*>& pieces) {
    for (const RopePiece* piece : pieces) {
        if (piece->dead) return false;
    }
    return !pieces.empty();
}

inline void ReleaseAllKeys() {
    for (bool& key : g_App.keyDown) key = false;
}

class CableField {
public:
    CableField() {
        ReleaseAllKeys();
        ship = new Player();
        world.AddUnit(ship, 500, 400);
    }
    ~CableField() { ReleaseAllKeys(); }

    // The ship jumps to p and runs one Update without time: only contacts and laying happen.
    void Visit(Point p) {
        ship->pos = p;
        ship->Update(world, 0);
    }
    // The ship jumps so that its tail (at angle 0) is at `tail` and lays the next piece there.
    void Lay(Point tail) {
        ship->ropeDistance = 20;
        Visit(tail - Point(0, 24));
    }
    // From the source planet's centre through the tail points to the target planet's centre.
    void Cable(Point from, const std::vector<Point>& tails, Point to) {
        Visit(from);
        for (const Point& tail : tails) Lay(tail);
        Visit(to);
    }

    World world;
    Player* ship;
};
