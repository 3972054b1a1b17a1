// Placeholder sheets for tests, at the rectangles of the atlas and glyph tables: every sprite a
// distinct colour with a white corner mark (top-left) so turns and mirrors can be seen; keyed
// ground elsewhere.
#pragma once

#include <cstdint>
#include <vector>

#include "render/atlas.h"
#include "tests/support/image_files.h"

namespace sheets {

constexpr int Size = 256;
constexpr uint32_t Magenta = 0xFFFF00FF;
// A magenta texel that is not fully opaque: the key must leave it (it draws, alpha 0x80 ≥ 8).
constexpr uint32_t HalfMagenta = 0x80FF00FF;

inline void Fill(std::vector<uint32_t>& px, int x, int y, int w, int h, uint32_t c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) px[j * Size + i] = c;
}

inline uint32_t SpriteColour(int id) {
    static const uint32_t palette[] = {0xFF3060C0, 0xFFD03030, 0xFF30B040, 0xFF3050E0, 0xFFE0D020, 0xFFA040C0,
                                       0xFF20C0C0, 0xFFE08020, 0xFF808080, 0xFFC0A080, 0xFF606060, 0xFFFF8000,
                                       0xFF406080, 0xFF909020, 0xFFC0C0FF, 0xFFFFFFC0};
    return palette[id];
}

// Colour, a white mark in the top-left quarter, and for round things a keyed ring outside.
inline void Sprite(std::vector<uint32_t>& px, int id, const AtlasEntry& e) {
    Fill(px, e.x, e.y, e.width, e.height, SpriteColour(id));
    Fill(px, e.x, e.y, (e.width + 3) / 4, (e.height + 3) / 4, 0xFFFFFFFF);
    if (e.width >= 46 && e.height >= 46) {
        for (int j = 0; j < e.height; ++j)
            for (int i = 0; i < e.width; ++i) {
                const int dx = 2 * i - e.width + 1, dy = 2 * j - e.height + 1;
                if (dx * dx + dy * dy > e.width * e.width) px[(e.y + j) * Size + e.x + i] = Magenta;
            }
    }
}

// Writes images/units.png, images/planets.png and images/font.bmp into the working directory.
inline bool WriteAll() {
    std::vector<uint32_t> units(Size * Size, Magenta), planets(Size * Size, Magenta);
    for (int id = 0; id < 16; ++id) {
        const AtlasEntry& e = AtlasTable[id];
        Sprite(e.sheet == Sheet::Units ? units : planets, id, e);
    }
    units[2 * Size + 20] = HalfMagenta;  // inside the ship
    std::vector<uint32_t> font(Size * Size, 0xFF000000);
    for (const GlyphEntry& g : GlyphTable) {
        if (g.width < 3) continue;
        // A bar per glyph with the character's low bits as gaps, so different letters look different.
        Fill(font, g.x + 1, g.y + 6, g.width - 2, 22, 0xFFFFFFFF);
        for (int bit = 0; bit < 5; ++bit)
            if (g.character >> bit & 1) Fill(font, g.x + 2, g.y + 8 + 4 * bit, g.width - 4, 2, 0xFF000000);
    }
    return testing_support::WritePng("images/units.png", Size, Size, units) &&
           testing_support::WritePng("images/planets.png", Size, Size, planets) &&
           testing_support::WriteBmp("images/font.bmp", Size, Size, font);
}

}  // namespace sheets
