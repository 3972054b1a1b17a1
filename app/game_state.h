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
};
