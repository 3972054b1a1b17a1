// The pilot of tetherlink-replay --autopilot: plans the cables of the level in play and flies them
// with the cursor keys. It only reads the World; the keys it wants are sent by the harness as real
// key messages, so the ship moves through the game's normal input path.
#pragma once

#include <optional>
#include <tuple>

#include "tools/replay/pilot_flight.h"
#include "tools/replay/pilot_plan.h"

class World;

class Autopilot {
public:
    // The seed varies the pilot's cruising speeds a little, so that different seeds fly different lines.
    explicit Autopilot(unsigned seed);
    // The keys to hold for the next frame of `level`, played in `world`.
    pilot::Keys Fly(const World& world, int level);

private:
    using Signature = std::tuple<int, bool, bool, int, size_t, size_t, int>;
    void Replan(const pilot::Field& field);
    void FollowCable(const pilot::Field& field, const pilot::ShipView& ship);
    void LeaveCable(const pilot::Field& field, const pilot::ShipView& ship);

    double speedScale;
    std::optional<Signature> last;
    std::optional<pilot::Task> task;
    pilot::Follower follower;
};
