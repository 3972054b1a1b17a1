// The World keeps its planets and obstacles beside the cells for the ship's searches. Whatever has
// happened to the cells, the ship must find there what a walk over the cells finds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/field_size.h"
#include "tests/level_files.h"
#include "tests/support/case_names.h"
#include "units/obstacle.h"
#include "units/planet.h"
#include "units/player.h"
#include "world/world.h"

namespace {

// The planet under a ship at p as the walk over every cell meets it: key order, then list order.
Planet* PlanetByWalk(World& world, const Point& p) {
    for (auto& [cell, list] : world.cells) {
        for (Unit* unit : list) {
            if (unit->kind == KindPlanet && (unit->pos + Point(32, 32) - p).Length() < 40) {
                return static_cast<Planet*>(unit);
            }
        }
    }
    return nullptr;
}

std::vector<Point> ObstacleCentres(World& world) {
    std::vector<Point> centres;
    for (auto& [cell, list] : world.cells) {
        for (Unit* unit : list) {
            if (unit->kind == KindObstacle) centres.push_back(unit->pos);
        }
    }
    return centres;
}

// Farther than a ship's triangle and an obstacle's half-diagonal together.
bool FarFromAll(const Point& p, const std::vector<Point>& centres) {
    for (const Point& centre : centres) {
        if ((centre - p).Length() < 100) return false;
    }
    return true;
}

// Planets placed by their top-left corner, as the loader does.
void AddPlanets(World& world, const std::vector<Point>& corners) {
    for (const Point& corner : corners) {
        auto* planet = new Planet();
        planet->index = world.planetCount++;
        world.AddUnit(planet, corner.x, corner.y);
    }
}

void AddObstacle(World& world, const Point& centre, float angle) {
    auto* obstacle = new Obstacle();
    obstacle->angle = angle;
    obstacle->size = Point(122, 20);
    world.AddUnit(obstacle, centre.x, centre.y);
}

// Overlapping planets on both sides of cell borders, added from the last cell in key order to the
// first, two of them in one cell: the search must answer in key order, not in the order of adding.
void AgainstKeyOrder(World& world) {
    AddPlanets(world, {{300, 240}, {230, 240}, {140, 100}, {100, 100}, {60, 70}, {60, 100}});
    AddObstacle(world, {700, 500}, 30);
}

void AfterDeleteAllUnits(World& world) {
    AddPlanets(world, {{100, 100}, {400, 300}, {800, 600}});
    AddObstacle(world, {600, 200}, 0);
    world.DeleteAllUnits();
    AddPlanets(world, {{120, 110}, {700, 100}});
    AddObstacle(world, {300, 600}, 90);
}

void AfterReload(World& world) {
    const ScratchLevelDir levels;
    levels.Write(1, "Planet=100,100,0\nPlanet=800,600,0\nObstacle=500,300,0\nPlayer=500,700\n");
    levels.Write(2, "Planet=130,90,1\nPlanet=300,500,1\nObstacle=800,200,45\nPlayer=500,700\n");
    world.LoadLevel(1);
    world.LoadLevel(2);
}

// Planets on the left half leave room for fewer than the 17 asked for: the generator takes out the
// planets of every failed attempt, then those of the last without a partner.
void AfterCrowdedGeneration(World& world) {
    for (int x = 68; x <= 388; x += 160) {
        for (int y = 68; y <= 548; y += 160) AddPlanets(world, {{x, y}});
    }
    srand(3);
    world.GenerateLevel(17);
}

// The planet added after the pass likely takes the dead one's memory, in a later cell than the
// dead one had and overlapping the planet that followed it.
void AfterADeadPlanetsPass(World& world) {
    AddPlanets(world, {{100, 100}, {110, 120}, {500, 500}});
    world.cells.at(Point(0, 0)).front()->dead = true;
    world.Update(0.01f);
    AddPlanets(world, {{130, 130}});
}

struct FixtureCase {
    const char* name;
    void (*build)(World& world);
};
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

class Fixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(Fixtures, TheShipFindsWhatTheCellsHold) {
    World world;
    GetParam().build(world);
    const std::vector<Point> obstacles = ObstacleCentres(world);
    Player ship;
    int overPlanets = 0;
    for (int x = 0; x <= FieldWidth; x += 4) {
        for (int y = 0; y <= FieldHeight; y += 4) {
            ship.pos = Point(x, y);
            const Planet* planet = ship.FindPlanetUnder(world);
            ASSERT_EQ(planet, PlanetByWalk(world, ship.pos)) << "ship at " << x << " " << y;
            overPlanets += planet != nullptr;
            if (FarFromAll(ship.pos, obstacles)) {
                ASSERT_FALSE(world.ShipHitsObstacle(ship)) << "ship at " << x << " " << y;
            }
        }
    }
    EXPECT_GT(overPlanets, 0) << "the case leaves no planet to find";
    for (const Point& centre : obstacles) {
        ship.pos = centre;
        EXPECT_TRUE(world.ShipHitsObstacle(ship)) << "obstacle at " << centre.x << " " << centre.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Histories, Fixtures,
                         testing::Values(FixtureCase{"AgainstKeyOrder", AgainstKeyOrder},
                                         FixtureCase{"AfterDeleteAllUnits", AfterDeleteAllUnits},
                                         FixtureCase{"AfterReload", AfterReload},
                                         FixtureCase{"AfterCrowdedGeneration", AfterCrowdedGeneration},
                                         FixtureCase{"AfterADeadPlanetsPass", AfterADeadPlanetsPass}),
                         CaseName());

}  // namespace
