// What the shell shows over play beside the World: where a cable was lost and why, a ring around
// every connected planet with a flash as it connects, and, when the player asks for them, the
// colour marks. The World's own picture stays as it is underneath.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "world/cable_loss.h"

class World;

class CPlayMarks {
public:
    static constexpr float LossSeconds = 1.5f;
    static constexpr float FlashSeconds = 0.4f;

    // After each frame: marks the World's losses since the last frame and notes the planets
    // connected since (a null World, outside play, clears every mark); the marks age by `elapsed`
    // seconds of game time.
    void Follow(const World* world, const std::vector<CableLoss>& lost, float elapsed);
    // Over the state's picture of `world`; with `colourMarks`, the cables' patterns and planets' symbols too.
    void Draw(const World& world, bool colourMarks) const;
    // Why the last cable lost in the frame just followed was lost; nothing when none was.
    std::optional<CableLossReason> LostThisFrame() const { return lostThisFrame; }

private:
    struct LossMark {
        CableLoss loss;
        float age;
    };

    void DrawLinks(const World& world) const;
    std::vector<LossMark> losses;
    std::map<int, float> linkAges;  // by planet index: seconds since it was connected
    std::optional<CableLossReason> lostThisFrame;
};
