// The bitmap font: each glyph rendered large from a TrueType font, squeezed sideways where
// needed to fit its cell, and box-filtered down onto a common baseline.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "glyph_table.h"
#include "sheets.h"

namespace {

constexpr int Oversample = 4;
constexpr int PointSize = 21;
constexpr int Baseline = 24;  // row of the baseline within the 33-pixel line

struct Ink {
    int left, top, right, bottom;  // bounding box of coverage in the large rendering
};

Ink InkBox(const SDL_Surface* s) {
    Ink ink{s->w, s->h, 0, 0};
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if (row[x] >> 24) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
            }
        }
    }
    return ink;
}

float Coverage(const SDL_Surface* s, float x, float y) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    if (ix < 0 || iy < 0 || ix >= s->w || iy >= s->h) return 0;
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + iy * s->pitch);
    return (row[ix] >> 24) / 255.0f;
}

// Free space to leave beside the ink of a glyph of this width, split over both sides.
int Margin(int width) { return width <= 7 ? 1 : 2; }

void DrawGlyph(TTF_Font* font, const GlyphCell& cell, std::vector<uint32_t>& sheet) {
    SDL_Surface* big = TTF_RenderGlyph32_Blended(font, uint8_t(cell.character), SDL_Color{255, 255, 255, 255});
    if (!big) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(big, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(big);
    Ink ink = InkBox(s);
    if (ink.right > ink.left) {
        const float ascent = float(TTF_FontAscent(font));
        // Target size of the ink; squeeze sideways to fit the cell, shrink only if it would
        // leave the line, always keeping the baseline.
        float inkW = float(ink.right - ink.left) / Oversample;
        float scaleX = std::min(1.0f, float(cell.width - Margin(cell.width)) / inkW);
        float above = (ascent - ink.top) / Oversample, below = (ink.bottom - ascent) / Oversample;
        float scaleY = std::min(
            {1.0f, (Baseline - 1) / std::max(above, 1.0f), (GlyphHeight - Baseline - 1) / std::max(below, 1.0f)});
        float left = cell.x + (cell.width - inkW * scaleX) / 2;
        constexpr int n = 6;  // samples per pixel and axis
        for (int py = 0; py < GlyphHeight; ++py) {
            for (int px = cell.x; px < cell.x + cell.width; ++px) {
                float sum = 0;
                for (int sy = 0; sy < n; ++sy) {
                    for (int sx = 0; sx < n; ++sx) {
                        float tx = px + (sx + 0.5f) / n, ty = py + (sy + 0.5f) / n;
                        float bx = ink.left + (tx - left) / scaleX * Oversample;
                        float by = ascent + (ty - Baseline) / scaleY * Oversample;
                        sum += Coverage(s, bx, by);
                    }
                }
                // A slight gamma keeps the squeezed stems from thinning out.
                int v = int(std::lround(std::pow(sum / (n * n), 0.75f) * 255));
                sheet[(cell.y + py) * SheetSize + px] = 0xFF000000u | uint32_t(v) * 0x010101u;
            }
        }
    }
    SDL_FreeSurface(s);
}

}  // namespace

std::vector<uint32_t> DrawFontSheet(const std::string& fontPath) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return {};
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), PointSize * Oversample);
    if (!font) {
        std::fprintf(stderr, "%s: %s\n", fontPath.c_str(), TTF_GetError());
        TTF_Quit();
        return {};
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    std::vector<uint32_t> sheet(SheetSize * SheetSize, BlackKey);
    for (const GlyphCell& cell : GlyphCells) {
        if (cell.width > 0) DrawGlyph(font, cell, sheet);
    }
    TTF_CloseFont(font);
    TTF_Quit();
    return sheet;
}
