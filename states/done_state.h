// The completion screen after the last level.
#pragma once

#include "app/game_state.h"
#include "world/world.h"

class CGSDone : public CGameState {
public:
    CGSDone();
    void Display(IDirect3DDevice8* device) override;
    void Update(float elapsed) override;
    // Esc returns to the title screen.
    void OnChar(int character) override;
    Screen Shown() const override { return Screen::Completion; }

    World world;
};
