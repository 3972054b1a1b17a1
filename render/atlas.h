// The fixed tables of the three sheets: the sixteen atlas sprites and the bitmap-font glyphs.
#pragma once

#include "render/sprite_ids.h"

enum class Sheet { Units, Planets };

struct AtlasEntry {
    Sheet sheet;
    int x, y, width, height;
};
// Indexed by sprite id.
extern const AtlasEntry AtlasTable[SpriteCount];

struct GlyphEntry {
    char character;
    int x, y, width;
};
constexpr int GlyphCount = 87;
constexpr int GlyphHeight = 33;
extern const GlyphEntry GlyphTable[GlyphCount];
