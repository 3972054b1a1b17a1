// A scripted game: the ship is flown by its key flags through World::Update, as a player would.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/level_files.h"
#include "tests/units/cable_fixture.h"

namespace {

// The level loader creates the ship, so it has to be searched for. Checking kind first is what
// makes the downcast valid; the result is null when no cell holds a player.
Player* FindShip(World& world) {
    for (auto& [cell, list] : world.cells) {
        for (Unit* unit : list) {
            if (unit->kind == KindPlayer) return static_cast<Player*>(unit);
        }
    }
    return nullptr;
}

// Turns toward the target while the heading is off by more than a few degrees, else thrusts.
void SteerToward(const Player& ship, Point target) {
    const Point d = target - ship.pos;
    const double wanted = std::atan2(d.x, -d.y) * 180 / 3.141592653589793;
    // The ship's angle is not wrapped, so whole turns are taken out and the rest folded into -180
    // to 180, the shorter way round. At angle 450 with 180 wanted, fmod gives -270, which becomes
    // 90: turn right.
    double off = std::fmod(wanted - ship.angle, 360.0);
    if (off > 180) off -= 360;
    if (off < -180) off += 360;
    ReleaseAllKeys();
    if (off < -8) {
        g_App.keyDown[VK_LEFT] = true;
    } else if (off > 8) {
        g_App.keyDown[VK_RIGHT] = true;
    } else {
        g_App.keyDown[VK_UP] = true;
    }
}

TEST(ScriptedPlay, FlyACableAcrossAndFinishTheLevel) {
    ScratchLevelDir levels;
    levels.Write(1,
                 "Name=Flight Test\r\n"
                 "Planet=200,384,0\r\n"
                 "Planet=700,384,0\r\n"
                 "Obstacle=480,200,0\r\n"
                 "Player=200,250\r\n");
    World world;
    world.LoadLevel(1);
    Player* ship = FindShip(world);
    ASSERT_NE(ship, nullptr);
    ASSERT_EQ(world.planetCount, 2);

    const float frame = 1.0f / 60;
    int frames = 0;
    const Point targets[] = {{200, 384}, {700, 384}};
    for (const Point& target : targets) {
        const size_t connected = world.connections.size();
        const bool wasDragging = ship->dragging;
        // A leg ends when the cable is picked up, connected or lost. The limit of 1800 frames, 30
        // seconds, is shared by both legs; running out of it shows up in the checks below.
        while (ship->dragging == wasDragging && world.connections.size() == connected && frames < 60 * 30) {
            SteerToward(*ship, target);
            world.Update(frame);
            ++frames;
        }
    }
    ReleaseAllKeys();
    EXPECT_EQ(world.connections, (std::set<uint32_t>{1}));
    EXPECT_EQ(world.connectedPlanets, (std::set<int>{0, 1}));
    EXPECT_GT(PiecesOfCable(world, 1).size(), 10u);
    EXPECT_TRUE(NoneDead(PiecesOfCable(world, 1)));
    EXPECT_FALSE(world.IsLevelComplete());

    // The last link does not complete the level at once. These 181 frames last just over three
    // seconds, the extra one covering rounding in the summed frame times.
    for (int i = 0; i < 60 * 3 + 1; ++i) world.Update(frame);
    EXPECT_TRUE(world.IsLevelComplete());
    EXPECT_EQ(world.nameTime, 0.0f);
}

}  // namespace
