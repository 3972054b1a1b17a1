// Play: the levels one after another in one World, with the level's caption.
#pragma once

#include <utility>

#include "app/game_state.h"
#include "world/world.h"

// Play's picture of a World: its units, then "COMPLETED!" once every planet is connected, or else
// the level's name while it shows. The editor's test flight draws the same.
void DisplayPlay(IDirect3DDevice8* device, World& world);
// The engine hum stops with the game and comes back with it.
void PauseEngine(bool paused);

class CGSGame : public CGameState {
public:
    // Level 1 is where "p" on the title starts; a saved game continues at its own level.
    explicit CGSGame(int firstLevel = 1);
    void Display(IDirect3DDevice8* device) override;
    // Steps the World; three seconds after every planet is connected the next level follows.
    void Update(float elapsed) override;
    // "r" restarts the level, "n" skips it, Esc returns to the title.
    void OnChar(int character) override;

    bool MayPause() const override { return true; }
    // The engine hum stops with the game and comes back with it.
    void OnPause(bool paused) override;
    // The set's level limit once its last level is done and the completion screen is on its way.
    int LevelInPlay() const override { return level; }
    const World* WorldInPlay() const override { return &world; }
    std::vector<CableLoss> TakeCableLosses() override { return std::exchange(world.lostCables, {}); }
    int LevelStarts() const override { return starts; }
    Screen Shown() const override { return Screen::Play; }

    World world;
    int level;

private:
    void AdvanceLevel();
    // Loads the level and counts it begun.
    void StartLevel();

    int starts = 0;
};
