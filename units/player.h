// The player's ship: turns and thrusts by the cursor keys, picks up a cable at a planet, lays it as
// rope pieces every 20 pixels and connects planets of one colour.
#pragma once

#include <cstdint>

#include "units/unit.h"

class Planet;
class RopePiece;

class Player : public Unit {
public:
    Player() { kind = KindPlayer; }
    // The ship centred on pos, turned by angle.
    void Display(IDirect3DDevice8* device) override;
    // Damping, thrust and the exhaust particle.
    void Step(World& world) override;
    // Keys, movement, planet contact, laying the cable and obstacle contact.
    void Update(World& world, float elapsed) override;

    // The point 24 px behind the ship's centre along its axis.
    Point TailPoint() const;
    // The first planet in map order whose centre lies closer than 40 px to pos; every cell is searched.
    Planet* FindPlanetUnder(World& world) const;

    float angle = 0;
    Vector2 thrust;
    float ropeDistance = 0;
    Point anchor;
    bool dragging = false;
    Planet* planetUnder = nullptr;
    Planet* sourcePlanet = nullptr;
    int cableCount = 0;
    int pieceIndex = 0;
    uint32_t cableColour = 0xFFFF00FF;
    bool engineSound = false;

private:
    void Steer(float elapsed);
    void TouchPlanet(World& world, Planet* planet);
    void Arrive(World& world, Planet* planet);
    void LayRope(World& world, float elapsed);
    RopePiece* AddPiece(World& world, const Point& end, int index, bool endPiece);
};
