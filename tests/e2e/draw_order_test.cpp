// The ship is drawn over everything, although it keeps the grid cell it started in: a planet and a
// rope piece in a later cell must not hide it.
#include <gtest/gtest.h>

#include <cmath>

#include "render/atlas.h"
#include "render/sprite_ids.h"
#include "tests/support/png_compare.h"
#include "tests/support/replay_runner.h"

namespace {

namespace fs = std::filesystem;

// The ship starts in cell (1, 3) at (255, 384), nose up; the planet's top-left corner (257, 352) is
// in cell (2, 2), and the ship touches it at once, so the first rope piece runs from the planet's
// centre to the ship's tail, (255, 408), in cell (2, 3). The far planets only make up the pairs.
constexpr int ShipX = 255, ShipY = 384;
constexpr int PlanetX = 289, PlanetY = 384;
const char* const FarPlanets = "Planet=900,100,0\nPlanet=900,700,1\nPlanet=100,700,1\n";

// The picture after a few frames of play from the level's start.
Picture PlayedFrame(const std::string& name, const std::string& planets) {
    GameRoot root(name);
    root.AddLevel(1, planets + FarPlanets + "Player=" + std::to_string(ShipX) + "," + std::to_string(ShipY) + "\n");
    const fs::path shot = root.Path() / "shot.png";
    const ReplayRun run =
        RunReplay(root, {"--seed", "6", "--frames", "8", "--shot", "8:" + shot.string()}, "2 char p\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return LoadPicture(shot.string());
}

// The screen pixels inside the ship's opaque texels, one texel in from its outline (so sampling
// at the sprite's edge cannot matter), with the ship drawn unturned about (ShipX, ShipY).
std::vector<std::pair<int, int>> ShipInterior() {
    const Picture sheet = LoadPicture(std::string(TETHERLINK_SOURCE_DIR) + "/images/units.png");
    const AtlasEntry& ship = AtlasTable[SpriteShip];
    const auto opaque = [&](int i, int j) {
        const uint32_t texel = sheet.pixels[(ship.y + j) * sheet.width + ship.x + i];
        return (texel >> 24) != 0 && (texel & 0xFFFFFF) != 0xFF00FF;
    };
    std::vector<std::pair<int, int>> pixels;
    for (int j = 1; j + 1 < ship.height; ++j)
        for (int i = 1; i + 1 < ship.width; ++i) {
            bool inside = true;
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di) inside = inside && opaque(i + di, j + dj);
            if (inside) pixels.push_back({ShipX - ship.width / 2 + i, ShipY - ship.height / 2 + j});
        }
    return pixels;
}

double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

TEST(DrawOrder, TheShipIsDrawnOverAPlanetAndARopePieceOfLaterCells) {
    const Picture alone = PlayedFrame("ship-alone", "Planet=600,100,0\n");
    const Picture covered =
        PlayedFrame("ship-on-planet", "Planet=" + std::to_string(PlanetX) + "," + std::to_string(PlanetY) + ",0\n");
    ASSERT_TRUE(alone.Valid() && covered.Valid());
    int onPlanet = 0, onRope = 0, hidden = 0;
    for (const auto& [x, y] : ShipInterior()) {
        const bool planet = std::hypot(x + 0.5 - PlanetX, y + 0.5 - PlanetY) < 28;
        const bool rope = DistanceToSegment(x + 0.5, y + 0.5, PlanetX, PlanetY, ShipX, ShipY + 24) < 1;
        if (!planet && !rope) continue;
        onPlanet += planet;
        onRope += rope;
        const size_t at = static_cast<size_t>(y) * alone.width + x;
        if (covered.pixels[at] != alone.pixels[at]) ++hidden;
    }
    EXPECT_GE(onPlanet, 100) << "the level no longer puts the ship over the planet";
    EXPECT_GE(onRope, 10) << "the level no longer puts the ship over the rope";
    EXPECT_EQ(hidden, 0) << "ship pixels covered by the planet or the rope";
}

}  // namespace
