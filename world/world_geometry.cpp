// The World's collision and crossing questions, asked by the ship, and the loss of a cable.
#include <vector>

#include "app/application.h"
#include "units/obstacle.h"
#include "units/player.h"
#include "units/rope_piece.h"
#include "world/geometry.h"
#include "world/world.h"

namespace {

Vector2 ToVector(const Point& p) { return Vector2(static_cast<float>(p.x), static_cast<float>(p.y)); }

std::vector<Vector2> Rotated(std::vector<Vector2> corners, double degrees) {
    for (Vector2& corner : corners) corner.Rotate(degrees);
    return corners;
}

// Corners relative to the obstacle's own position, in order around the rectangle: a size of (122,
// 20) gives x of ±61 and y of ±10 before the turn.
std::vector<Vector2> ObstacleCorners(const Obstacle& obstacle) {
    const float w = static_cast<float>(obstacle.size.x) / 2;
    const float h = static_cast<float>(obstacle.size.y) / 2;
    return Rotated({Vector2(-w, -h), Vector2(w, -h), Vector2(w, h), Vector2(-w, h)}, obstacle.angle);
}

}  // namespace

bool World::ShipHitsObstacle(const Player& ship) {
    // At angle 0 the nose points up, as y grows downward. The corners are worked out once here,
    // since the test below may run for several units.
    const std::vector<Vector2> shipCorners = Rotated({Vector2(0, -23), Vector2(23, 23), Vector2(-23, 23)}, ship.angle);
    const Vector2 shipCentre = ToVector(ship.pos);
    return FindFixtureNear(ship.pos, [&](const Unit* unit) {
               // The fixtures hold planets too, so the kind must be checked before the cast.
               if (unit->kind != KindObstacle) return false;
               const auto& obstacle = static_cast<const Obstacle&>(*unit);
               return PolygonsOverlap(shipCorners, shipCentre, ObstacleCorners(obstacle), ToVector(obstacle.pos));
           }) != nullptr;
}

bool World::FindCrossingPiece(const RopePiece& piece, RopePiece*& other) {
    other = nullptr;
    if (piece.endPiece) return false;
    const Vector2 start = ToVector(piece.pos);
    const Vector2 end = ToVector(piece.end);
    Unit* found = FindNear(piece.pos, [&](const Unit* unit) {
        if (unit->kind != KindRopePiece || unit == &piece) return false;
        const auto& r = static_cast<const RopePiece&>(*unit);
        if (r.endPiece) return false;
        // A piece shares its end points with its neighbours in its own cable.
        const int gap = r.index - piece.index;
        // For piece 5, pieces 4 to 6 of its own cable are passed over and 7 is tested; pieces of
        // other cables are tested whatever their index.
        if (r.cableId == piece.cableId && gap > -2 && gap < 2) return false;
        return SegmentsIntersect(start, end, ToVector(r.pos), ToVector(r.end)) > 0;
    });
    // The test accepts only rope pieces, which makes this cast valid; when nothing is found, null
    // stays null.
    other = static_cast<RopePiece*>(found);
    return found != nullptr;
}

void World::CutCable(int cableId) {
    for (auto& [key, list] : cells) {
        for (Unit* unit : list) {
            // Pieces are only marked here; World::Pass erases and deletes them when it next
            // reaches them. No list changes, so a cut made during a pass leaves its iterators
            // valid.
            if (unit->kind == KindRopePiece && static_cast<RopePiece*>(unit)->cableId == cableId) unit->dead = true;
        }
    }
    // Played once for each call, even if no piece had this cableId.
    g_App.PlayEffect(SoundCableLost);
}

void World::ReportLoss(CableLossReason reason, const Point& place) { lostCables.push_back({reason, place}); }
