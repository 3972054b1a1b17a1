// The autopilot's planning on levels hard for it: a ring of many planets of one colour, where every
// planet could take any other, and a field packed with planets of three colours; and a whole proof.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "autopilot/level_proof.h"
#include "autopilot/pilot_field.h"
#include "autopilot/pilot_plan.h"
#include "render/sprite_ids.h"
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

// A whole proof of a 12-planet level (four colours in a grid, two bars), flown as the editor flies
// it: a slice at a time, the plans on a worker thread. "slice_ms" is the longest slice, the most a
// frame of the editor waits; "slice_cpu_ms" the most CPU the calling thread spent in one (what is
// over it was waiting for a core); "game_s" the autopilot's time on the level.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void BM_ProveTwelvePlanets(benchmark::State& state) {
    std::string level = "Name=Twelve\n";
    for (int i = 0; i < 12; ++i)
        level += "Planet=" + std::to_string(160 + (i % 4) * 230) + "," + std::to_string(150 + (i / 4) * 230) + "," +
                 std::to_string((i + i / 4) % 4) + "\n";
    level += "Obstacle=400,270,90\nObstacle=660,500,0\nPlayer=512,720\n";
    double longestSlice = 0, longestSliceWork = 0, gameSeconds = 0;
    for (auto _ : state) {
        LevelProof proof(level);
        while (proof.Result() == LevelProof::Outcome::Running) {
            const auto start = std::chrono::steady_clock::now();
            const double startWork = ThreadCpuMilliseconds();
            proof.Advance(LevelProofSlice);
            const std::chrono::duration<double, std::milli> slice = std::chrono::steady_clock::now() - start;
            longestSlice = std::max(longestSlice, slice.count());
            longestSliceWork = std::max(longestSliceWork, ThreadCpuMilliseconds() - startWork);
        }
        if (proof.Result() != LevelProof::Outcome::Winnable) state.SkipWithError(proof.Reason().c_str());
        gameSeconds = proof.Seconds();
    }
    state.counters["slice_ms"] = longestSlice;
    state.counters["slice_cpu_ms"] = longestSliceWork;
    state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_ProveTwelvePlanets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
