// The interface every screen of the game implements.
#pragma once

#include "platform/d3d8/d3d8.h"

class CGameState {
public:
    virtual ~CGameState() = default;
    virtual void Display(IDirect3DDevice8* device) = 0;
    virtual void Update(float elapsed) = 0;
    virtual void OnChar(int /*character*/) {}
    virtual void OnKeyDown(int /*virtualKey*/) {}
    virtual void OnMouse(int /*x*/, int /*y*/, int /*buttons*/) {}
    virtual void OnMouseWheel(int /*step*/) {}

    // What the shell around the screens asks; the answers here are the still screens'.
    // Whether the player may pause here.
    virtual bool MayPause() const { return false; }
    // The shell paused (true) or resumed the game: what runs beside the World's clock follows.
    virtual void OnPause(bool /*paused*/) {}
    // Whether the saved level is offered here, as a line on screen and the key "c".
    virtual bool OffersContinue() const { return false; }
    // Whether "o" opens the settings screen over this one.
    virtual bool OffersSettings() const { return false; }
    // The number of the level being played; 0 where none is.
    virtual int LevelInPlay() const { return 0; }
};
