// Play: the levels one after another in one World, with the level's caption.
#pragma once

#include "app/game_state.h"
#include "world/world.h"

class CGSGame : public CGameState {
public:
    CGSGame();
    void Display(IDirect3DDevice8* device) override;
    // Steps the World; three seconds after every planet is connected the next level follows.
    void Update(float elapsed) override;
    // "r" restarts the level, "n" skips it, Esc returns to the title.
    void OnChar(int character) override;

    World world;
    int level;

private:
    void AdvanceLevel();
};
