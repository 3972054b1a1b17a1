// The time the level in play has run, in the game's own time: the elapsed of every update its World
// had, from the first to the one in which its last planet was connected. Pauses give it nothing,
// and a run of the harness gives it the same time every run. The heads-up line shows it and the
// harness reports it.
#pragma once

#include <optional>
#include <utility>

class CGameState;

class LevelClock {
public:
    // Around the state's update, which is given `elapsed`: a level begun before it (a restart)
    // counts this update; one begun by it (the next level) starts at the next.
    void BeforeUpdate(const CGameState& state);
    void AfterUpdate(const CGameState& state, float elapsed);
    // The state gives way to another: its levels are over.
    void Forget();
    // Seconds the level shown has run; nothing when `shown` plays no level.
    std::optional<double> Seconds(const CGameState* shown) const;

private:
    using Key = std::pair<int, int>;  // the level's number and how many levels the state had begun
    static Key KeyOf(const CGameState& state);
    // Starts the clock afresh when the state plays another level than before; true when it did.
    bool Follow(const CGameState& state);

    Key current = {-1, -1};
    double seconds = 0;
    bool stopped = false;  // the level is complete
};
