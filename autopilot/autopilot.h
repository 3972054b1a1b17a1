// The autopilot: plans the cables of the level in play and flies them with the cursor keys. It only
// reads the World; the harness (tetherlink-replay --autopilot) sends the keys it wants as real key
// messages, so the ship moves through the game's normal input path, and the editor's proof holds
// them for the ship of a World of its own.
#pragma once

#include <optional>
#include <tuple>

#include "autopilot/pilot_flight.h"
#include "autopilot/pilot_plan.h"

class World;

class Autopilot {
public:
    // The seed varies the pilot's cruising speeds a little, so that different seeds fly different lines.
    explicit Autopilot(unsigned seed);
    // The keys to hold for the next frame of `level`, played in `world`: PlanDue, Replan and Steer.
    pilot::Keys Fly(const World& world, int level);

    // Whether the field of `level` changed so that the way must be planned again.
    bool PlanDue(const pilot::Field& field, int level);
    // Plans the way anew; reads nothing but `field` and the pilot, so it may run on another thread.
    void Replan(const pilot::Field& field);
    // The keys that follow the planned way from where the ship is now.
    pilot::Keys Steer(const pilot::Field& field);

private:
    using Signature = std::tuple<int, bool, bool, int, size_t, size_t, int>;
    void FollowCable(const pilot::Field& field, const pilot::ShipView& ship);
    void LeaveCable(const pilot::Field& field, const pilot::ShipView& ship);

    double speedScale;
    std::optional<Signature> last;
    std::optional<pilot::Task> task;
    pilot::Follower follower;
};
