#include "app/colour_marks.h"

#include <cmath>
#include <utility>

#include "app/application.h"
#include "app/strokes.h"
#include "units/planet.h"
#include "units/rope_piece.h"
#include "world/planet_colours.h"
#include "world/world.h"

namespace {

constexpr D3DCOLOR Black = 0xFF000000;
constexpr D3DCOLOR White = 0xFFFFFFFF;

// What is cut out of each rope piece in black: stretches along the piece, as parts of its length,
// and a centre line that leaves two thin lines of the colour. A piece is about 20 pixels long, so
// the stretches repeat that often along the cable.
struct CablePattern {
    int gapCount;
    float gaps[2][2];
    bool centreLine;
};

const CablePattern Patterns[PlanetColourCount] = {
    {0, {}, false},                              // red: solid
    {1, {{0.65f, 1.0f}}, false},                 // green: dashes
    {2, {{0.2f, 0.5f}, {0.7f, 1.0f}}, false},    // yellow: dots
    {0, {}, true},                               // blue: double line
    {1, {{0.65f, 1.0f}}, true},                  // lilac: double dashes
    {2, {{0.45f, 0.6f}, {0.75f, 0.9f}}, false},  // cyan: dash and dot
    {1, {{0.15f, 1.0f}}, false},                 // orange: sparse dots
    {2, {{0.2f, 0.5f}, {0.7f, 1.0f}}, true},     // grey: double dots
};

// One glyph of the bitmap font for each colour, in the planet's middle.
const char Symbols[PlanetColourCount][2] = {"+", "=", "*", "#", "%", "@", "/", "$"};

int ColourNumber(D3DCOLOR colour) {
    for (int k = 0; k < PlanetColourCount; ++k)
        if (PlanetColours[k] == colour) return k;
    return -1;
}

// The part [from, to) of the piece's length, in black and `width` wide.
void CutOut(const RopePiece& piece, float from, float to, int width) {
    const auto at = [&piece](float t) {
        const Point d = piece.end - piece.pos;
        return piece.pos + Point(static_cast<int>(std::lround(d.x * t)), static_cast<int>(std::lround(d.y * t)));
    };
    DrawStroke(at(from), at(to), width, Black);
}

// The pieces into and out of a planet lie mostly over it and keep the colour alone: the planet's
// symbol says it there.
void MarkPiece(const RopePiece& piece) {
    const int colour = ColourNumber(piece.colour);
    if (colour < 0 || piece.endPiece) return;
    const CablePattern& pattern = Patterns[colour];
    for (int i = 0; i < pattern.gapCount; ++i) CutOut(piece, pattern.gaps[i][0], pattern.gaps[i][1], 3);
    if (pattern.centreLine) CutOut(piece, 0, 1, 1);
}

// White with a black rim, to read on every planet's colour.
void MarkPlanet(const Planet& planet) {
    const int colour = planet.sprite - SpritePlanet;
    if (colour < 0 || colour >= PlanetColourCount) return;
    const char* symbol = Symbols[colour];
    const int x = planet.pos.x + 32, y = planet.pos.y + 16;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        g_App.PrintTextCentered(x + dx, y + dy, symbol, Black, false);
    g_App.PrintTextCentered(x, y, symbol, White, false);
}

}  // namespace

// The symbols after every pattern, so that no cable ending at a planet hides one.
void DrawColourMarks(const World& world) {
    for (const int kind : {KindRopePiece, KindPlanet}) {
        for (const auto& [cell, units] : world.cells) {
            for (const Unit* unit : units) {
                if (unit->kind != kind) continue;
                if (kind == KindRopePiece)
                    MarkPiece(static_cast<const RopePiece&>(*unit));
                else
                    MarkPlanet(static_cast<const Planet&>(*unit));
            }
        }
    }
}
