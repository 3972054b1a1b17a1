// The still backdrop of the title and completion screens, and the render states every screen sets.
#pragma once

#include "platform/d3d8/d3d8.h"
#include "world/world.h"

// Stops the ship's engine loop, then fills the World with stars and twelve random planets.
void BuildBackdrop(World& world);
// Alpha blending off; stage 0 colour and alpha both texture times diffuse.
void SetScreenRenderStates(IDirect3DDevice8* device);
