// What the autopilot sees of a World: planets, obstacles, laid cables and the ship, as plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "autopilot/pilot_geometry.h"

class World;

namespace pilot {

struct PlanetView {
    int index = 0;
    V centre;
    uint32_t colour = 0;
};

struct ObstacleView {
    V centre;
    V half;
    double angle = 0;
};

// A rope piece that takes part in crossing tests (end pieces never do).
struct PieceView {
    V a, b;
    int cableId = 0;
    int index = 0;
};

struct ShipView {
    V pos;
    V velocity;
    double angle = 0;
    bool dragging = false;
    int sourceIndex = -1;  // planet index of the dragged cable's source, or -1
    int cableCount = 0;
    int pieceIndex = 0;
};

struct Field {
    std::vector<PlanetView> planets;
    std::vector<ObstacleView> obstacles;
    std::vector<PieceView> pieces;
    std::optional<ShipView> ship;
    std::set<int> connectedPlanets;
    std::set<uint32_t> connections;
    int planetCount = 0;

    const PlanetView* Planet(int index) const;
    bool Complete() const { return static_cast<int>(connectedPlanets.size()) == planetCount; }
};

// The live units of the World; dead pieces of a lost cable are left out.
Field ReadField(const World& world);

// The World's key for a pair of planets.
uint32_t PairKey(int a, int b);

}  // namespace pilot
