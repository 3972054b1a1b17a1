// The autopilot's parts against a bare World, without the window: the plan covers every planet with
// clear ways, and the flight reaches what it aims at through the ship's own key handling.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "app/application.h"
#include "autopilot/autopilot.h"
#include "autopilot/pilot_field.h"
#include "autopilot/pilot_grid.h"
#include "autopilot/pilot_plan.h"
#include "tests/support/case_names.h"
#include "tests/support/hard_levels.h"
#include "tests/support/scratch_directory.h"
#include "units/player.h"
#include "world/world.h"

namespace {

using namespace pilot;

// Levels are read relative to the working directory, as the game does.
class InSourceTree : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(chdir(TETHERLINK_SOURCE_DIR), 0); }
    void TearDown() override { Press({}); }
    static void Press(const Keys& keys) {
        g_App.keyDown[VK_LEFT] = keys.left;
        g_App.keyDown[VK_RIGHT] = keys.right;
        g_App.keyDown[VK_UP] = keys.up;
        g_App.keyDown[VK_DOWN] = keys.down;
    }
};

double DistanceToPath(V p, const std::vector<V>& path) {
    double best = 1e18;
    for (size_t i = 1; i < path.size(); ++i) best = std::fmin(best, DistanceToSegment(p, path[i - 1], path[i]));
    return best;
}

// A task's way begins 90 px behind the source's centre; the cable only from 66 px behind it (where the
// tail is at pick-up).
constexpr double CableBegins = 90 - 66;

std::vector<V> CablePart(std::vector<V> path) {
    path.front() = PointAlong(path, CableBegins);
    return path;
}

class PlanOfLevel : public InSourceTree, public testing::WithParamInterface<int> {};

TEST_P(PlanOfLevel, JoinsEveryPlanetWithItsOwnColourAlongClearWays) {
    World world;
    world.LoadLevel(GetParam());
    const Field field = ReadField(world);
    const std::vector<Task> tasks = PlanCables(field);
    std::set<int> joined;
    for (const Task& task : tasks) {
        const PlanetView* source = field.Planet(task.source);
        const PlanetView* target = field.Planet(task.target);
        ASSERT_TRUE(source && target);
        EXPECT_EQ(source->colour, target->colour);
        joined.insert(task.source);
        joined.insert(task.target);
        // The ship's triangle reaches 33 px from its centre; contact with a planet is at 40 px.
        for (const ObstacleView& o : field.obstacles)
            for (double s = 0; s < PathLength(task.path); s += 2)
                ASSERT_GT(DistanceToBox(PointAlong(task.path, s), o.centre, o.half, o.angle), 33)
                    << task.source << "->" << task.target;
        for (const PlanetView& p : field.planets)
            if (p.index != task.source && p.index != task.target) {
                EXPECT_GT(DistanceToPath(p.centre, task.path), 40);
            }
    }
    EXPECT_EQ(static_cast<int>(joined.size()), field.planetCount);
    // Later ways keep off the earlier ones (they may meet only inside a shared planet).
    for (size_t later = 1; later < tasks.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const Task& a = tasks[later];
            for (double s = CableBegins; s < PathLength(a.path); s += 2) {
                const V p = PointAlong(a.path, s);
                bool nearShared = false;
                for (int shared : {tasks[earlier].source, tasks[earlier].target})
                    if ((shared == a.source || shared == a.target) && Distance(p, field.Planet(shared)->centre) < 45)
                        nearShared = true;
                if (!nearShared) {
                    ASSERT_GT(DistanceToPath(p, CablePart(tasks[earlier].path)), 10) << later << " vs " << earlier;
                }
            }
        }
    }
}

// Level 5 is random; the others are fixed layouts.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, PlanOfLevel, testing::Values(1, 2, 3, 4, 6, 7, 8, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(InSourceTree, ThreePlanetsOfOneColourGetTwoCablesIntoTheMiddleOne) {
    World world;
    world.LoadLevel(4);
    const Field field = ReadField(world);
    int green = 0;
    std::map<int, int> targets;
    for (const Task& task : PlanCables(field)) {
        if (field.Planet(task.source)->colour != field.Planet(0)->colour) continue;
        ++green;
        ++targets[task.target];
    }
    EXPECT_EQ(green, 2);
    EXPECT_EQ(targets.size(), 1u) << "both cables end at one planet, so no planet is a source twice";
}

TEST_F(InSourceTree, ConnectedPlanetsAreNotPlannedAgain) {
    World world;
    world.LoadLevel(2);
    world.connectedPlanets = {0, 1};
    world.connections = {PairKey(0, 1)};
    const std::vector<Task> tasks = PlanCables(ReadField(world));
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(std::set<int>({tasks[0].source, tasks[0].target}), std::set<int>({2, 3}));
}

// Every planet of a ring could take a cable from any other: the plan still comes at once, with the
// fewest cables, and no planet is left by two of them.
class PlanOfRing : public testing::TestWithParam<int> {};

TEST_P(PlanOfRing, JoinsEveryPlanetWithTheFewestCables) {
    const int planets = GetParam();
    testing_support::ScratchDirectory scratch({"data"});
    std::ofstream("data/level1.txt") << testing_support::RingLevel(planets);
    World world;
    world.LoadLevel(1);
    ASSERT_EQ(world.planetCount, planets);
    const std::vector<Task> tasks = PlanCables(ReadField(world));
    EXPECT_EQ(static_cast<int>(tasks.size()), (planets + 1) / 2);
    std::set<int> joined, sources;
    for (const Task& task : tasks) {
        joined.insert({task.source, task.target});
        EXPECT_TRUE(sources.insert(task.source).second) << "planet " << task.source << " is left by two cables";
    }
    EXPECT_EQ(static_cast<int>(joined.size()), planets);
}

INSTANTIATE_TEST_SUITE_P(Planner, PlanOfRing, testing::Values(9, 10, 11, 12),
                         [](const auto& info) { return "Ring" + std::to_string(info.param); });

// Flying a level with World::Update as the play state does, the pilot's keys set straight into the
// held-key flags.
struct Flight {
    int level;
    double seconds;  // allowed game time
};
void PrintTo(const Flight& c, std::ostream* os) { *os << "level " << c.level; }

class FlyLevel : public InSourceTree, public testing::WithParamInterface<Flight> {};

TEST_P(FlyLevel, ConnectsEveryPlanetInTime) {
    World world;
    world.LoadLevel(GetParam().level);
    Autopilot autopilot(7);
    const int frames = static_cast<int>(GetParam().seconds * 60);
    int frame = 0;
    for (; frame < frames && !world.AllPlanetsConnected(); ++frame) {
        Press(autopilot.Fly(world, GetParam().level));
        world.Update(1.0f / 60);
    }
    EXPECT_TRUE(world.AllPlanetsConnected()) << world.connectedPlanets.size() << " of " << world.planetCount;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FlyLevel,
                         testing::Values(Flight{1, 10}, Flight{3, 20}, Flight{4, 25}, Flight{9, 45}), PrintedName());

// From rest with the nose turned away from the way (the wish 120 to 150 degrees off the nose, where
// neither turning nor braking alone would do), the ship still gets going along it.
class StartFacingAway : public InSourceTree, public testing::WithParamInterface<float> {};

TEST_P(StartFacingAway, ReachesTheEndOfAStraightWay) {
    World world;
    auto* ship = new Player();
    world.AddUnit(ship, 300, 384);
    ship->angle = GetParam();
    Follower follower;
    follower.SetPath({{300, 384}, {700, 384}}, {200});
    for (int frame = 0; frame < 6 * 60; ++frame) {
        ShipView view;
        view.pos = {static_cast<double>(ship->pos.x), static_cast<double>(ship->pos.y)};
        view.velocity = {ship->velocity.x, ship->velocity.y};
        view.angle = ship->angle;
        Press(follower.Steer(view));
        world.Update(1.0f / 60);
    }
    EXPECT_NEAR(ship->pos.x, 700, 40);
    EXPECT_NEAR(ship->pos.y, 384, 40);
}

// Nose up, down-left, straight back and down-right of the way to the right.
INSTANTIATE_TEST_SUITE_P(Headings, StartFacingAway, testing::Values(0.0f, 210.0f, 270.0f, -45.0f, 135.0f), ValueName());

}  // namespace
