// The image sheets draw only inside the rectangles the game cuts out of them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "glyph_table.h"

namespace {

constexpr uint32_t Magenta = 0xFFFF00FF;

struct Sheet {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    int bitsPerPixel = 0;
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

Sheet Load(const char* name) {
    Sheet s;
    SDL_Surface* raw = IMG_Load((std::string(TETHERLINK_SOURCE_DIR) + "/images/" + name).c_str());
    if (!raw) return s;
    s.bitsPerPixel = raw->format->BitsPerPixel;
    s.surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(raw);
    return s;
}

struct Rect {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The drawn sprites of the units sheet: ship, rope, fire, obstacle, small and large star; and the
// rows the filter reads past the rope's ends (the top one wrapping to the last row).
constexpr std::array<Rect, 8> UnitSprites = {Rect{1, 1, 46, 46},  Rect{48, 0, 3, 48}, Rect{1, 97, 17, 17},
                                             Rect{99, 1, 61, 10}, Rect{1, 116, 5, 5}, Rect{8, 116, 11, 11},
                                             Rect{48, 48, 3, 1},  Rect{48, 255, 3, 1}};

TEST(UnitsSheet, IsKeyedEverywhereOutsideItsSprites) {
    Sheet s = Load("units.png");
    ASSERT_TRUE(s.surface);
    ASSERT_EQ(s.surface->w, 256);
    ASSERT_EQ(s.surface->h, 256);
    std::array<int, UnitSprites.size()> drawn{};
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            uint32_t p = s.At(x, y);
            EXPECT_EQ(p >> 24, 255u) << x << "," << y;  // no partial alpha: the game alpha-tests
            bool inside = false;
            for (size_t i = 0; i < UnitSprites.size(); ++i) {
                if (UnitSprites[i].Contains(x, y)) {
                    inside = true;
                    drawn[i] += p != Magenta;
                }
            }
            if (!inside) {
                ASSERT_EQ(p, Magenta) << x << "," << y;
            }
        }
    }
    for (size_t i = 0; i < drawn.size(); ++i)
        EXPECT_GT(drawn[i], UnitSprites[i].w * UnitSprites[i].h / 3) << "sprite " << i;
}

TEST(UnitsSheet, RopeStretchesAndObstacleFillsItsCollisionRectangle) {
    Sheet s = Load("units.png");
    ASSERT_TRUE(s.surface);
    const auto sameAsRowZero = [&](int y) {
        for (int x = 48; x < 51; ++x) EXPECT_EQ(s.At(x, y), s.At(x, 0)) << x << "," << y;
    };
    // The rope's rows, then the rows past its ends that the filter reads.
    for (int y = 1; y < 48; ++y) sameAsRowZero(y);
    sameAsRowZero(48);
    sameAsRowZero(255);
    for (int y = 1; y < 11; ++y) {
        for (int x = 99; x < 160; ++x) {
            EXPECT_NE(s.At(x, y), Magenta) << x << "," << y;
        }
    }
}

// Drawn opaque by the alpha test, every texel of an exhaust spark shows; one next to the key is
// its rim, and a rim darker than the spark's heart rings each spark of the trail in dark.
TEST(UnitsSheet, FireSparkIsBrightUpToItsRim) {
    Sheet s = Load("units.png");
    ASSERT_TRUE(s.surface);
    const Rect fire = UnitSprites[2];
    const auto keyed = [&](int x, int y) { return !fire.Contains(x, y) || s.At(x, y) == Magenta; };
    uint32_t brightest = 0;
    for (int y = fire.y; y < fire.y + fire.h; ++y)
        for (int x = fire.x; x < fire.x + fire.w; ++x)
            if (!keyed(x, y)) brightest = std::max(brightest, s.At(x, y) & 255);
    ASSERT_GT(brightest, 0xF0u);
    int rim = 0;
    for (int y = fire.y; y < fire.y + fire.h; ++y) {
        for (int x = fire.x; x < fire.x + fire.w; ++x) {
            if (keyed(x, y)) continue;
            const uint32_t p = s.At(x, y);
            EXPECT_TRUE((p & 255) == ((p >> 8) & 255) && (p & 255) == ((p >> 16) & 255)) << x << "," << y;
            if (!keyed(x - 1, y) && !keyed(x + 1, y) && !keyed(x, y - 1) && !keyed(x, y + 1)) continue;
            ++rim;
            EXPECT_GE(p & 255, brightest * 3 / 4) << "a dark rim texel at " << x << "," << y;
        }
    }
    EXPECT_GT(rim, 20);
}

TEST(PlanetsSheet, EachTileShowsItsPaletteColour) {
    constexpr std::array<uint32_t, 8> palette = {0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF,
                                                 0xFFD477FF, 0xFF00FFFF, 0xFFFF9C22, 0xFFB5C7CF};
    constexpr std::array<Rect, 8> tiles = {Rect{64, 0, 64, 64},   Rect{192, 0, 64, 64}, Rect{128, 0, 64, 64},
                                           Rect{0, 0, 64, 64},    Rect{0, 64, 64, 64},  Rect{64, 64, 64, 64},
                                           Rect{128, 64, 64, 64}, Rect{192, 64, 64, 64}};
    Sheet s = Load("planets.png");
    ASSERT_TRUE(s.surface);
    for (size_t k = 0; k < tiles.size(); ++k) {
        // Over the ball, leaving out the white of highlights and rings, the hue is nearest to
        // the tile's own colour.
        double sum[3] = {};
        int n = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                uint32_t p = s.At(tiles[k].x + x, tiles[k].y + y);
                int low = std::min({(p >> 16) & 255, (p >> 8) & 255, p & 255});
                if (p == Magenta || low > 150) continue;
                sum[0] += (p >> 16) & 255;
                sum[1] += (p >> 8) & 255;
                sum[2] += p & 255;
                ++n;
            }
        }
        ASSERT_GT(n, 0);
        size_t nearest = 0;
        double best = 1e18;
        for (size_t c = 0; c < palette.size(); ++c) {
            // Compare directions in colour space: shading changes brightness, not hue.
            double a[3] = {double((palette[c] >> 16) & 255), double((palette[c] >> 8) & 255), double(palette[c] & 255)};
            double dot = 0, la = 0, ls = 0;
            for (int i = 0; i < 3; ++i) {
                dot += a[i] * sum[i];
                la += a[i] * a[i];
                ls += sum[i] * sum[i];
            }
            double distance = 1 - dot / std::sqrt(la * ls);
            if (distance < best) {
                best = distance;
                nearest = c;
            }
        }
        EXPECT_EQ(nearest, k) << "tile of colour " << k;
    }
    for (int y = 128; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(s.At(x, y), Magenta) << x << "," << y;
        }
    }
}

TEST(FontSheet, HoldsGreyGlyphsOnlyInsideTheirCells) {
    Sheet s = Load("font.bmp");
    ASSERT_TRUE(s.surface);
    EXPECT_EQ(s.bitsPerPixel, 24);
    std::array<int, GlyphCells.size()> ink{};
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            uint32_t p = s.At(x, y);
            if (p == 0xFF000000) continue;
            EXPECT_TRUE((p & 255) == ((p >> 8) & 255) && (p & 255) == ((p >> 16) & 255)) << x << "," << y;
            bool inside = false;
            for (size_t i = 0; i < GlyphCells.size(); ++i) {
                const GlyphCell& g = GlyphCells[i];
                if (x >= g.x && x < g.x + g.width && y >= g.y && y < g.y + GlyphHeight) {
                    inside = true;
                    ++ink[i];
                }
            }
            ASSERT_TRUE(inside) << x << "," << y;
        }
    }
    for (size_t i = 0; i < GlyphCells.size(); ++i) {
        char c = GlyphCells[i].character;
        if (c == ' ' || c == '&') {
            EXPECT_EQ(ink[i], 0) << c;
        } else {
            EXPECT_GT(ink[i], 4) << c;
        }
    }
}

// Drawn alpha-tested over any colour, the letters keep a near-black ring: every bright pixel's
// eight neighbours are drawn (not the key), and some of them dark.
TEST(FontSheet, RingsEveryBrightPixelInDark) {
    Sheet s = Load("font.bmp");
    ASSERT_TRUE(s.surface);
    for (const GlyphCell& g : GlyphCells) {
        int dark = 0;
        for (int y = g.y; y < g.y + GlyphHeight; ++y) {
            for (int x = g.x; x < g.x + g.width; ++x) {
                const uint32_t p = s.At(x, y);
                dark += p != 0xFF000000 && (p & 255) < 0x30;
                if ((p & 255) < 0x80) continue;
                const bool inner = x > g.x && y > g.y && x + 1 < g.x + g.width && y + 1 < g.y + GlyphHeight;
                ASSERT_TRUE(inner) << g.character << ": no room for the ring at " << x << "," << y;
                for (int j = y - 1; j <= y + 1; ++j)
                    for (int i = x - 1; i <= x + 1; ++i)
                        EXPECT_NE(s.At(i, j), 0xFF000000) << g.character << " at " << i << "," << j;
            }
        }
        if (g.width > 0 && g.character != ' ') {
            EXPECT_GT(dark, 4) << g.character;
        }
    }
}

}  // namespace
