// The World's frame and the cable crossing test as the field fills with rope.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/application.h"
#include "units/planet.h"
#include "units/player.h"
#include "units/rope_piece.h"
#include "world/planet_colours.h"
#include "world/world.h"

namespace {

// The player's cables are numbered from 0 up; the bench's count down from -2 (the crossing bench's
// probe is -1), so no cut the ship makes can take one of them.
int BenchCableId(int cable) { return -2 - cable; }

// Cables of 30 pieces, 20 px each, wandering over the field as a ship lays them: a random heading
// that drifts a little at every piece and turns back at the field border.
void LayCables(World& world, int pieces) {
    srand(7);
    int cable = 0;
    for (int laid = 0; laid < pieces; ++cable) {
        Point at(100 + rand() % 824, 100 + rand() % 568);
        double heading = rand() % 360;
        for (int index = 0; index < 30 && laid < pieces; ++index, ++laid) {
            heading += rand() % 41 - 20;
            Point end = at + Point(0, -20).Rotate(heading);
            if (end.x < 40 || end.x > 984 || end.y < 40 || end.y > 728) {
                heading += 180;
                end = at + Point(0, -20).Rotate(heading);
            }
            auto* piece = new RopePiece(end);
            world.AddUnit(piece, at.x, at.y);
            piece->cableId = BenchCableId(cable);
            piece->index = index;
            piece->endPiece = index == 0;
            at = end;
        }
    }
}

int RopePieces(const World& world) {
    int count = 0;
    for (const auto& [cell, units] : world.cells)
        for (const Unit* unit : units) count += unit->kind == KindRopePiece && !unit->dead;
    return count;
}

// A level of twelve planets along the field's edges with the ship flying a turning circle in the
// middle, its engine on, never reaching a planet (so it lays no cable of its own).
void PlayingField(World& world, int pieces) {
    for (int i = 0; i < 12; ++i) {
        auto* planet = new Planet();
        planet->colour = PlanetColours[i / 2];
        planet->index = i;
        const bool top = i < 6;
        world.AddUnit(planet, 40 + (i % 6) * 170, top ? 20 : 690);
    }
    world.planetCount = 12;
    world.AddStars();
    LayCables(world, pieces);
    world.AddUnit(new Player(), 512, 384);
}

void BM_WorldUpdate(benchmark::State& state) {
    World world;
    PlayingField(world, static_cast<int>(state.range(0)));
    g_App.keyDown[VK_UP] = true;
    g_App.keyDown[VK_RIGHT] = true;
    for (int i = 0; i < 120; ++i) world.Update(1.0f / 60);  // exhaust in its steady state
    for (auto _ : state) world.Update(1.0f / 60);
    g_App.keyDown[VK_UP] = false;
    g_App.keyDown[VK_RIGHT] = false;
    const int alive = RopePieces(world);
    state.counters["pieces"] = alive;
    if (alive != state.range(0)) state.SkipWithError("the ship changed the number of rope pieces");
}
BENCHMARK(BM_WorldUpdate)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A new piece in the middle of the field that crosses nothing: the whole nine-cell block is tested.
void BM_FindCrossingPiece(benchmark::State& state) {
    World world;
    LayCables(world, static_cast<int>(state.range(0)));
    auto* piece = new RopePiece(Point(1, 1));
    world.AddUnit(piece, 1, 21);
    piece->cableId = -1;
    piece->index = 5;
    RopePiece* other = nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(world.FindCrossingPiece(*piece, other));
}
BENCHMARK(BM_FindCrossingPiece)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000);

}  // namespace
