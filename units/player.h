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

    // The engine loop is one sound for every ship, and it goes on after the ship that started it
    // when a level is reloaded, so a pause silences whatever is playing, with or without a ship.
    static void PauseEngine();
    // The loop plays on from where it stopped, if it was playing and thrust is still held.
    static void ResumeEngine();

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
    static inline bool enginePaused = false;  // the loop was playing when the game was paused

    void Steer(float elapsed);
    void TouchPlanet(World& world, Planet* planet);
    void Arrive(World& world, Planet* planet);
    void LayRope(World& world, float elapsed);
    RopePiece* AddPiece(World& world, const Point& end, int index, bool endPiece);
};
