// The autopilot's planning on levels hard for it: a ring of many planets of one colour, where every
// planet could take any other, and a field packed with planets of three colours.
#include <benchmark/benchmark.h>

#include <cmath>

#include "render/sprite_ids.h"
#include "tools/replay/pilot_field.h"
#include "tools/replay/pilot_plan.h"
#include "units/planet.h"
#include "units/player.h"
#include "world/planet_colours.h"
#include "world/world.h"

namespace {

void AddPlanet(World& world, double x, double y, int colour) {
    auto* planet = new Planet();
    planet->colour = PlanetColours[colour];
    planet->sprite = SpritePlanet + colour;
    planet->index = world.planetCount++;
    world.AddUnit(planet, static_cast<int>(x) - 32, static_cast<int>(y) - 32);
}

void BM_PlanRing(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const double angle = i * 2 * 3.14159265358979 / count;
        AddPlanet(world, 512 + 300 * std::cos(angle), 384 + 300 * std::sin(angle), 0);
    }
    world.AddUnit(new Player(), 512, 384);
    const pilot::Field field = pilot::ReadField(world);
    for (auto _ : state) benchmark::DoNotOptimize(pilot::PlanCables(field));
}
BENCHMARK(BM_PlanRing)->DenseRange(8, 12)->Unit(benchmark::kMillisecond);

// 35 planets 137 px apart in rows of seven, the colours running diagonally.
void BM_PlanPackedField(benchmark::State& state) {
    World world;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) AddPlanet(world, 100 + x * 137, 100 + y * 140, (x + y) % 3);
    world.AddUnit(new Player(), 40, 40);
    const pilot::Field field = pilot::ReadField(world);
    for (auto _ : state) benchmark::DoNotOptimize(pilot::PlanCables(field));
}
BENCHMARK(BM_PlanPackedField)->Unit(benchmark::kMillisecond);

}  // namespace
