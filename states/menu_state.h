// The title screen: a still backdrop, the title and credits, and the keys.
#pragma once

#include "app/game_state.h"
#include "world/world.h"

class CGSMenu : public CGameState {
public:
    CGSMenu();
    void Display(IDirect3DDevice8* device) override;
    void Update(float elapsed) override;
    // "p" starts a game at level 1; Esc closes the window and so ends the program.
    void OnChar(int character) override;
    bool OffersContinue() const override { return true; }
    Screen Shown() const override { return Screen::Title; }
    bool OffersSettings() const override { return true; }

    World world;
};
