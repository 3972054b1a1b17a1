// A line of the bitmap font centred on x with a one-pixel black shadow, as the title's lines are:
// it reads over the field's planets and stars alike.
#pragma once

#include "platform/d3d8/d3d8.h"

// The shadow takes the alpha of `colour`, so a fading line fades whole.
void PrintShadowed(int x, int y, const char* text, D3DCOLOR colour);
