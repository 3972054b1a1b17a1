/*
 * Adds up the updates of one level, telling levels apart by their number and the state's count of
 * starts, which Follow compares before and after each update.
 */
#include "app/level_clock.h"

#include "app/game_state.h"
#include "world/world.h"

LevelClock::Key LevelClock::KeyOf(const CGameState& state) { return {state.LevelInPlay(), state.LevelStarts()}; }

bool LevelClock::Follow(const CGameState& state) {
    if (KeyOf(state) == current) return false;
    current = KeyOf(state);
    seconds = 0;
    stopped = false;
    return true;
}

void LevelClock::BeforeUpdate(const CGameState& state) { Follow(state); }

void LevelClock::AfterUpdate(const CGameState& state, float elapsed) {
    const World* world = state.WorldInPlay();
    // Follow stands first so that it runs even without a World; a level begun during this update
    // does not count its elapsed.
    if (Follow(state) || !world || stopped) return;
    seconds += elapsed;
    stopped = world->AllPlanetsConnected();
}

void LevelClock::Forget() { current = {-1, -1}; }

std::optional<double> LevelClock::Seconds(const CGameState* shown) const {
    if (!shown || !shown->WorldInPlay()) return std::nullopt;
    return KeyOf(*shown) == current ? seconds : 0.0;
}
