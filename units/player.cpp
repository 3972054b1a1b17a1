/*
 * Flies the ship and carries a cable from pickup to link or loss. Update turns keys into angle and
 * thrust, moves the ship, then handles planet contact, rope and obstacles in that order; Step
 * turns the thrust last set there into velocity. TouchPlanet starts or ends a cable, whose state
 * between calls is dragging, anchor, ropeDistance, pieceIndex and cableCount. A lost cable is cut
 * by its id, reported with a reason, and no longer dragged.
 */
#include "units/player.h"

#include <cstdlib>

#include "app/application.h"
#include "units/fire.h"
#include "units/planet.h"
#include "units/rope_piece.h"
#include "units/ship_flight.h"
#include "world/world.h"

namespace {

constexpr float TurnRate = 120.0f;    // degrees per second
constexpr float PieceLength = 20.0f;  // pixels of travel per rope piece
constexpr float PlanetReach = 40.0f;  // ship-to-planet-centre distance that counts as contact
const Point PlanetCentre(32, 32);     // from a planet's top-left corner
const Point ExhaustOffset(8, 8);      // half the particle sprite

// The same key for both orders: planets 5 and 2 give 0x00020005 either way. Only the low 16 bits
// of each index count.
uint32_t PairKey(int a, int b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    return (static_cast<uint32_t>(lo & 0xFFFF) << 16) | static_cast<uint32_t>(hi & 0xFFFF);
}

}  // namespace

void Player::Display(IDirect3DDevice8*) {
    g_App.DrawSpriteRotated(pos.x, pos.y, g_App.sprites[SpriteShip], angle, tint, 0, 0, 0, -1, -1, 0);
}

Point Player::TailPoint() const { return pos + Point(0, 24).Rotate(angle); }

// The cast holds because the predicate accepts only units tagged KindPlanet.
Planet* Player::FindPlanetUnder(World& world) const {
    return static_cast<Planet*>(world.FindFixture([this](const Unit* unit) {
        return unit->kind == KindPlanet && (unit->pos + PlanetCentre - pos).Length() < PlanetReach;
    }));
}

void Player::PauseEngine() {
    IDirectSoundBuffer* hum = g_App.effects[SoundShipLoop];
    DWORD status = 0;
    // Assigned on each pause, so a silent, absent or unreadable buffer clears the flag and
    // ResumeEngine then does nothing.
    enginePaused = hum && SUCCEEDED(hum->GetStatus(&status)) && (status & DSBSTATUS_PLAYING);
    if (enginePaused) hum->Stop();
}

// Stop kept the buffer's place, so the hum plays on rather than from its start; with thrust let go
// it stays silent, and the ship's next Update clears its engineSound.
void Player::ResumeEngine() {
    IDirectSoundBuffer* hum = g_App.effects[SoundShipLoop];
    if (!hum || !enginePaused) return;
    enginePaused = false;
    if (g_App.SteeringKeyHeld(VK_UP) || g_App.SteeringKeyHeld(VK_DOWN)) hum->Play(0, 0, DSBPLAY_LOOPING);
}

void Player::Step(World& world) {
    // Damping comes before thrust: from rest with a key held the speed goes 20, 39, 57.05 and
    // tends to 20 / 0.05 = 400.
    velocity *= ShipDamping;
    velocity += thrust;
    if (thrust == Vector2(0, 0)) return;

    Fire* fire = new Fire();
    const int r1 = rand() % 61;
    fire->velocity = Vector2(0, 40).Rotate(static_cast<double>(r1 - 30) - static_cast<double>(angle));
    const int r2 = rand();
    // From 0.75 to 1.74 seconds. It must be above 0, since Unit::Update counts down only positive
    // lifetimes.
    fire->lifetime = static_cast<float>((r2 % 100) * 0.01 + 0.75);
    world.AddDecoration(fire, TailPoint() - ExhaustOffset);
}

void Player::Update(World& world, float elapsed) {
    Steer(elapsed);
    fraction += velocity * elapsed;
    NormalizePosition(true);

    Planet* planet = FindPlanetUnder(world);
    // Acts on the change of planet only, so staying over one does not repeat the contact. After a
    // loss on the spot the ship has to leave the planet and return to pick up a cable there.
    if (planet != planetUnder) {
        planetUnder = planet;
        if (planet && !world.AllPlanetsConnected()) {
            TouchPlanet(world, planet);
        }
    }

    // Runs after the contact test: a cable that has just arrived is no longer dragged and gets no
    // further piece, while one just picked up gets its first piece in this same update.
    if (dragging) LayRope(world, elapsed);

    // If LayRope has just lost the cable, dragging is already false and no second loss is
    // reported. The tint follows contact with or without a cable.
    if (world.ShipHitsObstacle(*this)) {
        if (dragging) {
            world.CutCable(cableCount);
            world.ReportLoss(CableLossReason::HitBar, pos);
            dragging = false;
        }
        tint = 0xFFFF00FF;
    } else {
        tint = 0xFFFFFFFF;
    }
}

void Player::Steer(float elapsed) {
    if (g_App.SteeringKeyHeld(VK_LEFT)) angle -= elapsed * TurnRate;
    if (g_App.SteeringKeyHeld(VK_RIGHT)) angle += elapsed * TurnRate;

    thrust.Clear();
    const bool forward = g_App.SteeringKeyHeld(VK_UP);
    if (forward) {
        thrust = Vector2(0, -ShipThrust).Rotate(angle);
    } else if (g_App.SteeringKeyHeld(VK_DOWN)) {
        thrust = Vector2(0, ShipThrust).Rotate(angle);
    }
    if (forward || g_App.SteeringKeyHeld(VK_DOWN)) {
        // engineSound lets the loop be started and stopped only when the keys change, not on each
        // update.
        if (!engineSound) {
            engineSound = true;
            g_App.LoopEffect(SoundShipLoop);
        }
    } else if (engineSound) {
        engineSound = false;
        g_App.StopEffect(SoundShipLoop);
    }
}

void Player::TouchPlanet(World& world, Planet* planet) {
    if (!dragging) {
        // A fresh id for each cable, from 1 up; its pieces carry it and CutCable is given it.
        ++cableCount;
        pieceIndex = 0;
        dragging = true;
        cableColour = planet->colour;
        anchor = planet->pos + PlanetCentre;
        // A full piece length in advance makes the next LayRope lay the piece from the planet's
        // centre to the tail at once.
        ropeDistance = PieceLength;
        sourcePlanet = planet;
        g_App.PlayEffect(SoundPickupCable);
    } else if (planet != sourcePlanet) {
        Arrive(world, planet);
    }
}

void Player::Arrive(World& world, Planet* planet) {
    dragging = false;
    const Point centre = planet->pos + PlanetCentre;
    if (planet->colour != sourcePlanet->colour) {
        world.CutCable(cableCount);
        world.ReportLoss(CableLossReason::WrongColour, centre);
    } else {
        // Added before the link is checked, so that cutting an already linked cable takes the
        // closing piece too.
        AddPiece(world, centre, pieceIndex + 1, true);
        world.connectedPlanets.insert(planet->index);
        world.connectedPlanets.insert(sourcePlanet->index);
        const uint32_t key = PairKey(planet->index, sourcePlanet->index);
        // In this case both planets were entered by the earlier link, so the inserts above add
        // nothing new.
        if (world.connections.count(key)) {
            world.CutCable(cableCount);
            world.ReportLoss(CableLossReason::AlreadyLinked, centre);
        } else {
            world.connections.insert(key);
            g_App.PlayEffect(world.AllPlanetsConnected() ? SoundLevelDone : SoundCableConnect);
        }
    }
    sourcePlanet = nullptr;
}

void Player::LayRope(World& world, float elapsed) {
    ropeDistance += velocity.Length() * elapsed;
    if (ropeDistance < PieceLength) return;

    const Point tail = TailPoint();
    RopePiece* piece = AddPiece(world, tail, pieceIndex, pieceIndex == 0);
    ++pieceIndex;
    RopePiece* other;
    if (world.FindCrossingPiece(*piece, other)) {
        // CutCable marks pieces dead rather than freeing them, so piece and other can still be
        // read below.
        world.CutCable(piece->cableId);
        const bool itself = other->cableId == piece->cableId;
        world.ReportLoss(itself ? CableLossReason::CrossedItself : CableLossReason::CrossedCable,
                         (piece->pos + piece->end) / 2);
        dragging = false;
    }
    anchor = tail;
    // Keeps the surplus: 19 px plus 3 px lays a piece and leaves 2 px. One call lays at most one
    // piece, so a longer surplus waits for the next calls.
    ropeDistance -= PieceLength;
}

// The piece runs from anchor to end; moving anchor on for the next piece is left to the caller.
RopePiece* Player::AddPiece(World& world, const Point& end, int index, bool endPiece) {
    RopePiece* piece = new RopePiece(end);
    world.AddUnit(piece, anchor.x, anchor.y);
    piece->cableId = cableCount;
    piece->index = index;
    piece->colour = cableColour;
    piece->endPiece = endPiece;
    return piece;
}
