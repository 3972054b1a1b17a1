// The bitmap font: each glyph rendered large from a TrueType font, condensed to fit its cell,
// made a little bolder, box-filtered down onto a common baseline and ringed in near black.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "glyph_table.h"
#include "sheets.h"

namespace {

constexpr int Oversample = 4;
constexpr int PointSize = 18;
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

// A glyph is scaled sideways to fill its cell, but stretched by no more than this, so that stems
// keep about one weight from letter to letter. The font's even advances suit the sheet's cells,
// which are nearly all 10 or 11 pixels wide.
constexpr float MaxStretch = 1.2f;
// Stems grow by this much on each side (in sheet pixels) after condensing: bolder, and as heavy
// across as along.
constexpr float BoldX = 0.3f, BoldY = 0.15f;
// The dark ring around the ink that keeps the letters readable on any colour. It stays inside the
// cell and is not the key colour, so the alpha test draws it.
constexpr int Ring = 1;
constexpr int RingGrey = 12;
constexpr float RingCoverage = 0.2f;

// Coverage of the large rendering at (x, y), grown by (dx, dy) in its pixels.
float BoldCoverage(const SDL_Surface* s, float x, float y, float dx, float dy) {
    return std::max({Coverage(s, x, y), Coverage(s, x - dx, y), Coverage(s, x + dx, y), Coverage(s, x, y - dy),
                     Coverage(s, x, y + dy)});
}

// Where the ink of a glyph lands in its cell: offset and scale from sheet to large rendering.
struct Placement {
    float left, scaleX, scaleY, ascent;
    Ink ink;
};

Placement Place(TTF_Font* font, const SDL_Surface* s, const GlyphCell& cell) {
    const Ink ink = InkBox(s);
    const float ascent = float(TTF_FontAscent(font));
    // Fill the cell inside its ring sideways, shrink only if it would leave the line,
    // always keeping the baseline.
    const float inkW = float(ink.right - ink.left) / Oversample + 2 * BoldX;
    const float scaleX = std::min(MaxStretch, float(cell.width - 2 * Ring) / inkW);
    const float above = (ascent - ink.top) / Oversample, below = (ink.bottom - ascent) / Oversample;
    const float scaleY = std::min({1.0f, (Baseline - Ring - 1) / std::max(above, 1.0f),
                                   (GlyphHeight - Baseline - Ring - 1) / std::max(below, 1.0f)});
    return {cell.x + (cell.width - inkW * scaleX) / 2 + BoldX * scaleX, scaleX, scaleY, ascent, ink};
}

// Box-filtered coverage of the cell's pixels, row by row.
std::vector<float> CellCoverage(const SDL_Surface* s, const GlyphCell& cell, const Placement& p) {
    constexpr int n = 6;  // samples per pixel and axis
    const float dx = BoldX / p.scaleX * Oversample, dy = BoldY / p.scaleY * Oversample;
    std::vector<float> coverage(size_t(cell.width) * GlyphHeight);
    for (int py = 0; py < GlyphHeight; ++py) {
        for (int px = 0; px < cell.width; ++px) {
            float sum = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    float tx = cell.x + px + (sx + 0.5f) / n, ty = py + (sy + 0.5f) / n;
                    float bx = p.ink.left + (tx - p.left) / p.scaleX * Oversample;
                    float by = p.ascent + (ty - Baseline) / p.scaleY * Oversample;
                    sum += BoldCoverage(s, bx, by, dx, dy);
                }
            }
            coverage[size_t(py) * cell.width + px] = sum / (n * n);
        }
    }
    return coverage;
}

// Whether a pixel of the cell lies within the ring of ink around it.
bool NearInk(const std::vector<float>& coverage, int width, int x, int y) {
    for (int j = std::max(0, y - Ring); j <= std::min(GlyphHeight - 1, y + Ring); ++j)
        for (int i = std::max(0, x - Ring); i <= std::min(width - 1, x + Ring); ++i)
            if (coverage[size_t(j) * width + i] >= RingCoverage) return true;
    return false;
}

void DrawGlyph(TTF_Font* font, const GlyphCell& cell, std::vector<uint32_t>& sheet) {
    SDL_Surface* big = TTF_RenderGlyph32_Blended(font, uint8_t(cell.character), SDL_Color{255, 255, 255, 255});
    if (!big) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(big, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(big);
    const Placement p = Place(font, s, cell);
    if (p.ink.right > p.ink.left) {
        const std::vector<float> coverage = CellCoverage(s, cell, p);
        for (int py = 0; py < GlyphHeight; ++py) {
            for (int px = 0; px < cell.width; ++px) {
                if (!NearInk(coverage, cell.width, px, py)) continue;
                // The ink's own edge blends into the ring, not into the ground.
                const float c = coverage[size_t(py) * cell.width + px];
                const int v = RingGrey + int(std::lround(c * (255 - RingGrey)));
                sheet[(cell.y + py) * SheetSize + cell.x + px] = 0xFF000000u | uint32_t(v) * 0x010101u;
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
