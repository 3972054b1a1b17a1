// Where each of the bitmap font's 87 glyphs sits on the font sheet: seven rows 33 pixels apart.
#pragma once

#include <array>

struct GlyphCell {
    char character;
    int x, y, width;
};

constexpr int GlyphHeight = 33;

extern const std::array<GlyphCell, 87> GlyphCells;
