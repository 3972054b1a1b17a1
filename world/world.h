// The play field of one game state: its units in a grid of 128-pixel cells, the decorations
// (stars, exhaust) beside them, and the bookkeeping of the level being played.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/d3d8/d3d8.h"
#include "world/cable_loss.h"
#include "world/cell_nodes.h"
#include "world/vectors.h"

class Unit;
class Player;
class RopePiece;

class World {
public:
    // The fixed step of the World's clock, in seconds.
    static constexpr float StepLength = 0.02f;
    static constexpr int CellSize = 128;

    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Decorations first, then every cell's units in key order, the ship last; dead units not yet
    // removed are drawn too.
    void Display(IDirect3DDevice8* device);
    // Advances the clocks and runs the update and step passes of the fixed 0.02 s step.
    void Update(float elapsed);
    // Takes ownership; the unit's cell is fixed here, from (x, y).
    void AddUnit(Unit* unit, int x, int y);
    // Takes the unit out of its cell and deletes it.
    void RemoveUnit(Unit* unit);
    // Takes ownership of a star or exhaust particle.
    void AddDecoration(Unit* unit, const Point& point);
    // Deletes every unit and decoration; name, counters, sets and clocks stay.
    void DeleteAllUnits();
    // Every planet is connected and three seconds have passed since.
    bool IsLevelComplete() const;
    // connectedPlanets holds planetCount indexes.
    bool AllPlanetsConnected() const;

    // Resets the World and fills it from "data/level<number>.txt".
    void LoadLevel(int number);
    // Resets the World and fills it from the text of a level file.
    void LoadLevelText(const std::string& text);
    // A fresh random star backdrop.
    void AddStars();
    // count random planets in same-coloured pairs.
    void GenerateLevel(int count);
    // A planet's top-left corner lies closer than 130 px to p, within the nine cells around p.
    bool IsTooCloseToPlanet(const Point& p);

    // The ship's triangle overlaps or touches an obstacle in the nine cells around it.
    bool ShipHitsObstacle(const Player& ship);
    // The new piece crosses or touches another rope piece nearby that it may not meet; other gets it.
    bool FindCrossingPiece(const RopePiece& piece, RopePiece*& other);
    // Marks every piece of the cable dead and plays the lost-cable effect.
    void CutCable(int cableId);
    // Tells whoever listens why a cable was just cut and where: adds it to lostCables.
    void ReportLoss(CableLossReason reason, const Point& place);

    // The cell a unit added at p belongs to: each coordinate divided by 128, truncated toward zero.
    static Point CellOf(const Point& p) { return p / CellSize; }
    // The first unit in the 3x3 cells around p (x offset outer, y offset inner) for which test holds.
    template <typename Test>
    Unit* FindNear(const Point& p, Test test) const {
        return FindNearIn(cells, p, test);
    }
    // The same search over the planets and obstacles alone.
    template <typename Test>
    Unit* FindFixtureNear(const Point& p, Test test) const {
        return FindNearIn(fixtures, p, test);
    }
    // The first planet or obstacle in key order and list order for which test holds: the unit a
    // walk of every cell would find.
    template <typename Test>
    Unit* FindFixture(Test test) const;

    std::map<Point, std::list<Unit*, CellNodeAllocator<Unit*>>> cells;
    std::list<Unit*> decorations;
    std::set<int> connectedPlanets;
    std::set<uint32_t> connections;
    int planetCount = 0;
    float stepClock = 0;
    std::string name;
    float nameTime = 0;
    float completeTime = 0;
    // The losses reported since the listener last emptied the list, oldest first.
    std::vector<CableLoss> lostCables;

private:
    // Every unit of every cell, in key order and list order, removing and deleting dead ones on the way.
    template <typename Visit>
    void Pass(Visit visit);
    template <typename Cells, typename Test>
    static Unit* FindNearIn(const Cells& grid, const Point& p, Test test);
    // Takes a dead or removed unit out of the fixtures.
    void Forget(const Unit* unit);

    // The planets and obstacles of each cell, in list order: the ship looks for them at every
    // update, and here it does not pass over every rope piece to find them. They are few and stay
    // for the level; one that dies anyway leaves with its pass.
    std::map<Point, std::vector<Unit*>> fixtures;
};

template <typename Cells, typename Test>
Unit* World::FindNearIn(const Cells& grid, const Point& p, Test test) {
    const Point centre = CellOf(p);
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const auto cell = grid.find(Point(centre.x + i, centre.y + j));
            if (cell == grid.end()) continue;
            for (Unit* unit : cell->second) {
                if (test(unit)) return unit;
            }
        }
    }
    return nullptr;
}

template <typename Test>
Unit* World::FindFixture(Test test) const {
    for (const auto& [cell, units] : fixtures) {
        for (Unit* unit : units) {
            if (test(unit)) return unit;
        }
    }
    return nullptr;
}
