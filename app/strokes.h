// Straight strokes of any width for the marks over play, drawn with the rope piece's plain strip
// the way a rope piece is drawn, so that a stroke along a piece covers it exactly.
#pragma once

#include "platform/d3d8/d3d8.h"
#include "world/vectors.h"

void DrawStroke(const Point& from, const Point& to, int width, D3DCOLOR colour);
// A ring of `width` pixels whose inner edge lies `radius` pixels from the centre.
void DrawRing(const Point& centre, int radius, int width, D3DCOLOR colour);
