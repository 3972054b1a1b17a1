// The title screen.
#pragma once

#include "app/game_state.h"

class CGSMenu : public CGameState {
public:
    void Display(IDirect3DDevice8*) override {}
    void Update(float) override {}
};
