// Colour marks, for players who cannot tell every colour apart: each colour's cables carry their
// own pattern and its planets their own symbol, drawn over the World's picture.
#pragma once

class World;

void DrawColourMarks(const World& world);
